#include "SharedPlaces.h"

#include "FolderPaths.h"
#include "Installed.h"
#include "ShellLink.h"
#include "SystemInfo.h"
#include "Uninstall.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
std::function<void()> heldHook;

QString notHeld(const QString &folder, int code)
{
    return "De map van de gedeelde onderdelen kan niet worden vergrendeld: " + folder + ". "
         + writeFailureText(code).replace("\r\n", " ");
}
}

std::function<void()> setSharedPlacesHeldHook(std::function<void()> hook) { return std::exchange(heldHook, std::move(hook)); }

// The lock is a flock on the components folder itself, opened as a folder and never through a link:
// there is no lock file that could be a link, a FIFO or unreadable, and nothing stays behind. It is
// that folder and not the home or the data folder, which every run would find as well, because the
// program locks the folder it runs in, which may be one of those: a setup would then wait for the
// program. The last uninst removes the folder while it holds it; a run that waited meanwhile holds
// a folder that is gone, sees so, and takes the one that stands now, or none.
Expected<void> SharedPlacesLock::acquire(bool make, QStringList *made)
{
    release();
    const QString folder = GetSystemDir();
    const QByteArray native = QFile::encodeName(folder);
    for (;;) {
        if (make) {
            QStringList madeHere;
            if (Expected<void> there = CreateFolderPath(folder, false, made ? *made : madeHere); !there) return there;
        }
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (!make && error == ENOENT) return {};
            return Unexpected(notHeld(folder, error));
        }
        int locked = 0;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            return Unexpected(notHeld(folder, error));
        }
        struct stat held, now;
        if (::fstat(fd, &held) == 0 && ::lstat(native.constData(), &now) == 0 && held.st_dev == now.st_dev
            && held.st_ino == now.st_ino) {
            fd_ = fd;
            if (heldHook) heldHook();
            return {};
        }
        ::close(fd);
    }
}

void SharedPlacesLock::release()
{
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

QString menuEntriesOwner(const QString &menuFolder, const QString &folder)
{
    for (const QString &name : {Installed::ProgramLink, Installed::UninstallerLink}) {
        QString program, dir, args, icon;
        int index = 0, show = 0;
        if (!cShellLink().GetShellLinkInfo(menuFolder + "/" + name, program, dir, args, icon, index, show)
            || !QFileInfo(program).isAbsolute())
            continue;
        const QString owner = QFileInfo(program).absolutePath();
        if (!isSameFolder(owner, folder) && holdsInstallation(owner)) return owner;
    }
    return {};
}
