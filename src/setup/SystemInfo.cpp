/*
 * Answers setup's system questions from this user's desktop folders and the kernel. InitSystemInfo
 * fills the single shared record `info` by calling GetWindowsDir, GetSystemDir and
 * DetectWindowsVersion; each of those recomputes its value from the environment and stores it
 * again. Folder answers all derive from configHome and dataHome, which follow the XDG variables.
 * Tests swap the version source through setSystemVersionSource.
 */
#include "SystemInfo.h"

#include "FolderPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {
SystemInfo info;
std::function<SystemVersion()> versionSource;

// This system counts as the NT family; its version numbers are the kernel's.
SystemVersion thisSystem()
{
    // Missing or non-numeric parts read as 0; "6.5.0" gives major 6 and minor 5.
    const QStringList parts = QSysInfo::kernelVersion().split('.');
    SystemVersion v;
    // Always 2, so only a test source can make IsWinNT false.
    v.platformId = 2;
    v.major = parts.value(0).toInt();
    v.minor = parts.value(1).toInt();
    return v;
}

QString xdgHome(const char *variable, const QString &fallback)
{
    const QString dir = qEnvironmentVariable(variable);
    // A relative value is ignored, as desktops do: it would depend on the current folder.
    if (!dir.isEmpty() && QDir::isAbsolutePath(dir)) return QDir::cleanPath(dir);
    // With XDG_DATA_HOME unset and a home of /home/u, dataHome gives /home/u/.local/share.
    return QDir::cleanPath(QDir::homePath() + "/" + fallback);
}

// A folder not yet made is judged by the nearest existing folder above it.
bool writable(const QString &dir) { return isFolderWritable(nearestExistingFolder(dir)); }
}

void setSystemVersionSource(std::function<SystemVersion()> source) { versionSource = std::move(source); }

SystemInfo &systemInfo() { return info; }

QString configHome() { return xdgHome("XDG_CONFIG_HOME", ".config"); }
QString dataHome() { return xdgHome("XDG_DATA_HOME", ".local/share"); }

void InitSystemInfo()
{
    GetWindowsDir();
    GetSystemDir();
    DetectWindowsVersion();
}

QString GetWindowsDir() { return info.WindowsDir = dataHome(); }

QString GetSystemDir() { return info.SystemDir = dataHome() + "/ZanTof/components"; }

HeldFolder heldSystemDir() { return HeldFolder::open(dataHome(), QStringLiteral("ZanTof/components")); }

void DetectWindowsVersion()
{
    const SystemVersion v = versionSource ? versionSource() : thisSystem();
    // Traced: minor 4 with major 5 gives 5.4, above 5 and below 6, so IsWinXP; 6.5 sets
    // IsWinVistaOrLater.
    info.WindowsVersion = float(v.major) + float(v.minor) / 10;
    // Every flag is cleared first, so a second call with another source leaves none of the earlier
    // ones set.
    info.IsWinNT = info.IsWin2000 = info.IsWinXP = info.IsWinVistaOrLater = false;
    if (v.platformId != 2) return;
    info.IsWinNT = true;
    const float version = info.WindowsVersion;
    if (version >= 6)
        info.IsWinVistaOrLater = true;
    else if (version > 5)
        info.IsWinXP = true;
    else if (v.major > 4)
        info.IsWin2000 = true;
}

QString GetSpecialFolderPath(int folder)
{
    if (folder == SpecialFolder::Programs || folder == SpecialFolder::CommonPrograms) return dataHome() + "/applications";
    return {};
}

QStringList baseFolders()
{
    const QString home = QDir::cleanPath(QDir::homePath());
    QStringList out;
    for (const QString &deepest : {configHome(), dataHome(), GetSpecialFolderPath(SpecialFolder::CommonPrograms)}) {
        QStringList chain;
        // Walks up from the deepest folder, stopping at "/", at home or at any folder above home;
        // prepend puts the shallowest first. With home /home/u the data folder gives
        // /home/u/.local, then /home/u/.local/share.
        for (QString at = QDir::cleanPath(deepest); at != "/" && at != home && !home.startsWith(at + "/") && QDir::isAbsolutePath(at);
             at = QFileInfo(at).path())
            chain.prepend(at);
        for (const QString &folder : chain)
            if (!out.contains(folder)) out << folder;
    }
    return out;
}

bool isBaseFolder(const QString &path) { return !path.isEmpty() && baseFolders().contains(QDir::cleanPath(path)); }

Refusal userFoldersRefusal()
{
    const QString need = QStringLiteral("\r\n\r\nSetup installeert voor de huidige gebruiker en heeft daarvoor diens persoonlijke map nodig.");
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return Refusal("De persoonlijke map van de gebruiker is niet bekend: HOME is niet ingesteld." + need);
    if (QDir::cleanPath(home) == "/") return Refusal("De persoonlijke map van de gebruiker (HOME) is de hoofdmap \"/\"." + need);
    if (!QDir::isAbsolutePath(home) || !QFileInfo(home).isDir())
        return Refusal("De persoonlijke map van de gebruiker (HOME) is geen map:\r\n      " + home + need);
    const struct {
        QString folder, what;
    } folders[] = {{configHome(), "instellingen"}, {dataHome(), "gegevens"}};
    for (const auto &[folder, what] : folders) {
        // The nearest level that is there must be a folder (or a link to one): setup makes the rest.
        QString at = folder;
        while (!QFileInfo::exists(at) && QFileInfo(at).path() != at) at = QFileInfo(at).path();
        // isDir follows links, so a link to a folder passes here.
        if (!QFileInfo(at).isDir())
            return Refusal("De map voor de " + what + " van de gebruiker kan niet worden gemaakt: op de plaats van een map staat een "
                           "bestand:\r\n      " + at + "\r\n\r\nVerwijder of hernoem het en probeer het dan opnieuw.");
    }
    return {};
}

bool IsUserAdmin() { return writable(QDir::homePath()) && writable(configHome()); }

QString runningProgramFolder()
{
    // The kernel's own link to the program's file, which names it with every link resolved.
    QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Used when /proc/self/exe gives no path.
    if (program.isEmpty()) program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QFileInfo(program).path();
}
