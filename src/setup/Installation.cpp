#include "Installation.h"

#include "setup/ComponentUsers.h"
#include "setup/FileVersions.h"
#include "setup/FolderPaths.h"
#include "setup/Installed.h"
#include "setup/LockText.h"
#include "setup/ComponentRegistration.h"
#include "setup/RegistryStore.h"
#include "setup/SetupFiles.h"
#include "setup/SharedPlaces.h"
#include "setup/ShellLink.h"
#include "setup/SystemInfo.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString oneLine(QString text) { return text.replace("\r\n", " "); }

// A line of what failed: what and where, then on a line of its own why.
QString failedLine(const QString &what, const QString &why) { return what + "\r\n      " + oneLine(why); }

// The rest of "De installatie is gestopt, want ...", and why on a line of its own; the caller ends it.
QString stopReason(const QString &what, const QString &why)
{
    QString sentence = oneLine(why);
    if (sentence.endsWith('.')) sentence.chop(1);
    return what + ".\r\n" + sentence;
}

// The folder of the Start-menu name ("\\" between its folders) in the applications folder.
QString menuFolder(const QString &menuName)
{
    return GetSpecialFolderPath(SpecialFolder::CommonPrograms) + "/" + QString(menuName).replace('\\', '/');
}
}

Expected<QStringList> Installation::checkedArchive(const QString &archive)
{
    const UnpackOutcome checked = checkArchive(archive);
    if (!checked.done()) {
        const QString state = checked.problem == UnpackProblem::NoArchive      ? "kan niet worden geopend"
                            : checked.problem == UnpackProblem::DamagedEntry ? "is beschadigd"
                                                                              : "is onveilig";
        return Unexpected("Het installatiebestand " + Installed::Archive + " " + state + ": " + unpackProblemText(checked) + ".");
    }
    // Without it nothing can register: refused before anything is unpacked.
    if (const QString runtime = "SYS/" + Installed::SharedRuntime; !checked.files.contains(runtime))
        return Unexpected("Het installatiebestand " + Installed::Archive + " is onvolledig: het onderdeel \"" + runtime
                          + "\" ontbreekt.");
    return checked.files;
}

Installation::~Installation() { stop(); }

Refusal Installation::lock(const QString &folder)
{
    if (Refusal refusal = lockForWriting(lock_, folder); refusal.refused()) return refusal;
    folder_ = folder;
    // What of these is there once the run is done, this run made.
    missingBaseFolders_.clear();
    for (const QString &base : baseFolders())
        if (!QFileInfo::exists(base) && !QFileInfo(base).isSymLink()) missingBaseFolders_ << base;
    return {};
}

PlaceRefusal Installation::placeRefusal(const QString &menuName, const QStringList &files)
{
    const QString system = GetSystemDir();
    const QString menu = menuFolder(menuName);
    QList<QPair<QString, bool>> places = {{folder_ + "/" + Installed::FileList, false},
                                          {folder_ + "/" + Installed::MadeFolders, false},
                                          {system, true},
                                          {componentUsersFile(), false},
                                          {madeBaseFoldersFile(), false},
                                          {QFileInfo(registryFile()).path(), true},
                                          {registryFile(), false},
                                          {menu, true},
                                          {menu + "/" + Installed::ProgramLink, false},
                                          {menu + "/" + Installed::UninstallerLink, false}};
    for (const QString &file : files)
        if (file.startsWith("SYS/") && file.count('/') == 1) places.append({system + "/" + file.mid(4), false});
    for (const auto &[path, folder] : places) {
        if (PlaceRefusal refused = notOwnPlace(path, folder); refused.refused()) {
            lock_.release();
            return refused;
        }
    }
    return {};
}

void Installation::start(const QString &archive, const std::function<void(int)> &progress, const std::function<void()> &ended)
{
    listPath_ = folder_ + "/" + Installed::FileList;
    Expected<QByteArray> earlier = readRegularFile(listPath_, MaxReadSize, LinkRule::Refuse);
    earlierList_ = earlier ? std::optional(std::move(*earlier)) : std::nullopt;
    const Expected<QStringList> read = readFileList(listPath_);
    const QStringList listed = read ? *read : QStringList();
    // Held from the folder above it, never through a link: what follows lands in this folder.
    const QString target = QDir::cleanPath(folder_);
    target_ = HeldFolder::open(QFileInfo(target).path(), QFileInfo(target).fileName());
    if (!target_.isOpen() && target_.error() == ENOENT && CreateFolderPath(target, false, createdFolders_))
        target_ = HeldFolder::open(QFileInfo(target).path(), QFileInfo(target).fileName());
    worker_ = std::thread([this, archive, listed, progress, ended] {
        QSet<QString> known(listed.begin(), listed.end());
        unpacked_ = unpackArchive(archive, target_, progress, &control_, [this, &known](const QString &name) {
            if (known.contains(name)) return;
            known.insert(name);
            // The first failure is the one to tell: the later ones fail for the same reason.
            if (const Expected<void> added = appendToFileList(target_, Installed::FileList, name); !added && listFailure_.isEmpty())
                listFailure_ = added.error();
        });
        if (unpacked_.done()) installSystemFiles();
        ended();
    });
}

void Installation::wait()
{
    if (worker_.joinable()) worker_.join();
}

void Installation::stop()
{
    if (!worker_.joinable()) return;
    control_.stop();
    worker_.join();
}

Installation::Outcome Installation::outcome() const
{
    if (unpacked_.problem == UnpackProblem::Stopped) return Outcome::Stopped;
    return !unpacked_.done() || !systemStop_.reason.isEmpty() ? Outcome::Failed : Outcome::Unpacked;
}

InstallationStop Installation::failure() const
{
    if (!unpacked_.done() && unpacked_.problem != UnpackProblem::Stopped) return {unpackProblemText(unpacked_), QString()};
    return systemStop_;
}

void Installation::installSystemFiles()
{
    QStringList &failures = systemFailures_;
    QString source = folder_;
    if (!source.endsWith('/')) source += "/";
    const QString system = systemInfo().SystemDir;
    const QString runtimeEntry = "SYS/" + Installed::SharedRuntime;
    if (!unpacked_.files.contains(runtimeEntry)) {
        systemStop_.reason = "het onderdeel \"" + runtimeEntry + "\" ontbreekt in het installatiebestand";
        return;
    }
    const QString runtime = system + "/" + Installed::SharedRuntime;
    // What kept the runtime from its place, if anything did: the cause that the stop names, rather
    // than the registration that failed because of it.
    QString cause, causeDetail;
    // The components and their list are changed, and the runtime registered, while no other run
    // changes them: another setup copies nothing over a component being registered, and an uninst
    // sees this folder on the list before it decides that the components go.
    SharedPlacesLock shared;
    if (const Expected<void> held = shared.acquire(true, &createdFolders_); !held) {
        failures << failedLine("Map aanmaken: " + system, held.error());
        cause = stopReason("de map voor de gedeelde onderdelen kan niet worden aangemaakt", held.error());
        causeDetail = system;
    } else if (const Expected<bool> added = addComponentUser(folder_); !added) {
        // Listed before any component is copied: uninst leaves the components to the installations listed.
        failures << added.error();
    } else {
        addedUser_ = *added;
    }
    auto copyWhenNewer = [&](const QString &name) {
        const QString from = source + "SYS/" + name, to = system + "/" + name;
        const bool there = QFileInfo::exists(to);
        if (!IsNewerFileVersion(from, to)) return;
        const Expected<void> copied = CopyFileTo(from, to, true);
        if (copied) {
            if (!there) systemCreated_ << to;
            return;
        }
        failures << failedLine("Kopiëren naar " + to, copied.error());
        if (to == runtime && cause.isEmpty()) {
            cause = stopReason("het onderdeel \"" + runtimeEntry + "\" kan niet worden gekopieerd", copied.error());
            causeDetail = to;
        }
    };
    const auto stop = [this] { return control_.stopped(); };
    for (const QString &name : Installed::VersionedComponents) copyWhenNewer(name);
    if (const Expected<void> registered = RegisterComponent(runtime, stop); !registered) {
        systemStop_.reason = cause.isEmpty()
                               ? stopReason("het onderdeel \"" + runtimeEntry + "\" kan niet worden geregistreerd", registered.error())
                               : cause;
        systemStop_.detail = cause.isEmpty() ? runtime : causeDetail;
        return;
    }
    // Every other file of SYS, the versioned ones done above; what is no component simply fails to
    // register. A version note goes with its file.
    for (const QString &name : QDir(source + "SYS").entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(".version") || Installed::VersionedComponents.contains(name) || control_.stopped()) continue;
        copyWhenNewer(name);
        (void)RegisterComponent(system + "/" + name, stop);
    }
}

QStringList Installation::complete(const QString &menuName)
{
    QStringList failures;
    if (!listFailure_.isEmpty()) failures << failedLine("Lijst van geïnstalleerde bestanden: " + listPath_, listFailure_);
    failures += systemFailures_;

    shortcutFolder_ = menuFolder(menuName);
    // The menu folder and the note of the base folders are shared with every other installation.
    SharedPlacesLock shared;
    const Expected<void> held = shared.acquire(true, &createdFolders_);
    if (!held) failures << held.error();
    if (held)
        if (const Expected<void> made = CreateFolderPath(shortcutFolder_, false, createdFolders_); !made)
            failures << failedLine("Map aanmaken: " + shortcutFolder_, made.error());
    // Another installation's entries there are its own: they are not written over.
    const QString owner = held ? menuEntriesOwner(shortcutFolder_, folder_) : QString();
    cShellLink link;
    const struct {
        QString file, program;
    } links[] = {{Installed::ProgramLink, Installed::Program}, {Installed::UninstallerLink, Installed::Uninstaller}};
    for (const auto &l : links) {
        const QString file = shortcutFolder_ + "/" + l.file;
        if (!held) continue;
        if (!owner.isEmpty())
            failures << failedLine("Snelkoppeling maken: " + file, "in deze map staan de snelkoppelingen van de installatie in " + owner);
        else if (!link.CreateShellLink(file, folder_ + "/" + l.program, folder_, QString(), QString(), 0, QString(), 5))
            failures << "Snelkoppeling maken: " + file;
    }

    QString unregistered;
    const QList<QPair<QString, QString>> values = {{"DisplayName", Installed::DisplayName},
                                                   {"UninstallString", folder_ + "/" + Installed::Uninstaller},
                                                   {"AppPath", folder_},
                                                   {"ShellLnkPath", shortcutFolder_}};
    for (const auto &[name, value] : values)
        if (const Expected<void> written = RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, name, RegType::String, value);
            !written && unregistered.isEmpty())
            unregistered = written.error();
    if (!unregistered.isEmpty()) failures << failedLine("Verwijdergegevens opslaan in " + registryFile(), unregistered);
    if (const Expected<void> noted = noteMadeFolders(); !noted)
        failures << failedLine("Lijst van aangemaakte mappen: " + folder_ + "/" + Installed::MadeFolders, noted.error());
    if (const Expected<void> noted = held ? noteBaseFolders() : Expected<void>(); !noted) failures << noted.error();
    return failures;
}

// The desktop's base folders this run made (for the registry, the menu, the components, or the
// target itself), so that the last uninst can remove them again. Without the note those folders
// stay, empty, as the desktop's own would; the box says why.
Expected<void> Installation::noteBaseFolders()
{
    QStringList made;
    for (const QString &folder : missingBaseFolders_ + unpacked_.createdFolders + createdFolders_)
        if (isBaseFolder(folder) && QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) made << folder;
    return made.isEmpty() ? Expected<void>() : noteMadeBaseFolders(made);
}

// The folders this run made above the program folder join those an earlier run noted, so that uninst
// can remove them again. uninst removes the note itself, like its list.
Expected<void> Installation::noteMadeFolders()
{
    const QString top = QDir::cleanPath(folder_), file = top + "/" + Installed::MadeFolders;
    const Expected<QStringList> earlier = readFileList(file);
    QStringList noted = earlier ? *earlier : QStringList();
    for (const QString &made : unpacked_.createdFolders + createdFolders_) {
        const QString above = QDir::cleanPath(made);
        if (top.startsWith(above + "/") && !noted.contains(above)) noted << above;
    }
    if (noted.size() == (earlier ? earlier->size() : 0)) return {};
    return writeFileList(target_, Installed::MadeFolders, noted);
}

bool Installation::wroteAny() const
{
    return !unpacked_.created.isEmpty() || !systemCreated_.isEmpty() || addedUser_
        || (!earlierList_ && QFileInfo::exists(listPath_));
}

void Installation::finish() { removeMadeFolders(createdFolders_); }

void Installation::leave() { removeMadeFolders(unpacked_.createdFolders + createdFolders_); }

void Installation::undo()
{
    for (const QString &name : unpacked_.created) {
        const qsizetype slash = name.lastIndexOf('/');
        const HeldFolder folder = target_.below(slash < 0 ? QString() : name.left(slash));
        if (folder.typeOf(name.mid(slash + 1)) == S_IFREG) folder.remove(name.mid(slash + 1));
    }
    if (!listPath_.isEmpty()) {
        if (earlierList_) (void)writeSetupFile(target_, Installed::FileList, *earlierList_);
        else if (target_.typeOf(Installed::FileList) == S_IFREG) target_.remove(Installed::FileList);
    }
    // A component this run copied where there was none is another installation's too once that one
    // is listed (it found the component in place and copied nothing): then it stays. Where the
    // shared places cannot be held, nothing of them is changed.
    SharedPlacesLock shared;
    if (shared.acquire(false) && shared.held()) {
        // From the components folder held from the data folder down: never through a link put in its place.
        const HeldFolder components = heldSystemDir();
        if (!otherComponentUser(folder_))
            for (const QString &file : systemCreated_)
                for (const QString &path : {file, versionFileOf(file)})
                    components.remove(QFileInfo(path).fileName());
        if (addedUser_) (void)removeComponentUser(folder_);
        // The folders this run made for the components go while they are held, where they are empty:
        // a setup that waits for them makes them anew, and finds none gone under its feet.
        const QString system = GetSystemDir();
        QStringList madeForComponents;
        for (const QString &made : createdFolders_)
            if (made == system || system.startsWith(made + "/")) madeForComponents << made;
        removeEmptyFolders(madeForComponents);
    }
    leave();
}

void Installation::removeMadeFolders(const QStringList &folders)
{
    // Those made in the program folder go from the folder held, deepest first; the folder itself only
    // while it still stands at its name; those above it by their names, where empty.
    const QString target = QDir::cleanPath(folder_);
    QStringList inside, above;
    bool targetMade = false;
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (!target_.isOpen() || folder_.isEmpty()) above << clean;
        else if (clean == target) targetMade = true;
        else if (clean.startsWith(target + "/")) inside << clean.mid(target.size() + 1);
        else above << clean;
    }
    std::stable_sort(inside.begin(), inside.end(), [](const QString &a, const QString &b) { return a.count('/') > b.count('/'); });
    for (const QString &name : inside) {
        const qsizetype slash = name.lastIndexOf('/');
        target_.below(slash < 0 ? QString() : name.left(slash)).remove(name.mid(slash + 1), true);
    }
    if (targetMade) target_.removeItself();
    removeEmptyFolders(above);
    // Under the lock still: no program starts in a folder about to go.
    lock_.release();
}
