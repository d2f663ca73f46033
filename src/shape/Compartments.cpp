/*
 * Turns a mark's shape code, member sizes and clear-size inputs into its compartment list through
 * the construction in the code's ShapeTable row, refusing any compartment that cannot be stored.
 * rowOf finds that row through ShapeCodes::indexOf, whose order matches ShapeTable::rows;
 * BuildCompartments works on a copy and decides whether the existing list, with its fillings, is
 * reused or made anew.
 */
#include "Compartments.h"

#include "ShapeCodes.h"
#include "ShapeTable.h"
#include "platform/Refusal.h"

#include <QList>

#include <optional>

namespace {
const ShapeTable::Row *rowOf(const QString &code)
{
    const int r = ShapeCodes::indexOf(code);
    return r >= 0 ? &ShapeTable::rows[r] : nullptr;
}

// Passes when the size can be stored as a clear size.
Refusal checkSize(const char *what, int index, int value)
{
    const QString head = QStringLiteral("Ongeldige dagmaten opgegeven !\r\n\r\n");
    if (value <= 0)
        return Refusal(head + QString("De %1 van vak %2 is 0 of kleiner (%3 mm).").arg(what).arg(index + 1).arg(value));
    if (!fitsInt16(value))
        return Refusal(head + QString("De %1 van vak %2 is te groot (%3 mm).").arg(what).arg(index + 1).arg(value));
    return {};
}
}

int compartmentCount(const QString &code)
{
    const ShapeTable::Row *row = rowOf(code);
    return row ? row->compartments.count : 0;
}

bool hasCompartmentsForCode(const FrameRecord &mark)
{
    const int n = compartmentCount(mark.ShapeCode);
    // An unknown code gives n 0 and so never counts as having compartments.
    return n > 0 && mark.Compartments.size() == n && mark.CompartmentsCode == mark.ShapeCode;
}

QString unknownShapeMessage(const QString &code) { return "Onbekende vorm kozijn: \"" + code + "\" !"; }

Expected<CompartmentBuild> BuildCompartments(const FrameRecord &mark, const ClearSizeSet &inputs, bool newShapePending)
{
    const ShapeTable::Row *row = rowOf(mark.ShapeCode);
    if (!row) return Unexpected(unknownShapeMessage(mark.ShapeCode));
    const int count = row->compartments.count;
    // The input the row names, whatever its value: no size stands for "no upper section".
    const std::optional<int16> upperSection =
        row->upperSection ? std::optional(inputs.row(row->upperSection->row)[row->upperSection->index]) : std::nullopt;
    const ShapeTable::Sizes sizes{mark.Width, mark.Height, mark.FrameThickness, mark.MullionThickness,
                                  mark.TransomThickness, upperSection.value_or(0), inputs};
    // Example for "K" with W 1000, H 2000 and F 60: the single compartment is 880 by 1880.
    const auto plan = row->compartments.build(sizes);
    // Every size is checked before the copy is made, so a refusal changes nothing.
    for (int i = 0; i < count; ++i) {
        if (const Refusal refusal = checkSize("dagbreedte", i, plan.compartments[i].width); refusal.refused()) return Unexpected(refusal.message());
        if (const Refusal refusal = checkSize("daghoogte", i, plan.compartments[i].height); refusal.refused()) return Unexpected(refusal.message());
    }

    CompartmentBuild out;
    FrameRecord &m = out.mark;
    m = mark;
    // A list built for another code is never written into: it is made anew, as for a new shape.
    out.fresh = newShapePending || !hasCompartmentsForCode(m);
    if (out.fresh) {
        // A fresh list starts with a zeroed upper section and default records; a code with an
        // upper-section input sets it again below.
        m.UpperSectionHeight = 0;
        m.Compartments = QList<CompartmentRecord>(count);
        m.CompartmentsCode = m.ShapeCode;
    }
    m.StepWidthLeft = int16(plan.stepLeft);
    m.StepWidthRight = int16(plan.stepRight);
    if (upperSection) m.UpperSectionHeight = *upperSection;
    for (int i = 0; i < count; ++i) {
        m.Compartments[i].ClearWidth = int16(plan.compartments[i].width);
        m.Compartments[i].ClearHeight = int16(plan.compartments[i].height);
    }
    return out;
}
