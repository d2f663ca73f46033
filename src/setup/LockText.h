#pragma once
// What setup and uninst say when they cannot take the program folder's lock (the lock itself is
// platform/FolderLock.h), and their taking of it that says so.
#include "platform/FolderLock.h"
#include "platform/Refusal.h"
#include "platform/TextFile.h"

#include <QString>

namespace LockText {
// Another setup or uninst has the folder.
inline QString Busy(const QString &folder)
{
    return "Setup of het verwijderprogramma wordt al uitgevoerd voor deze map:\r\n      " + folder
         + "\r\n\r\nWacht tot dat klaar is en probeer het dan opnieuw.";
}
// The program runs in the folder.
inline QString StillOpen(const QString &folder)
{
    return "Zandrel Tofmaar is nog geopend in deze map:\r\n      " + folder
         + "\r\n\r\nSluit het programma en probeer het dan opnieuw.";
}
// The lock could not be taken at all: nothing is written where no other run can be kept out.
inline QString CannotLock(const QString &folder, int error)
{
    return "Setup en het verwijderprogramma kunnen deze map niet vergrendelen:\r\n      " + folder + "\r\n\r\n"
         + folderLockFailureText(error) + "\r\n\r\nZonder vergrendeling wordt er niets in de map geschreven.";
}
// A place setup or uninst would write is a link, or not the regular file or folder it must be.
inline QString NotOwnPlace(const QString &path) { return notOwnPlaceText(path); }
}

// Takes the folder's lock for setup or uninst alone: nothing when it is held, else why not, as a
// message for the user.
Refusal lockForWriting(FolderLock &lock, const QString &folder);
// Whether another run or the program holds the folder, said as lockForWriting() would; nothing when
// nobody does or that cannot be seen. Nothing is taken.
Refusal otherHolderRefusal(const QString &folder);
