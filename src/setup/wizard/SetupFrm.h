#pragma once
// The installer's wizard: welcome, target folder, Start-menu folder, ready, progress, finish.
#include "forms/Form.h"
#include "setup/Installation.h"
#include "setup/SetupPlan.h"

#include <QStringList>
#include <array>

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace SetupFrmText {
inline const QString Caption = QStringLiteral("Setup - Zandrel Tofmaar");
// The title of the messages that name none of their own.
inline const QString AppTitle = QStringLiteral("Setup");
inline const QString ExitQuestion = QStringLiteral(
    "Setup is niet voltooid. Als u nu afsluit, wordt het programma niet geïnstalleerd.\r\n\r\n"
    "U kunt Setup later opnieuw uitvoeren om de installatie te voltooien.\r\n\r\nSetup afsluiten ?");
// Asked on the target page when the uninstall entry names an installation in another folder.
inline QString InstalledElsewhere(const QString &other, const QString &target)
{
    return "Zandrel Tofmaar is al geïnstalleerd in een andere map:\r\n      " + other
         + "\r\n\r\nAls u doorgaat, wordt het ook geïnstalleerd in:\r\n      " + target
         + "\r\n\r\nDe bestaande installatie blijft staan. Elke installatie verwijdert u met haar eigen "
           "\"Verwijder Zandrel tofmaar\".\r\n\r\nToch doorgaan ?";
}
inline const QString NotAllDone = QStringLiteral("De installatie is voltooid, maar het volgende is niet gelukt:");
inline const QString Stopped = QStringLiteral("De installatie is gestopt, want ");
inline const QString RemoveQuestion = QStringLiteral("Wilt u verwijderen wat Setup tot nu toe heeft geïnstalleerd ?");
}

// Qt's file dialog keeps its state (history, last folder) in the user's QtProject.conf; setup leaves
// nothing of the kind in the home folder: Qt's settings of this process go to `folder` instead.
void keepQtSettingsIn(const QString &folder);

class SetupFrm : public Form {
    Q_OBJECT
public:
    // commandLine: the folder that holds "ZanTof.zip", or "" for the current folder.
    explicit SetupFrm(const QString &commandLine = QString(), QWidget *parent = nullptr);
    ~SetupFrm() override;

    void Command1_Click(int index);
    void CmdBrowse_Click(int index);
    // Starts the installation: its unpack and the components' registration run on a thread of their
    // own, so the window keeps painting and "Annuleren" keeps working.
    void CmdInstall_Click();
    void CmdFinish_Click();
    // The unpack's notifications, on the window's thread.
    void Zip1_Progress(int percent);
    void Zip1_Completed();

    // A stop from outside the window (SIGTERM as the session ends, SIGHUP, SIGINT): setup ends as on
    // "Annuleren" answered with Yes, without asking: what it wrote goes, unless the installation is
    // whole. Also while one of its boxes or dialogs waits for an answer: what that box is answered
    // afterwards counts for nothing.
    void stopFromOutside();

    // From "Installeren" until the installation has finished or stopped on a failure; also once the
    // running installation is given up.
    bool installing() const;
    // Waits for the unpack's thread (the unpack and the registration) to end, without handling
    // events; its completion stays queued.
    void waitForUnpack();

    int CurrentStep = 0;
    QString MessageText;
    QString ShortcutFolder;
    int ExitAnswer = 0;
    // The rules behind the pages: the folder setup was started in, the installation this one goes beside.
    const SetupPlan &plan() const { return plan_; }

    std::array<QFrame *, 6> Frame1{};
    std::array<QPushButton *, 3> Command1{};
    std::array<QPushButton *, 2> CmdBrowse{};
    std::array<QLineEdit *, 2> Text1{};
    QPlainTextEdit *Summary = nullptr; // the ready page's summary field
    std::array<QLabel *, 20> Label1{};
    QPushButton *CmdInstall = nullptr;
    QPushButton *CmdFinish = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    // Enter presses the page's default button, Esc "Annuleren".
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The pages, in order, and the row of buttons beneath them: built by SetupPages.cpp.
    QFrame *welcomePage();
    QFrame *targetPage();
    QFrame *menuPage();
    QFrame *readyPage();
    QFrame *progressPage();
    QFrame *finishPage();
    QHBoxLayout *buttonRow();
    QFrame *bandPage(QLabel *title, QLabel *text);
    QFrame *headPage(const QString &title, const QString &subtitle, QVBoxLayout *&body);
    void folderRow(int index, QVBoxLayout *body);
    // A label of the pages' texts, the next of Label1.
    QLabel *pageLabel(const QString &text);

    bool ValidateStep();
    void showStep();
    QPushButton *defaultButton() const;
    bool confirmOtherInstallation(const QString &folder);
    // Whether the Start-menu folder `name` holds no other installation's entries; where it does, the
    // user is asked about that installation as about one named by the uninstall entry, and the
    // folder is refused as its own.
    bool menuFolderFree(const QString &name);
    void refuse(const QString &text);
    QString target() const;
    // Says why the installation stopped, offers to undo what it wrote, and ends the program.
    void stopInstall(const QString &reason, const QString &detail);
    void flushQueuedInput();

    // Where the installation stands against the user's exit: the unpack's end, the exit question and
    // a close from the window manager can come in any order. Every move goes through moveTo(), which
    // holds the moves allowed.
    enum class Run {
        Choosing,         // the pages before "Installeren"
        Installing,       // the unpack and the registration run on their thread
        Asking,           // ... and the exit question waits, the thread paused
        CompletedAsking,  // the thread ended while the question waited: its answer decides
        Finishing,        // installed: the finish page is brought up, a close waits for it
        CloseAfterFinish, // a close came meanwhile: the window closes once the page is up
        Finished,         // the finish page shows
        Failed,           // stopped on a failure: its box, then the end
        Abandoned,        // the running installation given up: its thread stopped, what it wrote undone
        Left,             // given up before "Installeren", or after a failure
    };
    // A move it does not allow ends setup with a message that names it (qFatal), in every build.
    void moveTo(Run next);
    static const char *nameOf(Run state);
    // Whether the user or a stop from outside may still give the installation up: it is not whole.
    bool canGiveUp() const;
    void giveUp();

    QString commandLine_;
    SetupPlan plan_;
    int nextLabel_ = 2;
    Installation installation_;
    Run run_ = Run::Choosing;
    // A stop signal came: it ends setup in whatever state, also while a box of setup's waits.
    bool stoppedFromOutside_ = false;
};
