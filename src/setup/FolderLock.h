#pragma once
// The program folder's lock as setup and uninst take it (platform/FolderLock.h), and what they say
// when they cannot take it.
#include "platform/FolderLock.h"
#include "platform/TextFile.h"

#include <QString>

namespace Installed {
inline const QString LockFile = FolderLockFile;
}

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
// A place setup or uninst would write (the lock file among them) is a link, or not the regular file
// or folder it must be.
inline QString NotOwnPlace(const QString &path) { return notOwnPlaceText(path); }
}
