/*
 * Carries the shape window's project logic from opening to "Vakvulling": settleShapeFlags decides
 * whether stored sizes load, applyShapeLayout sets the row maxima, and acceptClearSizes runs the
 * row checks (checkShapeRows, whose room for row L comes from rowMaximum), the input range check
 * and BuildCompartments before committing. NewShapePending is the state they share: it zeroes the
 * upper section in the layout and makes BuildCompartments start a fresh compartment list.
 */
#include "ClearSizeEntry.h"

#include "ClearSizeLayout.h"
#include "Compartments.h"
#include "ShapeCodes.h"
#include "model/ClearSizes.h"

bool settleShapeFlags(ProjectState &state)
{
    // A shape just changed from the main screen never loads the old sizes: the flag is consumed
    // here and the compartments count as new.
    if (state.ShapeChanged) {
        state.ShapeChanged = false;
        state.NewShapePending = true;
        return false;
    }
    const FrameRecord *mark = state.currentMark();
    // Without a current mark, or with compartments built for another code or of the wrong number,
    // the opening counts as a new shape.
    state.NewShapePending = !(mark && hasCompartmentsForCode(*mark));
    return !state.NewShapePending;
}

ClearSizeSet storedClearSizes(const ProjectDocument &document, const FrameRecord &mark)
{
    return mark.ClearSizes ? *mark.ClearSizes : projectClearSizes(document);
}

void applyShapeLayout(ProjectState &state)
{
    // Cleared first, so that no mark or an unknown code leaves every row with no room.
    state.ClearSizeMax = {};
    FrameRecord *mark = state.currentMark();
    if (!mark) return;
    if (state.NewShapePending) mark->UpperSectionHeight = 0;
    const ClearSizeLayout::ShapeLayout *layout = ClearSizeLayout::find(mark->ShapeCode);
    if (!layout) return;
    if (state.NewShapePending && layout->upperSectionWhenNew) mark->UpperSectionHeight = 1;
    state.ClearSizeMax = ClearSizeLayout::maxima(*mark);
}

int rowMaximum(const QString &code, int row, const std::array<int16, 4> &clearSizeMax, const ClearSizeSet &inputs)
{
    if (row < 0 || row >= ClearSizeLayout::RowCount) return 0;
    int maximum = clearSizeMax[row];
    const ClearSizeLayout::ShapeLayout *layout = ClearSizeLayout::find(code);
    if (row != ClearSizeRow::L || !layout) return maximum;
    // For "M;2" with H 2000, F 60 and Tr 60, row L's maximum H-2F-Tr is 1820; with R(0) at 400 the
    // room left is 1420.
    for (int i : layout->lGivesUpR) maximum -= inputs.R[i];
    return maximum;
}

Refusal checkInputsHold(const QString &code, const ClearSizeSet &sizes)
{
    const ClearSizeLayout::ShapeLayout *layout = ClearSizeLayout::find(code);
    // An unknown code passes here; acceptClearSizes refuses it before calling this.
    if (!layout) return {};
    for (int r = 0; r < ClearSizeLayout::RowCount; ++r)
        for (int i = 0; i < layout->shown(r); ++i)
            if (sizes.row(r)[i] < 0 || sizes.row(r)[i] > ClearSizeInputMax)
                return Refusal(
                    QStringLiteral("De dagmaten van dit kozijn passen niet in de invoervelden (hoogstens %1 mm per dagmaat)."
                                   "\r\n\r\nHet kozijn wordt hier niet ingedeeld; de maten blijven zoals ze zijn.")
                        .arg(ClearSizeInputMax));
    return {};
}

ClearSizeSet clearSizesOfInputs(const ClearSizeSet &setByProgram, const ClearSizeSet &shown)
{
    ClearSizeSet sizes;
    for (int r = 0; r < ClearSizeSet::RowCount; ++r) {
        std::span<int16> row = sizes.row(r);
        const std::span<const int16> set = setByProgram.row(r), now = shown.row(r);
        for (int i = 0; i < int(row.size()); ++i) {
            // Shown rows never hold such a size: a mark that has one is not laid out.
            const bool unchanged = set[i] != now[i] && now[i] == qBound(0, int(set[i]), ClearSizeInputMax);
            row[i] = unchanged ? set[i] : now[i];
        }
    }
    return sizes;
}

Refusal checkShapeRows(const ProjectState &state, ClearSizeSet &inputs)
{
    const FrameRecord *mark = state.currentMark();
    const ClearSizeLayout::ShapeLayout *layout = mark ? ClearSizeLayout::find(mark->ShapeCode) : nullptr;
    if (!layout) return Refusal::silent();
    // From M down to L, so that row R is completed before row L's room subtracts its inputs.
    for (int r = ClearSizeLayout::RowCount - 1; r >= 0; --r) {
        const int n = layout->shown(r);
        if (n == 0) continue;
        std::span<int16> row = inputs.row(r);
        QList<int> values(row.begin(), row.begin() + n);
        if (Refusal refusal = CheckClearSizes(values, rowMaximum(mark->ShapeCode, r, state.ClearSizeMax, inputs)); refusal.refused())
            return refusal;
        for (int i = 0; i < n; ++i) row[i] = int16(values[i]); // a completed value lies within the maximum
    }
    return {};
}

Refusal acceptClearSizes(ProjectState &state, ClearSizeSet &inputs)
{
    FrameRecord *mark = state.currentMark();
    if (!mark) return Refusal::silent();
    if (!ClearSizeLayout::find(mark->ShapeCode)) return Refusal(unknownShapeMessage(mark->ShapeCode));
    const ClearSizeSet given = inputs;
    if (Refusal refusal = checkShapeRows(state, inputs); refusal.refused()) return refusal;
    if (Refusal refusal = checkInputsHold(mark->ShapeCode, inputs); refusal.refused()) {
        // Only this refusal restores the rows completed above; a refused row check or construction
        // keeps them.
        inputs = given;
        return refusal;
    }
    // The construction works on a copy, so any refusal up to here leaves the mark and the project
    // untouched.
    Expected<CompartmentBuild> build = BuildCompartments(*mark, inputs, state.NewShapePending);
    if (!build) return Refusal(build.error());
    *mark = std::move(build->mark);
    mark->ClearSizes = inputs;
    setProjectClearSizes(state, inputs);
    // The drawing window starts from its own defaults for compartments made anew.
    if (build->fresh) state.NewShapePending = true;
    return {};
}

int variantBasicShape(const FrameRecord &mark, int pressedButton)
{
    return mark.ShapeCode.isEmpty() ? pressedButton : ShapeCodes::basicShapeOf(mark.ShapeCode);
}

bool chooseVariant(ProjectState &state, int k, int i)
{
    FrameRecord *mark = state.currentMark();
    const QString code = ShapeCodes::variantCode(k, i);
    if (!mark || code.isEmpty()) return false;
    // Choosing the mark's own code again leaves NewShapePending as it was.
    if (code != mark->ShapeCode) state.NewShapePending = true;
    mark->ShapeCode = code;
    return true;
}

bool isChosenVariant(const ProjectState &state, int k, int i)
{
    const FrameRecord *mark = state.currentMark();
    const QString code = ShapeCodes::variantCode(k, i);
    return mark && !code.isEmpty() && code == mark->ShapeCode;
}
