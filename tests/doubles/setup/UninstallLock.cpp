#include "UninstallLock.h"

#include "setup/Uninstall.h"

namespace {
std::function<void()> beforeLock;
}

// In place of the program's weak definition, which does nothing.
void uninstallBeforeLock()
{
    if (beforeLock) beforeLock();
}

void setBeforeLockHook(std::function<void()> hook) { beforeLock = std::move(hook); }
