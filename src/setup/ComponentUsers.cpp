#include "ComponentUsers.h"

#include "FolderPaths.h"
#include "SetupFiles.h"
#include "SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
bool listedUser(const QStringList &users, const QString &folder)
{
    return std::any_of(users.begin(), users.end(), [&](const QString &user) { return isSameFolder(user, folder); });
}
}

QString componentUsersFile() { return GetSystemDir() + "/installations.lst"; }

bool addComponentUser(const QString &folder, bool &added)
{
    added = false;
    const QString file = componentUsersFile();
    const std::optional<QStringList> users = readFileList(file);
    if (users && listedUser(*users, folder)) return true;
    added = appendToFileList(file, QDir::cleanPath(folder));
    return added;
}

bool removeComponentUser(const QString &folder)
{
    const QString file = componentUsersFile();
    const std::optional<QStringList> users = readFileList(file);
    if (!users) return !QFileInfo::exists(file);
    QStringList kept;
    for (const QString &user : *users)
        if (!isSameFolder(user, folder)) kept << user;
    if (kept.size() == users->size()) return true;
    return kept.isEmpty() ? QFile::remove(file) : writeFileList(file, kept);
}
