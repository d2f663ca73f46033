#include "Archive.h"
#include "InstalledPrograms.h"
#include "TreeState.h"
#include "WizardFixture.h"
#include "platform/FolderLock.h"
#include "setup/Installed.h"
#include "setup/PackageFiles.h"
#include "setup/RegistryStore.h"
#include "setup/ShellLink.h"
#include "setup/SetupFiles.h"
#include "platform/WriteHooks.h"

#include <QProcess>
#include <QSemaphore>

#include <atomic>
#include <csignal>

namespace {
// The uninstaller's boxes as the box spy records them: "title|text", line ends as "\\n".
QString confirm(const QString &folder)
{
    return "Zandrel Tofmaar verwijderen|Weet u zeker dat u Zandrel Tofmaar in " + folder
         + " en alle bijbehorende componenten wilt verwijderen ?";
}
QString done(const QString &folder)
{
    return "Zandrel Tofmaar verwijderen|Zandrel Tofmaar 2.0 in " + folder + " is met succes van deze computer verwijderd.";
}
QString notDone(const QString &folder, const QStringList &remains)
{
    return "Zandrel Tofmaar verwijderen|Zandrel Tofmaar 2.0 in " + folder
         + " is niet volledig van deze computer verwijderd. Dit is blijven staan:\\n\\n" + remains.join("\\n");
}
// A list of setup's as it reads, or none where it cannot be read.
QStringList listedIn(const QString &path)
{
    const Expected<QStringList> read = readFileList(path);
    return read ? *read : QStringList();
}

QString folderQuestion(const QString &folder) { return "Verwijderen|Weet u zeker dat u " + folder + " wilt verwijderen ?"; }

const QString RunAgain = "Het verwijderprogramma blijft staan. Start het opnieuw zodra dit verwijderd kan worden.";

// Installs the package the build makes through the wizard: with its defaults, or into another
// target with another Start-menu folder. True when it got to the last page without a box.
// `other`: the folder of an installation that stands elsewhere, which setup asks about.
bool installPackage(Wizard &z, const QString &target = {}, const QString &menu = {}, const QString &other = {})
{
    if (z.w) {
        delete z.w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!z.start(PACKAGE_DIR)) return false;
    z.next();
    if (!target.isEmpty()) z.s().Text1[0]->setText(target);
    if (!other.isEmpty()) z.dialogs.answer(MsgAnswer::Yes, otherInstallationQuestion(other, target), "Setup");
    z.next();
    if (!menu.isEmpty()) z.s().Text1[1]->setText(menu);
    z.next();
    z.s().CmdInstall->click();
    if (!z.waitForInstall() || !z.alive()) return false;
    const bool installed = z.dialogs.verify().isEmpty() && z.s().CurrentStep == 5;
    z.s().CmdFinish->click();
    return installed;
}

// The program a menu entry starts.
QString entryProgram(const QString &entry)
{
    QString exe, dir, args, icon;
    int index = 0, show = 0;
    cShellLink().GetShellLinkInfo(entry, exe, dir, args, icon, index, show);
    return exe;
}

// A sandbox with no trace of an installation: the home folder and what the user keeps. The sandbox
// starts without the desktop's base folders, so those are setup's, and go with the last uninst.
QStringList clean(const Sandbox &box, const QStringList &kept = {})
{
    QStringList out{box.home()};
    out += kept;
    out.sort();
    return out;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList below(const QStringList &paths, const QString &folder)
{
    QStringList out;
    for (const QString &p : paths)
        if (p == folder || p.startsWith(folder + "/")) out << p;
    return out;
}

// The installation's uninst, started from its menu entry and answered Yes: it says "met succes",
// and of the sandbox only the user's files in the program folder stay, as they were ("mine").
void onlyTheUsersFilesStay(const Wizard &z, const QStringList &mine)
{
    const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
    const Run run = runInstalled(entryProgram(links + "/" + Installed::UninstallerLink), target, {"Yes", "Yes", "OK"}, 20000);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
    QStringList kept{target};
    for (const QString &name : mine)
        for (QString path = target + "/" + name; path != target && !kept.contains(path); path = QFileInfo(path).path()) kept << path;
    QCOMPARE(sorted(z.box.everything()), clean(z.box, kept));
    for (const QString &name : mine) QCOMPARE(readFile(target + "/" + name), QByteArray("mine"));
}

// A program of the package started in `folder` with the box spy (its boxes answered with `answers`)
// and a temporary folder of its own, and sent `signal` once it is under way: setup once it has made
// its folder there, or any program once it has shown `boxes` boxes (the last one answered "Wait": open
// still). How it ended, what it showed, and what of setup's own it left in that temporary folder.
struct Stopped {
    bool started = false; // it made its temporary folder, or showed its boxes
    int exitCode = -1;    // -2: it did not end normally
    QStringList boxes, left;
};
Stopped stopOnceStarted(const QString &program, const QString &folder, const QStringList &arguments, int signal,
                        const QStringList &answers = {"OK"}, int boxes = 0)
{
    QTemporaryDir temporary, logDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    env.insert("LD_PRELOAD", BOX_SPY);
    env.insert("ZANTOF_BOXSPY", logDir.filePath("boxes"));
    env.insert("ZANTOF_BOXSPY_ANSWERS", answers.join(','));
    env.insert("TMPDIR", temporary.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto own = [&] { return QDir(temporary.path()).entryList({"Setup-*"}, QDir::AllEntries | QDir::Hidden); };
    const auto shown = [&] { return QString::fromUtf8(readFile(logDir.filePath("boxes"))).split('\n', Qt::SkipEmptyParts); };
    const auto underWay = [&] { return boxes > 0 ? shown().size() >= boxes : !own().isEmpty(); };
    Stopped out;
    p.start(program, arguments);
    if (!p.waitForStarted(10000)) return out;
    out.started = QTest::qWaitFor([&] { return underWay() || p.state() == QProcess::NotRunning; }, 60000) && underWay();
    if (p.state() != QProcess::NotRunning) ::kill(pid_t(p.processId()), signal);
    if (!p.waitForFinished(30000)) p.kill();
    p.waitForFinished(10000);
    out.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    out.boxes = shown();
    out.left = own();
    return out;
}

// The installed program started in its folder `target`, as the desktop starts it; as nobody where asked.
bool startProgramIn(QProcess &program, const QString &target, bool asNobody = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(target);
    if (asNobody) return startAsNobody(program, {target + "/ZanTof"});
    program.start(target + "/ZanTof");
    return program.waitForStarted(10000);
}

// Whether the process waits for a flock another holds, as the kernel's table of locks says.
bool waitsForALock(qint64 pid)
{
    for (const QString &line : QString::fromUtf8(readFile("/proc/locks")).split('\n')) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 5 && fields[1] == "->" && fields[2] == "FLOCK" && fields[5] == QString::number(pid)) return true;
    }
    return false;
}

// What `file` says of a program.
QString fileType(const QString &path)
{
    QProcess p;
    p.start("file", {"-b", path});
    return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
}
}

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    // The package's setup itself: it shows its wizard, and without an archive it says so and ends.
    void thePackagesSetupStarts()
    {
        Sandbox box;
        const QString setup = QString(PACKAGE_DIR) + "/setup";
        const Run shown = runInstalled(setup, box.root(), {}, 3000, {PACKAGE_DIR});
        QCOMPARE(shown.boxes, QStringList());
        QCOMPARE(shown.exitCode, -1);
        const Run refused = runInstalled(setup, box.root(), {"OK"}, 20000, {box.root()});
        QCOMPARE(refused.boxes, QStringList{"FOUTMELDING|\"ZanTof.zip\" niet gevonden."});
        QCOMPARE(refused.exitCode, 1);
    }

    // Without an argument the package's setup takes the archive beside itself, wherever it is started
    // from, and else the one in the current folder; with neither it says so.
    void withoutAnArgumentTheArchiveBesideSetupComesFirst()
    {
        Sandbox box;
        const QString elsewhere = box.root() + "/elders", alone = box.root() + "/los";
        QDir().mkpath(elsewhere);
        QDir().mkpath(alone);
        QVERIFY(QFile::copy(QString(PACKAGE_DIR) + "/setup", alone + "/setup"));
        QFile(alone + "/setup").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const Run beside = runInstalled(QString(PACKAGE_DIR) + "/setup", elsewhere, {}, 3000);
        QCOMPARE(beside.boxes, QStringList());
        QCOMPARE(beside.exitCode, -1);
        const Run nowhere = runInstalled(alone + "/setup", elsewhere, {"OK"}, 20000);
        QCOMPARE(nowhere.boxes, QStringList{"FOUTMELDING|\"ZanTof.zip\" niet gevonden."});
        QCOMPARE(nowhere.exitCode, 1);
        QVERIFY(QFile::copy(QString(PACKAGE_DIR) + "/ZanTof.zip", elsewhere + "/ZanTof.zip"));
        const Run current = runInstalled(alone + "/setup", elsewhere, {}, 3000);
        QCOMPARE(current.boxes, QStringList());
        QCOMPARE(current.exitCode, -1);
    }

    // The package's setup given a hostile archive: refused before the first page, the entry named,
    // and nothing written anywhere in the sandbox.
    void thePackagesSetupRefusesAHostileArchive()
    {
        Sandbox box;
        const QString folder = box.root() + "/bron";
        QDir().mkpath(folder);
        QVERIFY(makeArchive(folder + "/ZanTof.zip", {{"ZanTof", "#!/bin/sh\n", S_IFREG | 0755}, {":/outside.txt", "kwaad"}}));
        QDir().mkpath(box.root() + "/elders");
        const QStringList before = box.everything();
        const Run refused = runInstalled(QString(PACKAGE_DIR) + "/setup", box.root() + "/elders", {"OK"}, 20000, {folder});
        QCOMPARE(refused.boxes, QStringList{"FOUTMELDING|Het installatiebestand ZanTof.zip is onveilig: het onderdeel "
                                            "\":/outside.txt\" zou buiten de doelmap terechtkomen."});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(box.everything(), before);
    }

    // The package the build makes, installed into a sandbox home, started, and removed again.
    void installStartAndRemove()
    {
        Wizard z;
        const QString archive = QString(PACKAGE_DIR) + "/ZanTof.zip";
        QVERIFY(QFileInfo(QString(PACKAGE_DIR) + "/setup").isExecutable());
        QVERIFY(z.start(PACKAGE_DIR));
        QVERIFY(z.install());
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        z.s().CmdFinish->click();
        QCOMPARE(QDir::currentPath(), z.startFolder);

        // The files: the archive's, with the programs executable, and the list of them for uninst.
        const QString target = z.target();
        QStringList files;
        for (const QString &name : archiveNames(archive))
            if (!name.endsWith('/')) files << name;
        for (const QString name : {"ZanTof", "uninst", "Basis.TXT", "Kozhout.TXT", "ICO/ZanTof.ico", "SYS/libztshare.so"})
            QVERIFY2(files.contains(name), qPrintable(name));
        QVERIFY(files.contains("Vormen/Kozijn1.bmp"));
        // uninst knows the package's files without any list of the installation's.
        QCOMPARE(Installed::packageFiles(), files);
        QCOMPARE(*readFileList(target + "/uninst.lst"), files);
        for (const QString &name : files) QCOMPARE(readFile(target + "/" + name).isEmpty(), false);
        QVERIFY(QFileInfo(target + "/ZanTof").isExecutable());
        QVERIFY(QFileInfo(target + "/uninst").isExecutable());
        QVERIFY(!QFileInfo(target + "/Basis.TXT").isExecutable());
        // The package's programs are stripped.
        for (const QString &program : {QString(PACKAGE_DIR) + "/setup", target + "/ZanTof", target + "/uninst",
                                       z.box.components() + "/libztshare.so"}) {
            const QString type = fileType(program);
            QVERIFY2(type.startsWith("ELF") && type.endsWith(", stripped"), qPrintable(program + ": " + type));
        }
        QVERIFY(QFile::exists(z.box.components() + "/libztshare.so"));
        QCOMPARE(readFile(z.box.components() + "/libztshare.so.version"), QByteArray("2.0.0.0\n"));

        // The uninstall entry: exactly four values, in order.
        const QString links = z.box.applications() + "/Zandrel Tofmaar";
        const QList<RegValue> values = regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey);
        QCOMPARE(values.size(), 4);
        const QStringList names{"DisplayName", "UninstallString", "AppPath", "ShellLnkPath"};
        const QStringList data{"Zandrel Tofmaar 2.0", target + "/uninst", target, links};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(values[i].name, names[i]);
            QCOMPARE(values[i].data, data[i]);
            QCOMPARE(values[i].size, int(data[i].size()) + 1);
        }

        // Two menu entries that Debian's validator accepts, starting the programs in the target.
        QCOMPARE(QDir(links).entryList(QDir::Files, QDir::Name),
                 QStringList({"Verwijder Zandrel tofmaar.desktop", "Zandrel tofmaar.desktop"}));
        QString programs[2];
        for (int i = 0; i < 2; ++i) {
            const QString entry = links + "/" + (i == 0 ? Installed::ProgramLink : Installed::UninstallerLink);
            QCOMPARE(validateDesktopEntry(entry), QString());
            QString exe, dir, args, icon;
            int index = 0, show = 0;
            QVERIFY(cShellLink().GetShellLinkInfo(entry, exe, dir, args, icon, index, show));
            QCOMPARE(dir, target);
            programs[i] = exe;
        }
        QCOMPARE(programs[0], target + "/ZanTof");
        QCOMPARE(programs[1], target + "/uninst");

        // The installed program starts on the installed catalogue and stays up: no box, no end.
        const Run started = runInstalled(programs[0], target, {}, 4000);
        QCOMPARE(started.boxes, QStringList());
        QCOMPARE(started.exitCode, -1);
        // The same program without its catalogue says so at once: the spy does see what it shows.
        QTemporaryDir empty;
        const Run bare = runInstalled(programs[0], empty.path(), {}, 20000);
        QCOMPARE(bare.exitCode, 70);
        QVERIFY2(bare.boxes.value(0).contains("Vraag uw timmerbedrijf voor dit bestand."), qPrintable(bare.boxes.join('\n')));

        // The user's own files in the program folder.
        writeFile(target + "/Project.tof", "project");
        writeFile(target + "/EMail.log", "log");
        writeFile(target + "/eigen.doc", "someone else's");
        writeFile(z.box.applications() + "/ander.desktop", "[Desktop Entry]\n");

        const QStringList before = z.box.everything();
        const Run no = runInstalled(programs[1], target, {"No"}, 20000);
        QCOMPARE(no.exitCode, 0);
        QCOMPARE(no.boxes, QStringList{confirm(target)});
        QCOMPARE(z.box.everything(), before);
        QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).size(), 4);

        const Run yes = runInstalled(programs[1], target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(yes.exitCode, 0);
        QCOMPARE(yes.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 QStringList({"EMail.log", "Project.tof", "eigen.doc"}));
        QVERIFY(!QFileInfo::exists(links));
        QVERIFY(QFile::exists(z.box.applications() + "/ander.desktop"));
        QVERIFY(!regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
        // The last installation takes the shared components, the registry store and their folders along.
        QVERIFY(!QFileInfo::exists(z.box.home() + "/.local/share/ZanTof"));
        QVERIFY(!QFileInfo::exists(z.box.config() + "/ZanTof"));

        // An uninstaller outside an installation removes nothing.
        QFile::copy(QString(PACKAGE_DIR) + "/../uninst", z.box.root() + "/uninst");
        const QStringList after = z.box.everything();
        const Run again = runInstalled(z.box.root() + "/uninst", z.box.root(), {"Yes", "OK"}, 20000);
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.boxes, QStringList({confirm(z.box.root()),
                                           notDone(z.box.root(), {z.box.root() + " (geen programmamap van Zandrel Tofmaar)"})}));
        QCOMPARE(z.box.everything(), after);
    }

    // A target below folders that setup made: uninst removes those too once they are empty, and
    // leaves the home folder with nothing of the two programs in it.
    void aNestedTargetLeavesNoFoldersBehind()
    {
        Wizard z;
        const QString target = z.box.home() + "/A/B/Zandrel Tofmaar";
        QDir().mkpath(z.box.home() + "/eigen");
        QVERIFY(installPackage(z, target));
        QCOMPARE(listedIn(target + "/uninst.dir"), QStringList({z.box.home() + "/A", z.box.home() + "/A/B"}));
        const QString links = z.box.applications() + "/Zandrel Tofmaar";
        const Run yes = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(yes.exitCode, 0);
        QCOMPARE(yes.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        // The desktop's base folders were setup's too: they go.
        QCOMPARE(QDir(z.box.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 QStringList({"eigen"}));

        // A folder the user made, or one he put something in, stays.
        writeFile(z.box.home() + "/A/notitie.txt", "van de gebruiker");
        QVERIFY(installPackage(z, target));
        QCOMPARE(listedIn(target + "/uninst.dir"), QStringList({z.box.home() + "/A/B"}));
        QCOMPARE(runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000).boxes.value(2), done(target));
        QVERIFY(!QFileInfo::exists(z.box.home() + "/A/B"));
        QVERIFY(QFileInfo::exists(z.box.home() + "/A/notitie.txt"));
    }

    // Two installations, each with its own menu folder: each uninstaller removes only its own, in
    // either order, and after both nothing of them is left.
    void twoInstallationsEachRemoveOnlyTheirOwn_data()
    {
        QTest::addColumn<bool>("secondFirst");
        QTest::newRow("the first installation first") << false;
        QTest::newRow("the second installation first") << true;
    }
    void twoInstallationsEachRemoveOnlyTheirOwn()
    {
        QFETCH(bool, secondFirst);
        Wizard z;
        const QString first = z.target(), second = z.box.home() + "/Tweede map";
        QVERIFY(installPackage(z));
        QVERIFY(installPackage(z, second, "Tweede", first));
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), second);
        // Both use the shared components.
        const QString users = z.box.components() + "/installations.lst";
        QCOMPARE(readFile(users), (first + "\n" + second + "\n").toUtf8());
        writeFile(first + "/Project.tof", "project");

        struct Side {
            QString folder, links;
        } sides[2] = {{first, z.box.applications() + "/Zandrel Tofmaar"}, {second, z.box.applications() + "/Tweede"}};
        if (secondFirst) std::swap(sides[0], sides[1]);
        const QStringList before = z.box.everything();
        const QList<RegValue> entry = regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey);

        const Side &one = sides[0], &other = sides[1];
        const Run run = runInstalled(entryProgram(one.links + "/" + Installed::UninstallerLink), one.folder, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes, QStringList({confirm(one.folder), folderQuestion(one.links), done(one.folder)}));
        const QStringList after = z.box.everything();
        QCOMPARE(below(after, one.folder), one.folder == first ? QStringList({first, first + "/Project.tof"}) : QStringList());
        QVERIFY(!QFileInfo::exists(one.links));
        // The other installation is whole: its files, its menu entries, the shared components.
        QCOMPARE(below(after, other.folder), below(before, other.folder));
        QCOMPARE(below(after, other.links), below(before, other.links));
        QCOMPARE(below(after, z.box.components()), below(before, z.box.components()));
        QCOMPARE(readFile(users), (other.folder + "\n").toUtf8());
        // The entry goes only with the installation it names.
        QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).size(), one.folder == second ? 0 : 4);
        if (one.folder == first) QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).last().data, entry.last().data);

        const Run last = runInstalled(entryProgram(other.links + "/" + Installed::UninstallerLink), other.folder, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(last.exitCode, 0);
        QCOMPARE(last.boxes, QStringList({confirm(other.folder), folderQuestion(other.links), done(other.folder)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box, {first, first + "/Project.tof"}));
    }

    // Two uninsts in two folders at once change the components' list in turn: the second waits while
    // the first holds the shared places (held there until the second is seen waiting), neither loses
    // the other's line, and the third installation keeps its line and the components.
    void twoUninstsTakeTheirLinesInTurn()
    {
        Wizard z;
        const QString first = z.target(), second = z.box.home() + "/Tweede map", third = z.box.home() + "/Derde map";
        QVERIFY(installPackage(z));
        QVERIFY(installPackage(z, second, "Tweede", first));
        QVERIFY(installPackage(z, third, "Derde", second));
        const QString users = z.box.components() + "/installations.lst";
        QCOMPARE(readFile(users), (first + "\n" + second + "\n" + third + "\n").toUtf8());

        QTemporaryDir logDir;
        QProcessEnvironment env = boxSpyEnvironment(logDir.filePath("boxes"), {"Yes", "Yes", "OK"});
        QProcess held;
        held.setProcessEnvironment(env);
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(UNINST_HELD, {first});
        QVERIFY(held.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(held.canReadLine() || held.state() == QProcess::NotRunning, 60000);
        QCOMPARE(held.readLine(), QByteArray("held\n"));

        env.insert("LD_PRELOAD", BOX_SPY);
        QProcess other;
        other.setProcessEnvironment(env);
        other.setWorkingDirectory(second);
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(second + "/uninst");
        QVERIFY(other.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(waitsForALock(other.processId()) || other.state() == QProcess::NotRunning, 60000);
        QVERIFY2(other.state() == QProcess::Running, "the second uninst did not wait for the first");

        held.write("\n");
        QVERIFY(held.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(held.readAll()), QString("result 0\n"));
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(readFile(logDir.filePath("boxes"))).split('\n', Qt::SkipEmptyParts),
                 QStringList({confirm(second), folderQuestion(z.box.applications() + "/Tweede"), done(second)}));

        QCOMPARE(readFile(users), (third + "\n").toUtf8());
        QVERIFY(QFile::exists(z.box.components() + "/libztshare.so"));
        QVERIFY(!QFileInfo::exists(first + "/ZanTof") && !QFileInfo::exists(second + "/ZanTof"));
        const Run last = runInstalled(third + "/uninst", third, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(last.boxes, QStringList({confirm(third), folderQuestion(z.box.applications() + "/Derde"), done(third)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // The last uninst finds the components folder swapped for a link to another folder while it
    // holds the shared places: it removes nothing behind the link, neither the component of the same
    // name nor the notes, and names the link as what stays; the folder moved aside is untouched too.
    void aComponentsFolderSwappedForALinkIsNeverActedThrough()
    {
        Wizard z;
        const QString target = z.target();
        QVERIFY(installPackage(z));
        const QString components = z.box.components(), aside = components + "-weg", other = z.box.root() + "/anders";
        writeFile(other + "/libztshare.so", "van een ander");
        QVERIFY(QFile::copy(components + "/installations.lst", other + "/installations.lst"));
        const TreeState othersOwn = treeState(other);
        const QStringList componentsOwn = QDir(components).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        QTemporaryDir logDir;
        QProcess held;
        held.setProcessEnvironment(boxSpyEnvironment(logDir.filePath("boxes"), {}));
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(UNINST_HELD, {target});
        QVERIFY(held.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(held.canReadLine() || held.state() == QProcess::NotRunning, 60000);
        QCOMPARE(held.readLine(), QByteArray("held\n"));
        QVERIFY(::rename(QFile::encodeName(components).constData(), QFile::encodeName(aside).constData()) == 0);
        QVERIFY(QFile::link(other, components));
        held.write("\n");
        QVERIFY(held.waitForFinished(60000));
        const QString said = QString::fromUtf8(held.readAll());

        QCOMPARE(treeState(other), othersOwn);
        QCOMPARE(QDir(aside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), componentsOwn);
        QVERIFY(QFileInfo(components).isSymLink());
        QVERIFY(QFile::exists(target + "/uninst"));
        QCOMPARE(said, "result 1\n" + components + " Hier staat een koppeling; die en wat erachter ligt, blijven staan.\n");
    }

    // A sub-folder the uninstaller may not empty, as a user without root's rights: it says what
    // stayed, on a box that fits the screen, and keeps itself, its menu entry and the entry; once the
    // folder can be emptied a second run finishes.
    void aReadOnlyFolderThenASecondRunFinishes()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        const QString uninst = entryProgram(links + "/" + Installed::UninstallerLink);
        QCOMPARE(uninst, target + "/uninst");
        const bool asNobody = ::geteuid() == 0; // root ignores modes
        if (asNobody && !nobodyRunsHere()) QSKIP("setpriv cannot start a run as another user here");
        if (asNobody) QVERIFY(giveToNobody(z.box.root()));
        QVERIFY(QFile::setPermissions(target + "/IMG", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

        QStringList pictures;
        for (const QString &name : archiveNames(QString(PACKAGE_DIR) + "/ZanTof.zip"))
            if (name.startsWith("IMG/") && !name.endsWith('/')) pictures << name;
        QVERIFY(pictures.size() > 10);
        const Run run = runInstalled(uninst, target, {"Yes", "OK"}, 20000, {}, asNobody);
        QVERIFY2(run.trouble.isEmpty(), qPrintable(run.trouble));
        QCOMPARE(run.exitCode, 0);
        QStringList refused;
        for (const QString &picture : pictures.mid(0, 10)) refused << picture + ": U heeft geen toestemming om dit te verwijderen. (Permission denied)";
        QCOMPARE(run.boxes, QStringList({confirm(target), notDone(target, refused) + "\\nen "
                                             + QString::number(pictures.size() - 10) + " andere\\n\\n" + RunAgain}));
        QCOMPARE(QDir(target + "/IMG").entryList(QDir::Files).size(), pictures.size());
        for (const QString name : {"uninst", "uninst.lst"}) QVERIFY2(QFile::exists(target + "/" + name), qPrintable(name));
        QVERIFY(!QFile::exists(target + "/ZanTof"));
        QCOMPARE(QDir(links).entryList(QDir::Files), QStringList{Installed::UninstallerLink});
        QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).size(), 4);
        QVERIFY(QFile::exists(z.box.components() + "/libztshare.so"));

        QVERIFY(QFile::setPermissions(target + "/IMG", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const Run again = runInstalled(uninst, target, {"Yes", "Yes", "OK"}, 20000, {}, asNobody);
        QVERIFY2(again.trouble.isEmpty(), qPrintable(again.trouble));
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // The package's uninst while another process (here this one, as setup does) holds the folder: it
    // says so and removes nothing; a second uninst after the first finds nothing to do and says that.
    void uninstLeavesAFolderInUseAlone()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), uninst = target + "/uninst";
        const QStringList before = z.box.everything();
        {
            FolderLock lock;
            QCOMPARE(lock.acquire(target), FolderLock::Result::Taken);
            const Run busy = runInstalled(uninst, target, {"Yes", "OK"}, 20000);
            QCOMPARE(busy.exitCode, 0);
            QCOMPARE(busy.boxes, QStringList({confirm(target), "Zandrel Tofmaar verwijderen|Setup of het verwijderprogramma wordt "
                                                               "al uitgevoerd voor deze map:\\n      " + target
                                                               + "\\n\\nWacht tot dat klaar is en probeer het dan opnieuw."}));
            QCOMPARE(z.box.everything(), before);
        }
        QCOMPARE(z.box.everything(), before);
        const Run yes = runInstalled(uninst, target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(yes.boxes, QStringList({confirm(target), folderQuestion(z.box.applications() + "/Zandrel Tofmaar"), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // Started through links in a folder of the user's own on the PATH, uninst removes the installation
    // it really lies in: the user's files beside the links stay, and so do the links themselves.
    void uninstThroughALinkRemovesItsOwnFolder()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), bin = z.box.home() + "/bin", links = z.box.applications() + "/Zandrel Tofmaar";
        writeFile(bin + "/Kleur.txt", "de kleuren van de gebruiker");
        QVERIFY(QFile::link(target + "/ZanTof", bin + "/ZanTof"));
        QVERIFY(QFile::link(target + "/uninst", bin + "/uninst"));
        const TreeState mine = treeState(bin);
        const Run run = runInstalled(bin + "/uninst", bin, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(treeState(bin), mine);
        QCOMPARE(sorted(z.box.everything()), clean(z.box, QStringList{bin} + mine.keys()));
    }

    // The package's setup started through a link takes the archive beside its own file, not the
    // damaged one beside the link: it shows its first page, and no box.
    void setupThroughALinkTakesTheArchiveBesideItself()
    {
        Sandbox box;
        const QString bin = box.home() + "/bin", elsewhere = box.root() + "/elders";
        QDir().mkpath(elsewhere);
        writeFile(bin + "/ZanTof.zip", "geen archief");
        QVERIFY(QFile::link(QString(PACKAGE_DIR) + "/setup", bin + "/setup"));
        const Stopped run = stopOnceStarted(bin + "/setup", elsewhere, {}, SIGTERM);
        QCOMPARE(run.boxes, QStringList());
        QCOMPARE(run.exitCode, 1);
    }

    // While the installed program runs from its folder, uninst and setup into that folder say it is
    // still open there and write nothing; once it has ended, uninst removes the installation.
    void theOpenProgramKeepsItsFolder()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        QProcess program;
        QVERIFY(startProgramIn(program, target));
        QTRY_COMPARE_WITH_TIMEOUT(int(FolderLock::holder(target)), int(FolderLock::Result::InUse), 60000);
        const QString open = "Zandrel Tofmaar is nog geopend in deze map:\\n      " + target
                           + "\\n\\nSluit het programma en probeer het dan opnieuw.";
        const QStringList before = z.box.everything();

        const Run uninst = runInstalled(target + "/uninst", target, {"Yes", "OK"}, 20000);
        QCOMPARE(uninst.exitCode, 0);
        QCOMPARE(uninst.boxes, QStringList({confirm(target), "Zandrel Tofmaar verwijderen|" + open}));
        QCOMPARE(z.box.everything(), before);

        QVERIFY(z.start(PACKAGE_DIR));
        z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg": use it anyway
        z.dialogs.answer(MsgAnswer::OK, QString(open).replace("\\n", "\r\n"), "Setup");
        QVERIFY(z.startInstall());
        VERIFY_DIALOGS(z.dialogs);
        QVERIFY(!z.s().installing());
        QCOMPARE(z.s().CurrentStep, 4);
        QCOMPARE(z.box.everything(), before);
        saveBoxShots(z.dialogs, "setup-box-nog-geopend");

        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        const Run after = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(after.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // A ".zantof.lock" the user may not open (another user's of mode 600, as a program started with
    // umask 077 left it; where the tests do not run as root, one of mode 000) does not turn the lock
    // off: the program started there holds its folder, and uninst says so and removes nothing.
    void aFileNobodyMayOpenDoesNotUnlockTheFolder()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), stray = target + "/.zantof.lock";
        const bool asNobody = ::geteuid() == 0; // root opens any file
        if (asNobody && !nobodyRunsHere()) QSKIP("setpriv cannot start a run as another user here");
        if (asNobody) QVERIFY(giveToNobody(z.box.root()));
        writeFile(stray, "");
        QVERIFY(QFile::setPermissions(stray, asNobody ? QFile::ReadOwner | QFile::WriteOwner : QFileDevice::Permissions()));
        const QString unreachable = asNobody ? unreachableForNobody(target + "/ZanTof", true) : QString();
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable));
        QProcess program;
        QVERIFY(startProgramIn(program, target, asNobody));
        auto stop = qScopeGuard([&] {
            program.terminate();
            if (!program.waitForFinished(30000)) program.kill();
        });
        QTRY_COMPARE_WITH_TIMEOUT(int(FolderLock::holder(target)), int(FolderLock::Result::InUse), 60000);
        const QStringList before = z.box.everything();
        const Run uninst = runInstalled(target + "/uninst", target, {"Yes", "OK"}, 20000, {}, asNobody);
        QVERIFY2(uninst.trouble.isEmpty(), qPrintable(uninst.trouble));
        QCOMPARE(uninst.exitCode, 0);
        QCOMPARE(uninst.boxes, QStringList({confirm(target), "Zandrel Tofmaar verwijderen|Zandrel Tofmaar is nog geopend in deze map:\\n      "
                                                                 + target + "\\n\\nSluit het programma en probeer het dan opnieuw."}));
        QCOMPARE(z.box.everything(), before);
    }

    // The package's setup ended by SIGTERM (the session's end), SIGHUP (its terminal closed) or
    // SIGINT (Ctrl+C in it) on its first page ends at once, and leaves no temporary folder of its own
    // behind.
    void aStopSignalLeavesNoTemporaryFolder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void aStopSignalLeavesNoTemporaryFolder()
    {
        QFETCH(int, signal);
        Sandbox box;
        const Stopped run = stopOnceStarted(QString(PACKAGE_DIR) + "/setup", box.root(), {PACKAGE_DIR}, signal);
        QVERIFY(run.started);
        QCOMPARE(run.boxes, QStringList());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.left, QStringList());
    }

    // A stop signal while setup's refusal box is open, before its wizard is there (here: no archive to
    // install from), ends setup as its answer would: at once, with nothing of its own left.
    void aStopSignalDuringARefusalBoxEndsSetup_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aStopSignalDuringARefusalBoxEndsSetup()
    {
        QFETCH(int, signal);
        Sandbox box;
        const QString empty = box.root() + "/leeg";
        QDir().mkpath(empty);
        const Stopped run = stopOnceStarted(QString(PACKAGE_DIR) + "/setup", empty, {empty}, signal, {"Wait"}, 1);
        QVERIFY(run.started);
        QCOMPARE(run.boxes, QStringList{"FOUTMELDING|\"ZanTof.zip\" niet gevonden."});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.left, QStringList());
    }

    // uninst stopped at its last question (the menu folder's) has removed neither itself nor its list:
    // a second run finishes, and nothing of the installation is left.
    void uninstStoppedAtItsQuestionLeavesWhatASecondRunFinishes()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        const Stopped stopped = stopOnceStarted(target + "/uninst", target, {}, SIGTERM, {"Yes", "Wait"}, 2);
        QVERIFY(stopped.started);
        QCOMPARE(stopped.boxes, QStringList({confirm(target), folderQuestion(links)}));
        QCOMPARE(stopped.exitCode, -2);
        for (const QString name : {"uninst", "uninst.lst"}) QVERIFY2(QFile::exists(target + "/" + name), qPrintable(name));
        const Run again = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // The program started from a folder that is no program folder (the home folder), ended by SIGTERM
    // while it says that its catalogue is missing, leaves nothing there.
    void theProgramLeavesNothingInAFolderItWasStoppedIn()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QStringList before = z.box.everything();
        const Stopped run = stopOnceStarted(z.target() + "/ZanTof", z.box.home(), {}, SIGTERM, {"Wait"}, 1);
        QVERIFY(run.started);
        QCOMPARE(run.boxes.size(), 1);
        QVERIFY2(run.boxes[0].contains("ICO"), qPrintable(run.boxes[0]));
        QCOMPARE(run.exitCode, -2);
        QCOMPARE(z.box.everything(), before);
    }

    // While setup installs again over an installation, the program started from its menu entry does
    // not start in the folder: it says why, and ends. Setup then finishes, and uninst finds nobody in
    // the folder.
    void theProgramDoesNotStartWhereSetupIsAtWork()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target();
        QSemaphore parked, proceed;
        std::atomic<bool> first = true;
        setWriteSyncHook([&](const QString &path, int) {
            if (!path.startsWith(target + "/") || !first.exchange(false)) return;
            parked.release();
            proceed.tryAcquire(1, 120000);
        });
        delete z.w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(z.start(PACKAGE_DIR));
        z.dialogs.answer(MsgAnswer::Yes, QString(), "Setup"); // "niet leeg": the installation there
        QVERIFY(z.startInstall());
        QVERIFY(parked.tryAcquire(1, 60000));
        const Run program = runInstalled(entryProgram(z.box.applications() + "/Zandrel Tofmaar/" + Installed::ProgramLink), target,
                                         {"OK"}, 60000);
        proceed.release();
        QVERIFY(z.waitForInstall());
        setWriteSyncHook(nullptr);
        QCOMPARE(program.exitCode, 1);
        QCOMPARE(program.boxes, QStringList{"FOUTMELDING|Setup of het verwijderprogramma is bezig in deze map:\\n      " + target
                                            + "\\n\\nZandrel Tofmaar kan pas gestart worden als dat klaar is."});
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        z.s().CmdFinish->click();
        const QString links = z.box.applications() + "/Zandrel Tofmaar";
        const Run uninst = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(uninst.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box));
    }

    // Without its list the uninstaller removes what the package holds, and nothing the user made.
    void withoutItsListUninstKeepsWhatItDidNotInstall()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        QVERIFY(QFile::remove(target + "/uninst.lst"));
        const QStringList mine = {"EMail.log", "Mijn notities.txt", "PersGeg.Txt", "Project.tof"};
        for (const QString &name : mine) writeFile(target + "/" + name, "mine");
        onlyTheUsersFilesStay(z, mine);
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), mine);
    }

    // A list edited by hand reaches no further than the package: the user's files, a folder, a file
    // the package does not hold, setup's own lists and a line with a control character are left
    // out. The package's files go, the user's stay, and the run says "met succes".
    void aHandEditedListReachesOnlyThePackagesFiles()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target();
        const QStringList mine = {"EMail.log", "PersGeg.Txt", "Project.tof", "Projecten/b.tof", "250101-1200.TEK", "eigen.doc"};
        for (const QString &name : mine) writeFile(target + "/" + name, "mine");
        writeFile(target + "/uninst.lst", readFile(target + "/uninst.lst") + "PersGeg.Txt\nProject.tof\nProjecten/b.tof\nIMG\n"
                                              "eigen.doc\r\n250101-1200.TEK\nEMail.log\nSYS/installations.lst\neigen.doc\x07\n");
        onlyTheUsersFilesStay(z, mine);
    }

    // Program files moved behind a link (IMG, a link to a copy elsewhere): nothing is removed through
    // it, and the run names it rather than saying "met succes". uninst, its list, its menu entry and
    // the entry stay, so that a second run finishes once the link is gone; the copy is the user's.
    void programFilesBehindALinkAreNamed()
    {
        Wizard z;
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        const QString elsewhere = z.box.root() + "/elders";
        QDir().mkpath(elsewhere);
        QVERIFY(QDir().rename(target + "/IMG", elsewhere + "/IMG"));
        QVERIFY(QFile::link(elsewhere + "/IMG", target + "/IMG"));
        const TreeState copy = treeState(elsewhere);
        QVERIFY(copy.size() > 80);

        const Run run = runInstalled(target + "/uninst", target, {"Yes", "OK"}, 20000);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes, QStringList({confirm(target), notDone(target, {"IMG: Hier staat een koppeling; die en wat erachter ligt, blijven staan."})
                                                              + "\\n\\n" + RunAgain}));
        QCOMPARE(treeState(elsewhere), copy);
        QVERIFY(QFileInfo(target + "/IMG").isSymLink());
        for (const QString name : {"uninst", "uninst.lst"}) QVERIFY2(QFile::exists(target + "/" + name), qPrintable(name));
        QCOMPARE(QDir(links).entryList(QDir::Files), QStringList{Installed::UninstallerLink});
        QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).size(), 4);
        QVERIFY(QFile::exists(z.box.components() + "/libztshare.so"));

        QVERIFY(QFile::remove(target + "/IMG"));
        const Run again = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(again.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), clean(z.box, QStringList{elsewhere} + copy.keys()));
        QCOMPARE(treeState(elsewhere), copy);
    }

    // The desktop's base folders that were there before setup stay after the last uninst, empty;
    // those setup made go.
    void theBaseFoldersThatWereThereStay()
    {
        Wizard z;
        QDir().mkpath(z.box.config());
        QDir().mkpath(z.box.home() + "/.local");
        QVERIFY(installPackage(z));
        const QString target = z.target(), links = z.box.applications() + "/Zandrel Tofmaar";
        const Run run = runInstalled(target + "/uninst", target, {"Yes", "Yes", "OK"}, 20000);
        QCOMPARE(run.boxes, QStringList({confirm(target), folderQuestion(links), done(target)}));
        QCOMPARE(sorted(z.box.everything()), sorted({z.box.home(), z.box.config(), z.box.home() + "/.local"}));
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
