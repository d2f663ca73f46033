#pragma once
// The installations that use the shared components, one program folder a line, kept beside them:
// the components go only with the last of these. Beside it the note of the desktop's base folders
// that setup made, which go with the last installation too where they are empty.
#include <QString>
#include <QStringList>

QString componentUsersFile();
// Puts the folder on that list where it is not on it yet (`added` says whether this call did);
// false when it could not be written (no reason: the caller's message names the list).
bool addComponentUser(const QString &folder, bool &added);
// Takes the folder off that list (the list goes when it is left empty); false when it could not be written.
bool removeComponentUser(const QString &folder);

QString madeBaseFoldersFile();
// Adds the base folders given (see isBaseFolder) that it does not hold yet; false when it could not
// be written.
bool noteMadeBaseFolders(const QStringList &folders);
// The base folders noted; a line that names no base folder is left out.
QStringList madeBaseFolders();
