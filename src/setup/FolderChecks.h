#pragma once
// The checks of the wizard's target folder and Start-menu folder pages. They return their refusals,
// with the texts the wizard shows, and leave their questions to it.
#include "platform/Refusal.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace SetupText {
inline const QString FolderFormat = QStringLiteral(
    "U moet een volledig pad vanaf de hoofdmap opgeven bijv.: \r\n/home/gebruiker/APP\r\n\r\n"
    "De hoofdmap / zelf kan niet gekozen worden.");
inline const QString FolderNameCharacters = QStringLiteral(
    "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |");
// A control character could not be written as one line of setup's lists.
inline const QString FolderNameControlCharacters = QStringLiteral(
    "Mapnamen mogen geen stuurtekens bevatten, zoals een regeleinde of een tab.");
inline const QString StartMenuSegments = QStringLiteral(
    "De naam van de menu Start map mag niet leeg zijn en geen map . of .. bevatten.");
// The home folder holds the user's own files: a program folder there could never be removed whole.
inline QString HomeFolderRefused(const QString &home)
{
    return "De persoonlijke map zelf kan niet gekozen worden:\r\n      " + home + "\r\n\r\nKies een map daarin, bijv.:\r\n      "
         + home + "/Zandrel Tofmaar";
}
// The shared components' folder belongs to every installation, and is held while they change it:
// a program folder there could hold its own lock against that.
inline QString ComponentsFolderRefused(const QString &components)
{
    return "De map voor de gedeelde onderdelen kan niet gekozen worden, en ook geen map daarin:\r\n      " + components
         + "\r\n\r\nKies een andere map.";
}
// `folder` is the target itself, or the nearest folder above a target not made yet.
inline QString FolderNotWritable(const QString &folder)
{
    return "U heeft geen toestemming om te schrijven in de map:\r\n      " + folder + "\r\n\r\nKies een andere map.";
}
inline const QString FolderNotEmpty = QStringLiteral(
    "De opgegeven map is niet leeg !\r\n\r\nWilt u deze map toch gebruiken ?");
}

// The path as typed, trimmed, with a leading "~" (alone or before "/") read as the home folder.
QString withHomeFolder(const QString &path);

// What the target page asks while it checks a folder; a question not given counts as a yes.
struct TargetFolderQuestions {
    // Asked with the trimmed path once the folder passed the checks, before anything is made.
    std::function<bool(const QString &folder)> beforeCreating;
    // Asked when the folder holds files other than setup's own.
    std::function<bool()> useFolderWithFiles;
};
// Accepts an absolute path below the root whose folder names pass folderNameRefusal, that is not
// the home folder itself and where this user may write, and creates the folder; a folder that holds
// files is accepted only when the user says so. The folders made are added to `madeFolders`.
// Refused, the message is for the caller to show; a question answered No refuses silently, and a
// folder that could not be made says why as CreateFolderPath does, under the error title.
Refusal ValidateTargetFolder(const QString &path, QStringList &madeFolders, const TargetFolderQuestions &ask = {});
// A folder name's refusal: the text holds "/", ":" from the third character on, one of * ? " < > |,
// or a control character (below 0x20, or 0x7F).
Refusal folderNameRefusal(const QString &text);
// A Start-menu name's refusal: that of folderNameRefusal, or an empty, "." or ".." folder between
// its "\" separators.
Refusal startMenuNameRefusal(const QString &text);
