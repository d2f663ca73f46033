/*
 * Shows a GridView over a two-column, three-row GridModel and checks what it paints and reports.
 * The checks cover column widths, heading and row heights, current-row moves by goToRow, painted
 * row colours and widths kept across a refill. A click on a data row emits rowClicked once, while
 * clicks on the heading or on empty space emit nothing.
 */
#include "TestSupport.h"

#include "model/GridModel.h"
#include "platform/widgets/GridView.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace {
QList<GridColumn> twoColumns()
{
    // The widths 120 and 60 are what viewShowsTheGridAsSetUp expects back from columnWidth.
    return {{"Naam", "", 120, Qt::AlignLeft | Qt::AlignVCenter}, {"Aantal", "getek.", 60, Qt::AlignRight | Qt::AlignVCenter}};
}

// The third row gives fewer cells than the grid has columns.
QList<QStringList> threeRows() { return {{"A", "1"}, {"B", "22"}, {"C"}}; }

// Grabbing renders the widget, so the colour is the one actually painted, not one read from the
// palette.
QColor pixelAt(QWidget *w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// Three rows in a shown view.
struct ShownGrid {
    // Declared before the view, so the model is built first and destroyed after the view that
    // points at it.
    GridModel m{twoColumns()};
    GridView v;
    ShownGrid()
    {
        m.setRows(threeRows());
        v.setModel(&m);
        v.resize(300, 200);
        v.show();
    }
};
}

class GridViewTest : public QObject {
    Q_OBJECT
private slots:
    void viewShowsTheGridAsSetUp()
    {
        ShownGrid g;
        GridModel &m = g.m;
        GridView &v = g.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));

        QCOMPARE(v.columnWidth(0), 120);
        QCOMPARE(v.columnWidth(1), 60);
        QCOMPARE(v.horizontalHeader()->height(), 44);
        QCOMPARE(v.rowHeight(1), 22);
        QVERIFY(v.verticalHeader()->isHidden());

        v.goToRow(1);
        QCOMPARE(v.currentRow(), 1);
        QCOMPARE(v.selectionModel()->selectedRows().size(), 1);
        QVERIFY(v.selectionModel()->isRowSelected(1, {}));
        v.goToRow(3); // out of range: nothing moves
        QCOMPARE(v.currentRow(), 1);

        // The colours as painted: an even row light blue, the highlighted row yellow, an odd row white.
        QWidget *cells = v.viewport();
        QCOMPARE(pixelAt(cells, {110, v.rowViewportPosition(0) + 3}), QColor(0, 200, 255));
        QCOMPARE(pixelAt(cells, {110, v.rowViewportPosition(1) + 3}), QColor(255, 255, 0));
        QCOMPARE(pixelAt(cells, {110, v.rowViewportPosition(2) + 3}), QColor(0, 200, 255));
        v.goToRow(0);
        QCOMPARE(pixelAt(cells, {110, v.rowViewportPosition(1) + 3}), v.palette().color(QPalette::Base));
        saveShot(&v, "grid");

        m.setRows({{"X", "1"}}); // widths survive a refill
        QCOMPARE(v.columnWidth(0), 120);
        // A refill leaves no current row.
        QCOMPARE(v.currentRow(), -1);
    }

    void aClickOnADataRowIsOnePick()
    {
        ShownGrid g;
        GridView &v = g.v;
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QSignalSpy picks(&v, &GridView::rowClicked);

        // x 30 lies inside the 120-pixel first column, and +10 lands inside the 22-pixel row.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(30, v.rowViewportPosition(2) + 10));
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks[0][0].toInt(), 2);
        QCOMPARE(v.currentRow(), 2);

        QTest::mouseClick(v.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, 20)); // the heading row
        // The columns end at 120 + 60 = 180 pixels and the rows at 3 × 22 = 66, so 250 and 150 hit
        // empty viewport.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(250, 10)); // right of the last column
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(30, 150)); // below the last row
        QCOMPARE(picks.size(), 1);
    }
};

QTEST_MAIN(GridViewTest)
#include "tst_gridview.moc"
