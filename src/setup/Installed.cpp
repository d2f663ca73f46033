/*
 * Answers three questions about names: which package entries clash with setup's own files, which
 * files belong to the user, and which listed names uninst may remove.
 */
#include "Installed.h"

#include "FolderPaths.h"
#include "PackageFiles.h"
#include "SetupFiles.h"

#include <QSet>

#include <algorithm>

namespace {
bool isOneOf(const QString &name, const QStringList &names)
{
    return std::any_of(names.begin(), names.end(), [&](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
}
}

bool isSetupsOwnName(const QString &entry)
{
    // Empty segments are dropped, so "/SYS//x" splits as "SYS","x"; a temporary name counts at any
    // depth, setup's program-folder notes only as the first segment.
    const QStringList parts = entry.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return false;
    if (std::any_of(parts.begin(), parts.end(), isSetupTemporary)) return true;
    if (isOneOf(parts[0], {Installed::FileList, Installed::MadeFolders, Installed::LockFile})) return true;
    return parts.size() == 2 && parts[0] == "SYS" && isOneOf(parts[1], {Installed::ComponentUsers, Installed::MadeBaseFolders});
}

bool isUsersName(const QString &name)
{
    const QString leaf = name.section('/', -1);
    return isOneOf(leaf, {"PersGeg.Txt", "EMail.log", "EMail.log.lock"}) || leaf.endsWith(".tof", Qt::CaseInsensitive)
        || leaf.endsWith(".TEK", Qt::CaseInsensitive);
}

QStringList Installed::removableNames(const QStringList &listed)
{
    // uninst and setup's notes beside it go last, by uninst itself, whatever the list says of them.
    const auto uninstsOwn = [](const QString &name) {
        return name == Uninstaller || name.compare(FileList, Qt::CaseInsensitive) == 0 || name == MadeFolders;
    };
    const QStringList package = packageFiles();
    QSet<QString> left(package.begin(), package.end());
    QStringList out;
    // Taking a name out of the package set checks membership and drops repeats in one step: listed
    // "a","a","x" with package "a" gives only "a".
    for (const QString &name : listed)
        if (left.remove(name) && safeRelative(name) && !isUsersName(name) && !uninstsOwn(name)) out << name;
    return out;
}
