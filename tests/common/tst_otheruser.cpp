// The helpers of the runs as nobody: what nobody cannot reach is named, and the copies for such a run
// are within its reach wherever the originals lie.
#include "OtherUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
void setMode(const QString &path, int mode) { QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0); }

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}

class OtherUserTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (::geteuid() == NobodyId) QSKIP("runs as nobody itself");
    }

    // "@" stands for the folder that holds the file.
    void whatNobodyCannotReachIsNamed_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("nobodysFolder");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("run");
        QTest::addColumn<QString>("why"); // "" when nobody reaches it
        QTest::newRow("open folder, readable") << 0755 << false << 0644 << false << "";
        QTest::newRow("a folder it may only search") << 0711 << false << 0644 << false << "";
        QTest::newRow("closed folder above") << 0700 << false << 0644 << false << "it may not enter the folder @ (mode 700";
        QTest::newRow("closed folder of its own") << 0700 << true << 0644 << false << "";
        QTest::newRow("a file only its owner reads") << 0755 << false << 0600 << false << "it may not read it (mode 600)";
        QTest::newRow("a program it may not run") << 0755 << false << 0644 << true << "it may not run it (mode 644)";
        QTest::newRow("a program it may run") << 0755 << false << 0755 << true << "";
    }
    void whatNobodyCannotReachIsNamed()
    {
        QFETCH(int, folderMode);
        QFETCH(bool, nobodysFolder);
        QFETCH(int, fileMode);
        QFETCH(bool, run);
        QFETCH(QString, why);
        if (nobodysFolder && ::geteuid() != 0) QSKIP("needs root to give a folder to nobody");
        QTemporaryDir dir(nobodysTempFolder() + "/XXXXXX");
        setMode(dir.path(), 0755);
        const QString folder = dir.path() + "/map", file = folder + "/bestand";
        QVERIFY(QDir().mkdir(folder));
        writeFile(file, "x");
        setMode(file, fileMode);
        if (nobodysFolder) QVERIFY(giveToNobody(folder));
        setMode(folder, folderMode);
        const QString said = unreachableForNobody(file, run);
        if (why.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.startsWith("user nobody (65534) cannot reach " + file + ": " + why.replace("@", folder)), qPrintable(said));
    }

    // A file below a folder nobody may not enter: its copy holds the same bytes, nobody reaches and
    // runs it, and a run given the copies finds it in place of the file.
    void aCopyIsWithinReach()
    {
        QTemporaryDir dir; // mode 700
        const QString program = dir.path() + "/build/programma";
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        writeFile(program, "#!/bin/sh\n");
        setMode(program, 0700);
        QVERIFY(!unreachableForNobody(program).isEmpty());
        ReachableCopies copies;
        const QString copy = copies.copy(program);
        QCOMPARE(copies.problems(), QString());
        QCOMPARE(unreachableForNobody(copy, true), QString());
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("#!/bin/sh\n"));
        QCOMPARE(reachable(program), program);
        qputenv("ZANTOF_REACHABLE", QFile::encodeName(copies.root()));
        QCOMPARE(reachable(program), copy);
        qunsetenv("ZANTOF_REACHABLE");
    }

    // A private temporary folder (mode 700, as pam_tmpdir gives every login) keeps no copy from nobody:
    // the copies go where nobody reaches them, and a folder of the test's own that nobody may not
    // enter is named.
    void aPrivateTemporaryFolderKeepsNoCopyFromNobody()
    {
        QTemporaryDir closed; // mode 700
        QTemporaryDir source(nobodysTempFolder() + "/XXXXXX"); // mode 700, in a folder nobody may enter
        writeFile(source.filePath("bibliotheek.so"), "x");
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(closed.path()));
        QString problems, copy, copyReached;
        {
            ReachableCopies copies;
            copy = copies.copy(source.filePath("bibliotheek.so"));
            copies.need(source.path());
            problems = copies.problems();
            copyReached = unreachableForNobody(copy);
        }
        const QString temp = nobodysTempFolder();
        if (previous.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", previous);
        QVERIFY2(!copy.startsWith(closed.path() + "/"), qPrintable(copy));
        QVERIFY2(!temp.startsWith(closed.path() + "/"), qPrintable(temp));
        QCOMPARE(copyReached, QString());
        QCOMPARE(unreachableForNobody(temp), QString());
        QCOMPARE(QFileInfo(temp).permissions() & QFile::WriteOther, QFile::WriteOther); // nobody makes its own folders there
        const QStringList lines = problems.split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(source.path() + ": it may not enter the folder " + source.path() + " (mode 700, owner "
                                   + QString::number(::geteuid()) + ")"),
                 qPrintable(problems));
    }
};

QTEST_GUILESS_MAIN(OtherUserTest)
#include "tst_otheruser.moc"
