/*
 * Checks the setup's file and folder helpers: version comparison and copying of libraries whose
 * version lives in a separate note file named by versionFileOf, folder creation that records the
 * levels it made so that the empty ones can be removed later, and the folder dialogs answered by
 * ScriptedDialogs. It also checks user rights, root and same-folder tests, version flags and
 * special folders. Tests that write files do so inside a QTemporaryDir or Sandbox, and those that
 * lock a folder skip where that cannot be done and unlock it before asserting.
 */
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/FileVersions.h"
#include "setup/wizard/FolderBrowser.h"
#include "setup/FolderPaths.h"
#include "setup/SystemInfo.h"

#include <QFileInfo>
#include <QTemporaryDir>

class TestSystemTools : public QObject {
    Q_OBJECT
private slots:
    // Puts the real version source back after each test and row, so the scripted versions of
    // versionFlags do not reach thisSystemCountsAsNT.
    void cleanup() { setSystemVersionSource(nullptr); }

    void newerFileVersion_data()
    {
        QTest::addColumn<QString>("newVersion"); // "" for a file without a version, "-" for no file
        QTest::addColumn<QString>("oldVersion");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.0.0.0 always") << "1.0.0.0" << "9.9.9.9" << true;
        QTest::newRow("equal") << "2.0.3.4" << "2.0.3.4" << false;
        QTest::newRow("higher build") << "2.0.4.0" << "2.0.3.9" << true;
        QTest::newRow("lower revision") << "2.0.3.3" << "2.0.3.4" << false;
        // Parts compare as numbers, not as text: 2 is below 10.
        QTest::newRow("1.2 against 1.10") << "1.2.0.0" << "1.10.0.0" << false;
        QTest::newRow("1.10 against 1.2") << "1.10.0.0" << "1.2.0.0" << true;
        // Parts are read into a signed short, so 40000 becomes 40000 - 65536 = -24464, which is
        // below 1; 40001 becomes -24463, which is still above -24464.
        QTest::newRow("40000 reads negative") << "1.40000.0.0" << "1.1.0.0" << false;
        QTest::newRow("40000 below 40001") << "1.40001.0.0" << "1.40000.0.0" << true;
        // A missing or unversioned old file loses to any versioned new one. A new file that is
        // missing or unversioned never wins, and neither does one whose note has three parts or a
        // part above 65535.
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
        // Writes a library and, for a non-empty version, its note with a trailing newline that the
        // reader must accept; "-" writes neither file.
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
        short a = 7, b = 8, c = 9, d = 10;
        // Without a note the four parts keep the values the caller set.
        GetFileVersionParts(dir.filePath("plain.so"), a, b, c, d);
        QCOMPARE(QList<short>({a, b, c, d}), QList<short>({7, 8, 9, 10}));
        // 65535 and 32768 fit in 16 bits but wrap in a short to -1 and -32768; this note also has
        // no trailing newline.
        writeFile(versionFileOf(dir.filePath("plain.so")), "65535.32768.1.0");
        GetFileVersionParts(dir.filePath("plain.so"), a, b, c, d);
        QCOMPARE(QList<short>({a, b, c, d}), QList<short>({-1, -32768, 1, 0}));
    }

    void versionFlags_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("flags"); // N(T), 2(000), X(P), V(ista or later)
        QTest::newRow("old family") << 1 << 4 << 10 << "";
        QTest::newRow("unknown platform") << 3 << 6 << 0 << "";
        QTest::newRow("NT 4.0") << 2 << 4 << 0 << "N";
        QTest::newRow("5.0") << 2 << 5 << 0 << "N2";
        QTest::newRow("5.1") << 2 << 5 << 1 << "NX";
        QTest::newRow("5.2") << 2 << 5 << 2 << "NX";
        QTest::newRow("6.0") << 2 << 6 << 0 << "NV";
        QTest::newRow("10.0") << 2 << 10 << 0 << "NV";
    }
    void versionFlags()
    {
        QFETCH(int, platform);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, flags);
        // The scripted source takes the place of the system query until cleanup;
        // DetectWindowsVersion runs after it so that systemInfo reflects the scripted version.
        setSystemVersionSource([=] { return SystemVersion{platform, major, minor}; });
        DetectWindowsVersion();
        const SystemInfo &i = systemInfo();
        QString got;
        if (i.IsWinNT) got += 'N';
        if (i.IsWin2000) got += '2';
        if (i.IsWinXP) got += 'X';
        if (i.IsWinVistaOrLater) got += 'V';
        QCOMPARE(got, flags);
        QCOMPARE(i.WindowsVersion, float(major) + float(minor) / 10);
    }

    void thisSystemCountsAsNT()
    {
        // With no scripted source the real system is asked, and it must still count as NT.
        DetectWindowsVersion();
        QVERIFY(systemInfo().IsWinNT);
    }

    void foldersFollowTheUsersHome()
    {
        Sandbox box;
        InitSystemInfo();
        QCOMPARE(systemInfo().SystemDir, box.components());
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::Programs), box.applications());
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::CommonPrograms), box.applications());
        // 5 is not a named folder, so the path is empty.
        QCOMPARE(GetSpecialFolderPath(5), QString());
        // Unset or relative base folders fall back to the home's.
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", "relative/config");
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::Programs), box.home() + "/.local/share/applications");
        QCOMPARE(configHome(), box.home() + "/.config");
    }

    void createFolderPath()
    {
        ScriptedDialogs d;
        QTemporaryDir dir;
        QStringList made;
        // The root already exists, so there is nothing to make and no error.
        QVERIFY(CreateFolderPath("/", false, made).isEmpty());
        const QString deep = dir.path() + "/one/two/three";
        // Blanks around the path are trimmed, and every missing level down to three is made.
        QVERIFY(CreateFolderPath("  " + deep + "  ", false, made).isEmpty());
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(CreateFolderPath(deep, false, made).isEmpty()); // already there

        const QString previous = QDir::currentPath();
        // With true the new folder also becomes the current folder. It is compared canonically
        // because the temporary path may pass through links, and the old current folder is
        // restored for the tests that follow.
        QVERIFY(CreateFolderPath(dir.path() + "/four", true, made).isEmpty());
        QCOMPARE(QDir::currentPath(), QFileInfo(dir.path() + "/four").canonicalFilePath());
        QDir::setCurrent(previous);

        // A level that is a file cannot become a folder: the message names the path and the error.
        // Its box is the caller's (tst_foldercheck); here nothing is shown.
        writeFile(dir.path() + "/file", "x");
        const QString below = dir.path() + "/file/sub";
        // The text joins the path with the errno number and its system message, 20 being ENOTDIR;
        // a second call gives the same text.
        QCOMPARE(CreateFolderPath(below, false, made), "Kan directory " + below + " niet aanmaken...\r\n(Error: 20 - Not a directory)");
        QCOMPARE(CreateFolderPath(below, false, made), "Kan directory " + below + " niet aanmaken...\r\n(Error: 20 - Not a directory)");
        VERIFY_DIALOGS(d);
        // The error is only returned; no dialog was raised.
        QCOMPARE(d.shown.size(), 0);
    }

    // Only the levels CreateFolderPath made are on the record; of those, the empty ones go again,
    // deepest first, and a folder that holds something, or a link, stays.
    void theFoldersMadeAreRecordedAndGoWhenEmpty()
    {
        QTemporaryDir dir;
        QStringList createdFolders;
        QVERIFY(QDir().mkpath(dir.path() + "/er"));
        // Levels are recorded parent first. er already existed, so the first call records er/a,
        // er/a/b and er/a/b/c, the second adds only er/a/x without its trailing slash, and the
        // third adds nothing.
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/b/c", false, createdFolders).isEmpty());
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/x/", false, createdFolders).isEmpty());
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/b", false, createdFolders).isEmpty()); // there already: nothing new
        QCOMPARE(createdFolders, QStringList({dir.path() + "/er/a", dir.path() + "/er/a/b", dir.path() + "/er/a/b/c",
                                              dir.path() + "/er/a/x"}));
        // A file in er/a/x keeps that folder, and with it er/a, from being removed.
        QFile(dir.path() + "/er/a/x/eigen.txt").open(QIODevice::WriteOnly);
        // A link to er is passed in as well, to show that a link is left in place, neither
        // followed nor deleted.
        QVERIFY(QFile::link(dir.path() + "/er", dir.path() + "/link"));
        removeEmptyFolders(createdFolders + QStringList{dir.path() + "/link"});
        // er/a/b/c and then er/a/b were empty, so both are gone.
        QVERIFY(!QFileInfo::exists(dir.path() + "/er/a/b"));
        QVERIFY(QFileInfo::exists(dir.path() + "/er/a/x/eigen.txt"));
        QVERIFY(QFileInfo(dir.path() + "/link").isSymLink());
        QVERIFY(QFileInfo(dir.path() + "/er").isDir()); // it was there before
    }

    void createFolderPathInAFolderThatRefusesEntries()
    {
        ScriptedDialogs d;
        QTemporaryDir dir;
        const QString locked = dir.path() + "/locked";
        QDir().mkpath(locked);
        if (!setFolderWritable(locked, false)) QSKIP("cannot make a folder refuse entries here");
        QStringList created;
        const QString refusal = CreateFolderPath(locked + "/new", false, created);
        // The folder is made writable again before any check, so a failing QVERIFY cannot leave
        // the temporary folder locked.
        setFolderWritable(locked, true);
        QVERIFY(!refusal.isEmpty());
        // Only the start of the message is fixed; the error number and its text depend on the
        // system.
        QVERIFY(refusal.startsWith("Kan directory " + locked + "/new niet aanmaken...\r\n(Error: "));
        VERIFY_DIALOGS(d);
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
        // With true the file is replaced, and its version note comes with it.
        QVERIFY(CopyFileTo(src, dst, true));
        QCOMPARE(readFile(dst), QByteArray("new"));
        QCOMPARE(readFile(versionFileOf(dst)), QByteArray("2.0.0.0"));
        // A file without a version replaces one with: the old note must not stay behind.
        QFile::remove(versionFileOf(src));
        QVERIFY(CopyFileTo(src, dst, true));
        QVERIFY(!QFile::exists(versionFileOf(dst)));
        // A missing source, or a destination folder that does not exist, makes the copy fail.
        QVERIFY(!CopyFileTo(dir.filePath("missing.so"), dst, true));
        QVERIFY(!CopyFileTo(src, dir.filePath("no/such/folder/x.so"), true));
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
            // The fault is scoped to this block, so it is gone before the checks run.
            WriteFault failing("sync", dir.filePath("sys"));
            copied = CopyFileTo(src, dst, true);
        }
        QVERIFY(!copied);
        QCOMPARE(readFile(dst), QByteArray("old"));
        // Hidden entries are listed too, so any temporary file the failed copy left would show up
        // here.
        QCOMPARE(QDir(dir.filePath("sys")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"old.so"});
    }

    void browseForFolderEx()
    {
        ScriptedDialogs d;
        QTemporaryDir dir;
        // The trailing separator is stripped and written back into start, which is also where the
        // dialog opens.
        QString start = dir.path() + "/";
        d.answerFolder(dir.path() + "/picked");
        // A blank title is replaced by the default title checked below.
        QCOMPARE(BrowseForFolderEx(nullptr, start, "  ", false, false), dir.path() + "/picked");
        QCOMPARE(start, dir.path()); // the caller's folder without its separator
        QCOMPARE(d.shown[0].folderRequest.startFolder, dir.path());
        QCOMPARE(d.shown[0].title, QString("Selecteer een map uit de onderstaande lijst"));

        QString empty;
        d.answerFolder("");
        // An empty start is filled with the current folder, and an empty answer returns an empty
        // path.
        QCOMPARE(BrowseForFolderEx(nullptr, empty, "Titel", false, false), QString());
        QCOMPARE(empty, QDir::currentPath());
        QCOMPARE(d.shown[1].title, QString("Titel"));

        // With files included, a chosen file gives the folder that holds it.
        writeFile(dir.path() + "/sub/file.txt", "x");
        QString root = "/";
        d.answerFolder(dir.path() + "/sub/file.txt");
        // The last argument includes files, so a chosen file turns into the folder that holds it;
        // the root "/" keeps its separator.
        QCOMPARE(BrowseForFolderEx(nullptr, root, "", false, true), dir.path() + "/sub");
        QCOMPARE(root, QString("/"));
        VERIFY_DIALOGS(d);
    }

    void browseForFolderStartsAtTheProgramsFolder()
    {
        Sandbox box;
        ScriptedDialogs d;
        d.answerFolder(box.applications() + "/Office");
        QStringList made;
        QCOMPARE(BrowseForFolder(nullptr, "Kies", made), box.applications() + "/Office");
        // The dialog is rooted at the programs folder and opened with no start folder.
        QCOMPARE(d.shown[0].folderRequest.root, box.applications());
        QCOMPARE(d.shown[0].folderRequest.startFolder, QString());
        VERIFY_DIALOGS(d);
    }

    void userRights()
    {
        Sandbox box;
        QVERIFY(IsUserAdmin()); // the configuration folder does not exist yet: its parent counts
        QDir().mkpath(box.config());
        QVERIFY(IsUserAdmin());
        if (!setFolderWritable(box.config(), false)) QSKIP("cannot make a folder refuse entries here");
        // Read while the folder is locked, but checked only after it is writable again.
        const bool admin = IsUserAdmin();
        setFolderWritable(box.config(), true);
        QVERIFY(!admin);
    }

    void rootFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("root");
        // "//" and "/./" also resolve to the root; an empty or relative path never does.
        QTest::newRow("root") << "/" << true;
        QTest::newRow("doubled") << "//" << true;
        QTest::newRow("dotted") << "/./" << true;
        QTest::newRow("below") << "/home" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("relative") << "home" << false;
    }
    void rootFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, root);
        QCOMPARE(IsRootFolder(path), root);
    }

    // One folder however it is written; an empty path names none, not even another empty one.
    void sameFolder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("trailing slash") << "/real" << "/real/" << true;
        QTest::newRow("dot-dot") << "/real/sub/.." << "/real" << true;
        QTest::newRow("through a link") << "/link/sub" << "/real/sub" << true;
        QTest::newRow("beside") << "/real" << "/real/sub" << false;
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("blank") << "  " << "  " << false;
        QTest::newRow("one empty") << "" << "/real" << false;
    }
    void sameFolder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/real/sub"));
        QVERIFY(QFile::link(dir.path() + "/real", dir.path() + "/link"));
        // Puts the temporary folder in front of non-blank paths and passes blank ones unchanged,
        // so those rows test empty input rather than the temporary folder itself.
        const auto at = [&](const QString &p) { return p.trimmed().isEmpty() ? p : dir.path() + p; };
        QCOMPARE(isSameFolder(at(a), at(b)), same);
        // Both orders are checked, since the answer must not depend on the order of the arguments.
        QCOMPARE(isSameFolder(at(b), at(a)), same);
    }
};

QTEST_MAIN(TestSystemTools)
#include "tst_systemtools.moc"
