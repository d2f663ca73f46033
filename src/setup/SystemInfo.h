#pragma once
// The system as setup sees it: its version flags, the user's base folders, the components folder,
// the menu folder, and whether this user may install.
#include "platform/HeldFolder.h"
#include "platform/Refusal.h"

#include <QString>
#include <functional>

// The operating system's version as the version check reads it (platform 1: the old family, 2: NT).
struct SystemVersion {
    int platformId = 2;
    int major = 0;
    int minor = 0;
};
// Where the version comes from; a test sets its own, nullptr restores this system's.
void setSystemVersionSource(std::function<SystemVersion()> source);

// Filled by InitSystemInfo.
struct SystemInfo {
    bool IsWinNT = false;
    bool IsWin2000 = false;
    bool IsWinXP = false;
    bool IsWinVistaOrLater = false;
    QString WindowsDir; // the user's data folder
    QString SystemDir;  // the user's components folder, where shared components are copied and registered
    float WindowsVersion = 0;
};
SystemInfo &systemInfo();

void InitSystemInfo();
QString GetWindowsDir();
QString GetSystemDir();
// The components folder held from the data folder down: what is removed in it is never removed
// through a link put in its place after a look.
HeldFolder heldSystemDir();
void DetectWindowsVersion();

// The user's configuration and data folders ($XDG_CONFIG_HOME, $XDG_DATA_HOME and their defaults).
QString configHome();
QString dataHome();

// The desktop's base folders that setup may have to make: the configuration and data folders, the
// applications folder, and the folders between them and the home folder (the root, the home folder
// and those above it never among them).
QStringList baseFolders();
bool isBaseFolder(const QString &path);

namespace SpecialFolder {
enum : int { Programs = 2, CommonPrograms = 23 };
}
// Both Programs folders are the user's menu folder: the installation is per user.
QString GetSpecialFolderPath(int folder);

// Why setup cannot work in this user's folders: a home folder (HOME) that is not set, is "/" or is
// no folder, or a file in the place of the configuration or data folder or of a folder above it,
// which is named. Nothing when they can be used.
Refusal userFoldersRefusal();

// Whether this user can write the home and configuration folders.
bool IsUserAdmin();

// The folder the running program's file really lies in, every link on the way resolved: never the
// folder of a link it was started through (a link to setup or uninst on the user's PATH).
QString runningProgramFolder();
