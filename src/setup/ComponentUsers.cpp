#include "ComponentUsers.h"

#include "FolderPaths.h"
#include "Installed.h"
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

QString componentUsersFile() { return GetSystemDir() + "/" + Installed::ComponentUsers; }

bool addComponentUser(const QString &folder, bool &added)
{
    added = false;
    const QString file = componentUsersFile();
    const Expected<QStringList> users = readFileList(file);
    if (users && listedUser(*users, folder)) return true;
    added = bool(appendToFileList(file, QDir::cleanPath(folder)));
    return added;
}

bool removeComponentUser(const QString &folder)
{
    const QString file = componentUsersFile();
    const Expected<QStringList> users = readFileList(file);
    if (!users) return !QFileInfo::exists(file);
    QStringList kept;
    for (const QString &user : *users)
        if (!isSameFolder(user, folder)) kept << user;
    if (kept.size() == users->size()) return true;
    return kept.isEmpty() ? QFile::remove(file) : bool(writeFileList(file, kept));
}

QString madeBaseFoldersFile() { return GetSystemDir() + "/" + Installed::MadeBaseFolders; }

bool noteMadeBaseFolders(const QStringList &folders)
{
    QStringList noted = madeBaseFolders();
    bool written = true;
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (!isBaseFolder(clean) || noted.contains(clean)) continue;
        noted << clean;
        written = bool(appendToFileList(madeBaseFoldersFile(), clean)) && written;
    }
    return written;
}

QStringList madeBaseFolders()
{
    QStringList out;
    const Expected<QStringList> noted = readFileList(madeBaseFoldersFile());
    for (const QString &line : noted ? *noted : QStringList())
        if (isBaseFolder(line) && !out.contains(QDir::cleanPath(line))) out << QDir::cleanPath(line);
    return out;
}
