#pragma once
// Paths and folders: how two paths relate, whether a name stays inside a folder, whether the user may
// write a folder, and the folders setup makes and removes again.
#include "platform/Expected.h"

#include <QString>
#include <QStringList>
#include <optional>

bool IsRootFolder(const QString &path);
// Whether two paths name one folder, however they are written (trailing "/", "..", a link to it);
// an empty path names none.
bool isSameFolder(const QString &a, const QString &b);
// The user's home folder itself.
bool isHomeFolder(const QString &path);
// The path of `folder` relative to `base` ("" for the base itself, "/" separating its folders), as
// written or with links resolved; nullopt when it lies outside.
std::optional<QString> pathInside(const QString &base, const QString &folder);
// The folder itself when it exists, else the nearest folder above it that does.
QString nearestExistingFolder(const QString &path);
// Whether this user may make entries in the folder (with the effective ids, as a write would).
bool isFolderWritable(const QString &folder);

// Whether `name`, joined to a folder as plain text, stays inside it: not empty, not absolute, no ".."
// folder, no "\" or NUL, and not starting with ":" (Qt's file classes read such a path as a resource).
bool staysInsideFolder(const QString &name);
// Whether `name` is a plain path below a folder, as the names on setup's lists are: not empty, not
// absolute, and no level that is empty, "." or "..".
bool safeRelative(const QString &name);
// Whether a level of `name` below `folder` is a symbolic link, seen as itself: the folders on its
// way, and with `itself` its own path too. What lies behind such a link is not the folder's.
bool linkOnTheWay(const QString &folder, const QString &name, bool itself);

// Makes the folder (its blanks around trimmed) and those above it where missing, and with
// `changeTo` makes it the current folder. Each folder it makes is added to `made` (once, in the
// order made), so that its caller can remove it again. Done, or why not, for a message box:
// "Kan directory <folder> niet aanmaken...", then the error code and the system's text; or, for a
// folder that would be made or passed through a link or where something else stands below its base
// (SetupFiles.h), the refusal that names it.
Expected<void> CreateFolderPath(const QString &path, bool changeTo, QStringList &made);
// Removes the folders given that are empty now, deepest first; those that are not stay.
void removeEmptyFolders(const QStringList &folders);
// The same for folders inside `base`, each held from `base` down (see HeldFolder): none is removed
// through a link put in the place of a level after a look. Those outside `base` stay.
void removeEmptyFoldersBelow(const QString &base, const QStringList &folders);
