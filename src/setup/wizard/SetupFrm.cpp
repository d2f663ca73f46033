// The wizard at work: the pages' checks and boxes, and the installation's run against the user's exit
// (the run state and its moves). The window and its pages are built in SetupPages.cpp.
#include "SetupFrm.h"

#include "setup/wizard/FolderBrowser.h"
#include "setup/FolderPaths.h"
#include "setup/Installed.h"
#include "setup/SystemInfo.h"
#include "setup/FolderChecks.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace {
const QString CRLF = QStringLiteral("\r\n");

QString shown(QString text) { return text.replace(CRLF, "\n"); }

// A field's value refused: the page stays.
void showRefusal(const QString &text) { MsgBox(text, MsgStyle::Exclamation, "Fout"); }
// The same under the refusal's own title where it has one; a refusal with nothing to show shows no box.
void showRefusal(const Refusal &refusal)
{
    if (refusal.message().isEmpty()) return;
    if (refusal.title().isEmpty()) showRefusal(refusal.message());
    else MsgBox(refusal.message(), MsgStyle::Exclamation, refusal.title());
}

bool useFolderWithFiles()
{
    return MsgBox(SetupText::FolderNotEmpty, MsgStyle::Exclamation | MsgStyle::YesNo, SetupFrmText::AppTitle) != MsgAnswer::No;
}

// Takes mouse and key input off the queue unseen while it lives.
class InputSwallower : public QObject {
public:
    InputSwallower() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputSwallower() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return true;
        default: return false;
        }
    }
};
}

void keepQtSettingsIn(const QString &folder)
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

void SetupFrm::refuse(const QString &text)
{
    MsgBox(text, MsgStyle::Critical, ErrorTitle);
    Form::endProgram(1);
}

void SetupFrm::Form_Load()
{
    if (const Refusal refusal = plan_.startRefusal(commandLine_); refusal.refused()) {
        refuse(refusal.message());
        return;
    }
    Label1[0]->setText("Welkom bij het installatieprogramma van Zandrel Tofmaar");
    Label1[1]->setText(shown("Hiermee wordt Zandrel Tofmaar 2.0 geïnstalleerd  op deze computer." + CRLF + CRLF
                             + "U wordt aanbevolen alle active programma's af te sluiten" + CRLF + "voordat u verder gaat."
                             + CRLF + CRLF + "Klik op Volgende om verder te gaan of op Annuleren om Setup" + CRLF
                             + "af te sluiten."));
    Label1[19]->setText(shown("Setup heeft het installeren van Zandrel Tofmaar op deze computer voltooid. "
                              "U kunt het programma uitvoeren met de geïnstalleerde snelkoppelingen."
                              + CRLF + CRLF + "Klik op Voltooien om Setup te beëindigen."));
    CurrentStep = 1;
    showStep();
}

void SetupFrm::showStep()
{
    for (int i = 0; i < 6; ++i) Frame1[i]->setVisible(i == CurrentStep - 1);
    Command1[0]->setVisible(CurrentStep > 1);
    Command1[1]->setVisible(CurrentStep < 4);
    CmdInstall->setVisible(CurrentStep == 4);
    // The page opens on its field, else on its default button: Enter goes on, never back.
    if (CurrentStep == 2 || CurrentStep == 3) Text1[CurrentStep - 2]->setFocus();
    else defaultButton()->setFocus();
}

QPushButton *SetupFrm::defaultButton() const
{
    return CurrentStep < 4 ? Command1[1] : CurrentStep == 4 ? CmdInstall : CmdFinish;
}

bool SetupFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) return true;
    return Form::eventFilter(watched, event);
}

void SetupFrm::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = nullptr;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) button = defaultButton();
        if (event->key() == Qt::Key_Escape) button = Command1[2];
    }
    // A hidden button is no answer: while the files are unpacked none of them shows.
    if (!button || !button->isVisible() || !button->isEnabled()) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    button->click();
}

void SetupFrm::Command1_Click(int index)
{
    if (index == 1) {
        if (!ValidateStep()) return;
        ++CurrentStep;
    } else if (index == 0) {
        --CurrentStep;
    } else {
        unload();
        return;
    }
    showStep();
}

bool SetupFrm::ValidateStep()
{
    if (CurrentStep == 2) {
        const QString typed = Text1[0]->text(), folder = withHomeFolder(typed);
        if (folder != typed.trimmed()) Text1[0]->setText(folder);
        // A question answered after a stop signal came is no answer: nothing more is made.
        const Refusal refusal = ValidateTargetFolder(
            Text1[0]->text(), installation_.createdFolders(),
            {[this](const QString &folder) { return confirmOtherInstallation(folder) && !stoppedFromOutside_; },
             [this] { return useFolderWithFiles() && !stoppedFromOutside_; }});
        if (!refusal.refused()) return true;
        showRefusal(refusal);
        Text1[0]->setFocus();
        return false;
    }
    if (CurrentStep == 3) {
        QString name = Text1[1]->text();
        if (name.endsWith('\\')) {
            name.chop(1);
            Text1[1]->setText(name);
        }
        const Refusal refusal = plan_.startMenuRefusal(name);
        if (refusal.refused()) showRefusal(refusal.message());
        const bool free = !refusal.refused() && menuFolderFree(name);
        if (!free) Text1[1]->setFocus();
        MessageText = "Doelmap: " + CRLF + "      " + Text1[0]->text() + CRLF + CRLF + "Menu Start map: " + CRLF + "      "
                    + Text1[1]->text();
        Summary->setPlainText(shown(MessageText));
        return free;
    }
    return true;
}

bool SetupFrm::confirmOtherInstallation(const QString &folder)
{
    plan_.setOtherInstallation({});
    const QString other = SetupPlan::installationElsewhere(folder);
    if (other.isEmpty()) return true;
    if (MsgBox(SetupFrmText::InstalledElsewhere(other, folder), MsgStyle::Question | MsgStyle::YesNo | MsgStyle::DefaultButton2,
               SetupFrmText::AppTitle)
        == MsgAnswer::No)
        return false;
    plan_.setOtherInstallation(other);
    return true;
}

bool SetupFrm::menuFolderFree(const QString &name)
{
    const QString owner = SetupPlan::menuFolderOwner(name, target());
    if (owner.isEmpty()) return true;
    if (!isSameFolder(owner, plan_.otherInstallation())) {
        if (MsgBox(SetupFrmText::InstalledElsewhere(owner, target()),
                   MsgStyle::Question | MsgStyle::YesNo | MsgStyle::DefaultButton2, SetupFrmText::AppTitle)
            == MsgAnswer::No)
            return false;
        plan_.setOtherInstallation(owner);
    }
    showRefusal(SetupText::MenuFolderTaken(name, owner));
    return false;
}

void SetupFrm::CmdBrowse_Click(int index)
{
    if (index == 0) {
        QString start = withHomeFolder(Text1[0]->text());
        const QString chosen = BrowseForFolderEx(this, start, QString(), false, false);
        if (!chosen.isEmpty()) Text1[0]->setText(chosen); // a cancelled browse keeps what was typed
        return;
    }
    const Expected<QString> choice = SetupPlan::startMenuNameOf(
        BrowseForFolder(this, "Selecteer een map in de onderstaande lijst en klik daarna op OK.", installation_.createdFolders()));
    if (!choice) {
        showRefusal(choice.error()); // the field keeps what it had
        return;
    }
    Text1[1]->setText(*choice);
}

QString SetupFrm::target() const { return Text1[0]->text().trimmed(); }

SetupFrm::~SetupFrm() { installation_.stop(); }

bool SetupFrm::installing() const
{
    return run_ == Run::Installing || run_ == Run::Asking || run_ == Run::CompletedAsking || run_ == Run::Abandoned;
}

bool SetupFrm::canGiveUp() const
{
    return run_ == Run::Choosing || run_ == Run::Installing || run_ == Run::Asking || run_ == Run::CompletedAsking
        || run_ == Run::Failed;
}

const char *SetupFrm::nameOf(Run state)
{
    switch (state) {
    case Run::Choosing: return "Choosing";
    case Run::Installing: return "Installing";
    case Run::Asking: return "Asking";
    case Run::CompletedAsking: return "CompletedAsking";
    case Run::Finishing: return "Finishing";
    case Run::CloseAfterFinish: return "CloseAfterFinish";
    case Run::Finished: return "Finished";
    case Run::Failed: return "Failed";
    case Run::Abandoned: return "Abandoned";
    case Run::Left: return "Left";
    }
    return "?";
}

void SetupFrm::moveTo(Run next)
{
    const auto from = [this](std::initializer_list<Run> states) {
        return std::find(states.begin(), states.end(), run_) != states.end();
    };
    bool allowed = false;
    switch (next) {
    case Run::Choosing: break;
    case Run::Installing: allowed = from({Run::Choosing, Run::Asking, Run::CompletedAsking}); break;
    case Run::Asking: allowed = from({Run::Installing}); break;
    case Run::CompletedAsking: allowed = from({Run::Asking}); break;
    case Run::Finishing: allowed = from({Run::Installing}); break;
    case Run::CloseAfterFinish: allowed = from({Run::Finishing}); break;
    case Run::Finished: allowed = from({Run::Finishing, Run::CloseAfterFinish}); break;
    case Run::Failed: allowed = from({Run::Installing}); break;
    case Run::Abandoned: allowed = from({Run::Installing, Run::Asking, Run::CompletedAsking}); break;
    case Run::Left: allowed = from({Run::Choosing, Run::Failed}); break;
    }
    // A fault of setup's own, in every build: it goes no further in a state it cannot be in.
    if (!allowed) qFatal("SetupFrm::moveTo: the installation's state cannot move from %s to %s", nameOf(run_), nameOf(next));
    run_ = next;
}

// Nothing is installed, as the exit question says: the unpack stops and what it wrote goes.
void SetupFrm::giveUp()
{
    moveTo(installing() ? Run::Abandoned : Run::Left);
    installation_.stop();
    installation_.undo();
}

void SetupFrm::CmdInstall_Click()
{
    if (run_ != Run::Choosing) return;
    const QString folder = target();
    // Another installation may have put its entries in the menu folder since its page was left.
    if (!menuFolderFree(Text1[1]->text())) return;
    // Another setup or uninst at work in this folder, the program open there, or a place of setup's
    // that is not its own: nothing is written, the page stays.
    if (const Refusal locked = installation_.lock(folder); locked.refused()) {
        MsgBox(locked.message(), MsgStyle::Exclamation, SetupFrmText::AppTitle);
        return;
    }
    if (const PlaceRefusal refusal = installation_.placeRefusal(Text1[1]->text(), plan_.archiveFiles()); refusal.refused()) {
        MsgBox(refusal.message(), MsgStyle::Exclamation, SetupFrmText::AppTitle);
        return;
    }
    Command1[0]->hide();
    Command1[1]->hide();
    CmdInstall->hide();
    Frame1[3]->hide();
    Frame1[4]->show();
    moveTo(Run::Installing);
    installation_.start(
        QFileInfo(findFile(Installed::Archive)).absoluteFilePath(),
        [this](int percent) { QMetaObject::invokeMethod(this, [this, percent] { Zip1_Progress(percent); }, Qt::QueuedConnection); },
        [this] { QMetaObject::invokeMethod(this, &SetupFrm::Zip1_Completed, Qt::QueuedConnection); });
}

void SetupFrm::waitForUnpack() { installation_.wait(); }

void SetupFrm::Zip1_Progress(int percent) { ProgressBar1->setValue(percent); }

void SetupFrm::Zip1_Completed()
{
    waitForUnpack();
    if (run_ == Run::Abandoned || run_ == Run::Left) return;
    if (run_ == Run::Asking) { // the exit question is open: its answer decides
        moveTo(Run::CompletedAsking);
        return;
    }
    switch (installation_.outcome()) {
    case Installation::Outcome::Stopped: return;
    case Installation::Outcome::Failed: {
        const InstallationStop stop = installation_.failure();
        stopInstall(stop.reason, stop.detail);
        return;
    }
    case Installation::Outcome::Unpacked: break;
    }
    // Installed from here on: a close that comes while the finish page is brought up waits for it.
    moveTo(Run::Finishing);
    const QStringList failures = installation_.complete(Text1[1]->text());
    ShortcutFolder = installation_.shortcutFolder();
    if (!failures.isEmpty())
        MsgBox(SetupFrmText::NotAllDone + CRLF + CRLF + failures.join(CRLF), MsgStyle::Exclamation, SetupFrmText::AppTitle);
    if (stoppedFromOutside_) return; // ended there, the installation finished
    // A folder made for a target that was given up on page 2 goes again.
    installation_.finish();

    // A click that was on its way to "Annuleren" must not press "Voltooien" in its place.
    flushQueuedInput();
    if (stoppedFromOutside_) return;
    Frame1[4]->hide();
    Frame1[5]->show();
    Command1[2]->hide();
    CmdFinish->show();
    CmdFinish->setFocus();
    ++CurrentStep;
    const bool closeRequested = run_ == Run::CloseAfterFinish;
    moveTo(Run::Finished);
    if (closeRequested) unload();
}

void SetupFrm::flushQueuedInput()
{
    InputSwallower swallow;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void SetupFrm::stopInstall(const QString &reason, const QString &detail)
{
    moveTo(Run::Failed);
    MessageText = SetupFrmText::Stopped + reason + (detail.isEmpty() ? "." : ". (" + detail + ")");
    if (!installation_.wroteAny()) {
        MsgBox(MessageText, MsgStyle::Critical, SetupFrmText::AppTitle);
    } else if (MsgBox(MessageText + CRLF + CRLF + SetupFrmText::RemoveQuestion, MsgStyle::Critical | MsgStyle::YesNo,
                      SetupFrmText::AppTitle)
                   == MsgAnswer::Yes
               && !stoppedFromOutside_) {
        installation_.undo();
    }
    if (stoppedFromOutside_) return; // done there, the question answered as with Yes
    installation_.leave();
    Form::endProgram(1);
}

void SetupFrm::CmdFinish_Click() { unload(); }

void SetupFrm::stopFromOutside()
{
    if (stoppedFromOutside_) return;
    stoppedFromOutside_ = true;
    // Nothing is installed, as the exit question would have said; a whole installation stays, and
    // finishes as it would have before its last page.
    if (canGiveUp()) giveUp();
    else if (run_ == Run::Finishing || run_ == Run::CloseAfterFinish) installation_.finish();
    if (!plan_.formerDirectory().isEmpty()) QDir::setCurrent(plan_.formerDirectory());
    Form::endProgram(1);
}

void SetupFrm::Form_Unload(bool &cancel)
{
    // The window manager's close can come in the events that run while the finish page is brought
    // up: the installation is whole then and the window is still in use, so it closes afterwards.
    if (run_ == Run::Finishing || run_ == Run::CloseAfterFinish) {
        if (run_ == Run::Finishing) moveTo(Run::CloseAfterFinish);
        cancel = true;
        return;
    }
    if (CurrentStep < 5) {
        // The unpack waits while the user answers, so nothing changes under the question.
        if (installing()) installation_.pause();
        if (run_ == Run::Installing) moveTo(Run::Asking);
        MessageText = SetupFrmText::ExitQuestion;
        ExitAnswer = MsgBox(MessageText, MsgStyle::Question | MsgStyle::YesNo, "Setup afsluiten");
        if (stoppedFromOutside_) return; // done there, the question answered as with Yes
        if (ExitAnswer == MsgAnswer::No) {
            cancel = true;
            installation_.resume();
            const bool completed = run_ == Run::CompletedAsking;
            if (run_ == Run::Asking || completed) moveTo(Run::Installing);
            if (completed) QMetaObject::invokeMethod(this, &SetupFrm::Zip1_Completed, Qt::QueuedConnection);
            return;
        }
        if (canGiveUp()) giveUp();
    }
    // Back to where the user started, whatever an earlier exit question was answered.
    if (!plan_.formerDirectory().isEmpty()) QDir::setCurrent(plan_.formerDirectory());
}
