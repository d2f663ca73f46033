// The program folder's lock: setup and uninst hold it alone, the running program shares it, and each
// is told who else holds it. Two holders are two opens of the folder, as two processes are. The lock
// is the folder's own: nothing lying in it turns the lock off, and taking it leaves nothing there.
#include "OtherUser.h"
#include "platform/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using Result = FolderLock::Result;
using Mode = FolderLock::Mode;
Q_DECLARE_METATYPE(FolderLock::Result)

namespace {
QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A scratch folder nobody may use, for the checks that must not pass by root's rights alone.
struct NobodysFolder {
    QTemporaryDir dir;
    QString trouble; // why it cannot be used as nobody; "" when it can
    NobodysFolder()
    {
        if (::geteuid() != 0) return;
        if (!giveToNobody(dir.path())) trouble = "cannot give the folder to nobody";
        else trouble = unreachableForNobody(dir.path());
    }
    QString path() const { return dir.path(); }
};
}

class TestFolderLock : public QObject {
    Q_OBJECT
private slots:
    // Programs share the folder; setup or uninst then hears that the program is open there until the
    // last program has let go. Nothing is made in the folder.
    void theProgramsShareTheFolder()
    {
        QTemporaryDir dir;
        FolderLock first, second, writer;
        QCOMPARE(first.acquire(dir.path(), Mode::Shared), Result::Taken);
        QCOMPARE(second.acquire(dir.path(), Mode::Shared), Result::Taken);
        QCOMPARE(FolderLock::holder(dir.path()), Result::InUse);
        QCOMPARE(writer.acquire(dir.path()), Result::InUse);
        first.release();
        QCOMPARE(writer.acquire(dir.path()), Result::InUse);
        QCOMPARE(everything(dir.path()), QStringList());
        second.release();
        QCOMPARE(FolderLock::holder(dir.path()), Result::Taken);
        QCOMPARE(writer.acquire(dir.path()), Result::Taken);
        QCOMPARE(everything(dir.path()), QStringList());
    }

    // Setup or uninst holds the folder alone: another of them, and a program starting there, hear
    // that it is busy; once it has let go the next one has it. A read-only folder locks as well, for
    // a user who may not write in it.
    void setupOrUninstHoldsTheFolderAlone_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("folder") << false;
        QTest::newRow("read-only folder") << true;
    }
    void setupOrUninstHoldsTheFolderAlone()
    {
        QFETCH(bool, readOnly);
        NobodysFolder dir;
        if (!dir.trouble.isEmpty()) QSKIP(qPrintable(dir.trouble));
        if (readOnly) QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        AsNobody nobody; // as root: the folder's mode counts
        FolderLock writer, other, program;
        QCOMPARE(writer.acquire(dir.path()), Result::Taken);
        QCOMPARE(FolderLock::holder(dir.path()), Result::Busy);
        QCOMPARE(other.acquire(dir.path()), Result::Busy);
        QCOMPARE(program.acquire(dir.path(), Mode::Shared), Result::Busy);
        QVERIFY(!other.held() && !program.held());
        writer.release();
        QCOMPARE(other.acquire(dir.path()), Result::Taken);
        QCOMPARE(everything(dir.path()), QStringList());
    }

    // What lies in the folder under the old lock file's name, or any other, changes nothing: a link,
    // a FIFO, a folder, a file the user may not open (mode 000, or another user's of mode 600, left by
    // a program started with umask 077). The program's lock still keeps setup out, and theirs the
    // program; what lies there stays as it was.
    void nothingInTheFolderTurnsTheLockOff_data()
    {
        QTest::addColumn<QString>("what");
        for (const char *what : {"link", "dangling link", "FIFO", "folder", "mode 000", "another user's"})
            QTest::newRow(what) << QString(what);
    }
    void nothingInTheFolderTurnsTheLockOff()
    {
        QFETCH(QString, what);
        NobodysFolder dir;
        if (!dir.trouble.isEmpty()) QSKIP(qPrintable(dir.trouble));
        if (what == "another user's" && ::geteuid() != 0) QSKIP("only root can leave a file of another user");
        const QString file = dir.path() + "/.zantof.lock", elsewhere = dir.path() + "/elders";
        if (what == "link") QVERIFY(QFile(elsewhere).open(QIODevice::WriteOnly));
        if (what.endsWith("link")) QVERIFY(QFile::link(elsewhere, file));
        if (what == "FIFO") QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
        if (what == "folder") QVERIFY(QDir().mkpath(file));
        if (what == "mode 000" || what == "another user's") {
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
            QVERIFY(::chmod(QFile::encodeName(file).constData(), what == "mode 000" ? 0 : 0600) == 0);
            if (what == "mode 000" && ::geteuid() == 0) QVERIFY(giveToNobody(file));
        }
        const QStringList before = everything(dir.path());
        {
            AsNobody nobody;
            FolderLock program, writer;
            QCOMPARE(program.acquire(dir.path(), Mode::Shared), Result::Taken);
            QCOMPARE(writer.acquire(dir.path()), Result::InUse);
            program.release();
            QCOMPARE(writer.acquire(dir.path()), Result::Taken);
            QCOMPARE(program.acquire(dir.path(), Mode::Shared), Result::Busy);
        }
        QCOMPARE(everything(dir.path()), before);
    }

    // A lock that cannot be taken at all says why, for either holder, and nothing is made: no folder
    // there, a file in its place, a link in its place (to a folder that would lock), a folder the user
    // may not read. Looking at who holds it sees nobody.
    void aLockThatCannotBeTakenSaysWhy_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("no folder") << "none" << ENOENT;
        QTest::newRow("a file") << "file" << ENOTDIR;
        QTest::newRow("a link to a folder") << "link" << ELOOP;
        QTest::newRow("a folder nobody may read") << "unreadable" << EACCES;
    }
    void aLockThatCannotBeTakenSaysWhy()
    {
        QFETCH(QString, what);
        QFETCH(int, error);
        NobodysFolder dir;
        if (!dir.trouble.isEmpty()) QSKIP(qPrintable(dir.trouble));
        const QString folder = dir.path() + "/map", elsewhere = dir.path() + "/elders";
        if (what == "file") QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        if (what == "link") QVERIFY(QDir().mkpath(elsewhere) && QFile::link(elsewhere, folder));
        if (what == "unreadable") {
            QVERIFY(QDir().mkpath(folder));
            if (::geteuid() == 0) QVERIFY(giveToNobody(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0311) == 0);
        }
        const QStringList before = everything(dir.path());
        AsNobody nobody;
        for (const Mode mode : {Mode::Exclusive, Mode::Shared}) {
            FolderLock lock;
            QCOMPARE(lock.acquire(folder, mode), Result::Failed);
            QCOMPARE(lock.error(), error);
            QVERIFY(!lock.held());
        }
        QCOMPARE(FolderLock::holder(folder), Result::Taken);
        QCOMPARE(everything(dir.path()), before);
        if (what == "unreadable") QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0); // to be cleaned up
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
