// The shared components' version notes, and their copy with the note.
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/FileVersions.h"

#include <QTemporaryDir>

#include <sys/stat.h>

class TestFileVersions : public QObject {
    Q_OBJECT
private slots:
    void newerFileVersion_data()
    {
        QTest::addColumn<QString>("newVersion"); // "" for a file without a version, "-" for no file
        QTest::addColumn<QString>("oldVersion");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.0.0.0 always") << "1.0.0.0" << "9.9.9.9" << true;
        QTest::newRow("equal") << "2.0.3.4" << "2.0.3.4" << false;
        QTest::newRow("higher build") << "2.0.4.0" << "2.0.3.9" << true;
        QTest::newRow("lower revision") << "2.0.3.3" << "2.0.3.4" << false;
        QTest::newRow("1.2 against 1.10") << "1.2.0.0" << "1.10.0.0" << false;
        QTest::newRow("1.10 against 1.2") << "1.10.0.0" << "1.2.0.0" << true;
        // Each part is read into a short, so 40000 becomes 40000 - 65536 = -25536, which is below
        // 1. Likewise 40001 becomes -25535, which is just above 40000's -25536.
        QTest::newRow("40000 reads negative") << "1.40000.0.0" << "1.1.0.0" << false;
        QTest::newRow("40000 below 40001") << "1.40001.0.0" << "1.40000.0.0" << true;
        QTest::newRow("no old file") << "0.0.0.1" << "-" << true;
        QTest::newRow("old file unversioned") << "0.0.0.1" << "" << true;
        QTest::newRow("new file unversioned") << "" << "0.0.0.1" << false;
        QTest::newRow("note not four parts") << "3.1.2" << "0.0.0.1" << false;
        QTest::newRow("part above 65535") << "70000.0.0.0" << "0.0.0.1" << false;
        QTest::newRow("no new file") << "-" << "0.0.0.1" << false;
    }
    void newerFileVersion()
    {
        QFETCH(QString, newVersion);
        QFETCH(QString, oldVersion);
        QFETCH(bool, newer);
        QTemporaryDir dir;
        // "-" makes no file at all, "" makes the library with no note beside it, and any other
        // value is written as a note with a trailing newline, which the reader must tolerate.
        auto make = [&](const QString &name, const QString &version) {
            if (version == "-") return;
            writeFile(dir.filePath(name), "library");
            if (!version.isEmpty()) writeFile(versionFileOf(dir.filePath(name)), version.toLatin1() + "\n");
        };
        make("new.so", newVersion);
        make("old.so", oldVersion);
        QCOMPARE(IsNewerFileVersion(dir.filePath("new.so"), dir.filePath("old.so")), newer);
    }

    void versionPartsKeepTheCallersValuesWithoutANote()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("plain.so"), "x");
        // Nonzero starting values show whether GetFileVersionParts left the outputs untouched or
        // overwrote them.
        short a = 7, b = 8, c = 9, d = 10;
        GetFileVersionParts(dir.filePath("plain.so"), a, b, c, d);
        QCOMPARE(QList<short>({a, b, c, d}), QList<short>({7, 8, 9, 10}));
        // This note has no trailing newline. As shorts, 65535 reads as -1 and 32768 reads as
        // -32768, matching the wrap seen in the comparison rows.
        writeFile(versionFileOf(dir.filePath("plain.so")), "65535.32768.1.0");
        GetFileVersionParts(dir.filePath("plain.so"), a, b, c, d);
        QCOMPARE(QList<short>({a, b, c, d}), QList<short>({-1, -32768, 1, 0}));
    }

    void copyFileTo()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("new.so"), dst = dir.filePath("sys/old.so");
        writeFile(src, "new");
        writeFile(versionFileOf(src), "2.0.0.0");
        writeFile(dst, "old");
        writeFile(versionFileOf(dst), "1.5.0.0");
        QVERIFY(!CopyFileTo(src, dst, false));
        QCOMPARE(readFile(dst), QByteArray("old"));
        // With the flag true, the destination is replaced, and its note is replaced by the
        // source's.
        QVERIFY(CopyFileTo(src, dst, true));
        QCOMPARE(readFile(dst), QByteArray("new"));
        QCOMPARE(readFile(versionFileOf(dst)), QByteArray("2.0.0.0"));
        // A file without a version replaces one with: the old note must not stay behind.
        QFile::remove(versionFileOf(src));
        QVERIFY(CopyFileTo(src, dst, true));
        QVERIFY(!QFile::exists(versionFileOf(dst)));
        // Both a missing source and a destination whose folder does not exist make the copy fail.
        QVERIFY(!CopyFileTo(dir.filePath("missing.so"), dst, true));
        QVERIFY(!CopyFileTo(src, dir.filePath("no/such/folder/x.so"), true));
    }

    // A component keeps its own mode in the components folder, whether new there or in place of an
    // older copy with another mode: a runtime that loses its execute bits is a different file.
    void aComponentIsCopiedWithItsMode()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("new.so"), fresh = dir.filePath("sys/fresh.so"), older = dir.filePath("sys/old.so");
        writeFile(src, "new");
        writeFile(older, "old");
        QVERIFY(::chmod(QFile::encodeName(src).constData(), 0750) == 0);
        QVERIFY(::chmod(QFile::encodeName(older).constData(), 0600) == 0);
        // The copy gets the source's 0750 both where no file existed and over the 0600 copy.
        // Masking with 07777 keeps only the permission bits of st_mode.
        for (const QString &dst : {fresh, older}) {
            QVERIFY(CopyFileTo(src, dst, true));
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(dst).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0750));
        }
    }

    // A copy that fails at the sync keeps the file it was to replace, and leaves nothing beside it.
    void aCopyThatFailsLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("new.so"), dst = dir.filePath("sys/old.so");
        writeFile(src, "new");
        writeFile(dst, "old");
        bool copied = true;
        {
            // The fault is scoped to this block, so only the copy meets it, and the checks below
            // run without it.
            WriteFault failing("sync", dir.filePath("sys"));
            copied = bool(CopyFileTo(src, dst, true));
        }
        QVERIFY(!copied);
        QCOMPARE(readFile(dst), QByteArray("old"));
        // Hidden entries are listed too, so a leftover dot-file beside old.so would fail the
        // comparison.
        QCOMPARE(QDir(dir.filePath("sys")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"old.so"});
    }
};

QTEST_MAIN(TestFileVersions)
#include "tst_fileversions.moc"
