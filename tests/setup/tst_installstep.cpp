// The wizard's install step with real archives in a sandbox home: the check at start, the unpack on
// its thread, a stop halfway, cancelling, and what is reported when a write fails.
#include "SmallPackage.h"
#include "TreeState.h"
#include "WizardFixture.h"
#include "WorkerProbes.h"
#include "setup/Installed.h"
#include "setup/RegistryStore.h"
#include "setup/SetupFiles.h"
#include "setup/Unpack.h"
#include "platform/StopSignals.h"

#include "platform/widgets/DutchInterface.h"
#include "platform/widgets/QtDialogs.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QWindow>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
const QString Exit = "Setup is niet voltooid. Als u nu afsluit, wordt het programma niet geïnstalleerd.\r\n\r\n"
                     "U kunt Setup later opnieuw uitvoeren om de installatie te voltooien.\r\n\r\nSetup afsluiten ?";
const QString Remove = "\r\n\r\nWilt u verwijderen wat Setup tot nu toe heeft geïnstalleerd ?";

// A folder with ZanTof.zip holding these entries; the path of the folder.
QString sourceWith(const Sandbox &box, const QList<Item> &items)
{
    const QString folder = box.root() + "/bron";
    QDir().mkpath(folder);
    return makeArchive(folder + "/ZanTof.zip", items) ? folder : QString();
}

// Many entries of bytes that do not compress: an unpack that takes a while.
QList<Item> large(int entries, int size)
{
    QList<Item> items = programs();
    for (int i = 0; i < entries; ++i) {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        items << Item{QString("IMG/deel%1.bmp").arg(i, 3, 10, QChar('0')), bytes};
    }
    return items + sharedRuntime();
}

// The part of a tree state at and below `folder`.
TreeState below(const TreeState &tree, const QString &folder)
{
    TreeState out;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        if (it.key() == folder || it.key().startsWith(folder + "/")) out.insert(it.key(), it.value());
    return out;
}

int filesBelow(const QString &folder)
{
    int n = 0;
    for (const QString &path : treeState(folder).keys()) n += QFileInfo(path).isFile();
    return n;
}
}

const char *const SecondSetup = "--second-setup";

// The test program started again as a second setup: through the wizard with its defaults into the
// sandbox home it was given, "niet leeg" answered Ja, every other box OK. Prints the boxes shown, one
// a line, then the page it ended on.
int secondSetup(const QString &source)
{
    ScriptedDialogs dialogs;
    Form::setProgramEndHandler([](int code) { std::printf("ended %d\n", code); });
    dialogs.answer(MsgAnswer::Yes, QString(), "Setup").answer(MsgAnswer::OK).answer(MsgAnswer::Yes);
    QPointer<SetupFrm> w = new SetupFrm(source);
    if (!w->load()) return 2;
    w->show();
    for (int step = 1; step < 4; ++step) w->Command1[1]->click();
    if (w->CurrentStep == 4) w->CmdInstall->click();
    std::printf("page %d installing %d\n", w->CurrentStep, int(w->installing()));
    w->Command1[2]->click(); // and given up: Ja to the exit question
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const ShownBox &b : dialogs.shown) std::printf("%s\n", qPrintable(QString(b.prompt).replace("\r\n", "|")));
    std::printf("window %s\n", w ? "open" : "closed");
    std::fflush(stdout);
    delete w.data();
    return 0;
}

const char *const WholeSetup = "--whole-setup";

// The test program started again as another setup, into `target` with the Start-menu folder `menu`:
// through the wizard to its last page. Prints the boxes shown, one a line, then the page it ended on.
int wholeSetup(const QString &source, const QString &target, const QString &menu)
{
    ScriptedDialogs dialogs;
    Form::setProgramEndHandler([](int code) { std::printf("ended %d\n", code); });
    setRegistrationProgram(SETUP_PROGRAM);
    QPointer<SetupFrm> w = new SetupFrm(source);
    if (!w->load()) return 2;
    w->show();
    w->Command1[1]->click();
    w->Text1[0]->setText(target);
    w->Command1[1]->click();
    w->Text1[1]->setText(menu);
    w->Command1[1]->click();
    if (w->CurrentStep == 4) w->CmdInstall->click();
    while (w && w->installing()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (const ShownBox &b : dialogs.shown) std::printf("%s\n", qPrintable(QString(b.prompt).replace("\r\n", "|")));
    std::printf("page %d\n", w ? w->CurrentStep : -1);
    std::fflush(stdout);
    delete w.data();
    return 0;
}

const char *const CompletionWithoutRun = "--completion-without-run";

// The test program started again as a setup on its first page that hears of the unpack's end, though
// no installation runs: a move its run state does not allow. Prints the boxes shown after it, one a
// line, and whether it went on.
int completionWithoutRun(const QString &source)
{
    // Its end is an abort: no core file is left in the test's folder.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ScriptedDialogs dialogs;
    Form::setProgramEndHandler([](int code) { std::printf("ended %d\n", code); });
    QPointer<SetupFrm> w = new SetupFrm(source);
    if (!w->load()) return 2;
    w->show();
    w->Zip1_Completed();
    for (const ShownBox &b : dialogs.shown) std::printf("%s\n", qPrintable(QString(b.prompt).replace("\r\n", "|")));
    std::printf("went on\n");
    std::fflush(stdout);
    delete w.data();
    return 0;
}

// Runs that other setup; what it printed.
QString runWholeSetup(const QString &source, const QString &target, const QString &menu)
{
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(), {WholeSetup, source, target, menu});
    if (!other.waitForFinished(120000)) return "did not end";
    return QString::fromUtf8(other.readAllStandardOutput());
}

class TestInstallStep : public QObject {
    Q_OBJECT
private slots:
    // Before the first page, with the entry and the reason; nothing is written anywhere.
    void aBadArchiveIsRefusedAtStart_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged entry") << "damaged"
                                       << "Het installatiebestand ZanTof.zip is beschadigd: het onderdeel \"Kozhout.TXT\" "
                                          "kan niet worden gelezen.";
        QTest::newRow("resource name") << ":evil.txt"
                                       << "Het installatiebestand ZanTof.zip is onveilig: het onderdeel \":evil.txt\" zou "
                                          "buiten de doelmap terechtkomen.";
        QTest::newRow("link") << "link"
                              << "Het installatiebestand ZanTof.zip is onveilig: het onderdeel \"ICO\" is een symbolische "
                                 "koppeling.";
        QTest::newRow("no zip archive") << "text"
                                        << "Het installatiebestand ZanTof.zip kan niet worden geopend: het is geen "
                                           "zip-archief of het kan niet worden gelezen.";
        // Without the shared component nothing can register: refused at start, not after the unpack.
        QTest::newRow("no shared component") << "runtime"
                                             << "Het installatiebestand ZanTof.zip is onvolledig: het onderdeel "
                                                "\"SYS/libztshare.so\" ontbreekt.";
        QTest::newRow("setup's own list") << "uninst.lst"
                                          << "Het installatiebestand ZanTof.zip is onveilig: het onderdeel \"uninst.lst\" heeft "
                                             "een naam die Setup zelf gebruikt.";
        QTest::newRow("two entries of one name") << "twice"
                                                 << "Het installatiebestand ZanTof.zip is onveilig: het onderdeel \"Kozhout.TXT\" "
                                                    "staat meer dan eens in het archief.";
        QTest::newRow("the shared component as a folder") << "runtime folder"
                                                          << "Het installatiebestand ZanTof.zip is onvolledig: het "
                                                             "onderdeel \"SYS/libztshare.so\" ontbreekt.";
    }
    void aBadArchiveIsRefusedAtStart()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, message);
        Wizard z;
        const QByteArray catalogue = "Meranti\r\nVuren\r\nEiken\r\nAccoya\r\nMerbau\r\n";
        QList<Item> items = programs() + QList<Item>{{"Kozhout.TXT", catalogue}};
        if (trouble == "runtime folder") items << Item{"SYS/libztshare.so/", QByteArray(), S_IFDIR | 0755};
        if (!trouble.startsWith("runtime")) items += sharedRuntime();
        if (trouble == ":evil.txt") items.insert(1, Item{":evil.txt", "x"});
        if (trouble == "link") items.insert(1, Item{"ICO", "/etc", S_IFLNK | 0777});
        if (trouble == "uninst.lst") items.insert(1, Item{"uninst.lst", "PersGeg.Txt\n"});
        if (trouble == "twice") items.insert(1, Item{"Kozhout.TX#", "Meranti\r\n"});
        const QString source = sourceWith(z.box, items);
        QVERIFY(!source.isEmpty());
        if (trouble == "twice") QVERIFY(renameInArchive(source + "/ZanTof.zip", "Kozhout.TX#", "Kozhout.TXT"));
        if (trouble == "damaged") {
            QByteArray bytes = readFile(source + "/ZanTof.zip");
            bytes[bytes.indexOf(catalogue) + 9] = 'X';
            writeFile(source + "/ZanTof.zip", bytes);
        }
        if (trouble == "text") writeFile(source + "/ZanTof.zip", "Dit is geen archief.");
        const TreeState before = treeState(z.box.root());
        z.dialogs.answer(MsgAnswer::OK, message, "FOUTMELDING");
        QVERIFY(!z.start(source));
        QCOMPARE(z.ended, 1);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 16);
        QCOMPARE(treeState(z.box.root()), before);
        QVERIFY(!QFileInfo::exists(z.target()));
        saveBoxShots(z.dialogs, "setup-box-archief-" + QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "-"));
    }

    // An installation that stops names the entry and the reason and offers to remove what it wrote:
    // Ja leaves the sandbox as it was, Nee leaves the files with their list, so that uninst can remove them.
    void aStoppedInstallationOffersRemoval_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        const QString fileInTheWay = "De installatie is gestopt, want het onderdeel \"ICO/ZanTof.ico\" kan niet worden "
                                     "geschreven: op de plaats van een map staat een bestand." + Remove;
        QTest::newRow("a file where a folder belongs, Ja") << "file" << int(MsgAnswer::Yes) << fileInTheWay;
        QTest::newRow("a file where a folder belongs, Nee") << "file" << int(MsgAnswer::No) << fileInTheWay;
        // Refused before anything is written: said, and nothing to remove.
        QTest::newRow("a link in the target") << "link" << int(MsgAnswer::OK)
                                              << "De installatie is gestopt, want het onderdeel \"Basis.TXT\" zou via een "
                                                 "symbolische koppeling in de doelmap worden geschreven.";
    }
    void aStoppedInstallationOffersRemoval()
    {
        QFETCH(QString, trouble);
        QFETCH(int, answer);
        QFETCH(QString, message);
        Wizard z;
        QList<Item> items = programs() + QList<Item>{{"ICO/ZanTof.ico", "icon"}};
        items += sharedRuntime();
        const QString source = sourceWith(z.box, items);
        if (trouble == "file") writeFile(z.target() + "/ICO", "een bestand van de gebruiker");
        if (trouble == "link") {
            writeFile(z.box.root() + "/elders/eigen.txt", "van de gebruiker");
            QDir().mkpath(z.target());
            QVERIFY(QFile::link(z.box.root() + "/elders/eigen.txt", z.target() + "/Basis.TXT"));
        }
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg": use it anyway
        z.dialogs.answer(answer, message, "Setup");
        QVERIFY(z.install());
        QCOMPARE(z.ended, 1);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown.last().style, answer == MsgAnswer::OK ? 16 : 16 + 4);
        QVERIFY(!regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
        QVERIFY(!QFileInfo::exists(z.box.applications()));
        if (answer != MsgAnswer::No) {
            QCOMPARE(treeState(z.box.root()), before);
            return;
        }
        const QStringList written = {"ZanTof", "uninst", "Basis.TXT"};
        QCOMPARE(*readFileList(z.target() + "/uninst.lst"), written);
        for (const QString &name : written) QVERIFY2(QFileInfo(z.target() + "/" + name).isFile(), qPrintable(name));
    }

    // Another setup or uninst at work in the target, or the program running there (here a second
    // process holding the folder's lock): "Installeren" says so and writes nothing, the ready page
    // stays; once the other has let go it installs. Whatever lies in the folder under the name of
    // the old lock file (a link, a FIFO, a folder) does not turn the lock off, and stays as it is.
    void aFolderInUseIsNotInstalledInto_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("lying"); // what lies at ".zantof.lock"
        QTest::newRow("another setup") << "--exclusive" << "";
        QTest::newRow("the program") << "--shared" << "";
        QTest::newRow("the program, a link lying there") << "--shared" << "link";
        QTest::newRow("the program, a FIFO lying there") << "--shared" << "fifo";
        QTest::newRow("another setup, a folder lying there") << "--exclusive" << "folder";
    }
    void aFolderInUseIsNotInstalledInto()
    {
        QFETCH(QString, holder);
        QFETCH(QString, lying);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        QDir().mkpath(z.target());
        const QString stray = z.target() + "/.zantof.lock", elsewhere = z.box.root() + "/elders";
        if (lying == "link") {
            writeFile(elsewhere, "van de gebruiker");
            QVERIFY(QFile::link(elsewhere, stray));
        } else if (lying == "folder") {
            QVERIFY(QDir().mkpath(stray));
        } else if (!lying.isEmpty()) {
            QVERIFY(makeOddFile(stray, lying));
        }
        QProcess other;
        other.start("flock", {holder, z.target(), "-c", "echo held; exec cat"});
        QVERIFY(other.waitForStarted(10000));
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readLine(), QByteArray("held\n"));
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        z.dialogs.answer(MsgAnswer::OK,
                         holder == "--shared" ? "Zandrel Tofmaar is nog geopend in deze map:\r\n      " + z.target()
                                                    + "\r\n\r\nSluit het programma en probeer het dan opnieuw."
                                              : "Setup of het verwijderprogramma wordt al uitgevoerd voor deze map:\r\n      "
                                                    + z.target() + "\r\n\r\nWacht tot dat klaar is en probeer het dan opnieuw.",
                         "Setup");
        QVERIFY(z.startInstall());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown.last().style, 48);
        QVERIFY(!z.s().installing());
        QCOMPARE(z.page(), 3);
        QVERIFY(z.s().CmdInstall->isVisible());
        QCOMPARE(treeState(z.box.root()), before);

        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(30000));
        z.s().CmdInstall->click();
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        QVERIFY(QFileInfo(z.target() + "/ZanTof").isFile());
        QCOMPARE(below(treeState(z.box.root()), stray), below(before, stray));
        QCOMPARE(below(treeState(z.box.root()), elsewhere), below(before, elsewhere));
    }

    // A lock that cannot be taken at all stops "Installeren" as a held one does, with the reason in
    // Dutch and the system's words in brackets: the target gone since the target page, a link put in
    // its place (to a folder setup would write through), a target the user may not read. Nothing is
    // written anywhere and the ready page stays.
    void aLockThatCannotBeTakenStopsSetup_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("reason");
        QTest::newRow("target gone") << "gone" << "De map bestaat niet (meer). (No such file or directory)";
        QTest::newRow("link in its place") << "link" << "Op de plaats van de map staat een koppeling. (Too many levels of symbolic links)";
        QTest::newRow("target unreadable") << "unreadable" << "U heeft geen toestemming om deze map te lezen. (Permission denied)";
    }
    void aLockThatCannotBeTakenStopsSetup()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, reason);
        if (trouble == "unreadable") RUN_AS_UNPRIVILEGED_USER(wizardFiles());
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime()), elsewhere = z.box.root() + "/elders";
        QVERIFY(z.start(source));
        for (int step = 1; step < 4; ++step) z.next();
        QCOMPARE(z.s().CurrentStep, 4);
        QVERIFY(QFileInfo(z.target()).isDir()); // the target page made it
        QVERIFY(QDir().rmdir(z.target()));
        if (trouble == "link") QVERIFY(QDir().mkpath(elsewhere) && QFile::link(elsewhere, z.target()));
        if (trouble == "unreadable") QVERIFY(QDir().mkpath(z.target()) && QFile::setPermissions(z.target(), QFile::WriteOwner | QFile::ExeOwner));
        const TreeState before = treeState(z.box.root());
        z.dialogs.answer(MsgAnswer::OK,
                         "Setup en het verwijderprogramma kunnen deze map niet vergrendelen:\r\n      " + z.target() + "\r\n\r\n"
                             + reason + "\r\n\r\nZonder vergrendeling wordt er niets in de map geschreven.",
                         "Setup");
        z.s().CmdInstall->click();
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown.last().style, 48);
        QVERIFY(!z.s().installing());
        QCOMPARE(z.page(), 3);
        QCOMPARE(treeState(z.box.root()), before);
        if (trouble == "unreadable") QVERIFY(QFile::setPermissions(z.target(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A place setup would write that is not its own: a link in the place of a menu entry (the user's
    // notes behind it), the menu folder, the registry store or its folder, the components' folder, list
    // or runtime; or what is no file (the file list a FIFO).
    // "Installeren" names it and writes nothing anywhere, the ready page stays; once it is out of the
    // way setup installs, and what the link led to is as it was.
    void aPlaceThatIsNotSetupsOwnIsNamed_data()
    {
        QTest::addColumn<QString>("place"); // below the sandbox home
        QTest::addColumn<QString>("what");  // "file link", "folder link" (to the user's own elsewhere), "fifo", "folder"
        const QString menu = ".local/share/applications/Zandrel Tofmaar", target = "Zandrel Tofmaar/";
        QTest::newRow("menu entry") << menu + "/Zandrel tofmaar.desktop" << "file link";
        QTest::newRow("uninstaller's menu entry") << menu + "/Verwijder Zandrel tofmaar.desktop" << "file link";
        QTest::newRow("menu folder") << menu << "folder link";
        QTest::newRow("registry store") << ".config/ZanTof/registry.json" << "file link";
        QTest::newRow("registry folder") << ".config/ZanTof" << "folder link";
        QTest::newRow("components folder") << ".local/share/ZanTof" << "folder link";
        QTest::newRow("components' list") << ".local/share/ZanTof/components/installations.lst" << "file link";
        QTest::newRow("shared runtime") << ".local/share/ZanTof/components/libztshare.so" << "file link";
        QTest::newRow("file list: FIFO") << target + "uninst.lst" << "fifo";
        QTest::newRow("note of the folders made: link") << target + "uninst.dir" << "file link";
    }
    void aPlaceThatIsNotSetupsOwnIsNamed()
    {
        QFETCH(QString, place);
        QFETCH(QString, what);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const QString path = z.box.home() + "/" + place, elsewhere = z.box.root() + "/elders/" + QFileInfo(place).fileName();
        QDir().mkpath(z.target());
        QDir().mkpath(QFileInfo(path).path());
        if (what.endsWith("link")) {
            writeFile(what == "file link" ? elsewhere : elsewhere + "/eigen.txt", "van de gebruiker");
            QVERIFY(QFile::link(elsewhere, path));
        } else {
            QVERIFY(makeOddFile(path, what));
        }
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        if (place.endsWith("uninst.lst") || place.endsWith("uninst.dir"))
            z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg": use it anyway
        const QString refusal = "Setup en het verwijderprogramma schrijven niet via een koppeling, en alleen in een gewoon "
                                "bestand of een gewone map. Dit is dat niet:\r\n      "
                              + path + "\r\n\r\nVerwijder of hernoem het en probeer het dan opnieuw.";
        z.dialogs.answer(MsgAnswer::OK, refusal, "Setup");
        QVERIFY(z.startInstall());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown.last().style, 48);
        QVERIFY(!z.s().installing());
        QCOMPARE(z.page(), 3);
        QCOMPARE(treeState(z.box.root()), before);
        if (QByteArray(QTest::currentDataTag()) == "menu entry") saveBoxShots(z.dialogs, "setup-box-koppeling");

        QVERIFY(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path));
        z.s().CmdInstall->click();
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(below(treeState(z.box.root()), z.box.root() + "/elders"), below(before, z.box.root() + "/elders"));
    }

    // Two real setups into one folder: the second, started while the first is mid-unpack (held there
    // while the second runs), is refused with its message, writes nothing and stays on its ready page;
    // given up there it removes nothing of the first, which then completes.
    void twoSetupsIntoOneFolder()
    {
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        QSemaphore parked, proceed;
        std::atomic<int> synced = 0;
        setWriteSyncHook([&](const QString &, int) {
            if (++synced == 2) {
                parked.release();
                proceed.tryAcquire(1, 120000);
            }
        });
        QVERIFY(z.start(source));
        QVERIFY(z.startInstall());
        QVERIFY(parked.tryAcquire(1, 60000));
        const TreeState before = treeState(z.box.root());
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(QCoreApplication::applicationFilePath(), {SecondSetup, source});
        const bool ended = second.waitForFinished(120000);
        const TreeState after = treeState(z.box.root());
        proceed.release();
        QVERIFY(ended);
        QVERIFY(z.waitForInstall());
        setWriteSyncHook(nullptr);
        QCOMPARE(second.exitCode(), 0);
        const QStringList said = QString::fromUtf8(second.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(said, QStringList({"page 4 installing 0", "De opgegeven map is niet leeg !||Wilt u deze map toch gebruiken ?",
                                    "Setup of het verwijderprogramma wordt al uitgevoerd voor deze map:|      " + z.target()
                                        + "||Wacht tot dat klaar is en probeer het dan opnieuw.",
                                    QString(Exit).replace("\r\n", "|"), "window closed"}));
        QCOMPARE(after, before);
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(*readFileList(z.target() + "/uninst.lst"),
                 QStringList({"ZanTof", "uninst", "Basis.TXT", "SYS/libztshare.so", "SYS/libztshare.so.version"}));
        QVERIFY(!QFileInfo::exists(z.target() + "/.zantof.lock"));
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), z.target());
    }

    // A write that fails is named in the warning, and the installation goes on to its end.
    void failedWritesAreReported_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("line");
        QTest::newRow("registry folder read-only")
            << "registry"
            << "Verwijdergegevens opslaan in @/.config/ZanTof/registry.json\r\n"
               "      U heeft geen toestemming om hier te schrijven. (" + QString(::geteuid() == 0 ? "Operation not permitted" : "Permission denied") + ")";
        QTest::newRow("registry file damaged")
            << "damaged"
            << "Verwijdergegevens opslaan in @/.config/ZanTof/registry.json\r\n"
               "      Het bestand @/.config/ZanTof/registry.json is beschadigd en wordt niet overschreven. (unterminated string)";
        QTest::newRow("file list cannot be written")
            << "list"
            << "Lijst van geïnstalleerde bestanden: @/Zandrel Tofmaar/uninst.lst\r\n"
               "      Het bestand kan niet worden geschreven. (Is a directory)";
    }
    void failedWritesAreReported()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, line);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const QString registryFolder = z.box.config() + "/ZanTof";
        QDir().mkpath(registryFolder);
        if (trouble == "registry" && !setFolderWritable(registryFolder, false)) QSKIP("cannot make a folder refuse entries here");
        if (trouble == "list") QDir().mkpath(z.target() + "/uninst.lst"); // a folder where the list goes
        const QByteArray damaged = "[{\"root\": \"HKEY_CURRENT_USER\", \"key\": \"Software\\\\Ander\", \"val";
        if (trouble == "damaged") writeFile(registryFolder + "/registry.json", damaged);
        z.dialogs.answer(MsgAnswer::OK, "De installatie is voltooid, maar het volgende is niet gelukt:\r\n\r\n"
                                            + line.replace("@", z.box.home()),
                         "Setup");
        QVERIFY(z.start(source));
        QVERIFY(z.install());
        QVERIFY(z.alive());
        if (trouble == "registry") setFolderWritable(registryFolder, true);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 48);
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey), trouble == "list");
        QVERIFY(QFileInfo(z.target() + "/ZanTof").isExecutable());
        if (trouble == "damaged") QCOMPARE(readFile(registryFolder + "/registry.json"), damaged); // the other keys in it
    }

    // Annuleren while a large archive unpacks: the window has kept working (the progress moved), the
    // exit question comes with the unpack held; Ja stops it and removes everything, Nee lets it finish.
    // The window manager's close button asks the same, through the window's close.
    void cancelDuringALargeUnpack_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Ja") << int(MsgAnswer::Yes) << false;
        QTest::newRow("Nee") << int(MsgAnswer::No) << false;
        QTest::newRow("close button, Ja") << int(MsgAnswer::Yes) << true;
        QTest::newRow("close button, Nee") << int(MsgAnswer::No) << true;
    }
    void cancelDuringALargeUnpack()
    {
        QFETCH(int, answer);
        QFETCH(bool, closeButton);
        Wizard z;
        const int entries = 160;
        const QString source = sourceWith(z.box, large(entries, 256 * 1024)); // 40 MB
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        QVERIFY(z.startInstall());
        QVERIFY(z.s().installing());
        QDeadlineTimer deadline(60000);
        while (z.s().ProgressBar1->value() < 5 && z.s().installing() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int reached = z.s().ProgressBar1->value();
        QVERIFY2(z.s().installing() && reached > 0 && reached < 100, qPrintable(QString::number(reached)));
        saveShot(&z.s(), "setup-5-bezig-uitpakken");
        int filesAtQuestion = -1;
        z.dialogs.onNext([&] { filesAtQuestion = filesBelow(z.target()); });
        z.dialogs.answer(answer, Exit, "Setup afsluiten");
        if (closeButton)
            QCOMPARE(z.s().close(), answer == MsgAnswer::Yes);
        else
            z.s().Command1[2]->click();
        VERIFY_DIALOGS(z.dialogs);
        QVERIFY(filesAtQuestion > 0); // the question came while the unpack was under way
        if (answer == MsgAnswer::Yes) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!z.w);
            QCOMPARE(treeState(z.box.root()), before); // nothing installed and nothing left
            QVERIFY(!regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
            return;
        }
        QVERIFY(z.w);
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(z.s().ProgressBar1->value(), 100);
        QCOMPARE(readFileList(z.target() + "/uninst.lst")->size(), 3 + entries + 2);
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), z.target());
    }

    // SIGTERM as the session ends, or SIGHUP, on the ready page or while the files are unpacked:
    // setup ends as on "Annuleren" answered with Yes, without a box, and leaves nothing of its own:
    // not the target folder the target page made, not a file it unpacked, not its lock.
    void aStopSignalCancelsAsAnsweredYes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unpacking");
        QTest::newRow("SIGTERM on the ready page") << SIGTERM << false;
        QTest::newRow("SIGTERM while unpacking") << SIGTERM << true;
        QTest::newRow("SIGHUP while unpacking") << SIGHUP << true;
    }
    void aStopSignalCancelsAsAnsweredYes()
    {
        QFETCH(int, signal);
        QFETCH(bool, unpacking);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const TreeState before = treeState(z.box.root());
        QSemaphore handled;
        const StopSignals stopSignals([&] {
            handled.release();
            z.s().stopFromOutside();
        });
        // The worker, in the sync of its first file, is signalled and waits until the window has
        // taken the signal: the stop comes while it unpacks.
        std::atomic<int> synced = 0;
        if (unpacking)
            setWriteSyncHook([&](const QString &, int) {
                if (synced++ != 0) return;
                ::kill(::getpid(), signal);
                handled.tryAcquire(1, 60000);
            });
        QVERIFY(z.start(source));
        if (unpacking) {
            QVERIFY(z.install());
        } else {
            for (int step = 1; step < 4; ++step) z.next();
            QCOMPARE(z.s().CurrentStep, 4);
            QVERIFY(QFileInfo(z.target()).isDir());
            ::kill(::getpid(), signal);
            QTRY_COMPARE_WITH_TIMEOUT(z.ended, 1, 30000);
        }
        setWriteSyncHook(nullptr);
        QCOMPARE(z.ended, 1);
        QCOMPARE(synced > 0, unpacking);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(treeState(z.box.root()), before);
        QCOMPARE(QDir::currentPath(), z.startFolder);
    }

    // A stop signal that comes while one of setup's boxes waits ends setup as "Annuleren" answered Ja
    // does, and what the box is answered afterwards counts for nothing: the exit question answered Nee
    // under the unpack does not resume it, the stop's own question answered Nee does not keep what was
    // written, the question about an installation elsewhere answered Ja makes no target folder; the
    // warning of a whole installation ends setup without a crash, the installation kept.
    void aStopSignalWhileABoxWaitsOverrulesItsAnswer_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("box");
        QTest::newRow("SIGTERM, exit question answered Nee") << SIGTERM << "exit";
        QTest::newRow("SIGINT, exit question answered Nee") << SIGINT << "exit";
        QTest::newRow("SIGHUP, the stop's question answered Nee") << SIGHUP << "stopped";
        QTest::newRow("SIGINT, installation elsewhere answered Ja") << SIGINT << "elsewhere";
        QTest::newRow("SIGTERM, warning of a whole installation") << SIGTERM << "warning";
    }
    void aStopSignalWhileABoxWaitsOverrulesItsAnswer()
    {
        QFETCH(int, signal);
        QFETCH(QString, box);
        Wizard z;
        QList<Item> items = programs() + sharedRuntime();
        if (box == "stopped") items.insert(2, {"ICO/ZanTof.ico", "icon"});
        const QString source = sourceWith(z.box, items);
        if (box == "stopped") writeFile(z.target() + "/ICO", "in de weg"); // a file where a folder belongs
        if (box == "warning") writeFile(z.box.config() + "/ZanTof/registry.json", "[{\"root\": \"HKEY_CURRENT_USER\", \"va");
        const QString other = z.box.root() + "/ander";
        if (box == "elsewhere") {
            QVERIFY(QDir().mkpath(other));
            QVERIFY(writeFileList(other + "/uninst.lst", {"ZanTof"}));
            QVERIFY(RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath", RegType::String, other));
        }
        const TreeState before = treeState(z.box.root());
        const StopSignals stopSignals([&] { z.s().stopFromOutside(); });
        // Signalled while the box is open, in the box's own event loop as a real box runs one, which
        // the program's end quits; the box is answered once setup has taken the signal.
        QEventLoop boxLoop;
        Form::setProgramEndHandler([&](int code) {
            z.ended = code;
            boxLoop.quit();
        });
        const auto signalled = [&] {
            ::kill(::getpid(), signal);
            QTimer::singleShot(60000, &boxLoop, &QEventLoop::quit); // a stop that never comes fails below
            boxLoop.exec();
        };
        QVERIFY(z.start(source));
        if (box == "exit") {
            // The worker waits inside its first file until the question is open.
            QSemaphore parked, proceed;
            std::atomic<bool> first = true;
            setWriteSyncHook([&](const QString &path, int) {
                if (!path.startsWith(z.target() + "/") || !first.exchange(false)) return;
                parked.release();
                proceed.tryAcquire(1, 60000);
            });
            QVERIFY(z.startInstall());
            QVERIFY(parked.tryAcquire(1, 60000));
            z.dialogs.onNext([&] {
                proceed.release();
                signalled();
            });
            z.dialogs.answer(MsgAnswer::No, Exit, "Setup afsluiten");
            z.s().Command1[2]->click();
            setWriteSyncHook(nullptr);
        } else if (box == "elsewhere") {
            z.next();
            z.dialogs.onNext(signalled).answer(MsgAnswer::Yes, otherInstallationQuestion(other, z.target()), "Setup");
            z.next();
        } else {
            if (box == "stopped") {
                // "niet leeg", then the stop's question.
                z.dialogs.onNext([&] { z.dialogs.onNext(signalled); }).answer(MsgAnswer::Yes, QString(), "Setup");
                z.dialogs.answer(MsgAnswer::No,
                                                   "De installatie is gestopt, want het onderdeel \"ICO/ZanTof.ico\" kan niet worden "
                                                   "geschreven: op de plaats van een map staat een bestand." + Remove,
                                                   "Setup");
            } else {
                z.dialogs.onNext(signalled).answer(MsgAnswer::OK, "De installatie is voltooid, maar het volgende is niet gelukt:\r\n\r\n"
                                                                      "Verwijdergegevens opslaan in " + registryFile() + "\r\n      Het bestand "
                                                                      + registryFile() + " is beschadigd en wordt niet overschreven. (unterminated string)",
                                                   "Setup");
            }
            QVERIFY(z.install());
        }
        QCOMPARE(z.ended, 1);
        VERIFY_DIALOGS(z.dialogs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!z.w);
        QCOMPARE(QDir::currentPath(), z.startFolder);
        if (box != "warning") {
            QCOMPARE(treeState(z.box.root()), before);
            return;
        }
        // Whole but for its uninstall entry, as the warning said; nothing of its own left beside.
        QVERIFY(QFileInfo(z.target() + "/ZanTof").isFile());
        QCOMPARE(*readFileList(z.target() + "/uninst.lst"),
                 QStringList({"ZanTof", "uninst", "Basis.TXT", "SYS/libztshare.so", "SYS/libztshare.so.version"}));
        QVERIFY(QFileInfo(z.box.applications() + "/Zandrel Tofmaar/" + Installed::ProgramLink).isFile());
        QCOMPARE(FolderLock::holder(z.target()), FolderLock::Result::Taken);
    }

    // Root installs into a folder inside one that user nobody owns. During the unpack nobody renames
    // the program folder away and puts a link to a folder only root may enter in its place: while the
    // unpack is held under the exit question (answered No, so that it goes on), or just before SIGTERM.
    // The next entry fails, as the folder is no longer at its name; the undo, after Ja to the stop
    // question or at SIGTERM, removes what this run made from the folder it made it in, and nothing
    // through the link: root's own Basis.TXT behind it stays.
    void aProgramFolderSwappedForALinkIsNeverActedThrough_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Ja to the stop question") << "Ja";
        QTest::newRow("SIGTERM") << "SIGTERM";
    }
    void aProgramFolderSwappedForALinkIsNeverActedThrough()
    {
        QFETCH(QString, stop);
        if (::geteuid() != 0) QSKIP("only root can act as another user here");
        Wizard z;
        const QString shared = z.box.home() + "/gedeeld", target = shared + "/Zandrel Tofmaar";
        const QString rootOnly = z.box.root() + "/alleen-root", moved = shared + "/weggezet";
        QDir().mkpath(shared);
        QVERIFY(giveToNobody(shared));
        writeFile(rootOnly + "/Basis.TXT", "van root");
        writeFile(rootOnly + "/ZanTof", "ook van root");
        QVERIFY(::chmod(QFile::encodeName(rootOnly).constData(), 0700) == 0);
        const TreeState rootsOwn = treeState(rootOnly);
        QVERIFY(z.start(sourceWith(z.box, programs() + sharedRuntime())));
        z.s().Text1[0]->setText(target);
        // Nobody acts in the folder it owns, as a process of its own would: a rename and a link.
        std::atomic<bool> swapped = false;
        const auto swap = [&] {
            const int folder = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            AsNobody nobody;
            swapped = nobody.ok && folder >= 0 && ::renameat(folder, "Zandrel Tofmaar", folder, "weggezet") == 0
                   && ::symlinkat(QFile::encodeName(rootOnly).constData(), folder, "Zandrel Tofmaar") == 0;
            if (folder >= 0) ::close(folder);
        };
        QSemaphore parked, proceed, held, handled;
        std::atomic<bool> asking = false;
        const StopSignals stopSignals([&] {
            handled.release();
            z.s().stopFromOutside();
        });
        // The worker comes to rest inside Basis.TXT, the third file: until the exit question is open,
        // or while it is stopped.
        setWriteSyncHook([&](const QString &path, int) {
            if (path != target + "/Basis.TXT") return;
            if (stop == "SIGTERM") {
                swap();
                ::kill(::getpid(), SIGTERM);
                handled.tryAcquire(1, 60000);
                return;
            }
            parked.release();
            proceed.tryAcquire(1, 60000);
        });
        setUnpackHeldHook([&] {
            if (asking) held.release();
        });
        QVERIFY(z.startInstall());
        if (stop == "Ja") {
            QVERIFY(parked.tryAcquire(1, 60000));
            z.dialogs.onNext([&] {
                asking = true;
                proceed.release();
                if (held.tryAcquire(1, 60000)) swap(); // held before its next entry
            });
            z.dialogs.answer(MsgAnswer::No, Exit, "Setup afsluiten");
            z.dialogs.answer(MsgAnswer::Yes,
                             "De installatie is gestopt, want het onderdeel \"SYS/libztshare.so\" kan niet worden geschreven: "
                             "De map bestaat niet (meer). (No such file or directory)." + Remove,
                             "Setup");
            z.s().Command1[2]->click();
        }
        QVERIFY(z.waitForInstall());
        setWriteSyncHook(nullptr);
        setUnpackHeldHook(nullptr);
        QVERIFY(swapped);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.ended, 1);
        QCOMPARE(treeState(rootOnly), rootsOwn);
        QCOMPARE(readFile(rootOnly + "/Basis.TXT"), QByteArray("van root"));
        QVERIFY(QFileInfo(target).isSymLink());
        // What the run made went from where it made it: the folder that was moved away holds none of it.
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
    }

    // Under the exit question the unpack is held: the worker, let go inside a file just after the
    // question opened, comes to rest in the pause before it syncs another file.
    void theUnpackIsHeldUnderTheExitQuestion()
    {
        Wizard z;
        QVERIFY(z.start(sourceWith(z.box, programs() + sharedRuntime())));
        QSemaphore parked, proceed, outcome;
        std::atomic<bool> asking = false, held = false, syncedUnder = false;
        std::atomic<int> synced = 0;
        // The files unpacked into the program folder; the components, menu entries and registry that
        // follow are written the same way.
        setWriteSyncHook([&](const QString &path, int) {
            if (!path.startsWith(z.target() + "/")) return;
            if (++synced == 1) {
                parked.release();
                proceed.tryAcquire(1, 60000);
            } else if (asking && !syncedUnder.exchange(true)) {
                outcome.release();
            }
        });
        setUnpackHeldHook([&] {
            if (asking && !held.exchange(true)) outcome.release();
        });
        QVERIFY(z.startInstall());
        QVERIFY(parked.tryAcquire(1, 60000));
        z.dialogs.onNext([&] {
            asking = true;
            proceed.release();
            outcome.tryAcquire(1, 60000);
            asking = false;
        });
        z.dialogs.answer(MsgAnswer::No, Exit, "Setup afsluiten");
        z.s().Command1[2]->click();
        const bool wasHeld = held, wentOn = syncedUnder;
        QVERIFY(z.waitForInstall());
        setWriteSyncHook(nullptr);
        setUnpackHeldHook(nullptr);
        QVERIFY2(wasHeld && !wentOn, wentOn ? "a file was unpacked under the question" : "the unpack was never held");
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(synced.load(), 5);
    }

    // A reinstall that stops: Ja removes what this run added and puts the earlier installation's list
    // back as it was, byte for byte; a file it replaced stays.
    void aStoppedReinstallPutsTheEarlierListBack()
    {
        Wizard z;
        const QString source = sourceWith(z.box, programs() + QList<Item>{{"ICO/ZanTof.ico", "icon"}} + sharedRuntime());
        const QByteArray earlier = "ZanTof\r\nOud.TXT\r\n";
        writeFile(z.target() + "/uninst.lst", earlier);
        writeFile(z.target() + "/ZanTof", "oud programma");
        writeFile(z.target() + "/Oud.TXT", "oud");
        writeFile(z.target() + "/ICO", "in de weg");
        QVERIFY(z.start(source));
        z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg"
        z.dialogs.answer(MsgAnswer::Yes,
                         "De installatie is gestopt, want het onderdeel \"ICO/ZanTof.ico\" kan niet worden geschreven: op "
                         "de plaats van een map staat een bestand." + Remove,
                         "Setup");
        QVERIFY(z.install());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.ended, 1);
        QCOMPARE(readFile(z.target() + "/uninst.lst"), earlier);
        QCOMPARE(QDir(z.target()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"ICO", "Oud.TXT", "ZanTof", "uninst.lst"}));
    }

    // The shared component replaced an older one and then does not register: Ja leaves the component
    // in its place (it is no file this run made).
    void aReplacedComponentStaysWhenTheRunIsUndone()
    {
        Wizard z;
        const QString source = sourceWith(z.box, programs() + QList<Item>{{"SYS/libztshare.so", "geen bibliotheek"}});
        writeFile(z.box.components() + "/libztshare.so", "ouder onderdeel");
        z.dialogs.answer(MsgAnswer::Yes,
                         "De installatie is gestopt, want het onderdeel \"SYS/libztshare.so\" kan niet worden "
                         "geregistreerd.\r\nHet onderdeel kan niet worden geladen: het is geen bibliotheek voor dit systeem. (" + z.box.components() + "/libztshare.so)" + Remove,
                         "Setup");
        QVERIFY(z.start(source));
        QVERIFY(z.install());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.ended, 1);
        QCOMPARE(readFile(z.box.components() + "/libztshare.so"), QByteArray("geen bibliotheek"));
        QVERIFY(!QFileInfo::exists(z.target()));
    }

    // A target that already holds every file of the package: the run makes no file, but it writes a
    // new list or its line on the components' list of installations. The stop asks about those, and
    // Ja takes them away again.
    void whatARunWroteBesidesFilesIsAskedAbout_data()
    {
        QTest::addColumn<bool>("earlierList");
        QTest::newRow("a new file list") << false;
        QTest::newRow("a new line on the installations list") << true;
    }
    void whatARunWroteBesidesFilesIsAskedAbout()
    {
        QFETCH(bool, earlierList);
        Wizard z;
        const QList<Item> items = programs() + sharedRuntime();
        const QString source = sourceWith(z.box, items);
        for (const Item &item : items) writeFile(z.target() + "/" + item.name, item.data);
        // A newer component that does not register stays in place: no component is copied.
        writeFile(z.box.components() + "/libztshare.so", "kapot");
        writeFile(z.box.components() + "/libztshare.so.version", "9.0.0.0");
        QByteArray users = "/elders/Zandrel Tofmaar\n";
        if (!earlierList) users += (z.target() + "\n").toUtf8();
        writeFile(z.box.components() + "/installations.lst", users);
        const QByteArray list = "ZanTof\nuninst\nBasis.TXT\nSYS/libztshare.so\nSYS/libztshare.so.version\n";
        if (earlierList) writeFile(z.target() + "/uninst.lst", list);
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg"
        z.dialogs.answer(MsgAnswer::Yes,
                         "De installatie is gestopt, want het onderdeel \"SYS/libztshare.so\" kan niet worden "
                         "geregistreerd.\r\nHet onderdeel kan niet worden geladen: het is geen bibliotheek voor dit systeem. (" + z.box.components() + "/libztshare.so)" + Remove,
                         "Setup");
        QVERIFY(z.install());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.ended, 1);
        QCOMPARE(readFile(z.box.components() + "/installations.lst"), users);
        QCOMPARE(QFileInfo::exists(z.target() + "/uninst.lst"), earlierList);
        QCOMPARE(treeState(z.box.root()).keys(), before.keys());
    }

    // Two setups into two folders at once: this one copied and registered the shared runtime where
    // there was none; the other, installed whole meanwhile, found it in place and copied nothing.
    // Given up ("Annuleren" and Ja, or SIGTERM), this one takes away what it wrote and its line on the
    // list, but not the runtime, which the other installation uses. (SIGTERM gives it up the same
    // way, through the same undo.)
    void aGivenUpSetupLeavesTheRuntimeAnotherUses()
    {
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const QString other = z.box.home() + "/Tweede", users = z.box.components() + "/installations.lst";
        QVERIFY(z.start(source));
        QVERIFY(z.startInstall());
        z.s().waitForUnpack(); // the runtime copied and registered; the unpack's end waits on the queue
        QVERIFY(QFile::exists(z.box.components() + "/libztshare.so"));
        QCOMPARE(readFile(users), (z.target() + "\n").toUtf8());

        QCOMPARE(runWholeSetup(source, other, "Tweede"), QString("page 5\n"));
        QCOMPARE(readFile(users), (z.target() + "\n" + other + "\n").toUtf8());
        const TreeState theirs = treeState(other);

        z.dialogs.answer(MsgAnswer::Yes, Exit, "Setup afsluiten");
        z.s().Command1[2]->click();
        VERIFY_DIALOGS(z.dialogs);
        QVERIFY(!QFileInfo::exists(z.target()));
        QCOMPARE(readFile(users), (other + "\n").toUtf8());
        QCOMPARE(readFile(z.box.components() + "/libztshare.so"), readFile(reachable(SHARED_RUNTIME)));
        QCOMPARE(readFile(z.box.components() + "/libztshare.so.version"), readFile(reachable(SHARED_RUNTIME_VERSION)));
        QCOMPARE(treeState(other), theirs);
    }

    // Another installation put its entries in this setup's Start-menu folder after the page was left:
    // at "Installeren" setup asks about it as about an installation elsewhere and keeps to the page,
    // where another folder can be chosen; once it unpacks, it writes no entry over them and names
    // them in its box. The other installation's entries stay as they were.
    void anotherInstallationsMenuEntriesStayItsOwn_data()
    {
        QTest::addColumn<bool>("unpacked"); // the other came while this one unpacked
        QTest::newRow("before Installeren") << false;
        QTest::newRow("while unpacking") << true;
    }
    void anotherInstallationsMenuEntriesStayItsOwn()
    {
        QFETCH(bool, unpacked);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const QString other = z.box.home() + "/Tweede", links = z.box.applications() + "/Zandrel Tofmaar";
        QVERIFY(z.start(source));
        for (int step = 1; step < 4; ++step) z.next();
        QCOMPARE(z.s().CurrentStep, 4);
        if (unpacked) {
            z.s().CmdInstall->click();
            z.s().waitForUnpack();
        }
        QCOMPARE(runWholeSetup(source, other, "Zandrel Tofmaar"), QString("page 5\n"));
        const TreeState theirs = treeState(links);
        QCOMPARE(QDir(links).entryList(QDir::Files).size(), 2);

        if (unpacked) {
            const QString taken = "\r\n      in deze map staan de snelkoppelingen van de installatie in " + other;
            z.dialogs.answer(MsgAnswer::OK,
                             "De installatie is voltooid, maar het volgende is niet gelukt:\r\n\r\nSnelkoppeling maken: " + links
                                 + "/Zandrel tofmaar.desktop" + taken + "\r\nSnelkoppeling maken: " + links
                                 + "/Verwijder Zandrel tofmaar.desktop" + taken,
                             "Setup");
            QVERIFY(z.waitForInstall());
            QVERIFY(z.alive());
            QCOMPARE(z.s().CurrentStep, 5);
        } else {
            z.dialogs.answer(MsgAnswer::Yes, otherInstallationQuestion(other, z.target()), "Setup");
            z.dialogs.answer(MsgAnswer::OK,
                             "In de menu Start map \"Zandrel Tofmaar\" staan de snelkoppelingen van de installatie in:\r\n      "
                                 + other + "\r\n\r\nKies een andere menu Start map.",
                             "Fout");
            z.s().CmdInstall->click();
            QVERIFY(z.alive());
            QCOMPARE(z.s().CurrentStep, 4);
            QVERIFY(!z.s().installing());
            QVERIFY(!QFileInfo::exists(z.target() + "/ZanTof"));
            z.back();
            z.s().Text1[1]->setText("Eigen");
            z.next();
            z.s().CmdInstall->click();
            QVERIFY(z.waitForInstall());
            QVERIFY(z.alive());
            QCOMPARE(z.s().CurrentStep, 5);
            QCOMPARE(QDir(z.box.applications() + "/Eigen").entryList(QDir::Files).size(), 2);
        }
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(treeState(links), theirs);
        saveBoxShots(z.dialogs, unpacked ? "setup-box-snelkoppelingen-van-een-ander" : "setup-box-menumap-van-een-ander");
    }

    // Annuleren while a component hangs in its registration: Ja stops the loop over the components
    // there, and an older component after it is not replaced.
    void theComponentLoopHearsTheStop()
    {
        Wizard z;
        const int previous = setRegistrationWait(120000);
        const QString source = sourceWith(z.box, programs() + sharedRuntime()
                                                     + QList<Item>{{"SYS/libhangs.so", readFile(COMPONENT_HANGS)},
                                                                   {"SYS/libtwee.so", "nieuw"}});
        writeFile(z.box.components() + "/libtwee.so", "oud");
        HangMark mark;
        QVERIFY(z.start(source));
        QVERIFY(z.startInstall());
        QVERIFY(mark.waitForEntry([&] { return z.w && z.s().installing(); }) > 0);
        z.dialogs.answer(MsgAnswer::Yes, Exit, "Setup afsluiten");
        z.s().Command1[2]->click();
        setRegistrationWait(previous);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(readFile(z.box.components() + "/libtwee.so"), QByteArray("oud"));
        QVERIFY(!QFileInfo::exists(z.box.components() + "/libhangs.so"));
    }

    // The unpack ends while the exit question is open (its completion comes in the box's own event
    // loop): the answer still decides. Ja removes everything, Nee lets the installation finish.
    void theUnpackEndsWhileTheExitQuestionIsOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Ja") << int(MsgAnswer::Yes);
        QTest::newRow("Nee") << int(MsgAnswer::No);
    }
    void theUnpackEndsWhileTheExitQuestionIsOpen()
    {
        QFETCH(int, answer);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        QVERIFY(z.startInstall());
        z.s().waitForUnpack();
        int stepInTheBox = 0;
        z.dialogs.onNext([&] {
            QCoreApplication::processEvents(); // the queued completion arrives here
            stepInTheBox = z.s().CurrentStep;
        });
        z.dialogs.answer(answer, Exit, "Setup afsluiten");
        z.s().Command1[2]->click();
        QCOMPARE(stepInTheBox, 4); // the finish page did not come under the question
        if (answer == MsgAnswer::Yes) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!z.w);
            QCOMPARE(treeState(z.box.root()), before);
            QVERIFY(!regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
        } else {
            QVERIFY(z.waitForInstall());
            QVERIFY(z.alive());
            QCOMPARE(z.s().CurrentStep, 5);
            QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), z.target());
        }
        VERIFY_DIALOGS(z.dialogs);
    }

    // A click queued at the place of "Annuleren" while the unpack ends must not press "Voltooien",
    // which takes that place when the finish page comes.
    void aQueuedClickDoesNotPressVoltooien()
    {
        Wizard z;
        QVERIFY(z.start(sourceWith(z.box, programs() + sharedRuntime())));
        QPushButton *cancel = z.s().Command1[2];
        QVERIFY(z.startInstall());
        const QPoint at = cancel->mapTo(&z.s(), cancel->rect().center());
        z.s().waitForUnpack(); // its completion is queued now, and the click goes in behind it
        QWindow *window = z.s().windowHandle();
        QVERIFY(window);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(window, new QMouseEvent(type, QPointF(at), window->mapToGlobal(QPointF(at)),
                                                                Qt::LeftButton,
                                                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                Qt::NoModifier));
        QVERIFY(z.waitForInstall());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(z.w);
        QCOMPARE(z.s().CurrentStep, 5);
        QVERIFY(z.s().CmdFinish->isVisible());
        // It would have landed on "Voltooien".
        QVERIFY(z.s().CmdFinish->geometry().contains(z.s().CmdFinish->parentWidget()->mapFrom(&z.s(), at)));
        VERIFY_DIALOGS(z.dialogs);
        saveShot(&z.s(), "setup-6-voltooid-na-klik");
    }

    // The window manager's close button, pressed as the unpack ends, reaches the window while it turns
    // to the finish page. The installation is whole by then: no exit question, nothing removed, and
    // the window closes once it has finished.
    void aCloseAsTheInstallationEndsKeepsIt()
    {
        Wizard z;
        QVERIFY(z.start(sourceWith(z.box, programs() + sharedRuntime())));
        QVERIFY(z.startInstall());
        z.s().waitForUnpack(); // its completion is queued now, and the close goes in behind it
        QWindow *window = z.s().windowHandle();
        QVERIFY(window);
        QCoreApplication::postEvent(window, new QCloseEvent);
        QVERIFY(z.waitForInstall());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VERIFY_DIALOGS(z.dialogs);
        QVERIFY(!z.w);
        QCOMPARE(z.ended, -1);
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), z.target());
        QCOMPARE(*readFileList(z.target() + "/uninst.lst"), QStringList({"ZanTof", "uninst", "Basis.TXT",
                                                                              "SYS/libztshare.so",
                                                                              "SYS/libztshare.so.version"}));
        for (const char *name : {"ZanTof", "uninst", "Basis.TXT"})
            QVERIFY2(QFileInfo(z.target() + "/" + name).isFile(), name);
        QVERIFY(QFileInfo(z.box.applications() + "/Zandrel Tofmaar").isDir());
    }

    // Folders setup made for the target go again when the user cancels; folders that were there stay.
    void cancellingRemovesTheFoldersSetupMade_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("on the Start-menu page") << 3;
        QTest::newRow("on the ready page") << 4;
    }
    void cancellingRemovesTheFoldersSetupMade()
    {
        QFETCH(int, step);
        Wizard z;
        const QString source = sourceWith(z.box, programs() + sharedRuntime());
        writeFile(z.box.home() + "/bestaand/eigen.txt", "x");
        const TreeState before = treeState(z.box.root());
        QVERIFY(z.start(source));
        z.next();
        z.s().Text1[0]->setText(z.box.home() + "/bestaand/nieuw/dieper/Zandrel Tofmaar");
        while (z.s().CurrentStep < step) z.next();
        QVERIFY(QFileInfo(z.box.home() + "/bestaand/nieuw/dieper/Zandrel Tofmaar").isDir());
        z.dialogs.answer(MsgAnswer::Yes, Exit, "Setup afsluiten");
        z.s().Command1[2]->click();
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(treeState(z.box.root()), before);
    }

    // A target given up on page 2 does not stay behind as an empty folder after the installation.
    void anAbandonedTargetFolderGoes()
    {
        Wizard z;
        QVERIFY(z.start(sourceWith(z.box, programs() + sharedRuntime())));
        z.next();
        z.s().Text1[0]->setText(z.box.home() + "/eerst/Zandrel Tofmaar");
        z.next();
        QVERIFY(QFileInfo::exists(z.box.home() + "/eerst/Zandrel Tofmaar"));
        z.back();
        z.s().Text1[0]->setText(z.target());
        z.next();
        z.next();
        z.s().CmdInstall->click();
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        QVERIFY(!QFileInfo::exists(z.box.home() + "/eerst"));
        QVERIFY(QFileInfo(z.target() + "/ZanTof").isFile());
        VERIFY_DIALOGS(z.dialogs);
    }

    // A move the run state does not allow is a fault of setup's own, in every build: setup ends there,
    // naming the move, and shows nor does anything that would follow from it.
    void anIllegalMoveOfTheRunEndsSetupNamingIt()
    {
        Sandbox box;
        const QString source = sourceWith(box, programs() + sharedRuntime());
        const TreeState before = treeState(box.root());
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {CompletionWithoutRun, source});
        QVERIFY(other.waitForFinished(120000));
        const QString said = QString::fromUtf8(other.readAllStandardError());
        QCOMPARE(other.exitStatus(), QProcess::CrashExit);
        QVERIFY2(said.contains("the installation's state cannot move from Choosing to Finishing"), qPrintable(said));
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()), QString());
        QCOMPARE(treeState(box.root()), before);
    }

    // The new boxes as the user sees them: the refusal at start, and the stop with its question.
    void shots()
    {
        if (qEnvironmentVariable("ZANTOF_SHOTS").isEmpty()) QSKIP("no ZANTOF_SHOTS folder");
        useDutchInterface();
        QtDialogs real;
        QStringList names;
        std::function<void()> answerNext = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(20, answerNext);
                return;
            }
            if (!names.isEmpty()) saveShot(box, names.takeFirst());
            box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
            QTimer::singleShot(20, answerNext);
        };
        {
            Wizard z;
            DialogService *previous = setDialogService(&real);
            const QString source = sourceWith(z.box, programs() + QList<Item>{{"IMG/:evil.bmp", "x"}, {":evil.txt", "x"}});
            names = {"setup-box-geweigerd"};
            QTimer::singleShot(20, answerNext);
            QVERIFY(!z.start(source));
            setDialogService(previous);
        }
        {
            Wizard z;
            const QString source = sourceWith(z.box, programs() + QList<Item>{{"ICO/ZanTof.ico", "icon"}} + sharedRuntime());
            writeFile(z.target() + "/ICO", "in de weg");
            QVERIFY(z.start(source));
            z.s().move(100, 100);
            DialogService *previous = setDialogService(&real);
            names = {"setup-box-niet-leeg", "setup-box-gestopt"};
            QTimer::singleShot(20, answerNext);
            QVERIFY(z.install());
            setDialogService(previous);
            QVERIFY(names.isEmpty());
        }
        {
            Wizard z;
            const QString source = sourceWith(z.box, programs() + sharedRuntime());
            QDir().mkpath(z.box.config() + "/ZanTof");
            if (!setFolderWritable(z.box.config() + "/ZanTof", false)) return;
            QVERIFY(z.start(source));
            DialogService *previous = setDialogService(&real);
            names = {"setup-box-niet-gelukt"};
            QTimer::singleShot(20, answerNext);
            QVERIFY(z.install());
            setDialogService(previous);
            setFolderWritable(z.box.config() + "/ZanTof", true);
            QVERIFY(names.isEmpty());
        }
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], SecondSetup) == 0) return secondSetup(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], CompletionWithoutRun) == 0) return completionWithoutRun(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && qstrcmp(argv[1], WholeSetup) == 0)
        return wholeSetup(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestInstallStep tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_installstep.moc"
