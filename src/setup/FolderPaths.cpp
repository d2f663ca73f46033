/*
 * Compares paths both as written and with links resolved, tests whether a relative name stays
 * inside a folder, and checks write access. CreateFolderPath makes a chain of folders level by
 * level and appends each folder it made to the caller's list. removeEmptyFolders and
 * removeEmptyFoldersBelow take such a list back, sort it deepest first, and remove those folders
 * that are empty.
 */
#include "FolderPaths.h"

#include "SetupFiles.h"
#include "platform/HeldFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsRootFolder(const QString &path)
{
    const QString trimmed = path.trimmed();
    // cleanPath collapses "//" and "..", so "/home/.." counts as the root; a blank path does not.
    return !trimmed.isEmpty() && QDir::cleanPath(trimmed) == "/";
}

bool isSameFolder(const QString &a, const QString &b)
{
    const QString first = a.trimmed(), second = b.trimmed();
    if (first.isEmpty() || second.isEmpty()) return false;
    // The written forms are compared first, without touching the disk; canonicalFilePath is only
    // compared when both paths exist.
    if (QDir::cleanPath(first) == QDir::cleanPath(second)) return true;
    const QFileInfo one(first), other(second);
    return one.exists() && other.exists() && one.canonicalFilePath() == other.canonicalFilePath();
}

bool isHomeFolder(const QString &path) { return isSameFolder(path, QDir::homePath()); }

std::optional<QString> pathInside(const QString &base, const QString &folder)
{
    const auto below = [](const QString &b, const QString &f) -> std::optional<QString> {
        if (b.isEmpty() || f.isEmpty()) return std::nullopt;
        if (f == b) return QString();
        const QString prefix = b.endsWith('/') ? b : b + "/";
        if (f.startsWith(prefix)) return f.mid(prefix.size());
        return std::nullopt;
    };
    // With base "/opt/app" and folder "/opt/app/bin/x" this gives "bin/x". The resolved forms are
    // tried only when the written ones lie outside, so a link into the base still counts as
    // inside.
    if (auto plain = below(QDir::cleanPath(base), QDir::cleanPath(folder))) return plain;
    return below(QFileInfo(base).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}

QString nearestExistingFolder(const QString &path)
{
    QString dir = QDir::cleanPath(path);
    while (!QFileInfo::exists(dir)) {
        const QString up = QFileInfo(dir).absolutePath();
        // absolutePath of "/" is "/", so the climb ends at the root even when nothing on the way
        // exists.
        if (up == dir) break;
        dir = up;
    }
    return dir;
}

bool isFolderWritable(const QString &folder)
{
    // Making an entry takes both write and search rights on the folder.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool staysInsideFolder(const QString &name)
{
    if (name.isEmpty() || name.startsWith('/') || name.startsWith(':') || name.contains('\\') || name.contains(QChar(0)))
        return false;
    for (const QString &part : name.split('/', Qt::SkipEmptyParts))
        if (part == "..") return false;
    return true;
}

bool safeRelative(const QString &name)
{
    if (name.isEmpty() || name.startsWith('/')) return false;
    // Without SkipEmptyParts, "a//b" or a trailing "/" yields an empty level and is refused.
    for (const QString &part : name.split('/'))
        if (part == ".." || part == "." || part.isEmpty()) return false;
    return true;
}

bool linkOnTheWay(const QString &folder, const QString &name, bool itself)
{
    QStringList parts = name.split('/', Qt::SkipEmptyParts);
    // Without `itself`, "a/b/c" checks only folder/a and folder/a/b.
    if (!itself && !parts.isEmpty()) parts.removeLast();
    QString at = folder;
    for (const QString &part : parts) {
        at += "/" + part;
        struct stat st;
        // lstat does not follow the link; a level that does not exist fails lstat and counts as no
        // link.
        if (::lstat(QFile::encodeName(at).constData(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
    }
    return false;
}

Expected<void> CreateFolderPath(const QString &path, bool changeTo, QStringList &made)
{
    // The root is taken as already made, and nothing is added to `made`.
    if (IsRootFolder(path)) return {};
    const QString folder = path.trimmed();
    int error = 0;
    // An empty path skips the loop and is reported as ENOENT.
    if (folder.isEmpty()) error = ENOENT;
    // Setup makes no folder through a link, nor passes one where its own folders go; a file in the
    // way is said below, as the system says it.
    if (const PlaceRefusal refused = folder.isEmpty() ? PlaceRefusal() : notOwnPlace(folder, true); refused.refused())
        return Unexpected(refused.message());
    qsizetype pos = 0;
    while (!error) {
        const qsizetype next = folder.indexOf('/', pos);
        // Prefixes keep their trailing "/": "/opt/app" gives "/", "/opt/", then "/opt/app"; the
        // root prefix is skipped.
        const QString prefix = next < 0 ? folder : folder.left(next + 1);
        if (!prefix.isEmpty() && !IsRootFolder(prefix) && !QFileInfo(prefix).isDir()) {
            if (::mkdir(QFile::encodeName(prefix).constData(), 0777) == 0) {
                const QString level = QDir::cleanPath(prefix);
                // cleanPath drops the trailing "/", and contains keeps a folder made in an earlier
                // call from being listed twice.
                if (!made.contains(level)) made << level;
            } else if (errno != EEXIST) {
                error = errno;
            }
        }
        if (!error && next >= 0 && !QFileInfo(prefix).isDir()) error = ENOTDIR;
        if (next < 0) break;
        pos = next + 1;
    }
    if (!error && !QFileInfo(folder).isDir()) error = ENOTDIR;
    // Any failure to change into the folder is reported as EACCES.
    if (!error && changeTo && !QDir::setCurrent(folder)) error = EACCES;
    if (!error) return {};
    return Unexpected("Kan directory " + folder + " niet aanmaken...\r\n(Error: " + QString::number(error) + " - "
                      + QString::fromLocal8Bit(std::strerror(error)) + ")");
}

namespace {
QStringList deepestFirst(const QStringList &folders)
{
    QStringList out = folders;
    for (QString &f : out) f = QDir::cleanPath(f);
    // More "/" means deeper, so children come before their parents; folders of equal depth keep
    // their given order.
    std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.count('/') > b.count('/'); });
    return out;
}
}

void removeEmptyFoldersBelow(const QString &base, const QStringList &folders)
{
    const QString top = QDir::cleanPath(base);
    for (const QString &f : deepestFirst(folders))
        if (f.startsWith(top + "/") && staysInsideFolder(f.mid(top.size() + 1)))
            HeldFolder::open(top, f.mid(top.size() + 1)).removeItself();
}

void removeEmptyFolders(const QStringList &folders)
{
    // rmdir removes only an empty folder, and a link is no folder to it.
    for (const QString &f : deepestFirst(folders)) ::rmdir(QFile::encodeName(f).constData());
}
