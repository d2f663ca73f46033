#pragma once
// A general delete by a path or a wildcard pattern. uninst does not remove with it: what it removes it
// finds on its list and removes from folders held open (Uninstall.h).
#include <QString>
#include <QStringList>
#include <functional>

// Deletes the files a path or wildcard pattern names ("folder/*.TXT"; folder and file names match
// without regard to case), or with a path of a folder that folder when it is empty. Where `confirm`
// is given it is asked first, with the path; false keeps it. True when something matched and all of
// it went; paths that could not be deleted are added to `failed`. There is no recycle bin. Not an
// Expected: a delete can go in part, and the caller names each path that stayed.
bool DeleteFiles(const QString &path, const std::function<bool(const QString &path)> &confirm, QStringList *failed = nullptr);
