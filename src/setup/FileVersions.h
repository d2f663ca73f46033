#pragma once
// The versions of the shared components, and their copy with the version.
#include "platform/Expected.h"

#include <QString>

// A file's version is kept beside it, in "<file>.version" ("major.minor.build.revision"), since
// libraries here carry none of their own. Parts above 32767 read as negative numbers.
QString versionFileOf(const QString &file);
void GetFileVersionParts(const QString &file, short &major, short &minor, short &build, short &revision);
bool IsNewerFileVersion(const QString &newFile, const QString &oldFile);
// Copies the file with its version note; a failure says why.
Expected<void> CopyFileTo(const QString &source, const QString &destination, bool overwrite);
