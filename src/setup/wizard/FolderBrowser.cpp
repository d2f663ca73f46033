/*
 * Both functions open the folder browser of the dialog service. BrowseForFolderEx starts at the
 * current folder when none is given, drops a trailing slash, and writes the cleaned start back to
 * the caller. When files may be picked, it reduces a chosen file to the folder that holds it.
 * BrowseForFolder roots the browser at the Programs menu folder and first makes it, adding what it
 * made to `made`.
 */
#include "FolderBrowser.h"

#include "setup/FolderPaths.h"
#include "setup/SystemInfo.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A blank title gets the browser's usual one.
QString browseTitle(const QString &title)
{
    return title.trimmed().isEmpty() ? QStringLiteral("Selecteer een map uit de onderstaande lijst") : title;
}
}

QString BrowseForFolderEx(QWidget *owner, QString &startFolder, const QString &title, bool newStyle, bool includeFiles)
{
    Q_UNUSED(newStyle); // one dialog style here
    QString start = startFolder.trimmed();
    if (start.isEmpty()) start = QDir::currentPath();
    // "/" is kept as it is; "/opt/zt/" becomes "/opt/zt".
    if (start.size() > 1 && start.endsWith('/')) start.chop(1);
    startFolder = start;
    FolderBrowseRequest request;
    request.owner = owner;
    request.title = browseTitle(title);
    request.startFolder = start;
    request.includeFiles = includeFiles;
    QString chosen = dialogs().browseFolder(request);
    // "/opt/zt/a.txt" gives "/opt/zt" and "/a.txt" gives "/". A name without a slash stays as it
    // is.
    if (!chosen.isEmpty() && includeFiles && !QFileInfo(chosen).isDir()) {
        const qsizetype slash = chosen.lastIndexOf('/');
        if (slash > 0) chosen.truncate(slash);
        else if (slash == 0) chosen = "/";
    }
    return chosen;
}

QString BrowseForFolder(QWidget *owner, const QString &title, QStringList &made)
{
    FolderBrowseRequest request;
    request.owner = owner;
    request.title = browseTitle(title);
    request.root = GetSpecialFolderPath(SpecialFolder::Programs);
    // A new user has no menu folder yet; the browser opens in it all the same.
    (void)CreateFolderPath(request.root, false, made);
    return dialogs().browseFolder(request);
}
