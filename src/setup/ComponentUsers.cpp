/*
 * Keeps two line lists in the system folder: the program folders that use the shared components,
 * and the base folders setup made, each line carrying the device and inode the folder had then.
 * readList and writeList are the only way either list is read or written; an absent list reads as
 * empty, and writing an empty list deletes the file. The user functions add, drop or look up
 * folders as isSameFolder compares them. noteMadeBaseFolders records folders that madeBaseFolders
 * later reads back, and removeMadeBaseFolders deletes them when they are still empty and unchanged
 * in identity.
 */
#include "ComponentUsers.h"

#include "FolderPaths.h"
#include "Installed.h"
#include "SetupFiles.h"
#include "SystemInfo.h"
#include "Uninstall.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool listedUser(const QStringList &users, const QString &folder)
{
    return std::any_of(users.begin(), users.end(), [&](const QString &user) { return isSameFolder(user, folder); });
}

// lstat does not follow a link, so a link counts as present even when what it points to is gone.
bool present(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The lines of one of the two lists; none where it is not there.
Expected<QStringList> readList(const QString &file)
{
    Expected<QStringList> lines = readFileList(file);
    if (lines) return lines;
    // Only an absent list reads as empty; one that is there but unreadable is an error, so no
    // caller rewrites it from nothing.
    if (!present(file)) return QStringList();
    return Unexpected("De lijst " + file + " kan niet worden gelezen (" + lines.error() + ").");
}

// The list written whole, one line a name, through setup's one write path; an empty list goes.
Expected<void> writeList(const QString &file, const QStringList &lines)
{
    const auto failed = [&file](const QString &why) { return Unexpected("De lijst " + file + " kan niet worden geschreven: " + why); };
    if (lines.isEmpty()) {
        // ENOENT means the list was already gone, which is the same result.
        if (::unlink(QFile::encodeName(file).constData()) == 0 || errno == ENOENT) return {};
        return failed(QString(writeFailureText(errno)).replace("\r\n", " "));
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        // One name a line: a newline or other control character in a name would split it into
        // false lines when the list is read back.
        if (holdsControlCharacter(line)) return failed("de naam bevat een stuurteken.");
        bytes += (line + '\n').toUtf8();
    }
    if (const Expected<void> written = writeSetupFile(file, bytes); !written) return failed(QString(written.error()).replace("\r\n", " "));
    return {};
}

// A line with an identity is device, colon, inode, space, absolute path: "2049:131074
// /home/u/.local/share" gives device 2049, inode 131074 and that path.
const QRegularExpression NotedLine(QStringLiteral("^(\\d+):(\\d+) (/.*)$"));

QString notedLine(const MadeBaseFolder &folder)
{
    return QString::number(folder.device) + ":" + QString::number(folder.inode) + " " + folder.path;
}
}

QString componentUsersFile() { return GetSystemDir() + "/" + Installed::ComponentUsers; }

Expected<bool> addComponentUser(const QString &folder)
{
    const QString file = componentUsersFile();
    Expected<QStringList> users = readList(file);
    if (!users) return Unexpected(users.error());
    // Already listed under any spelling isSameFolder accepts: false, and the file is not written.
    if (listedUser(*users, folder)) return false;
    if (Expected<void> written = writeList(file, *users << QDir::cleanPath(folder)); !written) return Unexpected(written.error());
    return true;
}

Expected<void> removeComponentUser(const QString &folder)
{
    const QString file = componentUsersFile();
    const Expected<QStringList> users = readList(file);
    if (!users) return Unexpected(users.error());
    QStringList kept;
    for (const QString &user : *users)
        if (!isSameFolder(user, folder)) kept << user;
    // Nothing matched the folder, so the list is left untouched.
    if (kept.size() == users->size()) return {};
    return writeList(file, kept);
}

bool otherComponentUser(const QString &folder)
{
    const Expected<QStringList> users = readList(componentUsersFile());
    // An unreadable list counts as naming another user, so the shared components are kept.
    if (!users) return true;
    return std::any_of(users->begin(), users->end(),
                       [&](const QString &user) { return !isSameFolder(user, folder) && holdsInstallation(user); });
}

QString madeBaseFoldersFile() { return GetSystemDir() + "/" + Installed::MadeBaseFolders; }

Expected<void> noteMadeBaseFolders(const QStringList &folders)
{
    const Expected<QStringList> read = readList(madeBaseFoldersFile());
    if (!read) return Unexpected(read.error());
    QStringList lines = *read;
    // A line without an identity still yields its path, so an older line is found and replaced
    // rather than duplicated.
    const auto pathOf = [](const QString &line) {
        const QRegularExpressionMatch noted = NotedLine.match(line);
        return QDir::cleanPath(noted.hasMatch() ? noted.captured(3) : line);
    };
    bool changed = false;
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        struct stat st;
        // lstat does not follow links, so a link to a folder is not S_ISDIR and is skipped, as is
        // a path that is not a base folder or no longer exists.
        if (!isBaseFolder(clean) || ::lstat(QFile::encodeName(clean).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        const QString line = notedLine({clean, quint64(st.st_dev), quint64(st.st_ino)});
        const auto earlier = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return pathOf(l) == clean; });
        // Same path and same identity leave nothing to write; a changed device or inode overwrites
        // the older line in place.
        if (earlier != lines.end() && *earlier == line) continue;
        if (earlier != lines.end()) *earlier = line;
        else lines << line;
        changed = true;
    }
    return changed ? writeList(madeBaseFoldersFile(), lines) : Expected<void>();
}

QList<MadeBaseFolder> madeBaseFolders()
{
    QList<MadeBaseFolder> out;
    // A list that cannot be read yields no folders, so nothing is removed.
    for (const QString &line : readFileList(madeBaseFoldersFile()).value_or(QStringList())) {
        const QRegularExpressionMatch noted = NotedLine.match(line);
        if (!noted.hasMatch()) continue;
        const MadeBaseFolder folder{QDir::cleanPath(noted.captured(3)), noted.captured(1).toULongLong(), noted.captured(2).toULongLong()};
        // Where a path appears twice, the first line wins.
        const bool known = std::any_of(out.begin(), out.end(), [&](const MadeBaseFolder &f) { return f.path == folder.path; });
        if (isBaseFolder(folder.path) && !known) out << folder;
    }
    return out;
}

void removeMadeBaseFolders(const QList<MadeBaseFolder> &folders)
{
    // Sorted by number of slashes, most first: /home/u/.local/share comes before /home/u/.local,
    // so a parent that the removal of its child empties can go in the same pass.
    QList<MadeBaseFolder> deepestFirst = folders;
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(),
                     [](const MadeBaseFolder &a, const MadeBaseFolder &b) { return a.path.count('/') > b.path.count('/'); });
    const QString home = QDir::cleanPath(QDir::homePath());
    for (const MadeBaseFolder &folder : deepestFirst) {
        // With home /home/u, /home/u/.local/share is checked from /home/u as .local/share; a
        // folder outside home is checked from / with its leading slash dropped.
        const bool inHome = folder.path.startsWith(home + "/");
        const QString from = inHome ? home : QStringLiteral("/");
        if (linkOnTheWay(from, folder.path.mid(inHome ? home.size() + 1 : 1), true)) continue;
        // The identity is looked at, and the folder removed, through its parent held open: what is
        // removed is the folder that was looked at.
        const int parent = ::open(QFile::encodeName(QFileInfo(folder.path).path()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A parent that cannot be opened, or is itself a link (O_NOFOLLOW), leaves the folder in
        // place.
        if (parent < 0) continue;
        const QByteArray name = QFile::encodeName(QFileInfo(folder.path).fileName());
        struct stat st;
        if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)
            && quint64(st.st_dev) == folder.device && quint64(st.st_ino) == folder.inode)
            ::unlinkat(parent, name.constData(), AT_REMOVEDIR); // only an empty folder goes
        ::close(parent);
    }
}
