// The open and save dialogs and the folder browser, shown for real over a folder with a project file
// and a text file: the detail columns show a file's size, type and date whole, in Dutch, in the fonts
// the program maps, all within the view, also where the system's locale is not Dutch.
#include "TestSupport.h"
#include "platform/widgets/DutchInterface.h"
#include "platform/widgets/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <utime.h>

namespace {
// What of the detail view is cut; "" when every text shows whole. `listed` is false until the folder's
// files are in the view with their sizes and types.
QString cutTexts(const QTreeView *view, bool &listed)
{
    const QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    listed = model->rowCount(root) >= 2;
    for (int r = 0; listed && r < model->rowCount(root); ++r)
        listed = !model->index(r, 2, root).data().toString().isEmpty();
    if (!listed) return {};
    QStringList cut;
    const QFontMetrics cells(view->font()), headings(view->header()->font());
    const int cellRoom = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int headingRoom = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view->header());
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view) + 4;
    for (int c = 0; c < model->columnCount(root); ++c) {
        const int width = view->columnWidth(c) - (c == 0 ? icon : 0);
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        if (headings.horizontalAdvance(heading) + headingRoom > width) cut << heading;
        for (int r = 0; r < model->rowCount(root); ++r) {
            const QString text = model->index(r, c, root).data().toString();
            if (cells.horizontalAdvance(text) + cellRoom > width) cut << heading + ": " + text;
        }
    }
    if (view->header()->length() > view->viewport()->width()) cut << "columns beyond the view";
    return cut.join(", ");
}

// Runs `show` (a dialog of QtDialogs) and, once its detail view is up, calls `look` on each turn
// until it answers true; then cancels the dialog.
void lookWhileShown(const std::function<void()> &show, const std::function<bool(QFileDialog *, QTreeView *)> &look)
{
    QObject alive; // the look ends with this call
    std::function<void()> poll = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *view = dialog ? dialog->findChild<QTreeView *>("treeView") : nullptr;
        if (!view || !view->isVisible() || !look(dialog, view)) {
            QTimer::singleShot(20, &alive, poll);
            return;
        }
        dialog->reject();
    };
    QTimer::singleShot(0, &alive, poll);
    show();
}

// The texts of each row the detail view lists, as it shows them, in the columns asked for.
QStringList detailRows(const QTreeView *view, const QList<int> &columns)
{
    const QAbstractItemModel *model = view->model();
    const QModelIndex root = view->rootIndex();
    QStringList rows;
    for (int r = 0; r < model->rowCount(root); ++r) {
        QStringList cells;
        for (int c : columns) cells << model->index(r, c, root).data().toString();
        rows << cells.join(" | ");
    }
    rows.sort();
    return rows;
}
}

class TestFileDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir config; // the dialog keeps its state in the user's configuration

public:
    // The system's locale is not Dutch, as on many a machine (Qt reads it once, at its start).
    static void initMain() { qputenv("LC_ALL", "C.UTF-8"); }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        useDutchInterface();
    }

    void theDetailColumnsShowTheirTextsWhole_data() { addFontRows(); }
    void theDetailColumnsShowTheirTextsWhole()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        const ScopedAppFont font(family, points);
        TestFolder folder(false);
        folder.write("Keuken.tof", QByteArray(322, 'x'));
        folder.write("Notities.txt", "Kozijnen voor de keuken\r\n");
        QtDialogs real;
        for (const bool save : {false, true}) {
            QString cut = "no dialog seen";
            QString heading;
            int settling = 0;
            FileDialogRequest request;
            request.initialDir = folder.path();
            request.filter = QStringList{"Alle bestanden (*.*)", "*.*"};
            lookWhileShown(
                [&] {
                    if (save)
                        QCOMPARE(real.saveFile(request), QString());
                    else
                        QCOMPARE(real.openFile(request), QStringList());
                },
                [&](QFileDialog *dialog, QTreeView *view) {
                    bool listed = false;
                    const QString found = cutTexts(view, listed);
                    // The view fits its columns a turn of the event loop after the rows came.
                    if (!listed || (!found.isEmpty() && ++settling < 50)) return false;
                    cut = found;
                    heading = view->model()->headerData(1, Qt::Horizontal).toString();
                    saveShot(dialog, QString(save ? "savedialog-" : "opendialog-") + QTest::currentDataTag());
                    return true;
                });
            QCOMPARE(heading, QString("Grootte"));
            QCOMPARE(cut, QString());
        }
    }

    // Sizes with a decimal comma, dates as day-month-year and the type of a folder or drive in Dutch,
    // as everywhere in the program, also in the dialogs of setup's folder browser.
    void sizesAndDatesAreDutch_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("rows"); // name | size | date
        const QStringList both = {"Keuken.tof | 1,52 KiB | 12-12-2026 14:07", "Tekeningen |  | 05-03-2026 09:05"};
        QTest::newRow("open") << "open" << both;
        QTest::newRow("save") << "save" << both;
        QTest::newRow("browse with files") << "files" << both;
        QTest::newRow("browse for a folder") << "folder" << QStringList{"Tekeningen |  | 05-03-2026 09:05"};
    }
    void sizesAndDatesAreDutch()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, rows);
        QCOMPARE_NE(QLocale::system().language(), QLocale::Dutch);
        TestFolder folder(false);
        folder.write("Keuken.tof", QByteArray(1556, 'x'));
        QVERIFY(QDir(folder.path()).mkdir("Tekeningen"));
        const auto stamp = [](const QString &path, const QDateTime &time) {
            const utimbuf times{time.toSecsSinceEpoch(), time.toSecsSinceEpoch()};
            return ::utime(QFile::encodeName(path).constData(), &times) == 0;
        };
        QVERIFY(stamp(folder.file("Keuken.tof"), QDateTime(QDate(2026, 12, 12), QTime(14, 7))));
        QVERIFY(stamp(folder.file("Tekeningen"), QDateTime(QDate(2026, 3, 5), QTime(9, 5))));

        QtDialogs real;
        QStringList shown, folderType, drives;
        lookWhileShown(
            [&] {
                FileDialogRequest request;
                request.initialDir = folder.path();
                request.filter = QStringList{"Alle bestanden (*.*)", "*.*"};
                FolderBrowseRequest browse;
                browse.startFolder = folder.path();
                browse.includeFiles = dialog == "files";
                if (dialog == "open") real.openFile(request);
                if (dialog == "save") real.saveFile(request);
                if (dialog == "files" || dialog == "folder") real.browseFolder(browse);
            },
            [&](QFileDialog *d, QTreeView *view) {
                if (!shown.isEmpty()) { // then the sidebar's "Computer": the drives
                    drives = detailRows(view, {0, 2});
                    return !drives.isEmpty();
                }
                // The rows come first, their details from the file system a little later.
                const QStringList listed = detailRows(view, {0, 1, 3});
                if (listed.size() < rows.size()) return false;
                for (const QString &row : listed)
                    if (row.endsWith("| ")) return false;
                shown = listed;
                folderType = detailRows(view, {0, 2}).filter("Tekeningen");
                saveShot(d, "dialog-dates-" + dialog);
                d->setDirectory(QString());
                return false;
            });
        QCOMPARE(shown, rows);
        QCOMPARE(folderType, QStringList{"Tekeningen | Map"});
        QCOMPARE(drives, QStringList{"/ | Station"});
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
