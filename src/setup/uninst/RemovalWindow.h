#pragma once
// uninst's only window: while it removes the files it shows that it is busy and how far it is; and
// uninst's boxes: the question before the removal, the one before a menu folder goes, and the result.
#include "setup/Uninstall.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace UninstText {
inline const QString Busy = QStringLiteral("Zandrel Tofmaar wordt van deze computer verwijderd. Een ogenblik geduld...");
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
// The question before an emptied menu folder, or any path, goes.
bool confirmRemoval(const QString &path);
}
