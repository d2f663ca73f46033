#include "FolderLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int openFolder(const QString &folder)
{
    // O_RDONLY is all flock needs: a read-only folder locks as well as any. A trailing "/" would
    // follow a link in the folder's place.
    return ::open(QFile::encodeName(QDir::cleanPath(folder)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int lockNow(int fd, int operation)
{
    int result;
    do result = ::flock(fd, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Who holds the lock on `fd`, which this descriptor does not hold: an exclusive lock that can be had
// means nobody; else a shared one that can be had means the program, none at all setup or uninst.
FolderLock::Result otherHolder(int fd)
{
    if (lockNow(fd, LOCK_EX) == 0) {
        ::flock(fd, LOCK_UN);
        return FolderLock::Result::Taken;
    }
    if (lockNow(fd, LOCK_SH) != 0) return FolderLock::Result::Busy;
    ::flock(fd, LOCK_UN);
    return FolderLock::Result::InUse;
}
}

FolderLock::Result FolderLock::holder(const QString &folder)
{
    const int fd = openFolder(folder);
    if (fd < 0) return Result::Taken;
    const Result held = otherHolder(fd);
    ::close(fd);
    return held;
}

FolderLock::Result FolderLock::acquire(const QString &folder, Mode mode)
{
    release();
    error_ = 0;
    const int fd = openFolder(folder);
    if (fd < 0) {
        error_ = errno;
        // O_DIRECTORY answers a link as no folder: it is said as the link it is.
        struct stat st;
        if (error_ == ENOTDIR && ::lstat(QFile::encodeName(QDir::cleanPath(folder)).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            error_ = ELOOP;
        return Result::Failed;
    }
    for (;;) {
        const int failed = lockNow(fd, mode == Mode::Shared ? LOCK_SH : LOCK_EX);
        if (failed == 0) {
            fd_ = fd;
            return Result::Taken;
        }
        const Result other = failed != EWOULDBLOCK ? Result::Failed : mode == Mode::Shared ? Result::Busy : otherHolder(fd);
        // The other holder let go in between: try again.
        if (other == Result::Taken) continue;
        ::close(fd);
        if (other == Result::Failed) error_ = failed;
        return other;
    }
}

void FolderLock::release()
{
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

QString folderLockFailureText(int error)
{
    QString reason;
    switch (error) {
    case ENOENT:
    case ENOTDIR: reason = "De map bestaat niet (meer)."; break;
    case ELOOP: reason = "Op de plaats van de map staat een koppeling."; break;
    case EACCES:
    case EPERM: reason = "U heeft geen toestemming om deze map te lezen."; break;
    default: reason = "De map kan niet worden vergrendeld."; break;
    }
    return reason + " (" + QString::fromLocal8Bit(std::strerror(error)) + ")";
}
