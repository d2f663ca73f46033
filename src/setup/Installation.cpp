#include "Installation.h"

#include "setup/ComponentUsers.h"
#include "setup/FileVersions.h"
#include "setup/FolderPaths.h"
#include "setup/Installed.h"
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

#include <unistd.h>

namespace {
QString errorCode(int result) { return "foutcode " + QString::number(result); }

// A line of the failures that names what failed, then why.
QString failed(const QString &what, const QString &why) { return what + ": " + QString(why).replace("\r\n", " "); }

// The folder of the Start-menu name ("\\" between its folders) in the applications folder.
QString menuFolder(const QString &menuName)
{
    return GetSpecialFolderPath(SpecialFolder::CommonPrograms) + "/" + QString(menuName).replace('\\', '/');
}
}

Expected<QStringList> Installation::checkedArchive(const QString &archive)
{
    const UnpackOutcome checked = checkArchive(archive);
    if (checked.result != UnpackResult::Done) {
        const QString state = checked.result == UnpackResult::CannotOpen ? "kan niet worden geopend"
                            : checked.result == UnpackResult::Damaged    ? "is beschadigd"
                                                                         : "is onveilig";
        return Unexpected("Het installatiebestand " + Installed::Archive + " " + state + ": " + unpackProblemText(checked)
                          + ". (" + errorCode(checked.result) + ")");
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

QString Installation::placeRefusal(const QString &menuName, const QStringList &files)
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
        if (const QString refused = notOwnPlace(path, folder); !refused.isEmpty()) {
            lock_.release();
            return LockText::NotOwnPlace(refused);
        }
    }
    return QString();
}

void Installation::start(const QString &archive, const std::function<void(int)> &progress, const std::function<void()> &ended)
{
    listPath_ = folder_ + "/" + Installed::FileList;
    Expected<QByteArray> earlier = readRegularFile(listPath_, MaxReadSize, LinkRule::Refuse);
    earlierList_ = earlier ? std::optional(std::move(*earlier)) : std::nullopt;
    const QStringList listed = readFileList(listPath_).value_or(QStringList());
    worker_ = std::thread([this, archive, listed, progress, ended] {
        QSet<QString> known(listed.begin(), listed.end());
        unpacked_ = unpackArchive(archive, folder_, progress, &control_, [this, &known](const QString &name) {
            if (known.contains(name)) return;
            known.insert(name);
            if (!appendToFileList(listPath_, name)) listFailed_ = true;
        });
        if (unpacked_.result == UnpackResult::Done) installSystemFiles();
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
    if (unpacked_.result == UnpackResult::Stopped) return Outcome::Stopped;
    return unpacked_.result != UnpackResult::Done || !systemStop_.reason.isEmpty() ? Outcome::Failed : Outcome::Unpacked;
}

InstallationStop Installation::failure() const
{
    if (unpacked_.result != UnpackResult::Done && unpacked_.result != UnpackResult::Stopped)
        return {unpackProblemText(unpacked_), errorCode(unpacked_.result)};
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
        failures << failed("Map aanmaken: " + system, held.error());
        cause = "de map voor de gedeelde onderdelen kan niet worden aangemaakt";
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
        if (CopyFileTo(from, to, true)) {
            if (!there) systemCreated_ << to;
            return;
        }
        failures << "Kopiëren naar " + to;
        if (to == runtime && cause.isEmpty()) {
            cause = "het onderdeel \"" + runtimeEntry + "\" kan niet worden gekopieerd";
            causeDetail = to;
        }
    };
    const auto stop = [this] { return control_.stopped(); };
    for (const QString &name : Installed::VersionedComponents) copyWhenNewer(name);
    if (!RegisterComponent(runtime, stop)) {
        systemStop_.reason = cause.isEmpty() ? "het onderdeel \"" + runtimeEntry + "\" kan niet worden geregistreerd" : cause;
        systemStop_.detail = cause.isEmpty() ? runtime : causeDetail;
        return;
    }
    // Every other file of SYS, the versioned ones done above; what is no component simply fails to
    // register. A version note goes with its file.
    for (const QString &name : QDir(source + "SYS").entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(".version") || Installed::VersionedComponents.contains(name) || control_.stopped()) continue;
        copyWhenNewer(name);
        RegisterComponent(system + "/" + name, stop);
    }
}

QStringList Installation::complete(const QString &menuName)
{
    QStringList failures;
    if (listFailed_) failures << "Lijst van geïnstalleerde bestanden: " + listPath_;
    failures += systemFailures_;

    shortcutFolder_ = menuFolder(menuName);
    // The menu folder and the note of the base folders are shared with every other installation.
    SharedPlacesLock shared;
    const Expected<void> held = shared.acquire(true, &createdFolders_);
    if (!held) failures << held.error();
    if (held && !CreateFolderPath(shortcutFolder_, false, createdFolders_)) failures << "Map aanmaken: " + shortcutFolder_;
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
            failures << failed("Snelkoppeling maken: " + file, "in deze map staan de snelkoppelingen van de installatie in " + owner);
        else if (!link.CreateShellLink(file, folder_ + "/" + l.program, folder_, QString(), QString(), 0, QString(), 5))
            failures << "Snelkoppeling maken: " + file;
    }

    bool registered = true;
    const QList<QPair<QString, QString>> values = {{"DisplayName", Installed::DisplayName},
                                                   {"UninstallString", folder_ + "/" + Installed::Uninstaller},
                                                   {"AppPath", folder_},
                                                   {"ShellLnkPath", shortcutFolder_}};
    for (const auto &[name, value] : values)
        registered = RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, name, RegType::String, value) && registered;
    if (!registered) failures << "Verwijdergegevens opslaan in " + registryFile();
    if (!noteMadeFolders()) failures << "Lijst van aangemaakte mappen: " + folder_ + "/" + Installed::MadeFolders;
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
bool Installation::noteMadeFolders()
{
    const QString top = QDir::cleanPath(folder_), file = top + "/" + Installed::MadeFolders;
    const std::optional<QStringList> earlier = readFileList(file);
    QStringList noted = earlier.value_or(QStringList());
    for (const QString &made : unpacked_.createdFolders + createdFolders_) {
        const QString above = QDir::cleanPath(made);
        if (top.startsWith(above + "/") && !noted.contains(above)) noted << above;
    }
    return noted.size() == (earlier ? earlier->size() : 0) || writeFileList(file, noted);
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
    for (const QString &name : unpacked_.created) ::unlink(QFile::encodeName(folder_ + "/" + name).constData());
    if (!listPath_.isEmpty()) {
        if (earlierList_) writeSetupFile(listPath_, *earlierList_);
        else if (QFileInfo(listPath_).isFile() && !QFileInfo(listPath_).isSymLink()) ::unlink(QFile::encodeName(listPath_).constData());
    }
    // A component this run copied where there was none is another installation's too once that one
    // is listed (it found the component in place and copied nothing): then it stays. Where the
    // shared places cannot be held, nothing of them is changed.
    SharedPlacesLock shared;
    if (shared.acquire(false) && shared.held()) {
        if (!otherComponentUser(folder_))
            for (const QString &file : systemCreated_)
                for (const QString &path : {file, versionFileOf(file)}) ::unlink(QFile::encodeName(path).constData());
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
    // Under the lock still: no program starts in a folder about to go.
    removeEmptyFolders(folders);
    lock_.release();
}
