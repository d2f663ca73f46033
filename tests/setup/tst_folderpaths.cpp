// Paths and folders: how two paths relate, links on the way to a name, and the folders setup makes
// and removes again.
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/FolderPaths.h"

#include <QFileInfo>
#include <QTemporaryDir>

class TestFolderPaths : public QObject {
    Q_OBJECT
private slots:
    void createFolderPath()
    {
        ScriptedDialogs d;
        QTemporaryDir dir;
        QStringList made;
        QVERIFY(CreateFolderPath("/", false, made));
        const QString deep = dir.path() + "/one/two/three";
        QVERIFY(CreateFolderPath("  " + deep + "  ", false, made));
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(CreateFolderPath(deep, false, made)); // already there

        const QString previous = QDir::currentPath();
        QVERIFY(CreateFolderPath(dir.path() + "/four", true, made));
        QCOMPARE(QDir::currentPath(), QFileInfo(dir.path() + "/four").canonicalFilePath());
        QDir::setCurrent(previous);

        // A level that is a file cannot become a folder: the message names the path and the error.
        // Its box is the caller's (tst_folderchecks); here nothing is shown.
        writeFile(dir.path() + "/file", "x");
        const QString below = dir.path() + "/file/sub";
        QCOMPARE(CreateFolderPath(below, false, made).error(), "Kan directory " + below + " niet aanmaken...\r\n(Error: 20 - Not a directory)");
        QCOMPARE(CreateFolderPath(below, false, made).error(), "Kan directory " + below + " niet aanmaken...\r\n(Error: 20 - Not a directory)");
        VERIFY_DIALOGS(d);
        QCOMPARE(d.shown.size(), 0);
    }

    // Only the levels CreateFolderPath made are on the record; of those, the empty ones go again,
    // deepest first, and a folder that holds something, or a link, stays.
    void theFoldersMadeAreRecordedAndGoWhenEmpty()
    {
        QTemporaryDir dir;
        QStringList createdFolders;
        QVERIFY(QDir().mkpath(dir.path() + "/er"));
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/b/c", false, createdFolders));
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/x/", false, createdFolders));
        QVERIFY(CreateFolderPath(dir.path() + "/er/a/b", false, createdFolders)); // there already: nothing new
        QCOMPARE(createdFolders, QStringList({dir.path() + "/er/a", dir.path() + "/er/a/b", dir.path() + "/er/a/b/c",
                                              dir.path() + "/er/a/x"}));
        QFile(dir.path() + "/er/a/x/eigen.txt").open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(dir.path() + "/er", dir.path() + "/link"));
        removeEmptyFolders(createdFolders + QStringList{dir.path() + "/link"});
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
        const Expected<void> made = CreateFolderPath(locked + "/new", false, created);
        setFolderWritable(locked, true);
        QVERIFY(!made);
        QVERIFY(made.error().startsWith("Kan directory " + locked + "/new niet aanmaken...\r\n(Error: "));
        VERIFY_DIALOGS(d);
    }

    void rootFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("root");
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
        const auto at = [&](const QString &p) { return p.trimmed().isEmpty() ? p : dir.path() + p; };
        QCOMPARE(isSameFolder(at(a), at(b)), same);
        QCOMPARE(isSameFolder(at(b), at(a)), same);
    }

    // A link counts on the way to a name, and as the name itself only when that is asked; a plain
    // folder or a name not there yet is no link.
    void linksOnTheWay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("itself");
        QTest::addColumn<bool>("link");
        QTest::newRow("plain folder") << "echt/a.txt" << true << false;
        QTest::newRow("not there yet") << "nieuw/diep/a.txt" << true << false;
        QTest::newRow("folder is a link") << "koppeling/a.txt" << false << true;
        QTest::newRow("deeper folder is a link") << "echt/binnen/a.txt" << false << true;
        QTest::newRow("the name is a link, not asked") << "echt/bestand" << false << false;
        QTest::newRow("the name is a link, asked") << "echt/bestand" << true << true;
        QTest::newRow("a folder entry that is a link") << "koppeling/" << true << true;
    }
    void linksOnTheWay()
    {
        QFETCH(QString, name);
        QFETCH(bool, itself);
        QFETCH(bool, link);
        Sandbox box;
        const QString target = box.home() + "/doel";
        QVERIFY(QDir().mkpath(target + "/echt"));
        QVERIFY(QDir().mkpath(box.root() + "/elders"));
        QVERIFY(QFile::link(box.root() + "/elders", target + "/koppeling"));
        QVERIFY(QFile::link(box.root() + "/elders", target + "/echt/binnen"));
        QVERIFY(QFile::link(box.root() + "/elders/x", target + "/echt/bestand"));
        QCOMPARE(linkOnTheWay(target, name, itself), link);
    }
};

QTEST_MAIN(TestFolderPaths)
#include "tst_folderpaths.moc"
