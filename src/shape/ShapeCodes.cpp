/*
 * Answers the shape-code lookups for the buttons and file names: a fixed table of the ten basic
 * shapes, and the 43 variants read once from ShapeTable::rows in its order, so an index from
 * indexOf also addresses ShapeTable::rows and ClearSizeLayout::all(). Every lookup by code is a
 * linear, whole and case-sensitive comparison.
 */
#include "ShapeCodes.h"

#include "ShapeTable.h"

const QList<BasicShape> &ShapeCodes::basicShapes()
{
    // Appended to the tooltips of basic shapes 1, 2 and 4 to 8, the ones whose table rows have
    // variant buttons.
    static const QString more = QStringLiteral(" In het volgende venster keuze uit meerdere vormen.");
    static const QList<BasicShape> table = {
        {0, "RHKozijn", "RECHTHOEK KOZIJN.", "K"},
        {1, "Kozijn1", "RECHTHOEK KOZIJN + 1 DORPEL." + more, "K;;1;S"},
        {2, "Kozijn2", "RECHTHOEK KOZIJN + 2 STIJLEN." + more, "K;;2;S"},
        {3, "Kozijn3", "RECHTHOEK KOZIJN + 3 STIJLEN.", "K;;3;S"},
        {4, "LMM", "LINKS MELKMEISJE." + more, "L;1"},
        {5, "MM", "MELKMEISJE." + more, "M;1"},
        {6, "RMM", "RECHTS MELKMEISJE." + more, "R;1"},
        {7, "Kozijn1h", "RECHTHOEK KOZIJN + 1 DORPEL." + more, "K;;1;D"},
        {8, "Kozijn5h", "Overige vormen." + more, "K;;1;S;D1;D2;S2"},
        {9, "LosRD", "Losse ramen of deuren (zonder kozijn)", LooseCode},
    };
    return table;
}

const QList<ShapeVariant> &ShapeCodes::all()
{
    static const QList<ShapeVariant> table = [] {
        QList<ShapeVariant> out;
        for (const ShapeTable::Row &row : ShapeTable::rows) {
            const ShapeTable::Order &order = row.file.order;
            out.append({row.k, row.i, ShapeTable::text(row.code), ShapeTable::text(row.file.factoryCode),
                        QList<int>(order.begin(), order.end())});
        }
        return out;
    }();
    return table;
}

bool ShapeCodes::isLoose(const QString &code) { return code == QLatin1String(LooseCode); }

bool ShapeCodes::isShapeCode(const QString &code) { return basicShapeOf(code) >= 0; }

QString ShapeCodes::basicCode(int k)
{
    return (k >= 0 && k < BasicShapeCount) ? basicShapes()[k].basicCode : QString();
}

int ShapeCodes::variantCount(int k)
{
    int count = 0;
    // Rows with i -1 are not counted, so basic shapes 0, 3 and 9 have no variants.
    for (const ShapeVariant &v : all()) count += v.k == k && v.i >= 0;
    return count;
}

QString ShapeCodes::variantCode(int k, int i)
{
    // Example: k 1 has four variants, so variantCode(1, 2) is "K;;1;S;1" and variantCode(1, 4) is
    // empty.
    if (i < 0 || i >= variantCount(k)) return {};
    for (const ShapeVariant &v : all())
        if (v.k == k && v.i == i) return v.code;
    return {};
}

QString ShapeCodes::variantIcon(int k, int i)
{
    if (variantCode(k, i).isEmpty()) return {};
    // For k 1 and i 2 this is "img/12.ico".
    return QStringLiteral("img/%1%2.ico").arg(k).arg(i);
}

QString ShapeCodes::pictureFile(int k, bool selected)
{
    if (k < 0 || k >= BasicShapeCount) return {};
    // For k 4 selected this is "Vormen/LMM_S.bmp".
    return "Vormen/" + basicShapes()[k].picture + (selected ? "_S" : "") + ".bmp";
}

int ShapeCodes::indexOf(const QString &code)
{
    const QList<ShapeVariant> &table = all();
    for (qsizetype r = 0; r < table.size(); ++r)
        if (table[r].code == code) return int(r);
    return -1;
}

const ShapeVariant *ShapeCodes::find(const QString &code)
{
    const int r = indexOf(code);
    return r >= 0 ? &all()[r] : nullptr;
}

int ShapeCodes::basicShapeOf(const QString &code)
{
    const ShapeVariant *v = find(code);
    // Unknown codes give -1, and isShapeCode rests on this.
    return v ? v->k : -1;
}

QString ShapeCodes::shapeBitmap(const QString &code)
{
    return isShapeCode(code) ? "IMG/" + code + ".bmp" : QString();
}

QString ShapeCodes::familyWord(const QString &code)
{
    // Only the first character counts, so the loose code "K0" also reads "rechthoekig".
    if (code.startsWith('K')) return QStringLiteral("rechthoekig");
    if (code.startsWith('L')) return QStringLiteral("links melkmeisje");
    if (code.startsWith('R')) return QStringLiteral("rechts melkmeisje");
    if (code.startsWith('M')) return QStringLiteral("melkmeisje");
    return {};
}
