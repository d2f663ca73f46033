#pragma once
// The installations that use the shared components, one program folder a line, kept beside them:
// the components go only with the last of these. Beside it the note of the desktop's base folders
// that setup made, which go with the last installation too where they are empty and still the
// folders setup made. Both lists are read and changed only while the shared places are held
// (SharedPlaces.h), so that no run loses another's line.
#include "platform/Expected.h"

#include <QList>
#include <QString>
#include <QStringList>

QString componentUsersFile();
// Puts the folder on that list where it is not on it yet: whether this call added it, or why it
// could not.
Expected<bool> addComponentUser(const QString &folder);
// Takes the folder off that list (the list goes when it is left empty), or why it could not.
Expected<void> removeComponentUser(const QString &folder);
// Whether a folder on that list other than `folder` still holds an installation. A list that is
// there but cannot be read may name one: it counts as one.
bool otherComponentUser(const QString &folder);

QString madeBaseFoldersFile();
// A base folder as setup made it: its path, and the device and inode it had then, which tell it from
// a folder of the same name that the user made or put there since.
struct MadeBaseFolder {
    QString path;
    quint64 device = 0, inode = 0;
};
// Notes the base folders given (see isBaseFolder) as made, each with the device and inode it has
// now; one that is a link or no folder is left out, and one noted before takes its new identity.
Expected<void> noteMadeBaseFolders(const QStringList &folders);
// The base folders noted with their identity. A line that names no base folder, or one without an
// identity (as older setups wrote them), is left out: it proves nothing.
QList<MadeBaseFolder> madeBaseFolders();
// Removes those that are empty and still the folder noted, deepest first; none through a link (from
// the home folder down, or from the root for one outside it).
void removeMadeBaseFolders(const QList<MadeBaseFolder> &folders);
