/*
 * Serves a grid's columns and string rows to Qt views as a flat table. setRows replaces everything
 * inside a model reset. widenColumn grows a width and signals a header change, which views read
 * back as headerData's SizeHint.
 */
#include "GridModel.h"

#include "platform/Colours.h"

#include <QBrush>
#include <QSize>

GridModel::GridModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

void GridModel::setRows(QList<QStringList> rows)
{
    // Views drop their indexes between begin and end, so none reads the old rows while they are
    // swapped.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void GridModel::widenColumn(int column, int width)
{
    // Only growing signals: an equal or smaller width, or a bad column, changes nothing.
    if (column < 0 || column >= columns_.size() || width <= columns_[column].width) return;
    columns_[column].width = width;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString GridModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0) return QString();
    // value() gives an empty string past the row's end, so a short row shows blank cells.
    return rows_[row].value(column);
}

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int GridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size()) return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole: return int(columns_[index.column()].alignment);
    case Qt::BackgroundRole:
        // Row 0 is painted, and row 1 keeps the view's own background.
        if (index.row() % 2 == 0) return QBrush(HighlightBlue);
        return {};
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    const GridColumn &c = columns_[section];
    switch (role) {
    case Qt::DisplayRole: return QString(c.heading + u'\n' + c.heading2);
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole: return QSize(c.width, 0);
    default: return {};
    }
}
