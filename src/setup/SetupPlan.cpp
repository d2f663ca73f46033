#include "SetupPlan.h"

#include "Installation.h"
#include "Installed.h"
#include "RegistryStore.h"
#include "SharedPlaces.h"
#include "FolderPaths.h"
#include "SystemInfo.h"
#include "Uninstall.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

Refusal SetupPlan::startRefusal(const QString &commandLine)
{
    if (!commandLine.isEmpty()) {
        formerDirectory_ = QDir::currentPath();
        // A folder that cannot be entered is said so, rather than taken for a folder without the archive.
        if (!QDir::setCurrent(commandLine)) {
            formerDirectory_.clear();
            return Refusal("De map \"" + commandLine + "\" kan niet geopend worden.");
        }
    }
    InitSystemInfo();
    if (!systemInfo().IsWinNT) return Refusal("Dit programma is helaas niet geschikt voor Windows 95/98/ME.");
    if (Refusal refusal = userFoldersRefusal(); refusal.refused()) return refusal;
    if (!IsUserAdmin())
        return Refusal("U kunt dit programma alleen correct installeren als beheerder-rechten (Administrator-rights) heeft.");
    if (!fileExists(Installed::Archive)) return Refusal("\"" + Installed::Archive + "\" niet gevonden.");
    // Checked whole before the pages: a damaged or unsafe archive is refused before anything is written.
    Expected<QStringList> checked = Installation::checkedArchive(findFile(Installed::Archive));
    if (!checked) return Refusal(checked.error());
    archiveFiles_ = std::move(*checked);
    return {};
}

// One uninstall entry names one installation. Installing beside another one is the user's choice;
// that one keeps its files, its file list and its own uninstaller.
QString SetupPlan::installationElsewhere(const QString &target)
{
    const QString other = RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath");
    if (other.isEmpty() || isSameFolder(other, target) || !holdsInstallation(other)) return {};
    return other;
}

Refusal SetupPlan::startMenuRefusal(const QString &name) const
{
    if (const Refusal refusal = startMenuNameRefusal(name); refusal.refused()) return refusal;
    if (otherInstallation_.isEmpty()) return {};
    const QString theirs = RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "ShellLnkPath");
    const QString ours = GetSpecialFolderPath(SpecialFolder::CommonPrograms) + "/" + QString(name).replace('\\', '/');
    const bool taken = isSameFolder(theirs, ours)
                    && (QFileInfo::exists(theirs + "/" + Installed::ProgramLink)
                        || QFileInfo::exists(theirs + "/" + Installed::UninstallerLink));
    return taken ? Refusal(SetupText::MenuFolderTaken(name, otherInstallation_)) : Refusal();
}

Expected<QString> SetupPlan::startMenuNameOf(const QString &chosen)
{
    const QString programs = GetSpecialFolderPath(SpecialFolder::Programs);
    QString name;
    if (!chosen.isEmpty() && !programs.isEmpty()) {
        const std::optional<QString> inside = pathInside(programs, chosen);
        if (!inside) return Unexpected(SetupText::MenuFolderOutside(chosen, programs));
        name = *inside;
    }
    // The Start-menu name separates its folders with "\".
    name.replace('/', '\\');
    if (!name.isEmpty()) name += "\\";
    name += Installed::ProductName;
    if (name.startsWith('\\')) name.remove(0, 1);
    return name;
}

QString SetupPlan::menuFolderOwner(const QString &name, const QString &target)
{
    if (startMenuNameRefusal(name).refused()) return {};
    return menuEntriesOwner(GetSpecialFolderPath(SpecialFolder::CommonPrograms) + "/" + QString(name).replace('\\', '/'), target);
}
