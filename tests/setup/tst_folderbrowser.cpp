// The wizard's folder browsers, answered by the scripted dialogs.
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/wizard/FolderBrowser.h"

#include <QTemporaryDir>

class TestFolderBrowser : public QObject {
    Q_OBJECT
private slots:
    void browseForFolderEx()
    {
        ScriptedDialogs d;
        QTemporaryDir dir;
        // The start folder is passed with a trailing separator, and the call rewrites it in place.
        QString start = dir.path() + "/";
        d.answerFolder(dir.path() + "/picked");
        // A blank title gives the dialog's default title, checked below.
        QCOMPARE(BrowseForFolderEx(nullptr, start, "  ", false, false), dir.path() + "/picked");
        QCOMPARE(start, dir.path()); // the caller's folder without its separator
        QCOMPARE(d.shown[0].folderRequest.startFolder, dir.path());
        QCOMPARE(d.shown[0].title, QString("Selecteer een map uit de onderstaande lijst"));

        // An empty start folder is filled with the current folder, and an empty answer yields an
        // empty result.
        QString empty;
        d.answerFolder("");
        QCOMPARE(BrowseForFolderEx(nullptr, empty, "Titel", false, false), QString());
        QCOMPARE(empty, QDir::currentPath());
        QCOMPARE(d.shown[1].title, QString("Titel"));

        // With files included, a chosen file gives the folder that holds it.
        writeFile(dir.path() + "/sub/file.txt", "x");
        // The root folder "/" keeps its slash; it is not trimmed to an empty string.
        QString root = "/";
        d.answerFolder(dir.path() + "/sub/file.txt");
        QCOMPARE(BrowseForFolderEx(nullptr, root, "", false, true), dir.path() + "/sub");
        QCOMPARE(root, QString("/"));
        VERIFY_DIALOGS(d);
    }

    void browseForFolderStartsAtTheProgramsFolder()
    {
        Sandbox box;
        ScriptedDialogs d;
        // The Sandbox redirects XDG_DATA_HOME, so the applications folder lies inside the test's
        // own temporary home.
        d.answerFolder(box.applications() + "/Office");
        QStringList made;
        QCOMPARE(BrowseForFolder(nullptr, "Kies", made), box.applications() + "/Office");
        // The dialog is rooted at the applications folder and given no start folder.
        QCOMPARE(d.shown[0].folderRequest.root, box.applications());
        QCOMPARE(d.shown[0].folderRequest.startFolder, QString());
        VERIFY_DIALOGS(d);
    }
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
