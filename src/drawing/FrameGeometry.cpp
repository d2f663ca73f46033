/*
 * Turns a mark into FrameInputs and finds the geometry function for its shape code.
 * FrameInputs::of copies the sizes a function reads, and FrameGeometry::outer adds the four outer
 * members and the sill. The geometries table pairs each code with a family and a function. A
 * compile-time check holds the table to the shape table row for row. table(), the three family
 * lists and find are all built from it, each list once, on first use.
 */
#include "FrameGeometry.h"

#include "ShapeGeometries.h"
#include "shape/ShapeTable.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

FrameInputs FrameInputs::of(const FrameRecord &mark, const std::optional<ShapeWidths> &inputs)
{
    FrameInputs f;
    f.W = mark.Width;
    f.H = mark.Height;
    f.F = mark.FrameThickness;
    f.Mu = mark.MullionThickness;
    f.Tr = mark.TransomThickness;
    f.U = mark.UpperSectionHeight;
    // Only the first MaxShapeCompartments clear sizes are copied; the entries after the mark's
    // last compartment stay 0.
    const qsizetype n = std::min<qsizetype>(mark.Compartments.size(), MaxShapeCompartments);
    for (qsizetype i = 0; i < n; ++i) {
        f.cw[i] = mark.Compartments[i].ClearWidth;
        f.ch[i] = mark.Compartments[i].ClearHeight;
    }
    f.inputs = inputs;
    return f;
}

void FrameGeometry::outer(const FrameInputs &f)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    // Example with W 1000, H 2000, F 60: top (0,0,1000,60), left stile (0,60,60,1940), right stile
    // (940,60,1000,1940), sill (0,1940,1000,2000).
    box(0, 0, W, F);
    box(0, F, F, H - F);
    box(W - F, F, W, H - F);
    box(0, H - F, W, H);
    // The sill is the bottom member's own rectangle, marked as set.
    sill = {0, H - F, W, H, true};
}

namespace {
enum Family { Rectangular, Others, Stepped };

struct GeometryRow {
    std::string_view code; // the code of the shape table's row, for the check below
    Family family;
    ShapeGeometryFn geometry;
};

using namespace FrameShapes;

// Row r draws the code of the shape table's row r.
constexpr GeometryRow geometries[] = {
    {"K", Rectangular, shapeK},
    {"K;;1;S", Rectangular, shapeK_1S},
    {"K;;1;S;2", Rectangular, shapeK_1S_2},
    {"K;;1;S;1", Rectangular, shapeK_1S_1},
    {"K;;1;S;1;2", Rectangular, shapeK_1S_1_2},
    {"K;;2;S", Rectangular, shapeK_2S},
    {"K;;2;S;D1;D2;D3", Rectangular, shapeK_2S_D1D2D3},
    {"K;;2;S;D2;S2", Rectangular, shapeK_2S_D2S2},
    {"K;;2;S;D1;D2;D3;S2", Rectangular, shapeK_2S_D1D2D3S2},
    {"K;;2;S;D1;D3", Rectangular, shapeK_2S_D1D3},
    {"K;;3;S", Rectangular, shapeK_3S},
    {"L;1", Stepped, shapeL1},
    {"L;2", Stepped, shapeL2},
    {"L;4", Stepped, shapeL4},
    {"L;5", Stepped, shapeL5},
    {"L;6", Stepped, shapeL6},
    {"L;1;;;D1", Stepped, shapeL1_D1},
    {"L;1;;;D1;D2", Stepped, shapeL1_D1D2},
    {"L;1;;;D2", Stepped, shapeL1_D2},
    {"L;7", Stepped, shapeL7},
    {"M;1", Stepped, shapeM1},
    {"M;2", Stepped, shapeM2},
    {"M;4", Stepped, shapeM4},
    {"M;5", Stepped, shapeM5},
    {"M;6", Stepped, shapeM6},
    {"M;7", Stepped, shapeM7},
    {"R;1", Stepped, shapeR1},
    {"R;2", Stepped, shapeR2},
    {"R;4", Stepped, shapeR4},
    {"R;5", Stepped, shapeR5},
    {"R;6", Stepped, shapeR6},
    {"R;1;;;D1", Stepped, shapeR1_D1},
    {"R;1;;;D1;D2", Stepped, shapeR1_D1D2},
    {"R;1;;;D2", Stepped, shapeR1_D2},
    {"R;7", Stepped, shapeR7},
    {"K;;1;D", Rectangular, shapeK_1D},
    {"K;;1;D;S1;S3", Rectangular, shapeK_1D_S1S3},
    {"K;;1;D;S1;S3;D1;D4", Rectangular, shapeK_1D_S1S3D1D4},
    {"K;;1;S;D1;D2;S2", Others, shapeK_1S_D1D2S2},
    {"K;;1;S;D1;S1;D2;S1", Others, shapeK_1S_D1S1D2S1},
    {"K;;1;S;D1;D2;S2;D5", Others, shapeK_1S_D1D2S2D5},
    {"K;;1;S;D1;D2;S1;D1", Others, shapeK_1S_D1D2S1D1},
    {ShapeCodes::LooseCode, Rectangular, shapeK0},
};

constexpr bool followsTheShapeTable()
{
    // Checked at compile time: the same row count and, row by row, the same code, so a row added
    // to one table and not the other stops the build.
    if (std::size(geometries) != std::size(ShapeTable::rows)) return false;
    for (std::size_t r = 0; r < std::size(geometries); ++r)
        if (geometries[r].code != ShapeTable::rows[r].code) return false;
    return true;
}
static_assert(followsTheShapeTable(), "every row of the shape table has its geometry, in the same order");

QList<ShapeDrawing> drawings(std::optional<Family> family)
{
    QList<ShapeDrawing> out;
    for (const GeometryRow &row : geometries)
        if (!family || row.family == *family) out.append({ShapeTable::text(row.code), row.geometry});
    return out;
}
}

const QList<ShapeDrawing> &FrameShapes::table()
{
    // Every row in table order, built once on first use; find indexes into this list.
    static const QList<ShapeDrawing> rows = drawings(std::nullopt);
    return rows;
}

const QList<ShapeDrawing> &FrameShapes::rectangular()
{
    static const QList<ShapeDrawing> rows = drawings(Rectangular);
    return rows;
}

const QList<ShapeDrawing> &FrameShapes::others()
{
    static const QList<ShapeDrawing> rows = drawings(Others);
    return rows;
}

const QList<ShapeDrawing> &FrameShapes::stepped()
{
    static const QList<ShapeDrawing> rows = drawings(Stepped);
    return rows;
}

const ShapeDrawing *FrameShapes::find(const QString &code)
{
    // The index comes from ShapeCodes; a negative index, meaning the code is unknown, gives
    // nullptr.
    const int r = ShapeCodes::indexOf(code);
    return r >= 0 ? &table()[r] : nullptr;
}
