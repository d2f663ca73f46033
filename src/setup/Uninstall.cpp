#include "Uninstall.h"

#include "ComponentUsers.h"
#include "FolderPaths.h"
#include "Installed.h"
#include "LockText.h"
#include "PackageFiles.h"
#include "RegistryStore.h"
#include "SetupFiles.h"
#include "SharedPlaces.h"
#include "ShellLink.h"
#include "SystemInfo.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {
// A link in place of something of the installation: the link is named, and it and what lies
// behind it stay.
const QString LinkStays = QStringLiteral("Hier staat een koppeling; die en wat erachter ligt, blijven staan.");

// Why a removal failed, with the system's words.
QString removalFailureText(int code)
{
    QString reason;
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS: reason = "U heeft geen toestemming om dit te verwijderen."; break;
    case EBUSY:
    case ETXTBSY: reason = "Het is in gebruik."; break;
    case ENOTEMPTY:
    case EEXIST: reason = "De map is niet leeg."; break;
    default: reason = "Het kan niet worden verwijderd."; break;
    }
    return reason + " (" + QString::fromLocal8Bit(std::strerror(code)) + ")";
}

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A name uninst may act on: inside the folder, and not behind a link in it.
bool ours(const QString &folder, const QString &name) { return safeRelative(name) && !linkOnTheWay(folder, name, false); }

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The links on the way to folders below a folder: each folder is looked at once.
class LinksInFolder {
public:
    explicit LinksInFolder(const QString &app) : app_(app) {}
    // The first level of a folder given relative to that folder ("." for the folder itself) that is a
    // symbolic link; "" where there is none.
    QString folderLink(const QString &folder)
    {
        if (folder == "." || folder.isEmpty()) return {};
        auto known = folders_.constFind(folder);
        if (known != folders_.cend()) return *known;
        QString link = folderLink(QFileInfo(folder).path());
        if (link.isEmpty() && isLink(app_ + "/" + folder)) link = folder;
        folders_.insert(folder, link);
        return link;
    }

private:
    QString app_;
    QHash<QString, QString> folders_;
};

// What is left of an installation whose program and list are gone: its uninst, beside another file
// of the package or in the folder the uninstall entry names. It is removed by the package's list.
bool leftOfAnInstallation(const QString &folder, const QString &entryApp)
{
    if (!QDir::isAbsolutePath(folder) || !present(folder + "/" + Installed::Uninstaller)) return false;
    if (isSameFolder(entryApp, folder)) return true;
    const QStringList package = Installed::packageFiles();
    return std::any_of(package.begin(), package.end(), [&](const QString &name) {
        return name != Installed::Uninstaller && ours(folder, name) && QFileInfo(folder + "/" + name).isFile();
    });
}

// A folder uninst may remove files from: a full path, not the root or the home folder, with the
// program or setup's list in it, or what is left of an installation.
bool isProgramFolder(const QString &folder, const QString &entryApp = QString())
{
    return !IsRootFolder(folder) && !isHomeFolder(folder)
        && (holdsInstallation(folder) || leftOfAnInstallation(folder, entryApp));
}

// The menu folder, given by its full path, where it lies inside the applications folder (not that
// folder itself); "" elsewhere, whatever the registry file says.
QString menuFolderOf(const QString &folder)
{
    const QString applications = QDir::cleanPath(GetSpecialFolderPath(SpecialFolder::CommonPrograms));
    const std::optional<QString> inside = folder.isEmpty() ? std::nullopt : pathInside(applications, folder);
    if (!inside || inside->isEmpty() || !ours(applications, *inside)) return {};
    return applications + "/" + *inside;
}

// Removes a file below the applications folder from its folder held from there down, a link as
// itself; 0, or the system's code.
int removeFromApplications(const QString &path)
{
    const QString applications = QDir::cleanPath(GetSpecialFolderPath(SpecialFolder::CommonPrograms));
    const QString file = QDir::cleanPath(path);
    if (!file.startsWith(applications + "/")) return EINVAL;
    const QFileInfo info(file.mid(applications.size() + 1));
    return HeldFolder::open(applications, info.path() == "." ? QString() : info.path()).remove(info.fileName());
}

struct MenuEntry {
    QString file;
    QString program; // what it starts
};

// The program and uninstaller entries below the given menu folders.
QList<MenuEntry> menuEntries(const QStringList &roots)
{
    QList<MenuEntry> out;
    QStringList seen;
    for (const QString &root : roots) {
        if (root.isEmpty()) continue;
        QDirIterator it(root, {Installed::ProgramLink, Installed::UninstallerLink}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir::cleanPath(it.next());
            const QString name = it.fileName();
            if ((name != Installed::ProgramLink && name != Installed::UninstallerLink) || seen.contains(file)) continue;
            seen << file;
            QString exe, dir, args, icon;
            int index = 0, show = 0;
            if (cShellLink().GetShellLinkInfo(file, exe, dir, args, icon, index, show)) out.append({file, exe});
        }
    }
    return out;
}

// The link in the applications folder on the way to a menu folder that holds an entry of the
// installation in `app`; "" where there is none.
QString menuLinkHolding(const QString &folder, const QString &app)
{
    const QString applications = QDir::cleanPath(GetSpecialFolderPath(SpecialFolder::CommonPrograms));
    const std::optional<QString> inside = folder.isEmpty() ? std::nullopt : pathInside(applications, folder);
    if (!inside || inside->isEmpty() || !safeRelative(*inside)) return {};
    const QString link = LinksInFolder(applications).folderLink(*inside);
    if (link.isEmpty()) return {};
    const QList<MenuEntry> behind = menuEntries({applications + "/" + *inside});
    const bool holdsOurs = std::any_of(behind.begin(), behind.end(),
                                       [&](const MenuEntry &e) { return isSameFolder(QFileInfo(e.program).absolutePath(), app); });
    return holdsOurs ? applications + "/" + link : QString();
}

// Whether the shared components may go with this installation: only when their list of users is
// there and names no other folder that still holds an installation, and neither the uninstall entry
// nor a menu entry names one. Without the list an installation could be missed: they stay.
bool lastInstallation(const QString &folder, const QList<MenuEntry> &entries, const QString &entryApp)
{
    const Expected<QStringList> users = readFileList(componentUsersFile());
    if (!users) return false;
    QStringList others = *users;
    others << entryApp;
    for (const MenuEntry &e : entries) others << QFileInfo(e.program).absolutePath();
    for (const QString &other : others)
        if (isProgramFolder(other) && !isSameFolder(other, folder)) return false;
    return true;
}

// The folder of a name in the program folder ("" for the folder itself).
QString folderOf(const QString &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QString() : name.left(slash);
}

// Removes the installation's files but uninst and its lists; `progress` hears of each name. Each goes
// from its folder held from the program folder down, so nothing goes through a link, not even one
// put in place after a look: where something of the installation lies behind one, the link is named
// as what stays. A folder where a file of the package belongs is the user's.
void removeListed(const HeldFolder &app, const QStringList &names, QList<Remaining> &remains, const Uninst::Progress &progress)
{
    QSet<QString> linksNamed;
    for (qsizetype n = 0; n < names.size(); ++n) {
        const QString &name = names[n];
        if (progress) progress(n, names.size());
        const QString path = app.path() + "/" + name;
        const HeldFolder folder = app.below(folderOf(name));
        const QString leaf = name.mid(name.lastIndexOf('/') + 1);
        const unsigned type = folder.typeOf(leaf);
        const QString link = !folder.isOpen() ? (folder.error() == ELOOP ? folder.failedAt() : QString())
                           : type == S_IFLNK  ? path
                                              : QString();
        if (!link.isEmpty()) {
            if (QFileInfo::exists(path) && !linksNamed.contains(link)) {
                linksNamed.insert(link);
                remains.append({link, LinkStays});
            }
            continue;
        }
        if (!folder.isOpen() || type == 0 || type == S_IFDIR) continue;
        if (const int code = folder.remove(leaf)) remains.append({path, removalFailureText(code)});
    }
    if (progress) progress(names.size(), names.size());
}

// The folders of the removed files and the program folder itself, where these are empty now; each
// from the folder held above it, so none through a link.
void removeEmptiedFolders(const HeldFolder &app, const QStringList &names)
{
    QSet<QString> folders;
    for (const QString &name : names)
        for (QString folder = folderOf(name); !folder.isEmpty() && !folders.contains(folder); folder = folderOf(folder))
            folders.insert(folder);
    QStringList deepestFirst = folders.values();
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(),
                     [](const QString &a, const QString &b) { return a.count('/') > b.count('/'); });
    for (const QString &folder : deepestFirst) app.below(folderOf(folder)).remove(folder.mid(folder.lastIndexOf('/') + 1), true);
    app.removeItself();
}

// The folders setup made above the program folder, as it noted them: only folders above this one,
// below the root and other than the home folder.
QStringList madeFolders(const QString &app)
{
    QStringList out;
    const Expected<QStringList> list = readFileList(app + "/" + Installed::MadeFolders);
    for (const QString &noted : list ? *list : QStringList()) {
        const QString folder = QDir::cleanPath(noted);
        if (QDir::isAbsolutePath(folder) && app.startsWith(folder + "/") && !IsRootFolder(folder) && !isHomeFolder(folder))
            out << folder;
    }
    return out;
}

// The components folder held from the data folder down; a link in its place, or on the way, is
// named as what stays, and nothing goes through it. None there is nothing to remove.
HeldFolder holdComponents(QList<Remaining> &remains)
{
    HeldFolder components = heldSystemDir();
    if (components.isOpen() || components.error() == ENOENT) return components;
    if (components.error() == ELOOP) remains.append({components.failedAt(), LinkStays});
    else remains.append({GetSystemDir(), removalFailureText(components.error())});
    return components;
}

// The files of those names in the held components folder.
void removeFromComponents(const HeldFolder &components, const QStringList &names, QList<Remaining> &remains)
{
    for (const QString &name : names)
        if (const int code = components.typeOf(name) != 0 ? components.remove(name) : 0)
            remains.append({GetSystemDir() + "/" + name, removalFailureText(code)});
}

// The shared components setup copied from the installation's SYS folder.
void removeComponents(const HeldFolder &components, const QStringList &listed, QList<Remaining> &remains)
{
    QStringList names;
    for (const QString &name : listed)
        if (name.startsWith("SYS/") && name.count('/') == 1 && safeRelative(name)) names << name.mid(4);
    removeFromComponents(components, names, remains);
}

bool isEmptyFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink()
        && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A menu folder emptied of our entries goes after the question; so do its emptied parents, up to
// the applications folder itself, which stays. The question is asked before the shared places are
// held, so that no other run waits for its answer; what was asked about goes only where it is still
// empty then (another setup may have put its entries there meanwhile).
void removeMenuFolder(const QString &folder, const RemovalQuestion &question, QList<Remaining> &remains)
{
    const QString applications = QDir::cleanPath(GetSpecialFolderPath(SpecialFolder::CommonPrograms));
    const QString menu = menuFolderOf(folder);
    if (menu.isEmpty() || !isEmptyFolder(folder)) return;
    if (question && !question(folder)) return;
    SharedPlacesLock shared;
    if (const Expected<void> held = shared.acquire(false); !held) {
        remains.append({QString(), held.error()});
        return;
    }
    // Acted on held from the applications folder down: a link put in its place is not followed.
    const HeldFolder held = HeldFolder::open(applications, menu.mid(applications.size() + 1));
    if (!held.isOpen() || !held.entries().isEmpty()) return;
    if (held.removeItself() != 0) {
        remains.append({folder, "De map kan niet worden verwijderd."});
        return;
    }
    QStringList parents;
    for (QString up = QFileInfo(menu).path(); up.startsWith(applications + "/"); up = QFileInfo(up).path()) parents << up;
    removeEmptyFoldersBelow(applications, parents);
}
}

bool holdsInstallation(const QString &folder)
{
    return QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()
        && !(findFile(Installed::Program, folder).isEmpty() && findFile(Installed::FileList, folder).isEmpty());
}

namespace {
std::function<void()> beforeLockHook;
}

std::function<void()> setUninstallBeforeLockHook(std::function<void()> hook)
{
    return std::exchange(beforeLockHook, std::move(hook));
}

UninstallOutcome Uninstall(const QString &folder, const Uninst::Progress &progress,
                           const RemovalQuestion &removeMenuFolderQuestion)
{
    using Result = UninstallOutcome::Result;
    const QString app = QDir::cleanPath(folder);
    const QString key = Installed::UninstallKey;
    const auto refused = [](const Refusal &refusal) { return UninstallOutcome{Result::Refused, {}, false, refusal.message()}; };
    // Another run at work here, or the program, is said so before anything else: the other run may
    // have emptied the folder already.
    if (const Refusal other = otherHolderRefusal(app); other.refused()) return refused(other);
    // Nothing is done in a folder that is no program folder, not even its lock taken.
    if (!isProgramFolder(app, RegReadString(HKEY_CURRENT_USER, key, "AppPath")))
        return {Result::NotProgramFolder, {}, false, {}};
    // Nothing is written either where a link stands in the place of a file uninst changes: what it
    // leads to is not uninst's. (What is no file there it reads as nothing, and reports if it stays.)
    for (const auto &[path, isFolder] : QList<QPair<QString, bool>>{
             {QFileInfo(registryFile()).path(), true}, {registryFile(), false}, {GetSystemDir(), true}, {componentUsersFile(), false}})
        if (const PlaceRefusal place = notOwnPlace(path, isFolder, true); place.refused()) return refused(place);
    if (beforeLockHook) beforeLockHook();
    FolderLock lock;
    if (const Refusal locked = lockForWriting(lock, app); locked.refused()) return refused(locked);
    // Another run may have finished while the user was asked.
    const QString entryApp = RegReadString(HKEY_CURRENT_USER, key, "AppPath");
    if (!isProgramFolder(app, entryApp)) return {Result::NotProgramFolder, {}, false, {}};
    QList<Remaining> remains;

    // The uninstall entry and the menu entries are this installation's only when they name its folder;
    // they are looked for in the applications folder only.
    const bool ownEntry = isSameFolder(entryApp, app);
    const QString entryMenu = ownEntry ? RegReadString(HKEY_CURRENT_USER, key, "ShellLnkPath") : QString();
    const QString entryLinks = menuFolderOf(entryMenu);
    const QList<MenuEntry> entries = menuEntries({GetSpecialFolderPath(SpecialFolder::CommonPrograms)});

    // The installation's own list of files; without it what the package holds.
    const QString list = findFile(Installed::FileList, app);
    QStringList listed = Installed::packageFiles();
    if (!list.isEmpty()) {
        const Expected<QStringList> read = readFileList(list);
        if (read) listed = *read;
        else remains.append({list, read.error()});
    }
    const QStringList names = Installed::removableNames(listed);
    const QStringList above = madeFolders(app);
    // What goes of the program folder goes from the folder held, never through what its name leads
    // to later.
    const HeldFolder held = HeldFolder::open(QFileInfo(app).path(), QFileInfo(app).fileName());
    if (!held.isOpen())
        remains.append({app, "De programmamap kan niet worden geopend. (" + QString::fromLocal8Bit(std::strerror(held.error())) + ")"});
    if (remains.isEmpty()) {
        removeListed(held, names, remains, progress);
        // What a killed setup left beside the files it was writing.
        removeSetupTemporaries(held, Installed::packageFiles());
    }
    // The components go with the last installation that uses them, else this one leaves their list.
    // Both are decided and done while no other run changes the shared places: no line of another's
    // is lost, and no component goes that an installation listed meanwhile uses. The notes stay until
    // the questions are answered: a second run still finds this the last.
    QList<MadeBaseFolder> baseFolders;
    bool last = false;
    QStringList usersThen;
    SharedPlacesLock shared;
    if (remains.isEmpty()) {
        if (const Expected<void> taken = shared.acquire(false); !taken) {
            remains.append({QString(), taken.error()});
        } else if ((last = lastInstallation(app, entries, entryApp))) {
            usersThen = readFileList(componentUsersFile()).value_or(QStringList());
            baseFolders = madeBaseFolders();
            const HeldFolder components = holdComponents(remains);
            removeComponents(components, names, remains);
            if (components.isOpen()) removeSetupTemporaries(components, {});
        } else if (const Expected<void> left = removeComponentUser(app); !left) {
            remains.append({QString(), left.error()});
        }
    }
    // Setup's notes and uninst itself go last, after the entries that start uninst: a folder in the
    // place of one of them could never go, and keeps the entries.
    const QString self = app + "/" + Installed::Uninstaller;
    QStringList own;
    for (const QString &path : {app + "/" + Installed::MadeFolders, list, self})
        if (!path.isEmpty() && held.typeOf(QFileInfo(path).fileName()) != 0) own << path;
    if (remains.isEmpty())
        for (const QString &path : own)
            if (held.typeOf(QFileInfo(path).fileName()) == S_IFDIR) remains.append({path, removalFailureText(EISDIR)});
    const bool finished = remains.isEmpty();

    // Until the files are gone the uninstaller's menu entry stays; the program's goes with the program.
    QStringList menuFolders;
    if (!entryLinks.isEmpty()) menuFolders << entryLinks;
    for (const MenuEntry &e : entries) {
        if (!isSameFolder(QFileInfo(e.program).absolutePath(), app)) continue;
        if (!finished && (QFileInfo(e.file).fileName() == Installed::UninstallerLink || present(e.program))) continue;
        if (const int code = removeFromApplications(e.file)) remains.append({e.file, removalFailureText(code)});
        const QString folder = QFileInfo(e.file).path();
        if (!menuFolders.contains(folder)) menuFolders << folder;
    }
    shared.release(); // no other run waits while a question is open
    if (finished) {
        for (const QString &menuFolder : menuFolders) removeMenuFolder(menuFolder, removeMenuFolderQuestion, remains);
        if (const Expected<void> removed = ownEntry ? RegRemoveKey(HKEY_CURRENT_USER, key) : Expected<void>(); !removed)
            remains.append({registryFile(), removed.error()});
        // The notes, and an emptied components folder, go while they are held: a setup that waited
        // for them makes them anew. One that listed itself meanwhile (a line that was not there at
        // the decision, whether or not its files are in place yet) keeps the notes and the base
        // folders; this installation only leaves the list then.
        const auto listedMeanwhile = [&usersThen] {
            const QStringList now = readFileList(componentUsersFile()).value_or(QStringList());
            return std::any_of(now.begin(), now.end(), [&usersThen](const QString &user) { return !usersThen.contains(user); });
        };
        HeldFolder components;
        if (const Expected<void> taken = shared.acquire(false); !taken) {
            remains.append({QString(), taken.error()});
        } else if (last && listedMeanwhile()) {
            baseFolders.clear();
            if (const Expected<void> left = removeComponentUser(app); !left) remains.append({QString(), left.error()});
        } else if (last && remains.isEmpty()) {
            components = holdComponents(remains);
            for (const QString &note : {Installed::ComponentUsers, Installed::MadeBaseFolders})
                if (remains.isEmpty()) removeFromComponents(components, {note}, remains);
        }
        if (shared.held() && !components.isOpen()) components = heldSystemDir();
        if (components.isOpen() && components.entries().isEmpty())
            removeEmptyFoldersBelow(dataHome(), {GetSystemDir(), QFileInfo(GetSystemDir()).path()});
        shared.release();
    }
    // Every question answered and every entry gone: now uninst's own.
    if (remains.isEmpty())
        for (const QString &path : own)
            if (const int code = held.remove(QFileInfo(path).fileName())) remains.append({path, removalFailureText(code)});
    // Under the lock still, so that no program starts in a folder about to go.
    if (remains.isEmpty()) {
        removeEmptiedFolders(held, names);
        // Each from the folder above the highest of them down.
        const auto highest = std::min_element(above.begin(), above.end(),
                                              [](const QString &a, const QString &b) { return a.size() < b.size(); });
        if (highest != above.end()) removeEmptyFoldersBelow(QFileInfo(*highest).path(), above);
    }
    lock.release();
    if (remains.isEmpty()) removeMadeBaseFolders(baseFolders);
    // Entries behind a link are not removed through it: the link stays, named. No second run can
    // do more, so uninst went all the same.
    if (const QString link = menuLinkHolding(entryMenu, app); !link.isEmpty()) remains.append({link, LinkStays});
    if (remains.isEmpty()) return {Result::Removed, {}, false, {}};
    return {Result::NotAllRemoved, remains, present(self), {}};
}
