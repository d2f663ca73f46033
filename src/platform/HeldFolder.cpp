/*
 * Holds a folder by descriptor after walking to it one level at a time with openat and O_NOFOLLOW.
 * It also keeps a descriptor of the level above and the last level's name, and later checks and
 * removals go through those descriptors. A failed walk returns an object with no descriptor that
 * carries the errno and the path where it stopped, and below() on it passes that failure on.
 */
#include "HeldFolder.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray native(const QString &name) { return QFile::encodeName(name); }

// A level that is no folder, as a write's refusal names it: a link, a file, or anything else.
int notAFolder(int at, const QByteArray &name, int error)
{
    // Asked after an open refused with ELOOP or ENOTDIR: the entry is looked at without following
    // it, and when it is a folder after all the first error stands.
    struct stat st;
    if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISLNK(st.st_mode)) return ELOOP;
    if (S_ISREG(st.st_mode)) return ENOTDIR;
    if (!S_ISDIR(st.st_mode)) return EEXIST;
    return error;
}

// Opens one level below `at`, never through a link; a folder this user may only pass through is
// held for the *at calls alone.
int openLevel(int at, const QByteArray &name)
{
    const int flags = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(at, name.constData(), flags | O_RDONLY);
    // An O_PATH descriptor cannot be read, yet serves as the folder for openat, fstatat and
    // unlinkat.
    if (fd < 0 && errno == EACCES) fd = ::openat(at, name.constData(), flags | O_PATH);
    return fd;
}
}

HeldFolder::HeldFolder(HeldFolder &&other) noexcept { *this = std::move(other); }

HeldFolder &HeldFolder::operator=(HeldFolder &&other) noexcept
{
    // Without this, closing fd_ would close the descriptor about to be taken over.
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    if (parent_ >= 0) ::close(parent_);
    fd_ = std::exchange(other.fd_, -1);
    parent_ = std::exchange(other.parent_, -1);
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    error_ = other.error_;
    failedAt_ = std::move(other.failedAt_);
    return *this;
}

HeldFolder::~HeldFolder()
{
    if (fd_ >= 0) ::close(fd_);
    if (parent_ >= 0) ::close(parent_);
}

HeldFolder HeldFolder::failure(int error, QString at)
{
    HeldFolder out;
    out.error_ = error != 0 ? error : EIO;
    out.failedAt_ = std::move(at);
    return out;
}

HeldFolder HeldFolder::open(const QString &base, const QString &below, bool make, QStringList *made, unsigned mode)
{
    int fd = ::open(native(base).constData(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(native(base).constData(), O_DIRECTORY | O_PATH | O_CLOEXEC);
    if (fd < 0) return failure(errno == ENOTDIR ? notAFolder(AT_FDCWD, native(base), ENOTDIR) : errno, base);
    HeldFolder top(fd, base);
    // With levels below, `top` only starts the walk: below() works on duplicates, and top's own
    // descriptor closes when it goes out of scope.
    return below.isEmpty() ? std::move(top) : top.below(below, make, made, mode);
}

HeldFolder HeldFolder::below(const QString &relative, bool make, QStringList *made, unsigned mode) const
{
    if (fd_ < 0) return failure(error_, failedAt_);
    const QStringList levels = relative.split('/', Qt::SkipEmptyParts);
    // Duplicates, so that the closes of the walk never touch this object's own descriptors.
    int at = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (at < 0) return failure(errno, path_);
    int above = parent_ >= 0 ? ::fcntl(parent_, F_DUPFD_CLOEXEC, 0) : -1;
    QString path = path_, name = name_;
    for (const QString &level : levels) {
        const QByteArray part = native(level);
        path += (path.endsWith('/') ? "" : "/") + level;
        // Only downward steps, so parent_ and name_ always name the real level above the result.
        if (level == "." || level == "..") {
            ::close(at);
            if (above >= 0) ::close(above);
            return failure(ENOENT, path);
        }
        int fd = openLevel(at, part);
        if (fd < 0 && errno == ENOENT && make) {
            // EEXIST passes: another process may have made the level in between, and the open
            // after it decides.
            if (::mkdirat(at, part.constData(), mode_t(mode)) == 0) {
                if (made) *made << path;
            } else if (errno != EEXIST) {
                const int error = errno;
                ::close(at);
                if (above >= 0) ::close(above);
                return failure(error, path);
            }
            fd = openLevel(at, part);
        }
        if (fd < 0) {
            const int error = errno == ELOOP || errno == ENOTDIR ? notAFolder(at, part, errno) : errno;
            ::close(at);
            if (above >= 0) ::close(above);
            return failure(error, path);
        }
        // Only two descriptors stay open: the level reached and the one above it. For "a/b": after
        // a, above is this folder and at is a; after b, above is a and at is b.
        if (above >= 0) ::close(above);
        above = at;
        at = fd;
        name = level;
    }
    HeldFolder out(at, path);
    out.parent_ = above;
    out.name_ = name;
    return out;
}

bool HeldFolder::stillAtItsName() const
{
    if (fd_ < 0) return false;
    if (parent_ < 0) return true;
    struct stat held, named;
    if (::fstat(fd_, &held) != 0) return false;
    if (::fstatat(parent_, native(name_).constData(), &named, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // Same device and inode as the held descriptor; a rename of the folder, or another folder or
    // link put at its name, fails this.
    return S_ISDIR(named.st_mode) && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

unsigned HeldFolder::typeOf(const QString &name) const
{
    struct stat st;
    if (fd_ < 0 || ::fstatat(fd_, native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return st.st_mode & S_IFMT;
}

int HeldFolder::remove(const QString &name, bool folder) const
{
    if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..") return EINVAL;
    return ::unlinkat(fd_, native(name).constData(), folder ? AT_REMOVEDIR : 0) == 0 ? 0 : errno;
}

int HeldFolder::removeItself() const
{
    if (parent_ < 0) return EINVAL;
    if (!stillAtItsName()) return ENOENT;
    // AT_REMOVEDIR removes only an empty folder; otherwise the system's code, such as ENOTEMPTY,
    // comes back.
    return ::unlinkat(parent_, native(name_).constData(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

QStringList HeldFolder::entries() const
{
    QStringList out;
    if (fd_ < 0) return out;
    // A fresh descriptor of the same folder: closedir closes the one fdopendir took, and fd_ must
    // stay open.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return out;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return out;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != "." && name != "..") out << name;
    }
    ::closedir(dir);
    return out;
}
