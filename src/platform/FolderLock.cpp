#include "FolderLock.h"

#include "TextFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Who holds the lock on `fd`, which this process does not hold: an exclusive lock that can be had
// means nobody; else a shared one that can be had means the program, none at all setup or uninst.
FolderLock::Result otherHolder(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return FolderLock::Result::Taken;
    }
    if (errno != EWOULDBLOCK) return FolderLock::Result::NoFolder;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) return FolderLock::Result::Busy;
    ::flock(fd, LOCK_UN);
    return FolderLock::Result::InUse;
}

int openRegular(const QByteArray &native, int flags, int *error)
{
    const int fd = ::open(native.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    *error = fd < 0 ? errno : 0;
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = EEXIST;
        return -1;
    }
    return fd;
}
}

FolderLock::Result FolderLock::holder(const QString &folder)
{
    const QString path = fileIn(folder);
    if (ownPlaceRefusal(folder, path).refused()) return Result::NotOwn;
    int error = 0;
    const int fd = openRegular(QFile::encodeName(path), O_RDONLY, &error);
    if (fd < 0) return error == ENOENT || error == ENOTDIR ? Result::Taken : error == EACCES ? Result::NoFolder : Result::NotOwn;
    const Result held = otherHolder(fd);
    ::close(fd);
    return held;
}

FolderLock::Result FolderLock::acquire(const QString &folder, Mode mode)
{
    release();
    const QString path = fileIn(folder);
    const QByteArray native = QFile::encodeName(path);
    for (;;) {
        // A link, a FIFO or a folder in its place cannot hold the lock: it is no place of its own.
        if (ownPlaceRefusal(folder, path).refused()) return Result::NotOwn;
        int error = 0;
        int fd = openRegular(native, O_RDWR | O_CREAT, &error);
        // A folder this user may not write in still lets the lock of whoever can be seen.
        if (fd < 0 && (error == EACCES || error == EROFS)) fd = openRegular(native, O_RDONLY, &error);
        if (fd < 0) return error == ELOOP || error == EISDIR || error == EEXIST ? Result::NotOwn : Result::NoFolder;
        if (::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            const int failed = errno;
            const Result other = failed == EWOULDBLOCK && mode == Mode::Exclusive ? otherHolder(fd) : Result::Busy;
            ::close(fd);
            if (failed == EINTR) continue;
            if (failed != EWOULDBLOCK) return Result::NoFolder;
            // The program's lock was let go in between: try again.
            if (other == Result::Taken) continue;
            return other == Result::NoFolder ? Result::Busy : other;
        }
        // The holder before may have removed the file between its open and this lock: then the lock
        // is on a file nobody else will find, and a new one is made.
        struct stat opened, now;
        if (::fstat(fd, &opened) == 0 && ::lstat(native.constData(), &now) == 0 && now.st_dev == opened.st_dev
            && now.st_ino == opened.st_ino) {
            fd_ = fd;
            mode_ = mode;
            path_ = path;
            return Result::Taken;
        }
        ::close(fd);
    }
}

void FolderLock::release()
{
    if (fd_ < 0) return;
    // A shared holder removes the file only when it is the last: then it can have it exclusively.
    if (mode_ == Mode::Exclusive || ::flock(fd_, LOCK_EX | LOCK_NB) == 0) ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}
