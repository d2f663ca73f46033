/*
 * Checks GridModel, a table model built from column specs (two header texts, a width and an
 * alignment) filled with rows of strings. The test covers cell texts, short rows read as empty,
 * per-column alignment, a background colour on some cells, two-line headers, out-of-range indexes
 * and emptying the rows.
 */
#include "TestSupport.h"

#include "model/GridModel.h"

#include <QBrush>

namespace {
QList<GridColumn> twoColumns()
{
    return {{"Naam", "", 120, Qt::AlignLeft | Qt::AlignVCenter}, {"Aantal", "getek.", 60, Qt::AlignRight | Qt::AlignVCenter}};
}

QList<QStringList> threeRows() { return {{"A", "1"}, {"B", "22"}, {"C"}}; }
}

class GridModelTest : public QObject {
    Q_OBJECT
private slots:
    void modelGivesTextsHeadingsAlignmentAndRowColours()
    {
        GridModel m(twoColumns());
        m.setRows(threeRows());
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.data(m.index(1, 1)).toString(), QString("22"));
        QCOMPARE(m.data(m.index(2, 1)).toString(), QString()); // a short row shows the rest empty
        QCOMPARE(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        // Column 1 is coloured in rows 0 and 2, while row 1, column 0 has no background.
        for (int r : {0, 2}) QCOMPARE(m.data(m.index(r, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 200, 255));
        QVERIFY(!m.data(m.index(1, 0), Qt::BackgroundRole).isValid());
        // The two header texts are always joined by a newline, even when the second is empty.
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("Naam\n"));
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("Aantal\ngetek."));
        // The header is left-aligned even where the column's cells are right-aligned.
        QCOMPARE(m.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QVERIFY(!m.data(m.index(3, 0)).isValid());
        m.clearRows();
        QCOMPARE(m.rowCount(), 0);
    }
};

QTEST_MAIN(GridModelTest)
#include "tst_gridmodel.moc"
