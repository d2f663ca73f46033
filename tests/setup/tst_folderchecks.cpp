#include "SetupSandbox.h"
#include "TestSupport.h"
#include "OtherUser.h"
#include "setup/FolderChecks.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {
const QString Format = "U moet een volledig pad vanaf de hoofdmap opgeven bijv.: \r\n/home/gebruiker/APP\r\n\r\n"
                       "De hoofdmap / zelf kan niet gekozen worden.";
const QString Characters = "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |";
const QString Segments = "De naam van de menu Start map mag niet leeg zijn en geen map . of .. bevatten.";

// A check's answer in the parts the wizard shows: accepted, or refused with a message under the page's
// own title ("" when it passed or has nothing to show), or, of the target check, with the reason the
// folder could not be made under the error title.
bool passes(const Refusal &check) { return !check.refused(); }
QString refusalOf(const Refusal &check) { return check.refused() && check.title().isEmpty() ? check.message() : QString(); }
QString notMadeOf(const Refusal &check) { return check.title() == ErrorTitle ? check.message() : QString(); }
}

class TestFolderChecks : public QObject {
    Q_OBJECT
private slots:
    void targetFolder_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for a fresh temporary folder
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "   " << false << Format;
        QTest::newRow("relative") << "Zandrel Tofmaar" << false << Format;
        QTest::newRow("home shorthand") << "~/Zandrel Tofmaar" << false << Format;
        QTest::newRow("root") << "/" << false << Format;
        QTest::newRow("root doubled") << "//" << false << Format;
        QTest::newRow("star in a name") << "@/a*b" << false << Characters;
        QTest::newRow("colon late in a name") << "@/abc:d" << false << Characters;
        QTest::newRow("three new levels") << "@/een/twee/drie" << true << "";
        QTest::newRow("blanks around") << "  @/met spatie  " << true << "";
        QTest::newRow("backslash is a character here") << "@/a\\b" << true << "";
    }
    void targetFolder()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QStringList made;
        path.replace("@", dir.path());
        ScriptedDialogs d; // the check shows nothing: the wizard shows its refusal
        const Refusal check = ValidateTargetFolder(path, made);
        QCOMPARE(passes(check), accepted);
        QCOMPARE(refusalOf(check), message);
        VERIFY_DIALOGS(d);
        if (accepted) QVERIFY(QFileInfo(path.trimmed()).isDir()); // made here, before the installation
    }

    // The home folder itself, however it is written, is refused before anything is made.
    void theHomeFolderItself_data()
    {
        QTest::addColumn<QString>("path"); // "~" stands for the sandbox home
        QTest::newRow("as it is") << "~";
        QTest::newRow("trailing slash") << "~/";
        QTest::newRow("through a folder not made yet") << "~/nieuw/..";
        QTest::newRow("a link to it") << "@/naar-huis";
    }
    void theHomeFolderItself()
    {
        QFETCH(QString, path);
        Sandbox box;
        QStringList made;
        QVERIFY(QFile::link(box.home(), box.root() + "/naar-huis"));
        path.replace("~", box.home()).replace("@", box.root());
        const QStringList before = box.everything();
        ScriptedDialogs d;
        const Refusal check = ValidateTargetFolder(path, made, {[](const QString &) { return true; }, {}});
        QVERIFY(!passes(check));
        QCOMPARE(refusalOf(check), "De persoonlijke map zelf kan niet gekozen worden:\r\n      " + box.home()
                                    + "\r\n\r\nKies een map daarin, bijv.:\r\n      " + box.home() + "/Zandrel Tofmaar");
        VERIFY_DIALOGS(d);
        QCOMPARE(box.everything(), before);
        // A folder in it is what the wizard offers.
        QVERIFY(passes(ValidateTargetFolder(box.home() + "/Zandrel Tofmaar", made)));
    }

    // The shared components' folder, or a folder in it, is no program folder: setup would hold the
    // one lock while it waits for the other. Refused however it is reached, before anything is made.
    void theComponentsFolder_data()
    {
        QTest::addColumn<QString>("path"); // "~" the sandbox home, "@" its root
        QTest::newRow("itself") << "~/.local/share/ZanTof/components";
        QTest::newRow("a folder in it, not made yet") << "~/.local/share/ZanTof/components/nieuw";
        QTest::newRow("through a link above it") << "@/naar-data/ZanTof/components";
    }
    void theComponentsFolder()
    {
        QFETCH(QString, path);
        Sandbox box;
        QDir().mkpath(box.components());
        QVERIFY(QFile::link(box.home() + "/.local/share", box.root() + "/naar-data"));
        path.replace("~", box.home()).replace("@", box.root());
        const QStringList before = box.everything();
        QStringList made;
        ScriptedDialogs d;
        const Refusal check = ValidateTargetFolder(path, made, {[](const QString &) { return true; }, {}});
        QCOMPARE(refusalOf(check), "De map voor de gedeelde onderdelen kan niet gekozen worden, en ook geen map daarin:\r\n      "
                                       + box.components() + "\r\n\r\nKies een andere map.");
        VERIFY_DIALOGS(d);
        QCOMPARE(box.everything(), before);
        QVERIFY(made.isEmpty());
        // Beside it is a folder like any other.
        QVERIFY(passes(ValidateTargetFolder(box.home() + "/.local/share/ZanTof/Zandrel Tofmaar", made)));
    }

    // A target that is itself a link (to a folder of the user's elsewhere) would put the program there:
    // refused, named, and nothing written behind it. A link above the target is the user's own way to
    // the folder, and stays usable.
    void aTargetThatIsALinkIsRefused()
    {
        Sandbox box;
        const QString elsewhere = box.root() + "/elders", target = box.home() + "/Zandrel Tofmaar";
        QDir().mkpath(elsewhere);
        QVERIFY(QFile::link(elsewhere, target));
        const QStringList before = box.everything();
        QStringList made;
        const Refusal check = ValidateTargetFolder(target, made, {[](const QString &) { return true; }, {}});
        QVERIFY(!passes(check));
        QCOMPARE(notMadeOf(check), "Setup en het verwijderprogramma schrijven niet via een koppeling, en alleen in een gewoon "
                                "bestand of een gewone map. Dit is dat niet:\r\n      "
                                    + target + "\r\n\r\nVerwijder of hernoem het en probeer het dan opnieuw.");
        QCOMPARE(box.everything(), before);
        QVERIFY(made.isEmpty());
        QVERIFY(QFile::link(box.home(), box.root() + "/naar-huis"));
        QVERIFY(passes(ValidateTargetFolder(box.root() + "/naar-huis/Tofmaar", made)));
        QVERIFY(QFileInfo(box.home() + "/Tofmaar").isDir());
    }

    // Where this user may not write: an existing read-only folder, with files or without, and a new
    // folder below one. The message names the folder that refuses; nothing is made, nothing asked.
    void aFolderThisUserCannotWrite_data()
    {
        QTest::addColumn<QString>("path");    // "@" the test's folder, in which "alleen-lezen" is read-only
        QTest::addColumn<QString>("refuses"); // "" when the path is accepted
        QTest::newRow("read-only, empty") << "@/alleen-lezen" << "@/alleen-lezen";
        QTest::newRow("read-only, with files") << "@/alleen-lezen/met-bestand" << "@/alleen-lezen/met-bestand";
        QTest::newRow("new, below read-only") << "@/alleen-lezen/nieuw" << "@/alleen-lezen";
        QTest::newRow("two new levels below read-only") << "@/alleen-lezen/nieuw/dieper" << "@/alleen-lezen";
        QTest::newRow("writable beside it") << "@/schrijfbaar/nieuw" << "";
        // Writing an entry takes the search right too: a folder 0600 of one's own refuses it.
        QTest::newRow("without the search right") << "@/zonder-zoekrecht" << "@/zonder-zoekrecht";
    }
    void aFolderThisUserCannotWrite()
    {
        RUN_AS_UNPRIVILEGED_USER();
        QFETCH(QString, path);
        QFETCH(QString, refuses);
        QTemporaryDir dir;
        QStringList made;
        const QString readOnly = dir.path() + "/alleen-lezen";
        writeFile(readOnly + "/met-bestand/Basis.TXT", "x");
        QDir().mkpath(dir.path() + "/schrijfbaar");
        const QString unsearchable = dir.path() + "/zonder-zoekrecht";
        QDir().mkpath(unsearchable);
        for (const QString &folder : {readOnly + "/met-bestand", readOnly})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(unsearchable).constData(), 0600) == 0);
        path.replace("@", dir.path());
        refuses.replace("@", dir.path());
        ScriptedDialogs d;
        bool asked = false;
        const Refusal check = ValidateTargetFolder(path, made, {[&](const QString &) { return asked = true; }, {}});
        QCOMPARE(passes(check), refuses.isEmpty());
        QCOMPARE(refusalOf(check), refuses.isEmpty() ? QString()
                                                  : "U heeft geen toestemming om te schrijven in de map:\r\n      " + refuses
                                                        + "\r\n\r\nKies een andere map.");
        VERIFY_DIALOGS(d);
        QCOMPARE(asked, refuses.isEmpty());
        QCOMPARE(QFileInfo(path).isDir(), refuses.isEmpty() || path == refuses);
        for (const QString &folder : {readOnly + "/met-bestand", readOnly, unsearchable})
            ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    // The caller's question comes after the checks and before the folder is made; No refuses.
    void theCallersQuestionComesBeforeTheFolderIsMade()
    {
        QStringList made;
        QTemporaryDir dir;
        const QString folder = dir.path() + "/nieuw";
        ScriptedDialogs d;
        QStringList asked;
        const Refusal no = ValidateTargetFolder("  " + folder + " ", made, {[&](const QString &f) {
                                                                                    asked << f;
                                                                                    return QFileInfo::exists(f);
                                                                                },
                                                                                {}});
        QVERIFY(!passes(no));
        QCOMPARE(refusalOf(no), QString()); // the answer was the refusal
        QCOMPARE(asked, QStringList{folder});
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(passes(ValidateTargetFolder(folder, made, {[&](const QString &f) { return !QFileInfo::exists(f); }, {}})));
        QVERIFY(QFileInfo(folder).isDir());
        // A refused path never reaches the question.
        const Refusal refused =
            ValidateTargetFolder("relatief", made, {[&](const QString &) { return asked << "relatief", true; }, {}});
        QVERIFY(!passes(refused));
        QCOMPARE(refusalOf(refused), Format);
        QCOMPARE(asked.size(), 1);
        VERIFY_DIALOGS(d);
    }

    void aFolderWithFilesAsksFirst()
    {
        QStringList made;
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/onlyfolders/sub");
        writeFile(dir.path() + "/withfile/.hidden", "x");
        ScriptedDialogs d;
        QList<bool> answers; // the answers still to give, in turn
        int asked = 0;
        const TargetFolderQuestions ask{{}, [&] { return ++asked, answers.takeFirst(); }};
        QVERIFY(passes(ValidateTargetFolder(dir.path() + "/onlyfolders", made, ask))); // sub-folders alone count as empty
        // What a killed setup leaves of its own, its lock file and a temporary file, is no file of the user's.
        writeFile(dir.path() + "/onlysetup/.zantof.lock", "");
        writeFile(dir.path() + "/onlysetup/.zantof-Ab12Cd", "half");
        QVERIFY(passes(ValidateTargetFolder(dir.path() + "/onlysetup", made, ask)));
        QCOMPARE(asked, 0);
        answers = {false, true};
        const Refusal no = ValidateTargetFolder(dir.path() + "/withfile", made, ask);
        QVERIFY(!passes(no));
        QCOMPARE(refusalOf(no), QString());
        QVERIFY(passes(ValidateTargetFolder(dir.path() + "/withfile", made, ask)));
        QCOMPARE(asked, 2);
        VERIFY_DIALOGS(d);
    }

    void aFolderThatCannotBeMade()
    {
        QStringList made;
        QTemporaryDir dir;
        writeFile(dir.path() + "/file", "x");
        ScriptedDialogs d; // the wizard shows why
        const Refusal check = ValidateTargetFolder(dir.path() + "/file/sub", made);
        QVERIFY(!passes(check));
        QCOMPARE(refusalOf(check), QString());
        QCOMPARE(notMadeOf(check), "Kan directory " + dir.path() + "/file/sub niet aanmaken...\r\n(Error: 20 - Not a directory)");
        VERIFY_DIALOGS(d);
    }

    void folderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Zandrel Tofmaar" << true;
        QTest::newRow("sub-folders") << "Kantoor\\Zandrel Tofmaar" << true;
        QTest::newRow("colon second") << "C:\\Apps" << true;
        QTest::newRow("colon third") << "AB:" << false;
        QTest::newRow("slash") << "Kantoor/Zandrel" << false;
        for (const char *c : {"*", "?", "\"", "<", ">", "|"})
            QTest::newRow(c) << QString("Za") + c + "ndrel" << false;
    }
    void folderName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString refusal = accepted ? QString() : Characters;
        QCOMPARE(refusalOf(folderNameRefusal(name)), refusal);
        QCOMPARE(refusalOf(startMenuNameRefusal(name)), refusal); // the Start-menu check says the same
    }

    // A folder name that could not be one line of setup's lists is refused, on both pages, and no
    // folder of such a name is made.
    void controlCharactersInAFolderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("line break") << "Zandrel\nTofmaar";
        QTest::newRow("carriage return") << "Zandrel Tofmaar\r";
        QTest::newRow("tab") << "Zandrel\tTofmaar";
        QTest::newRow("delete") << "Zandrel\x7f";
    }
    void controlCharactersInAFolderName()
    {
        QFETCH(QString, name);
        Sandbox box;
        QStringList made;
        const QString control = "Mapnamen mogen geen stuurtekens bevatten, zoals een regeleinde of een tab.";
        ScriptedDialogs d;
        QCOMPARE(refusalOf(folderNameRefusal(name)), control);
        QCOMPARE(refusalOf(startMenuNameRefusal("Kantoor\\" + name)), control);
        const QStringList before = box.everything();
        const Refusal check = ValidateTargetFolder(box.home() + "/" + name + "/Zandrel Tofmaar", made);
        QVERIFY(!passes(check));
        QCOMPARE(refusalOf(check), control);
        VERIFY_DIALOGS(d);
        QCOMPARE(box.everything(), before);
    }

    void startMenuSegments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "  ";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot dot inside") << "Kantoor\\..\\..\\x";
        QTest::newRow("empty inside") << "Kantoor\\\\Zandrel";
        QTest::newRow("trailing separator") << "Kantoor\\";
    }
    void startMenuSegments()
    {
        QFETCH(QString, name);
        QCOMPARE(refusalOf(startMenuNameRefusal(name)), Segments);
    }
};

QTEST_MAIN(TestFolderChecks)
#include "tst_folderchecks.moc"
