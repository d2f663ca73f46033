// The program folder's lock: setup and uninst hold it alone, the running program shares it, and each
// is told who else holds it. Two holders are two opens of the file, as two processes are.
#include "platform/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Result = FolderLock::Result;
Q_DECLARE_METATYPE(FolderLock::Result)

class TestFolderLock : public QObject {
    Q_OBJECT
private slots:
    // Programs share the folder; setup or uninst then hears that the program is open there, and the
    // file stays until the last program has let go.
    void theProgramsShareTheFolder()
    {
        QTemporaryDir dir;
        const QString file = FolderLock::fileIn(dir.path());
        FolderLock first, second, writer;
        QCOMPARE(first.acquire(dir.path(), FolderLock::Mode::Shared), Result::Taken);
        QCOMPARE(second.acquire(dir.path(), FolderLock::Mode::Shared), Result::Taken);
        QCOMPARE(FolderLock::holder(dir.path()), Result::InUse);
        QCOMPARE(writer.acquire(dir.path()), Result::InUse);
        first.release();
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(writer.acquire(dir.path()), Result::InUse);
        second.release();
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(FolderLock::holder(dir.path()), Result::Taken);
        QCOMPARE(writer.acquire(dir.path()), Result::Taken);
        QVERIFY(QFileInfo::exists(file));
    }

    // Setup or uninst holds the folder alone: another of them, and a program starting there, hear
    // that it is busy; once it has let go its file is gone.
    void setupOrUninstHoldsTheFolderAlone()
    {
        QTemporaryDir dir;
        FolderLock writer, other, program;
        QCOMPARE(writer.acquire(dir.path()), Result::Taken);
        QCOMPARE(FolderLock::holder(dir.path()), Result::Busy);
        QCOMPARE(other.acquire(dir.path()), Result::Busy);
        QCOMPARE(program.acquire(dir.path(), FolderLock::Mode::Shared), Result::Busy);
        writer.release();
        QVERIFY(!QFileInfo::exists(FolderLock::fileIn(dir.path())));
        QCOMPARE(other.acquire(dir.path()), Result::Taken);
    }

    // A lock file that is no regular file of its own cannot lock, and says so; looking at who holds
    // it makes nothing where there is no lock file.
    void aLockFileThatCannotLock_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void aLockFileThatCannotLock()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString file = FolderLock::fileIn(dir.path()), elsewhere = dir.filePath("elders");
        QVERIFY(QDir().mkpath(dir.filePath("map")));
        QCOMPARE(FolderLock::holder(dir.filePath("map")), Result::Taken);
        QVERIFY(QDir(dir.filePath("map")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        if (what == "link") QVERIFY(QFile(elsewhere).open(QIODevice::WriteOnly));
        if (what == "link" || what == "dangling") QVERIFY(QFile::link(elsewhere, file));
        if (what == "fifo") QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
        if (what == "folder") QVERIFY(QDir().mkpath(file));
        for (const FolderLock::Mode mode : {FolderLock::Mode::Exclusive, FolderLock::Mode::Shared}) {
            FolderLock lock;
            QCOMPARE(lock.acquire(dir.path(), mode), Result::NotOwn);
            QVERIFY(!lock.held());
        }
        QCOMPARE(FolderLock::holder(dir.path()), Result::NotOwn);
        QCOMPARE(QFileInfo(elsewhere).exists(), what == "link");
        QCOMPARE(QFileInfo(elsewhere).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
