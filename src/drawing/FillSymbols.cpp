/*
 * Maps each fill code to how a compartment is drawn: its filling, its opening lines, its hardware
 * marks, the edge the hinges are on and a label. The table is built once, on the first call to
 * all(), and find scans it. Panel rows come from panel(), which takes the label from the fill-code
 * table.
 */
#include "FillSymbols.h"

#include "Fillings.h"
#include "HardwareMarks.h"
#include "OpeningLines.h"

#include "model/FillCodes.h"

namespace {
// A panel's row: no opening, labelled with its name in the fill-code table.
FillSymbol panel(const char *code, SymbolFunction filling)
{
    // A code missing from the fill-code table gives an empty label.
    const FillCodeInfo *info = FillCodes::find(QLatin1String(code));
    return {code, filling, nullptr, nullptr, HingeEdge::ByDirection, info ? info->tooltip : QString()};
}
}

const QList<FillSymbol> &FillSymbols::all()
{
    namespace F = Fillings;
    namespace L = OpeningLines;
    namespace M = HardwareMarks;
    using H = HingeEdge;
    // Built once and kept for the whole run, so pointers returned by find stay valid. A null
    // opening-line or hardware entry means that part is not drawn for the code.
    static const QList<FillSymbol> table = {
        {"DE", F::oneLeaf, L::sideHung, M::door},
        {"BE", F::oneLeaf, L::sideHung, M::door},
        {"DD", F::oneLeaf, L::turnTilt, M::door},
        {"RA", F::oneLeaf, L::sideHung, M::sash},
        {"RB", F::oneLeaf, L::sideHung, M::sash},
        {"KL", F::oneLeaf, L::topHung, M::flap, H::Top},
        {"VA", F::oneLeaf, L::bottomHung, M::flap, H::Bottom},
        {"DV", F::oneLeaf, L::turnTilt, nullptr},
        {"D2", F::twoPanes, L::sideHung, M::door},
        {"B2", F::twoPanes, L::sideHung, M::door},
        {"DU", F::twoLeaves, L::twoLeaves, M::pairDoor, H::BothSides},
        {"DK", F::twoLeaves, L::tiltingPair, M::tiltingPairDoor},
        {"SD", F::twoLeaves, L::liftSlide, M::liftSlide},
        {"SU", F::twoLeaves, L::twoLeaves, M::pairSash, H::BothSides},
        {"SV", F::twoLeaves, L::tiltingPair, nullptr},
        {"GL_BU", F::glazing, nullptr, nullptr, H::ByDirection, "Glasvak bu"},
        {"GL_BI", F::glazing, nullptr, nullptr, H::ByDirection, "Glasvak bi"},
        panel("PRA", F::boards),
        panel("PV", F::verticalBoards),
        panel("PBO", F::raisedPanel),
        panel("PTR", F::hatched),
        panel("PWB", F::hatched),
        panel("PGL", F::hatched),
    };
    return table;
}

const FillSymbol *FillSymbols::find(const QString &code)
{
    // Linear, exact comparison; if a code is listed twice, the first row wins.
    for (const FillSymbol &s : all())
        if (s.code == code) return &s;
    return nullptr;
}
