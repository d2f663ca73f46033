#pragma once
// uninst's only window: while it removes the files it shows that it is busy and how far it is; and
// uninst's boxes: the question before the removal, the one before a menu folder goes, and the result.
#include "setup/Uninstall.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace UninstText {
inline const QString Title = QStringLiteral("Zandrel Tofmaar verwijderen");
inline QString Confirm(const QString &folder)
{
    return "Weet u zeker dat u Zandrel Tofmaar in " + folder + " en alle bijbehorende componenten wilt verwijderen ?";
}
inline QString Done(const QString &folder)
{
    return "Zandrel Tofmaar 2.0 in " + folder + " is met succes van deze computer verwijderd.";
}
inline QString NotDone(const QString &folder)
{
    return "Zandrel Tofmaar 2.0 in " + folder + " is niet volledig van deze computer verwijderd. Dit is blijven staan:";
}
inline const QString NotProgramFolder = QStringLiteral(" (geen programmamap van Zandrel Tofmaar)");
// After the first paths of a long result.
inline QString AndOthers(qsizetype count) { return "en " + QString::number(count) + " andere"; }
inline const QString RunAgain =
    QStringLiteral("Het verwijderprogramma blijft staan. Start het opnieuw zodra dit verwijderd kan worden.");
// So many paths a result names before it counts the rest: the box stays within a small screen.
inline constexpr int ShownPaths = 10;
inline const QString Busy = QStringLiteral("Zandrel Tofmaar wordt van deze computer verwijderd. Een ogenblik geduld...");
// Asked before an emptied menu folder goes.
inline QString RemoveQuestion(const QString &path) { return "Weet u zeker dat u " + path + " wilt verwijderen ?"; }
inline const QString RemoveTitle = QStringLiteral("Verwijderen");
}

class RemovalWindow : public QWidget {
public:
    RemovalWindow();
    // The removal's progress: the window comes up at the first report and goes at the last; in
    // between it paints at least every 50 ms.
    void report(qsizetype done, qsizetype total);
    QProgressBar *bar() const { return bar_; }

protected:
    void closeEvent(QCloseEvent *event) override; // the removal cannot be interrupted halfway

private:
    QLabel *label_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QElapsedTimer painted_;
};

namespace Uninst {
// The uninstaller's start, for the installation in `folder` (the folder uninst lies in): asks,
// removes (Uninstall) and tells what happened.
void Main(const QString &folder, const Progress &progress = {});
// Asks whether the path (an emptied menu folder) may go.
bool confirmRemoval(const QString &path);
}
