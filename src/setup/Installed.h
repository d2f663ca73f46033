#pragma once
// What the installer writes and the uninstaller reads: the uninstall entry and the installed layout,
// the names a package may not take, and what uninst removes of an installation's files.
#include <QString>
#include <QStringList>

namespace Installed {
inline const QString ProductName = QStringLiteral("Zandrel Tofmaar");
inline const QString DisplayName = QStringLiteral("Zandrel Tofmaar 2.0");
inline const QString UninstallKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZanTof");

inline const QString Archive = QStringLiteral("ZanTof.zip");
inline const QString Program = QStringLiteral("ZanTof");
inline const QString Uninstaller = QStringLiteral("uninst");
// The files setup unpacked, one relative path a line; what uninst removes of them, removableNames says.
inline const QString FileList = QStringLiteral("uninst.lst");
// The folders above the program folder that setup made for it, one full path a line: uninst removes
// them where they are empty once the program folder has gone, and then this note.
inline const QString MadeFolders = QStringLiteral("uninst.dir");
// Beside the shared components: the installations that use them, and the desktop's base folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME, its applications folder and those between them and the home
// folder) that a setup made, one full path a line. The last uninst removes those that are empty.
inline const QString ComponentUsers = QStringLiteral("installations.lst");
inline const QString MadeBaseFolders = QStringLiteral("basefolders.lst");
// The name the program folder's lock file had before the lock was on the folder itself: a package may
// still not hold it, and a leftover one is no file of the user's.
inline const QString LockFile = QStringLiteral(".zantof.lock");
// The installation's icon, beside its programs: what the menu entries show.
inline const QString ProgramIcon = QStringLiteral("ICO/ZanTof.ico");
// Where the menu entries sit in a desktop's menu of categories: both together.
inline const QString MenuCategories = QStringLiteral("Graphics;");
// The two menu entries: uninst removes those that start a program of its own folder, the
// uninstaller's once everything else has gone.
inline const QString ProgramLink = QStringLiteral("Zandrel tofmaar.desktop");
inline const QString UninstallerLink = QStringLiteral("Verwijder Zandrel tofmaar.desktop");

// The shared runtime: its registration decides the installation.
inline const QString SharedRuntime = QStringLiteral("libztshare.so");
inline const QStringList VersionedComponents = {SharedRuntime};
}

// Whether a package entry would take a name of setup's own: its lists and its lock in the program
// folder, its lists beside the shared components (where the files of SYS go), or the pattern of its
// staged files in any folder (SetupFiles.h).
bool isSetupsOwnName(const QString &entry);
// Whether a file of that name, in any folder of the installation, is one the program writes for
// the user: the personal data, the mail log and its lock, projects (*.tof) and drawing files (*.TEK).
bool isUsersName(const QString &name);

namespace Installed {
// What uninst removes of the installation's files, of the names `listed`: the lines of the list setup
// wrote of them (FileList), or the package's own list (PackageFiles.h) where that is gone. The names
// that both the list and the package hold, in the list's order, each once; never one outside the
// program folder or the user's (isUsersName), nor uninst itself and setup's notes beside it (FileList,
// MadeFolders), which uninst removes last, after the rest has gone. The files of SYS among them are
// the shared components' too: those go with the last installation that uses them (ComponentUsers).
// A list is only text: what it names beyond the package may be anything of the user's.
QStringList removableNames(const QStringList &listed);
}
