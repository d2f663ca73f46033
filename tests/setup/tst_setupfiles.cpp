// Setup's lists, and the temporary files of its one pattern that a killed setup leaves and the next
// one removes.
#include "NotAFile.h"
#include "SetupSandbox.h"
#include "TreeState.h"
#include "TestSupport.h"
#include "setup/SetupFiles.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestSetupFiles : public QObject {
    Q_OBJECT
private slots:
    void theFileList()
    {
        Sandbox box;
        const QString list = box.home() + "/uninst.lst";
        QVERIFY(writeFileList(list, {"ZanTof", "Vormen/K;;1;S.bmp", "IMG/één.ico"}));
        QCOMPARE(*readFileList(list), QStringList({"ZanTof", "Vormen/K;;1;S.bmp", "IMG/één.ico"}));
        QVERIFY(!bool(readFileList(box.home() + "/none.lst")));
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
        QCOMPARE(*readFileList(list), QStringList({"ZanTof", "IMG/10.ico", "ICO/ZanTof.ico", "laatste"}));
        QVERIFY(!writeFileList(list, {"ZanTof", "Projecten\nPersGeg.Txt"}));
        QVERIFY(!appendToFileList(list, "Projecten\nPersGeg.Txt"));
        QVERIFY(!appendToFileList(list, "tab\t"));
        QCOMPARE(*readFileList(list), QStringList({"ZanTof", "IMG/10.ico", "ICO/ZanTof.ico", "laatste"}));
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
        QVERIFY(endsWithin(1000, [&] { listRead = bool(readFileList(list)); }));
        QVERIFY(!listRead);
        bool appended = true;
        QVERIFY(endsWithin(1000, [&] { appended = bool(appendToFileList(list, "ZanTof")); }));
        QCOMPARE(appended, what == "oversize"); // that one is a regular file all the same
    }

    // Every write of setup's into a place that is not its own is refused and writes nothing anywhere:
    // not through a link at the name or on the way below the data folder (also into a FIFO with a
    // reader), whichever of its writes it is.
    void noWriteGoesThroughALinkOrIntoAPipe_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("place");
        for (const char *writer : {"writeSetupFile", "stageSetupFile", "writeFileList", "appendToFileList"})
            for (const char *place : {"link to a file of the user's", "dangling link", "FIFO with a reader", "linked folder on the way"})
                QTest::newRow(qPrintable(QString(writer) + ", " + place)) << writer << place;
    }
    void noWriteGoesThroughALinkOrIntoAPipe()
    {
        QFETCH(QString, writer);
        QFETCH(QString, place);
        Sandbox box;
        const QString elsewhere = box.root() + "/elders", notes = elsewhere + "/notities.txt";
        writeFile(notes, "van de gebruiker");
        QString path = box.components() + "/installations.lst";
        QDir().mkpath(box.components());
        int reader = -1;
        if (place == "link to a file of the user's") QVERIFY(QFile::link(notes, path));
        if (place == "dangling link") QVERIFY(QFile::link(elsewhere + "/nieuw.lst", path));
        if (place == "FIFO with a reader") {
            QVERIFY(makeOddFile(path, "fifo"));
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(reader >= 0);
        }
        if (place == "linked folder on the way") {
            QVERIFY(QDir(box.home() + "/.local/share/ZanTof").removeRecursively());
            QVERIFY(QFile::link(elsewhere, box.home() + "/.local/share/ZanTof"));
            path = box.components() + "/installations.lst"; // components/ below the link: elders/components
            QDir().mkpath(elsewhere + "/components");
        }
        const TreeState before = treeState(box.root());
        bool written = true;
        QVERIFY(endsWithin(5000, [&] {
            if (writer == "writeSetupFile") written = bool(writeSetupFile(path, "ZanTof\n"));
            if (writer == "stageSetupFile")
                written = stageSetupFile(path, 0644, [](const WriteSink &sink) { return sink("ZanTof\n", 7); }) == 0;
            if (writer == "writeFileList") written = bool(writeFileList(path, {"ZanTof"}));
            if (writer == "appendToFileList") written = bool(appendToFileList(path, "ZanTof"));
        }));
        QVERIFY(!written);
        QCOMPARE(treeState(box.root()), before);
        if (reader >= 0) {
            char byte;
            QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // nothing went into the pipe
            ::close(reader);
        }
    }

    // A file of an earlier installation that is read-only is replaced by the one unpacked or copied
    // now, keeping the mode asked for; a list of setup's that is read-only stays as it is.
    void anEarlierReadOnlyFileIsReplacedWhole()
    {
        Sandbox box;
        const QString program = box.home() + "/ZanTof", list = box.home() + "/uninst.lst";
        writeFile(program, "oud");
        writeFile(list, "ZanTof\n");
        for (const QString &path : {program, list}) QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        QCOMPARE(stageSetupFile(program, 0755, [](const WriteSink &sink) { return sink("nieuw", 5); }), 0);
        QCOMPARE(readFile(program), QByteArray("nieuw"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(program).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0755));
        QVERIFY(!writeFileList(list, {"ZanTof", "Basis.TXT"}));
        QCOMPARE(readFile(list), QByteArray("ZanTof\n"));
        QCOMPARE(QDir(box.home()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({"ZanTof", "uninst.lst"}));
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
