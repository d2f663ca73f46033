#include "ProgramStart.h"
#include "mainwindow/HoofdScherm.h"
#include "platform/Dialogs.h"
#include "platform/FolderLock.h"
#include "platform/Refusal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {
// Asked for by ./run where no display shows the program: once the window is up (its first paint),
// a PNG of it is written to `path` and the path printed, so that one sees the program started.
class PictureWhenUp : public QObject {
public:
    PictureWhenUp(QWidget *window, const QString &path) : QObject(window), window_(window), path_(path)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { write(); }); // after the paint pass, its fonts loaded
        }
        return false;
    }

private:
    void write()
    {
        const QString path = QFileInfo(path_).absoluteFilePath();
        if (window_ && window_->grab().save(path, "PNG"))
            std::printf("ZanTof is running: its main screen is pictured in %s\n", qPrintable(path));
        else
            std::fprintf(stderr, "ZanTof is running, but its main screen could not be pictured in %s\n", qPrintable(path));
        std::fflush(stdout);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QString path_;
};

// Takes the folder's shared lock; refused, with the message why the program cannot start, when it
// is not held.
Refusal folderRefusal(FolderLock &lock, const QString &folder)
{
    switch (lock.acquire(folder, FolderLock::Mode::Shared)) {
    case FolderLock::Result::Taken:
    case FolderLock::Result::InUse: return {};
    case FolderLock::Result::Busy:
        return Refusal("Setup of het verwijderprogramma is bezig in deze map:\r\n      " + folder
             + "\r\n\r\nZandrel Tofmaar kan pas gestart worden als dat klaar is.");
    case FolderLock::Result::Failed:
        return Refusal("Zandrel Tofmaar kan deze map niet vergrendelen:\r\n      " + folder + "\r\n\r\n"
             + folderLockFailureText(lock.error())
             + "\r\n\r\nZonder vergrendeling kunnen Setup en het verwijderprogramma de map wijzigen terwijl het programma geopend is.");
    }
    return {};
}
}

// ZanTof runs in the current folder, which is its program folder: the catalogue files are read and
// the personal data and projects are written there.
int main(int argc, char *argv[])
{
    // Under a file-size limit a write then fails and the save says so, instead of the program
    // ending with the project unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    ProgramStart program;
    // While the program runs in its folder, setup and uninst leave that folder alone; while one of
    // them is at work there, or the folder cannot be locked, the program does not start.
    FolderLock running;
    if (const Refusal refusal = folderRefusal(running, QDir::currentPath()); refusal.refused()) {
        MsgBox(refusal.message(), MsgStyle::Critical, ErrorTitle);
        return 1;
    }
    if (!program.start()) return 1; // the catalogue is incomplete; the user has been told
    if (const QString png = qEnvironmentVariable("ZANTOF_SCREEN_PNG"); !png.isEmpty())
        new PictureWhenUp(program.mainScreen()->window(), png);
    return QApplication::exec();
}
