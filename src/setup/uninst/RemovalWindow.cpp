/*
 * Uninst::Main asks once, runs Uninstall with this file's progress callback and with
 * confirmRemoval as the question for each emptied menu folder, then shows one box for the result.
 * resultText turns what remains into the text of that box. RemovalWindow is the progress window:
 * the first report with nothing done brings it up, a report with everything done hides it, and in
 * between it lets the window paint at most every 50 ms. It also refuses to close while the removal
 * runs.
 */
#include "RemovalWindow.h"

#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
const QString CRLF = QStringLiteral("\r\n");

// What remains, inside the program folder named relative to it, each with why: the first line names
// the folder.
QString resultText(const QString &folder, const QList<Remaining> &remains, bool runAgain)
{
    QStringList shown;
    // Only the first ShownPaths entries are listed; the rest are counted. For example, 13 remains
    // give 10 lines followed by "en 3 andere".
    for (const Remaining &left : remains.mid(0, UninstText::ShownPaths)) {
        // A path below the folder is shown relative to it: with folder "/opt/zt", the path
        // "/opt/zt/ICO/x.ico" becomes "ICO/x.ico". The folder itself does not start with folder +
        // "/", so it stays in full.
        const QString path = left.path.startsWith(folder + "/") ? left.path.mid(folder.size() + 1) : left.path;
        // Line breaks in a reason become spaces, so each remaining item keeps to one line of the
        // box.
        const QString why = QString(left.why).replace(CRLF, " ");
        // A cause that names its place itself stands alone.
        shown << (left.why.isEmpty() ? path : path.isEmpty() ? why : path + ": " + why);
    }
    QString text = UninstText::NotDone(folder) + CRLF + CRLF + shown.join(CRLF);
    if (remains.size() > UninstText::ShownPaths) text += CRLF + UninstText::AndOthers(remains.size() - UninstText::ShownPaths);
    if (runAgain) text += CRLF + CRLF + UninstText::RunAgain;
    return text;
}
}

bool Uninst::confirmRemoval(const QString &path)
{
    return MsgBox(UninstText::RemoveQuestion(path), MsgStyle::Exclamation | MsgStyle::YesNo, UninstText::RemoveTitle)
        == MsgAnswer::Yes;
}

void Uninst::Main(const QString &startFolder, const Progress &progress)
{
    const QString app = QDir::cleanPath(startFolder);
    if (MsgBox(UninstText::Confirm(app), MsgStyle::Question | MsgStyle::YesNo | MsgStyle::DefaultButton2, UninstText::Title)
        != MsgAnswer::Yes)
        return;
    const UninstallOutcome outcome = Uninstall(app, progress, confirmRemoval);
    switch (outcome.result) {
    case UninstallOutcome::Result::Removed: MsgBox(UninstText::Done(app), MsgStyle::Information, UninstText::Title); return;
    case UninstallOutcome::Result::NotAllRemoved:
        MsgBox(resultText(app, outcome.remains, outcome.uninstStays), MsgStyle::Exclamation, UninstText::Title);
        return;
    case UninstallOutcome::Result::NotProgramFolder:
        // This passes a single entry with an empty reason, so the box names the folder followed by
        // the notice that it is no program folder.
        MsgBox(resultText(app, {{app + UninstText::NotProgramFolder, QString()}}, false), MsgStyle::Exclamation, UninstText::Title);
        return;
    case UninstallOutcome::Result::Refused: MsgBox(outcome.refusal, MsgStyle::Exclamation, UninstText::Title); return;
    }
}

RemovalWindow::RemovalWindow() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(UninstText::Title);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    v->setSpacing(12);
    label_ = new QLabel(UninstText::Busy);
    label_->setWordWrap(true);
    v->addWidget(label_);
    bar_ = new QProgressBar;
    bar_->setRange(0, 100);
    v->addWidget(bar_);
    setFixedWidth(420);
}

void RemovalWindow::report(qsizetype done, qsizetype total)
{
    // This is decided before the done check. If the first report already has done >= total, the
    // window never shows.
    const bool first = !isVisible() && done == 0;
    if (done >= total) {
        hide();
        return;
    }
    // Each report sets the bar to a percentage: 3 of 12 gives 25. qMax keeps the divisor at 1 or
    // more.
    bar_->setValue(int(done * 100 / qMax(total, qsizetype(1))));
    if (first) {
        show();
        raise();
    }
    // User input is excluded, so the window repaints without the user acting on it mid-removal.
    // Limiting this to every 50 ms keeps painting from slowing the removal.
    if (first || !painted_.isValid() || painted_.elapsed() >= 50) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        painted_.start();
    }
}

// Every close is ignored, so the window cannot be shut from its title bar.
void RemovalWindow::closeEvent(QCloseEvent *event) { event->ignore(); }
