#include "FolderChecks.h"

#include "Installed.h"
#include "FolderPaths.h"
#include "SetupFiles.h"
#include "SystemInfo.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

Refusal folderNameRefusal(const QString &text)
{
    bool refused = text.contains('/') || text.indexOf(':', 2) >= 0;
    for (const QChar c : QStringLiteral("*?\"<>|"))
        refused = refused || text.contains(c);
    if (refused) return Refusal(SetupText::FolderNameCharacters);
    if (holdsControlCharacter(text)) return Refusal(SetupText::FolderNameControlCharacters);
    return {};
}

Refusal startMenuNameRefusal(const QString &text)
{
    if (Refusal refusal = folderNameRefusal(text); refusal.refused()) return refusal;
    for (const QString &folder : text.split('\\'))
        if (folder.trimmed().isEmpty() || folder == "." || folder == "..") return Refusal(SetupText::StartMenuSegments);
    return {};
}

QString withHomeFolder(const QString &path)
{
    const QString folder = path.trimmed();
    if (folder == "~" || folder.startsWith("~/")) return QDir::homePath() + folder.mid(1);
    return folder;
}

namespace {
// Whether the folder holds a file other than what setup itself leaves there (its lock file, and the
// temporary files of a setup that was killed): such files are no reason to ask.
bool holdsUserFiles(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(files.begin(), files.end(),
                       [](const QString &name) { return name != Installed::LockFile && !isSetupTemporary(name); });
}

// Why a target folder can never be a program folder.
Refusal targetFolderRefusal(const QString &folder)
{
    if (!folder.startsWith('/') || IsRootFolder(folder)) return Refusal(SetupText::FolderFormat);
    for (const QString &name : folder.split('/', Qt::SkipEmptyParts))
        if (Refusal refusal = folderNameRefusal(name); refusal.refused()) return refusal;
    if (isHomeFolder(folder)) return Refusal(SetupText::HomeFolderRefused(QDir::cleanPath(QDir::homePath())));
    const QString components = QDir::cleanPath(GetSystemDir());
    const QString real = QFileInfo(nearestExistingFolder(folder)).canonicalFilePath();
    const QString realComponents = QFileInfo(components).canonicalFilePath();
    const auto within = [](const QString &path, const QString &outer) {
        return !path.isEmpty() && !outer.isEmpty() && (path == outer || path.startsWith(outer + "/"));
    };
    if (within(QDir::cleanPath(folder), components) || within(real, realComponents))
        return Refusal(SetupText::ComponentsFolderRefused(components));
    // Refused here rather than part-way through the unpacking. What is in the way of making the
    // folder (a file of that name) is left to CreateFolderPath, which names the reason.
    const QString existing = nearestExistingFolder(folder);
    if (QFileInfo(existing).isDir() && !isFolderWritable(existing)) return Refusal(SetupText::FolderNotWritable(existing));
    return {};
}
}

Refusal ValidateTargetFolder(const QString &path, QStringList &madeFolders, const TargetFolderQuestions &ask)
{
    const QString folder = path.trimmed();
    if (Refusal refusal = targetFolderRefusal(folder); refusal.refused()) return refusal;
    if (ask.beforeCreating && !ask.beforeCreating(folder)) return Refusal::silent();
    if (const Expected<void> made = CreateFolderPath(folder, false, madeFolders); !made) return Refusal(made.error(), ErrorTitle);
    if (holdsUserFiles(folder) && ask.useFolderWithFiles && !ask.useFolderWithFiles()) return Refusal::silent();
    return {};
}
