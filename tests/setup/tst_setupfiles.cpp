// Setup's lists, and the temporary files of its one pattern that a killed setup leaves and the next
// one removes.
#include "NotAFile.h"
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/SetupFiles.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <unistd.h>

class TestSetupFiles : public QObject {
    Q_OBJECT
private slots:
    void theFileList()
    {
        Sandbox box;
        const QString list = box.home() + "/uninst.lst";
        QVERIFY(writeFileList(list, {"ZanTof", "Vormen/K;;1;S.bmp", "IMG/één.ico"}));
        QCOMPARE(readFileList(list).value(), QStringList({"ZanTof", "Vormen/K;;1;S.bmp", "IMG/één.ico"}));
        QVERIFY(!readFileList(box.home() + "/none.lst").has_value());
    }

    void theFileListGrowsOneNameAtATime()
    {
        Sandbox box;
        const QString list = box.home() + "/uninst.lst";
        QVERIFY(appendToFileList(list, "ZanTof"));
        QVERIFY(appendToFileList(list, "Vormen/K;;1;S.bmp"));
        QCOMPARE(readFile(list), QByteArray("ZanTof\nVormen/K;;1;S.bmp\n"));
        QVERIFY(QFile::link(box.root() + "/elders.lst", box.home() + "/link.lst"));
        QVERIFY(!appendToFileList(box.home() + "/link.lst", "ZanTof")); // not written through a link
        QVERIFY(!QFileInfo::exists(box.root() + "/elders.lst"));
    }

    // The lists are read as setup writes them: LF or CR LF, and a line no name of setup's could be is
    // left out; a name that could not be one line is never written.
    void theFileListReadsAsSetupWritesIt()
    {
        Sandbox box;
        const QString list = box.home() + "/uninst.lst";
        writeFile(list, "ZanTof\r\nIMG/10.ico\r\n\r\nPlaat\x01je\nICO/ZanTof.ico\nlaatste");
        QCOMPARE(readFileList(list).value(), QStringList({"ZanTof", "IMG/10.ico", "ICO/ZanTof.ico", "laatste"}));
        QVERIFY(!writeFileList(list, {"ZanTof", "Projecten\nPersGeg.Txt"}));
        QVERIFY(!appendToFileList(list, "Projecten\nPersGeg.Txt"));
        QVERIFY(!appendToFileList(list, "tab\t"));
        QCOMPARE(readFileList(list).value(), QStringList({"ZanTof", "IMG/10.ico", "ICO/ZanTof.ico", "laatste"}));
    }

    // A FIFO, a link to /dev/zero or a file over the bound where a list should be: no list, at once;
    // an append to such a list fails and leaves it as it is.
    void whatIsNoRegularFileIsNotReadAndNothingWaits_data() { addOddFileRows(); }
    void whatIsNoRegularFileIsNotReadAndNothingWaits()
    {
        QFETCH(QString, what);
        Sandbox box;
        const QString list = box.home() + "/uninst.lst";
        putInTheWay(list, what);
        bool listRead = true;
        QVERIFY(endsWithin(1000, [&] { listRead = readFileList(list).has_value(); }));
        QVERIFY(!listRead);
        bool appended = true;
        QVERIFY(endsWithin(1000, [&] { appended = appendToFileList(list, "ZanTof"); }));
        QCOMPARE(appended, what == "oversize"); // that one is a regular file all the same
    }

    // What a killed setup leaves is one pattern, and only that goes, only in the package's folders.
    void theTemporariesOfAKilledSetupGo()
    {
        Sandbox box;
        const QString target = box.home() + "/doel", elsewhere = box.root() + "/elders";
        // "ICO/" is a folder entry of its own, with no file of the archive in it.
        const QStringList leftovers = {".zantof-Ab12Cd", "IMG/.zantof-XXXXXX", "Vormen/diep/.zantof-000000", "ICO/.zantof-Qw12Er"};
        const QStringList kept = {".zantof-abc", ".zantof-Ab12Cd7", "zantof-Ab12Cd", "Eigen/.zantof-Ab12Cd", "IMG/eigen.ico",
                                  "ICO/.zantof-Ab12Cd/x"};
        for (const QString &name : leftovers + kept) writeFile(target + "/" + name, "x");
        writeFile(elsewhere + "/.zantof-Ab12Cd", "x");
        QVERIFY(QFile::link(elsewhere, target + "/SYS"));                             // not through a link
        QVERIFY(QFile::link(elsewhere + "/.zantof-Ab12Cd", target + "/IMG/.zantof-Link12")); // a link is not one
        removeSetupTemporaries(target, {"ZanTof", "IMG/10.ico", "ICO/", "Vormen/diep/K.bmp", "SYS/libztshare.so", "../elders/x"});
        for (const QString &name : leftovers) QVERIFY2(!QFileInfo::exists(target + "/" + name), qPrintable(name));
        for (const QString &name : kept) QVERIFY2(QFileInfo::exists(target + "/" + name), qPrintable(name));
        QVERIFY(QFileInfo::exists(elsewhere + "/.zantof-Ab12Cd"));
        QVERIFY(QFileInfo(target + "/IMG/.zantof-Link12").isSymLink());
    }

    // A setup killed as it puts one of its lists in place leaves a temporary file of setup's one
    // pattern, which the next setup into that folder removes.
    void aKilledListWriteLeavesOnlyWhatTheNextRemoves()
    {
        Sandbox box;
        const QString target = box.home() + "/doel";
        QDir().mkpath(target);
        QProcess writer;
        writer.start(LIST_PAUSED, {target + "/uninst.lst"});
        QVERIFY(writer.waitForStarted(10000));
        QVERIFY(writer.waitForReadyRead(60000)); // it is in the rename now
        const QString temporary = QString::fromLocal8Bit(writer.readLine()).trimmed();
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10000));
        const QStringList left = QDir(target).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QCOMPARE(target + "/" + left[0], temporary);
        QVERIFY2(isSetupTemporary(left[0]), qPrintable(left[0]));
        removeSetupTemporaries(target, {"ZanTof"});
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
};

QTEST_MAIN(TestSetupFiles)
#include "tst_setupfiles.moc"
