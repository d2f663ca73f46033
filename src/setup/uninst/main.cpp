#include "setup/SystemInfo.h"
#include "setup/uninst/RemovalWindow.h"
#include "platform/widgets/DutchInterface.h"
#include "platform/widgets/QtDialogs.h"

#include <QApplication>

// uninst: started from its menu entry or through the uninstall entry; its one window shows while it removes.
// It removes the installation it really lies in: the folder of its own file, never that of a link to
// it (one in a folder on the user's PATH beside the user's own files).
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("uninst");
    useDutchInterface();
    QtDialogs qtDialogs;
    setDialogService(&qtDialogs);
    RemovalWindow busy;
    Uninst::Main(runningProgramFolder(), [&busy](qsizetype done, qsizetype total) { busy.report(done, total); });
    setDialogService(nullptr);
    return 0;
}
