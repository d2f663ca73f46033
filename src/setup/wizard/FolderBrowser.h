#pragma once
// The folder browsers of the wizard's pages, through the platform's dialogs.
#include <QString>
#include <QStringList>

class QWidget;

QString BrowseForFolderEx(QWidget *owner, QString &startFolder, const QString &title, bool newStyle, bool includeFiles);
// Shows the menu folder alone, made first where missing (what it makes is added to `made`, see
// CreateFolderPath).
QString BrowseForFolder(QWidget *owner, const QString &title, QStringList &made);
