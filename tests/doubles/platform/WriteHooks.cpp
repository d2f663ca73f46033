#include "WriteHooks.h"

#include "platform/WriteDisk.h"

#include <cerrno>
#include <unistd.h>

namespace {
WriteStep failingStep = WriteStep::None;
int failingCode = 0;
std::function<void(const QString &, int)> syncHook;
}

// In place of the program's weak definitions: the write or sync itself, or the fault put in its place.
qint64 writeToDisk(int fd, const char *data, qint64 size)
{
    if (failingStep == WriteStep::Write) {
        errno = failingCode;
        return failingCode == 0 ? 0 : -1;
    }
    return ::write(fd, data, size_t(size));
}

int syncToDisk(const QString &path, int fd)
{
    if (syncHook) syncHook(path, fd);
    if (failingStep == WriteStep::Sync) {
        errno = failingCode;
        return -1;
    }
    return ::fsync(fd);
}

void failWriteStep(WriteStep step, int code)
{
    failingStep = step;
    failingCode = code;
}

void setWriteSyncHook(std::function<void(const QString &path, int fd)> hook) { syncHook = std::move(hook); }
