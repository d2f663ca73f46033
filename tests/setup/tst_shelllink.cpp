/*
 * Checks that cShellLink writes desktop entry files and reads them back, each test in its own
 * Sandbox that supplies the home, applications and root folders. The first test runs end to end:
 * it writes an executable shell script into a folder with awkward characters, creates an entry for
 * it, validates it and reads it back, then has gio launch it and learns from a mark file where and
 * how the script ran. The other tests pin the exact text written, the calls that must write
 * nothing, and which file contents read back as an entry at all.
 */
#include "SetupSandbox.h"
#include "setup/ShellLink.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {
// Polls the file every 50 ms for up to 10 s and returns its contents once they end in a newline,
// the last byte the script's printf writes, because gio can finish before the program it launched
// has; on timeout it returns an empty array, which makes the caller's comparison fail.
QByteArray waitForFile(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        const QByteArray bytes = readFile(path);
        if (bytes.endsWith('\n')) return bytes;
        QThread::msleep(50);
    }
    return {};
}
}

class TestShellLink : public QObject {
    Q_OBJECT
private slots:
    void anAwkwardTargetStillStarts_data()
    {
        // Each row puts characters into the folder name that the Exec and Path values must
        // survive: blanks, quotes, a dollar sign, percent signs that the Desktop Entry
        // specification treats as field codes, backslashes, backticks and a leading blank.
        QTest::addColumn<QString>("folder");
        QTest::newRow("blanks") << "Zandrel Tofmaar";
        QTest::newRow("quotes dollar") << "it's \"mijn\" $HOME";
        QTest::newRow("percent") << "100% hout";
        QTest::newRow("backslash backtick") << "a\\b `c` %f %%";
        QTest::newRow("leading blank") << " voor";
    }
    void anAwkwardTargetStillStarts()
    {
        QFETCH(QString, folder);
        Sandbox box;
        // The program's own name holds a blank too, so even the plainest row needs Exec quoted.
        const QString target = box.home() + "/" + folder;
        const QString program = target + "/Zan Tof";
        const QString mark = box.root() + "/started";
        // The program stands in for ZanTof: it says where it runs and what it was given.
        writeFile(program, "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$(pwd)\" \"$0\" \"$#\" > '" + mark.toUtf8() + "'\n");
        // Owner read, write and execute only; without the execute bit the launcher could not run
        // the script.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An icon file in ICO beside the program is what GetShellLinkInfo is expected to report as
        // the icon below.
        writeFile(target + "/ICO/ZanTof.ico", "icon");

        const QString entry = box.applications() + "/Zandrel Tofmaar/Zandrel tofmaar.desktop";
        // CreateShellLink refuses a folder that does not exist (see
        // nothingIsWrittenWithoutFileOrProgram), so the entry's folder is made first.
        QDir().mkpath(QFileInfo(entry).absolutePath());
        QVERIFY(cShellLink().CreateShellLink(entry, program, target, "", "", 0, "", 5));
        QCOMPARE(validateDesktopEntry(entry), QString());

        QString exe, dir, args, icon;
        int iconIndex = -1, show = 0;
        QVERIFY(cShellLink().GetShellLinkInfo(entry, exe, dir, args, icon, iconIndex, show));
        QCOMPARE(exe, program);
        QCOMPARE(dir, target);
        QCOMPARE(args, QString());
        QCOMPARE(icon, target + "/ICO/ZanTof.ico");

        // A real launcher reads the entry and starts the program in its folder.
        QProcess gio;
        gio.start("gio", {"launch", entry});
        QVERIFY(gio.waitForFinished(20000));
        // For the blanks row the expected line is "<home>/<folder>|<home>/<folder>/Zan Tof|0": the
        // working folder is the entry's Path, $0 is the whole program path kept as one word, and
        // no argument was added.
        QCOMPARE(QString::fromUtf8(waitForFile(mark)), target + "|" + program + "|0\n");
    }

    // Without an icon file the entry shows the installation's icon, where there is one beside the program.
    void entryContents_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::newRow("no icon beside the program") << false;
        QTest::newRow("the installation's icon") << true;
    }
    void entryContents()
    {
        QFETCH(bool, withIcon);
        Sandbox box;
        const QString folder = box.home() + "/z";
        QDir().mkpath(folder);
        if (withIcon) writeFile(folder + "/ICO/ZanTof.ico", "icon");
        const QString entry = box.applications() + "/Verwijder Zandrel tofmaar.desktop";
        QDir().mkpath(box.applications());
        QVERIFY(cShellLink().CreateShellLink(entry, folder + "/uninst", folder, "", "", 0, "", 5));
        // The whole file is compared, so the order of the keys matters: Name is the entry's file
        // name without .desktop, Exec is the program in double quotes, Path is the folder, and the
        // Icon line appears only when the icon file exists.
        QCOMPARE(QString::fromUtf8(readFile(entry)),
                 "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Verwijder Zandrel tofmaar\nExec=\"" + folder + "/uninst\"\n"
                 "Path=" + folder + "\n" + (withIcon ? "Icon=" + folder + "/ICO/ZanTof.ico\n" : QString())
                     + "Categories=Graphics;\nTerminal=false\n");
        QCOMPARE(validateDesktopEntry(entry), QString());
    }

    void nothingIsWrittenWithoutFileOrProgram()
    {
        Sandbox box;
        QDir().mkpath(box.applications());
        const QString entry = box.applications() + "/x.desktop";
        // An empty entry path and an empty program each make CreateShellLink return false, and
        // neither leaves a file behind.
        QVERIFY(!cShellLink().CreateShellLink("", "/opt/z/ZanTof", "", "", "", 0, "", 5));
        QVERIFY(!cShellLink().CreateShellLink(entry, "", "", "", "", 0, "", 5));
        QVERIFY(!QFile::exists(entry));
        // A folder that does not exist: not written, not reported.
        QVERIFY(!cShellLink().CreateShellLink(box.applications() + "/none/x.desktop", "/opt/z/ZanTof", "", "", "", 0, "", 5));
        QString exe, dir, args, icon;
        int index = 0, show = 0;
        // Reading an entry that was never written fails as well.
        QVERIFY(!cShellLink().GetShellLinkInfo(entry, exe, dir, args, icon, index, show));
    }

    // A file that is there but holds no entry with a program reads as no entry: uninst takes it for
    // none of an installation's.
    void aFileWithoutAnEntryIsNone_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("read");
        // Only a [Desktop Entry] group with a non-empty Exec counts; an Exec outside any group or
        // under an action group is not read.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("no group") << QByteArray("Exec=/opt/z/ZanTof\n") << false;
        QTest::newRow("another group") << QByteArray("[Desktop Action nieuw]\nExec=/opt/z/ZanTof\n") << false;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=Zandrel tofmaar\n") << false;
        QTest::newRow("an empty Exec") << QByteArray("[Desktop Entry]\nType=Application\nExec=\n") << false;
        QTest::newRow("a program") << QByteArray("[Desktop Entry]\nType=Application\nExec=/opt/z/ZanTof\n") << true;
    }
    void aFileWithoutAnEntryIsNone()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, read);
        Sandbox box;
        const QString entry = box.applications() + "/Zandrel tofmaar.desktop";
        writeFile(entry, contents);
        QString exe, dir, args, icon;
        int index = 0, show = 0;
        QCOMPARE(cShellLink().GetShellLinkInfo(entry, exe, dir, args, icon, index, show), read);
        // exe is checked only on success, since its value after a failed read is not part of the
        // test.
        if (read) QCOMPARE(exe, QString("/opt/z/ZanTof"));
    }
};

QTEST_MAIN(TestShellLink)
#include "tst_shelllink.moc"
