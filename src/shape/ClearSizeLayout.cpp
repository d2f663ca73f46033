#include "ClearSizeLayout.h"

#include "ShapeCodes.h"
#include "ShapeTable.h"

#include <QStringList>

namespace ClearSizeLayout {
namespace {
// "left; top, top, ..." (or "top; left, left, ..."), "" for a row without inputs.
RowPlacement placement(std::string_view latin1)
{
    RowPlacement p;
    const QStringList parts = ShapeTable::text(latin1).split(';');
    if (parts.size() != 2) return p;
    p.common = parts[0].trimmed().toInt();
    for (const QString &v : parts[1].split(',')) p.along << v.trimmed().toInt();
    return p;
}

QList<ShapeLayout> build()
{
    QList<ShapeLayout> out;
    for (const ShapeTable::Row &row : ShapeTable::rows) {
        const ShapeTable::InputLayout &in = row.inputs;
        ShapeLayout s;
        s.code = ShapeTable::text(row.code);
        for (int r = 0; r < RowCount; ++r) {
            s.rows[r] = placement(in.placements[r]);
            s.maxima[r] = parseMaxFormula(ShapeTable::text(in.maxima[r]));
        }
        s.widthText = in.widthText;
        s.heightText = in.heightText;
        for (const QString &i : ShapeTable::text(in.lessRight).split(',', Qt::SkipEmptyParts)) s.lGivesUpR << i.toInt();
        s.upperSectionWhenNew = in.upperSectionWhenNew;
        out << s;
    }
    return out;
}
}

MaxFormula parseMaxFormula(const QString &text)
{
    MaxFormula f;
    if (text.isEmpty()) return f;
    MaxFormula refused;
    refused.refused = true;
    if (text[0] != 'W' && text[0] != 'H') return refused;
    f.base = text[0].toLatin1();
    if (text.size() == 1) return f;
    if (text[1] != '-') return refused;
    for (const QString &term : text.mid(2).split('-')) {
        const bool counted = !term.isEmpty() && term[0] >= '0' && term[0] <= '9';
        const int at = counted ? 1 : 0;
        const int n = counted ? term[0].unicode() - '0' : 1;
        const QString member = term.mid(at);
        if (member == "F") f.frames += n;
        else if (member == "Mu") f.mullions += n;
        else if (member == "Tr") f.transoms += n;
        else return refused;
    }
    return f;
}

int MaxFormula::value(const FrameRecord &mark) const
{
    if (base == 0 || refused) return 0;
    const int outer = base == 'W' ? mark.Width : mark.Height;
    return outer - frames * mark.FrameThickness - mullions * mark.MullionThickness - transoms * mark.TransomThickness;
}

std::array<int, RowCount> ShapeLayout::shownCounts() const { return {shown(0), shown(1), shown(2), shown(3)}; }

QPoint ShapeLayout::inputPosition(int row, int i) const
{
    if (row < 0 || row >= RowCount || i < 0 || i >= shown(row)) return {};
    const RowPlacement &p = rows[row];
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

QString sizeLabel(int value) { return value < 0 ? QString::number(value) : " " + QString::number(value); }

QString missingPictureMessage(const QString &code) { return ("IMG\\" + code + ".bmp").toUpper() + " niet gevonden !"; }
}
