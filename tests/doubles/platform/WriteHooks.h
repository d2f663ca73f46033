#pragma once
// A disk under the program's one write path that fails or holds where a test says. It is installed
// (WriteDisk.h) while a fault or a hook below is set, and puts back the disk before it once both are
// lifted.
#include <QString>
#include <functional>

// The next writes fail at this step with this error code, as a failing disk would (an EIO from the
// device, an ENOSPC found only at the sync). A write step with code 0 writes nothing and reports no
// error: the call returns 0 with errno 0. WriteStep::None lifts it.
enum class WriteStep { None, Write, Sync };
void failWriteStep(WriteStep step, int code = 0);
// Called on the writing thread as each file of the write path is about to be synced, its bytes
// written under its temporary name (`fd` is open on it; `path` is the name it goes to). It may hold
// the write there. nullptr lifts it.
void setWriteSyncHook(std::function<void(const QString &path, int fd)> hook);
