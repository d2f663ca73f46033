/*
 * Turns the folder lock's result into the refusal setup and uninst show: nothing when taken, else
 * the busy, still-open or cannot-lock text.
 */
#include "LockText.h"

namespace {
Refusal refusalOf(FolderLock::Result result, const QString &folder, int error)
{
    switch (result) {
    case FolderLock::Result::Taken: return {};
    case FolderLock::Result::Busy: return Refusal(LockText::Busy(folder));
    case FolderLock::Result::InUse: return Refusal(LockText::StillOpen(folder));
    case FolderLock::Result::Failed: return Refusal(LockText::CannotLock(folder, error));
    }
    // Reached only for a value outside the four results.
    return {};
}
}

Refusal lockForWriting(FolderLock &lock, const QString &folder)
{
    const FolderLock::Result result = lock.acquire(folder);
    return refusalOf(result, folder, lock.error());
}

Refusal otherHolderRefusal(const QString &folder) { return refusalOf(FolderLock::holder(folder), folder, 0); }
