#include "ProgramStart.h"
#include "mainwindow/HoofdScherm.h"
#include "platform/FolderLock.h"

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
}

// ZanTof runs in the current folder, which is its program folder: the catalogue files are read and
// the personal data and projects are written there.
int main(int argc, char *argv[])
{
    // Under a file-size limit a write then fails and the save says so, instead of the program
    // ending with the project unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // While the program runs in its folder, setup and uninst leave that folder alone.
    FolderLock running;
    running.acquire(QDir::currentPath(), FolderLock::Mode::Shared);
    ProgramStart program;
    if (!program.start()) return 1; // the catalogue is incomplete; the user has been told
    if (const QString png = qEnvironmentVariable("ZANTOF_SCREEN_PNG"); !png.isEmpty())
        new PictureWhenUp(program.mainScreen()->window(), png);
    return QApplication::exec();
}
