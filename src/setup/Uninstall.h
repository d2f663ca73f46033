#pragma once
// The uninstaller: removes the installation of the folder it was started from, with that folder's
// own file list, and the menu entries and the uninstall entry only where they belong to it.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Asked with a path before it goes; false keeps it.
using RemovalQuestion = std::function<bool(const QString &path)>;

// Whether a folder, given by its full path, holds an installation: the program or setup's list in it.
bool holdsInstallation(const QString &folder);

namespace Uninst {
// Hears how many of the listed names have been dealt with: first with none, before any is removed,
// last with all of them.
using Progress = std::function<void(qsizetype done, qsizetype total)>;
}

// What could not be removed, and why: in Dutch, the system's words in brackets ("" where the path
// says it itself).
struct Remaining {
    QString path;
    QString why;
};

// What a removal came to.
struct UninstallOutcome {
    enum class Result {
        Removed,          // the installation is gone
        NotAllRemoved,    // see remains
        NotProgramFolder, // nothing was done: the folder holds no installation
        Refused,          // nothing was done, as refusal says: another setup or uninst has the folder, the program
                          // runs there, its lock cannot be taken, or a place uninst writes is a link or not what it must be
    };
    Result result = Result::Removed;
    QList<Remaining> remains; // what could not be removed, by its full path; with NotOwnPlace the place
    bool uninstStays = false; // uninst itself is among them: a second run can finish
    QString refusal;          // with Refused: the message
};

// Removes the installation in `folder` (the folder uninst lies in), once the user has said so. While
// anything of the installation's files remains, uninst, its list, its menu entry and the uninstall
// entry stay, so that a second run can finish. It holds the folder's lock (FolderLock.h) while it
// removes; a folder another setup or uninst holds, or the program runs in, or whose lock cannot be
// taken, is left alone, whatever is left in it, and so is everything while the registry store or the
// components' list is no place of uninst's own (a link among others). `removeMenuFolder` is asked
// before a menu folder emptied of the entries goes; uninst and its lists go only after that, last,
// so that a run stopped anywhere before leaves what a second run can finish.
UninstallOutcome Uninstall(const QString &folder, const Uninst::Progress &progress = {},
                           const RemovalQuestion &removeMenuFolder = {});

// Called as Uninstall is about to take the folder's lock, once it has found an installation there: a
// test acts in that moment. The program sets none. Installs and returns the previous one (nullptr: none).
std::function<void()> setUninstallBeforeLockHook(std::function<void()> hook);
