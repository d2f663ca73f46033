/*
 * Deletes either one empty folder or the files in a folder whose names match a wildcard, with
 * folder levels and file names matched without regard to case. findFolder resolves the folder part
 * level by level before the pattern is applied to the files in it.
 */
#include "DeleteFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The folder a path names, each level found without regard to case.
QString findFolder(const QString &path)
{
    QString at = path.startsWith('/') ? "/" : ".";
    for (const QString &level : path.split('/', Qt::SkipEmptyParts)) {
        // An exact name is taken first; otherwise the first listed folder that matches ignoring
        // case, so a level "DATA" finds "data".
        QString found = QFileInfo(QDir(at).filePath(level)).isDir() ? level : QString();
        for (const QString &name : QDir(at).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (found.isEmpty() && name.compare(level, Qt::CaseInsensitive) == 0) found = name;
        if (found.isEmpty()) return {};
        at = QDir(at).filePath(found);
    }
    return at;
}
}

bool DeleteFiles(const QString &path, const std::function<bool(const QString &path)> &confirm, QStringList *failed)
{
    if (confirm && !confirm(path)) return false;
    const QFileInfo info(path);
    // A link to a folder goes on as a pattern instead; rmdir removes only an empty folder.
    if (info.isDir() && !info.isSymLink()) {
        if (QDir().rmdir(path)) return true;
        if (failed) *failed << path;
        return false;
    }
    const QString pattern = info.fileName();
    const QString dir = findFolder(info.path());
    // No such folder: false, and nothing is added to failed.
    if (dir.isEmpty()) return false;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    bool any = false, all = true;
    // Only files, hidden ones included, are matched; subfolders are never removed here.
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!match.match(name).hasMatch()) continue;
        any = true;
        if (!QFile::remove(dir + "/" + name)) {
            all = false;
            if (failed) *failed << dir + "/" + name;
        }
    }
    // False when nothing matched, even though nothing failed.
    return any && all;
}
