/*
 * Puts message boxes and dialogs around the project file and the mark list. SaveProject first
 * checks that there are marks and that projectSaveProblem accepts the document. It then picks a
 * name, writes projectFileBytes and, only when the write succeeds, takes a snapshot of the records
 * in use. askToSaveChanges and openProject build on it. The mark commands show MarkList's messages
 * through one helper and hand the answers to MarkList.
 */
#include "ProjectCommands.h"

#include "MarkList.h"
#include "OpenDialog.h"
#include "ProjectFile.h"
#include "platform/Dialogs.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

bool SaveProject(FiledDocument &document, bool saveAs)
{
    // Both a positive MarkCount and at least one record are needed.
    if (document.MarkCount <= 0 || document.FrameRecords.isEmpty()) {
        MsgBox("Er zijn geen kozijntekeningen om op te slaan !", MsgStyle::Exclamation, ErrorTitle);
        return false;
    }
    // Refused before anything is asked or written: a file the reader would refuse is no save.
    if (const Refusal refusal = projectSaveProblem(document); refusal.refused()) {
        MsgBox("De tekeningen zijn niet opgeslagen !\r\n\r\n" + refusal.message(), MsgStyle::Critical, ErrorTitle);
        return false;
    }
    if (saveAs) {
        FileDialogRequest request;
        request.filter = QStringList{"Zandrel Tofmaar bestand (*.tof)", "*.tof"};
        request.initialDir = QDir::currentPath();
        request.defaultSuffix = "tof";
        // A name typed without an extension would be hidden by the open dialog's filter.
        document.ProjectFileName = withDefaultSuffix(dialogs().saveFile(request), request.defaultSuffix);
        if (document.ProjectFileName.isEmpty()) return false;
    } else {
        // A plain save takes a fresh date-stamped name rather than the name the project was loaded
        // from.
        document.ProjectFileName = dateStampedName(".TOF");
    }
    // Taken before writing, so both outcome messages can show the full path.
    const QString fullPath = QFileInfo(document.ProjectFileName).absoluteFilePath();
    if (const Expected<void> written = writeBytes(document.ProjectFileName, projectFileBytes(document)); !written) {
        MsgBox("De tekeningen zijn niet opgeslagen !\r\n\r\n" + fullPath + "\r\n\r\n" + written.error(), MsgStyle::Critical,
               ErrorTitle);
        return false;
    }
    MsgBox("De tekeningen zijn opgeslagen !\r\n\r\n" + fullPath, MsgStyle::Information, "Info");
    // The snapshot holds only the first MarkCount records, the ones in use.
    document.SavedFrameRecords = document.FrameRecords.mid(0, document.MarkCount);
    document.ProjectDirty = false;
    return true;
}

bool LoadProject(ProjectState &state)
{
    Expected<ProjectFileContents> read = readProjectFile(state.ProjectFileName);
    if (!read) {
        MsgBox(read.error(), MsgStyle::Critical, ErrorTitle);
        return false;
    }
    takeProjectFile(state, state, std::move(*read));
    return true;
}

bool askToSaveChanges(FiledDocument &s)
{
    if (s.marksInUse() == 0) return true;
    // A clean flag is checked against the records with ProjectChanged; a set flag is trusted as it
    // is.
    if (!s.ProjectDirty) s.ProjectDirty = ProjectChanged(s);
    if (!s.ProjectDirty) return true;
    const int answer = MsgBox("Wilt u de wijzigingen opslaan ?", MsgStyle::YesNoCancel + MsgStyle::Question, "Zandrel tofmaar");
    if (answer == MsgAnswer::Cancel) return false;
    // Yes saves to a new date-stamped file; if that save fails, the caller is told to stop.
    if (answer == MsgAnswer::Yes) return SaveProject(s, false);
    return true;
}

bool openProject(ProjectState &s, QWidget *owner)
{
    if (!askToSaveChanges(s)) return false;
    QString initDir = QDir::currentPath();
    QString filter = projectOpenFilter();
    const QString chosen = ShowOpenDialog(owner, initDir, filter, QString(), 0);
    if (chosen.isEmpty()) return false;
    // Restored below, so a refused file never becomes the project's file name.
    const QString previous = s.ProjectFileName;
    s.ProjectFileName = chosen;
    if (!LoadProject(s)) {
        s.ProjectFileName = previous;
        return false;
    }
    s.ProjectDirty = false;
    return true;
}

namespace {
int show(const MarkListMessage &m) { return MsgBox(m.text, m.style, m.title); }
}

bool askToMakeMark(ProjectState &s, const QString &label)
{
    // answerNew gets the Yes-or-not answer together with the label.
    return MarkList(s).answerNew(show(newMarkQuestion(label)) == MsgAnswer::Yes, label);
}

bool askToDeleteMark(ProjectState &s, const QString &label)
{
    if (show(deleteMarkQuestion(label)) != MsgAnswer::Yes) return false;
    // The current mark is deleted; the label only words the question.
    MarkList(s).deleteCurrent();
    return true;
}

QString nextMarkLabel(ProjectState &s, const QString &label)
{
    const QString next = MarkList(s).nextFreeName(label);
    // An empty label means there is no free one; the message is shown here, so callers only check
    // for empty.
    if (next.isEmpty()) show(noNextMarkMessage());
    return next;
}
