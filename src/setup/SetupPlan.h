#pragma once
// What the wizard decides without a window: the checks before its first page, the installation in
// another folder that the target page names, the Start-menu page's check and the Start-menu name of a
// browsed folder. The wizard asks the questions and shows the refusals.
#include "platform/Expected.h"
#include "platform/Refusal.h"
#include "setup/FolderChecks.h"

#include <QString>
#include <QStringList>

namespace SetupText {
// The other installation's menu entries would be overwritten by this one's.
inline QString MenuFolderTaken(const QString &folder, const QString &other)
{
    return "In de menu Start map \"" + folder + "\" staan de snelkoppelingen van de installatie in:\r\n      " + other
         + "\r\n\r\nKies een andere menu Start map.";
}
// Bladeren on the Start-menu page picked a folder that is not part of the menu.
inline QString MenuFolderOutside(const QString &chosen, const QString &programs)
{
    return "De snelkoppelingen kunnen alleen in een map van het menu Start staan:\r\n      " + programs
         + "\r\n\r\nDe gekozen map ligt daarbuiten:\r\n      " + chosen + "\r\n\r\nKies een map in het menu Start.";
}
}

class SetupPlan {
public:
    // The checks before the first page, in the archive's folder `commandLine` ("" for the current
    // folder), which becomes the current folder: nothing when setup can go on, else why not.
    Refusal startRefusal(const QString &commandLine);
    // The folder current before the archive's folder was entered; "" when none was.
    QString formerDirectory() const { return formerDirectory_; }
    // The files of the archive, once startRefusal() has checked it.
    QStringList archiveFiles() const { return archiveFiles_; }

    // The installation the uninstall entry names, where it stands in a folder other than `target`;
    // "" when there is none.
    static QString installationElsewhere(const QString &target);
    // The installation this one goes beside, once the user chose that; "" for none.
    QString otherInstallation() const { return otherInstallation_; }
    void setOtherInstallation(const QString &folder) { otherInstallation_ = folder; }

    // Why the Start-menu name cannot take the menu entries; nothing when it can. The menu folder of
    // the installation beside which this one goes stays its own.
    Refusal startMenuRefusal(const QString &name) const;
    // The Start-menu name that a folder picked in the browser ("" for none picked) gives the field, or
    // why it gives none: the folder's path inside the menu, "\" between its folders, with the
    // product's folder below it. Only a folder of the menu can hold menu entries.
    static Expected<QString> startMenuNameOf(const QString &chosen);
    // The installation whose menu entries stand in the folder of the Start-menu name, where it is
    // another than the one in `target`; "" when there is none. That folder is its own.
    static QString menuFolderOwner(const QString &name, const QString &target);

private:
    QString formerDirectory_, otherInstallation_;
    QStringList archiveFiles_;
};
