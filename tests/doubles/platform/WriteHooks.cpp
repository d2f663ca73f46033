#include "WriteHooks.h"

#include "platform/WriteDisk.h"

#include <cerrno>
#include <unistd.h>

namespace {
WriteStep failingStep = WriteStep::None;
int failingCode = 0;
std::function<void(const QString &, int)> syncHook;

// The write or sync itself, or the fault put in its place.
class FaultyDisk final : public WriteDisk {
public:
    qint64 write(int fd, const char *data, qint64 size) override
    {
        if (failingStep == WriteStep::Write) {
            errno = failingCode;
            return failingCode == 0 ? 0 : -1;
        }
        return ::write(fd, data, size_t(size));
    }
    int sync(const QString &path, int fd) override
    {
        if (syncHook) syncHook(path, fd);
        if (failingStep == WriteStep::Sync) {
            errno = failingCode;
            return -1;
        }
        return ::fsync(fd);
    }
};
FaultyDisk faultyDisk;
WriteDisk *previousDisk = nullptr;
bool installed = false;

// In force while a fault or a hook is set; the disk before it again once both are lifted.
void installWhileSet()
{
    const bool wanted = failingStep != WriteStep::None || syncHook;
    if (wanted && !installed) previousDisk = setWriteDisk(&faultyDisk);
    if (!wanted && installed) setWriteDisk(previousDisk);
    installed = wanted;
}
}

void failWriteStep(WriteStep step, int code)
{
    failingStep = step;
    failingCode = code;
    installWhileSet();
}

void setWriteSyncHook(std::function<void(const QString &path, int fd)> hook)
{
    syncHook = std::move(hook);
    installWhileSet();
}
