/*
 * Tests the setup wizard's planning rules through SetupPlan and compares each returned refusal or
 * name with expected text. Every row builds a fresh Sandbox and puts in it what the rule inspects:
 * an archive from makeArchive, an uninstall entry written into the registry store, and menu
 * entries made with cShellLink. Data rows write paths with "@" and "~" placeholders, which the
 * test replaces with sandbox paths before comparing. startRefusal changes the current folder,
 * environment variables and folder modes, so it restores the folder and mode before any comparison
 * can end the test early.
 */
#include "Archive.h"
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/Installed.h"
#include "setup/RegistryStore.h"
#include "setup/SetupPlan.h"
#include "setup/ShellLink.h"
#include "setup/FolderPaths.h"
#include "setup/SystemInfo.h"

#include <QDir>

namespace {
// The uninstall entry as an installation in `folder` with its menu entries in `links` leaves it.
void uninstallEntry(const QString &folder, const QString &links)
{
    (void)RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath", RegType::String, folder);
    (void)RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, "ShellLnkPath", RegType::String, links);
}

// An installation as far as setup looks at it: the program in its folder, and a menu entry.
void installation(const QString &folder, const QString &links, const QString &entry = Installed::ProgramLink)
{
    // The program file's presence is what makes a folder an installation: the "~/Leeg" row, a
    // folder without it, is not named.
    writeFile(folder + "/" + Installed::Program, "x");
    QDir().mkpath(links);
    // The menu entry in `links` is what makes that menu folder count as taken; the "emptied" row
    // points the entry at a folder that holds none.
    cShellLink().CreateShellLink(links + "/" + entry, folder + "/" + Installed::Program, folder, "", "", 0, "", 5);
}
}

// The wizard's rules without its window: what it would show comes back as text.
class TestSetupPlan : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, so the version set by the win95 rows cannot reach later rows.
    void cleanup() { setSystemVersionSource(nullptr); }

    // The checks before the first page, in their order: the folder, the system, the rights, the archive.
    void startRefusal_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("refusal"); // "@" the sandbox
        QTest::newRow("none") << "" << "";
        // The source is made the current folder and an empty path is passed, so the plan must use
        // the current folder.
        QTest::newRow("the current folder") << "current" << "";
        QTest::newRow("folder missing") << "nofolder" << "De map \"@/nergens\" kan niet geopend worden.";
        QTest::newRow("a file, no folder") << "file" << "De map \"@/source/ZanTof.zip\" kan niet geopend worden.";
        QTest::newRow("old family") << "win95" << "Dit programma is helaas niet geschikt voor Windows 95/98/ME.";
        // The system check comes before the archive check, so only the system refusal is given
        // although the archive is gone too.
        QTest::newRow("old family, no archive either") << "win95 noarchive"
                                                       << "Dit programma is helaas niet geschikt voor Windows 95/98/ME.";
        // Made by taking write access from the configuration folder; skipped where the folder
        // still accepts entries.
        QTest::newRow("no rights") << "rights"
                                   << "U kunt dit programma alleen correct installeren als beheerder-rechten "
                                      "(Administrator-rights) heeft.";
        // The user's own folders, before the rights in them: a home folder that is none, a file where
        // the configuration or data folder, or a folder above it, belongs (named, not taken for a lack
        // of rights). A folder that is not there yet is made later.
        const QString need = "\r\n\r\nSetup installeert voor de huidige gebruiker en heeft daarvoor diens persoonlijke map nodig.";
        QTest::newRow("HOME unset") << "home unset" << "De persoonlijke map van de gebruiker is niet bekend: HOME is niet ingesteld." + need;
        QTest::newRow("HOME the root") << "home /" << "De persoonlijke map van de gebruiker (HOME) is de hoofdmap \"/\"." + need;
        QTest::newRow("HOME a file") << "home file" << "De persoonlijke map van de gebruiker (HOME) is geen map:\r\n      @/bestand" + need;
        QTest::newRow("HOME not there") << "home none" << "De persoonlijke map van de gebruiker (HOME) is geen map:\r\n      @/nergens" + need;
        const QString place = "\r\n\r\nVerwijder of hernoem het en probeer het dan opnieuw.";
        QTest::newRow("XDG_CONFIG_HOME a file") << "config file"
                                                << "De map voor de instellingen van de gebruiker kan niet worden gemaakt: op de plaats "
                                                   "van een map staat een bestand:\r\n      @/bestand" + place;
        QTest::newRow("XDG_DATA_HOME below a file") << "data below file"
                                                    << "De map voor de gegevens van de gebruiker kan niet worden gemaakt: op de plaats "
                                                       "van een map staat een bestand:\r\n      @/bestand" + place;
        // A configuration folder whose parent is missing too is not refused, because it is made
        // later.
        QTest::newRow("XDG_CONFIG_HOME not there yet") << "config none" << "";
        QTest::newRow("no archive") << "noarchive" << "\"ZanTof.zip\" niet gevonden.";
        // Only ZANTOF.ZIP exists here, yet no refusal is expected, so the archive name is matched
        // without regard to case.
        QTest::newRow("archive named in capitals") << "capitals" << "";
        QTest::newRow("no shared runtime") << "noruntime"
                                           << "Het installatiebestand ZanTof.zip is onvolledig: het onderdeel "
                                              "\"SYS/libztshare.so\" ontbreekt.";
    }
    void startRefusal()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, refusal);
        Sandbox box;
        const QString started = QDir::currentPath();
        QString source = box.root() + "/source";
        QDir().mkpath(source);
        QList<Item> items = {{"ZanTof", "x"}, {"SYS/libztshare.so", "x"}};
        if (trouble == "noruntime") items.removeLast();
        QVERIFY(makeArchive(source + (trouble == "capitals" ? "/ZANTOF.ZIP" : "/ZanTof.zip"), items));
        if (trouble.contains("noarchive")) QFile::remove(source + "/ZanTof.zip");
        // Fakes the system version for the "old family" rows; cleanup() clears it again.
        if (trouble.startsWith("win95")) setSystemVersionSource([] { return SystemVersion{1, 4, 10}; });
        if (trouble == "nofolder") source = box.root() + "/nergens";
        if (trouble == "file") source += "/ZanTof.zip";
        if (trouble == "rights") {
            QDir().mkpath(box.config());
            // setFolderWritable reports whether the folder now refuses entries; if not, the row
            // cannot show the refusal.
            if (!setFolderWritable(box.config(), false)) QSKIP("cannot make a folder refuse entries here");
        }
        // A regular file "bestand" and a missing path "nergens" are the two bad places the
        // environment rows point HOME or the XDG folders at.
        if (trouble.startsWith("home") || trouble.startsWith("config") || trouble.startsWith("data")) {
            writeFile(box.root() + "/bestand", "geen map");
            const QByteArray file = QFile::encodeName(box.root() + "/bestand"), none = QFile::encodeName(box.root() + "/nergens");
            if (trouble == "home unset") qunsetenv("HOME");
            if (trouble == "home /") qputenv("HOME", "/");
            if (trouble == "home file") qputenv("HOME", file);
            if (trouble == "home none") qputenv("HOME", none);
            if (trouble == "config file") qputenv("XDG_CONFIG_HOME", file);
            if (trouble == "data below file") qputenv("XDG_DATA_HOME", file + "/share");
            // Both "nergens" and its "config" child are missing, and the expected refusal is still
            // empty.
            if (trouble == "config none") qputenv("XDG_CONFIG_HOME", none + "/config");
        }
        if (trouble == "current") QDir::setCurrent(source);
        SetupPlan plan;
        const Refusal said = plan.startRefusal(trouble == "current" ? QString() : source);
        // Write access comes back before the comparisons, because a failed QCOMPARE returns at
        // once and would leave the folder closed for the Sandbox.
        if (trouble == "rights") setFolderWritable(box.config(), true);
        const QString now = QDir::currentPath();
        // The current folder is read, then restored before comparing, for the same reason.
        QDir::setCurrent(started);
        QCOMPARE(said.refused(), !refusal.isEmpty());
        QCOMPARE(said.message(), refusal.replace("@", box.root()));
        // The archive's folder is entered and the one left noted, unless it cannot be entered.
        const bool entered = trouble != "nofolder" && trouble != "file" && trouble != "current";
        // Example: in the "none" row the plan enters source and notes `started`; in "nofolder",
        // "file" and "current" it enters nothing, so the noted folder is empty.
        QCOMPARE(plan.formerDirectory(), entered ? started : QString());
        QCOMPARE(now, entered || trouble == "current" ? source : started);
    }

    // The installation the uninstall entry names counts only where it stands, in another folder.
    void installationElsewhere_data()
    {
        QTest::addColumn<QString>("entry");  // what AppPath says; "~" the sandbox home
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("named");
        QTest::newRow("another folder") << "~/Eerste" << "~/Tweede" << true;
        QTest::newRow("the same folder") << "~/Eerste" << "~/Eerste" << false;
        // The trailing slash and ".." are resolved, so both name ~/Eerste and it is not counted as
        // elsewhere.
        QTest::newRow("the same folder, written otherwise") << "~/Eerste/" << "~/Tweede/../Eerste" << false;
        QTest::newRow("the same folder, through a link") << "~/Eerste" << "~/naar-eerste" << false;
        QTest::newRow("a folder without an installation") << "~/Leeg" << "~/Tweede" << false;
        QTest::newRow("a folder that is gone") << "~/Weg" << "~/Tweede" << false;
        QTest::newRow("no entry") << "" << "~/Tweede" << false;
    }
    void installationElsewhere()
    {
        QFETCH(QString, entry);
        QFETCH(QString, target);
        QFETCH(bool, named);
        Sandbox box;
        installation(box.home() + "/Eerste", box.applications() + "/Zandrel Tofmaar");
        QDir().mkpath(box.home() + "/Leeg");
        QVERIFY(QFile::link(box.home() + "/Eerste", box.home() + "/naar-eerste"));
        entry.replace("~", box.home());
        target.replace("~", box.home());
        if (!entry.isEmpty()) uninstallEntry(entry, box.applications() + "/Zandrel Tofmaar");
        // The result is AppPath exactly as written in the entry, or empty when the folder does not
        // count.
        QCOMPARE(SetupPlan::installationElsewhere(target), named ? entry : QString());
    }

    // The Start-menu name's own rules, then the other installation's menu folder, which stays its own.
    void startMenuRefusal_data()
    {
        const QString characters = "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |";
        const QString segments = "De naam van de menu Start map mag niet leeg zijn en geen map . of .. bevatten.";
        const QString taken = "In de menu Start map \"@\" staan de snelkoppelingen van de installatie in:\r\n      ~/Eerste"
                              "\r\n\r\nKies een andere menu Start map.";
        QTest::addColumn<bool>("beside"); // the user chose to install beside ~/Eerste
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // "@" the name
        QTest::newRow("free") << false << "Zandrel Tofmaar" << "";
        // Without setOtherInstallation the other's menu folder is free to use.
        QTest::newRow("the other's, not beside it") << false << "Kantoor\\Zandrel" << "";
        QTest::newRow("a slash") << false << "Kantoor/Zandrel" << characters;
        // The doubled backslash makes an empty segment between "Kantoor" and "Zandrel".
        QTest::newRow("an empty folder") << false << "Kantoor\\\\Zandrel" << segments;
        QTest::newRow("a slash, beside another") << true << "Kantoor/Zandrel" << characters;
        QTest::newRow("the other's") << true << "Kantoor\\Zandrel" << taken;
        // The "." segment is refused by the segment rule before the taken rule is reached,
        // although it names the other's folder.
        QTest::newRow("the other's, written otherwise") << true << "Kantoor\\.\\Zandrel" << segments;
        QTest::newRow("another folder") << true << "Zandrel Tofmaar" << "";
        // A folder above the other's menu folder is not refused.
        QTest::newRow("above the other's") << true << "Kantoor" << "";
        // A folder holding only the uninstaller's entry still counts as the other installation's.
        QTest::newRow("the other's, its uninstaller's entry alone") << true << "Alleen\\Verwijder" << taken;
        // The uninstall entry names "Leeg", which holds no entries, so that folder is not taken.
        QTest::newRow("the other's, emptied") << true << "Leeg" << "";
    }
    void startMenuRefusal()
    {
        QFETCH(bool, beside);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        Sandbox box;
        const QString first = box.home() + "/Eerste";
        QString links = box.applications() + "/Kantoor/Zandrel";
        // The data tag picks the setup: the uninstaller-only row puts UninstallerLink in
        // Alleen/Verwijder instead of the program's entry in Kantoor/Zandrel.
        if (QString(QTest::currentDataTag()).contains("uninstaller")) {
            links = box.applications() + "/Alleen/Verwijder";
            installation(first, links, Installed::UninstallerLink);
        } else {
            installation(first, links);
        }
        if (QString(QTest::currentDataTag()).contains("emptied")) {
            links = box.applications() + "/Leeg";
            QDir().mkpath(links);
        }
        // For the "emptied" row `links` is now the empty Leeg folder, while the entries stay in
        // Kantoor/Zandrel.
        uninstallEntry(first, links);
        SetupPlan plan;
        if (beside) plan.setOtherInstallation(first);
        const Refusal said = plan.startMenuRefusal(name);
        QCOMPARE(said.refused(), !refusal.isEmpty());
        QCOMPARE(said.message(), refusal.replace("@", name).replace("~", box.home()));
    }

    // A browsed folder inside the menu gives its path there, with the product's folder below it; one
    // outside the menu gives no name but the refusal.
    void startMenuNameOf_data()
    {
        QTest::addColumn<QString>("chosen"); // "@" the menu folder, "~" the sandbox home
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("none chosen") << "" << "Zandrel Tofmaar" << false;
        // The menu folder itself, with or without a trailing slash, yields the product folder name
        // alone.
        QTest::newRow("the menu itself") << "@" << "Zandrel Tofmaar" << false;
        QTest::newRow("the menu, trailing slash") << "@/" << "Zandrel Tofmaar" << false;
        QTest::newRow("a folder in it") << "@/Kantoor" << "Kantoor\\Zandrel Tofmaar" << false;
        QTest::newRow("two levels") << "@/Kantoor/Tekenen" << "Kantoor\\Tekenen\\Zandrel Tofmaar" << false;
        QTest::newRow("through a link to the menu") << "~/menu/Kantoor" << "Kantoor\\Zandrel Tofmaar" << false;
        QTest::newRow("outside") << "/opt/menu" << "" << true;
        // The chosen folder sits in a sibling whose name only starts with the menu folder's name,
        // so it is outside.
        QTest::newRow("a name that begins alike") << "@2/Kantoor" << "" << true;
        // "Applications" differs from the menu folder only in case and counts as outside.
        QTest::newRow("another case") << "~/.local/share/Applications" << "" << true;
        // A folder above the menu is outside too, though the menu lies within it.
        QTest::newRow("above the menu") << "~/.local/share" << "" << true;
    }
    void startMenuNameOf()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        Sandbox box;
        const QString apps = box.applications();
        QDir().mkpath(apps + "/Kantoor/Tekenen");
        QVERIFY(QFile::link(apps, box.home() + "/menu"));
        chosen.replace("@", apps).replace("~", box.home());
        const Expected<QString> choice = SetupPlan::startMenuNameOf(chosen);
        // The name is read only when the Expected holds a value; otherwise the empty string is
        // compared.
        QCOMPARE(choice ? *choice : QString(), name);
        // The refusal names the menu folder and the chosen path as passed, after placeholder
        // replacement; with no refusal the error is empty.
        QCOMPARE(choice.error(), refused ? "De snelkoppelingen kunnen alleen in een map van het menu Start staan:\r\n      " + apps
                                               + "\r\n\r\nDe gekozen map ligt daarbuiten:\r\n      " + chosen
                                               + "\r\n\r\nKies een map in het menu Start."
                                         : QString());
    }
};

QTEST_MAIN(TestSetupPlan)
#include "tst_setupplan.moc"
