/*
 * Builds the per-code layout table once from ShapeTable::rows and answers lookups by shape code,
 * using ShapeCodes::indexOf as the row index because both tables follow the same row order.
 */
#include "ClearSizeLayout.h"

#include "ShapeCodes.h"
#include "ShapeTable.h"

namespace ClearSizeLayout {
namespace {
QList<ShapeLayout> build()
{
    QList<ShapeLayout> out;
    for (const ShapeTable::Row &row : ShapeTable::rows) {
        ShapeLayout s;
        s.code = ShapeTable::text(row.code);
        for (int r = 0; r < RowCount; ++r) {
            const ShapeTable::InputRow in = ShapeTable::inputRow(row, r);
            // A row with no inputs keeps an empty placement, so shown() reads 0 for it; its
            // maximum is still copied and reads 0.
            if (in.count > 0) s.rows[r] = {in.common, QList<int>(in.along, in.along + in.count)};
            s.maxima[r] = in.max;
        }
        s.widthText = row.widthText;
        s.heightText = row.heightText;
        s.lGivesUpR = QList<int>(row.lGivesUpR.begin(), row.lGivesUpR.end());
        s.upperSectionWhenNew = row.upperSectionWhenNew;
        out << s;
    }
    return out;
}
}

std::array<int, RowCount> ShapeLayout::shownCounts() const { return {shown(0), shown(1), shown(2), shown(3)}; }

QPoint ShapeLayout::inputPosition(int row, int i) const
{
    if (row < 0 || row >= RowCount || i < 0 || i >= shown(row)) return {};
    const RowPlacement &p = rows[row];
    // Row B runs horizontally, so its common value is the y coordinate; the columns use it as x.
    return row == ClearSizeRow::B ? QPoint(p.along[i], p.common) : QPoint(p.common, p.along[i]);
}

int ShapeLayout::variantButton() const
{
    const ShapeVariant *v = ShapeCodes::find(code);
    return v ? v->i : -1;
}

const QList<ShapeLayout> &all()
{
    static const QList<ShapeLayout> table = build();
    return table;
}

const ShapeLayout *find(const QString &code)
{
    const int r = ShapeCodes::indexOf(code);
    return r >= 0 ? &all()[r] : nullptr;
}

std::array<int16, RowCount> maxima(const FrameRecord &mark)
{
    std::array<int16, RowCount> out{};
    const ShapeLayout *layout = find(mark.ShapeCode);
    if (!layout) return out;
    for (int r = 0; r < RowCount; ++r) {
        const int v = layout->maxima[r].value(mark);
        out[r] = fitsInt16(v) ? int16(v) : int16(0);
    }
    return out;
}

// For example 1200 reads " 1200" and -5 reads "-5".
QString sizeLabel(int value) { return value < 0 ? QString::number(value) : " " + QString::number(value); }

// The whole path is upper-cased, code included, and uses a backslash.
QString missingPictureMessage(const QString &code) { return ("IMG\\" + code + ".bmp").toUpper() + " niet gevonden !"; }
}
