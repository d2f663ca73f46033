/*
 * Holds the tables and setters that the options window applies to one compartment record: opening
 * directions chosen by button number, glazing, vent grilles, glazing bars and breast-wall height.
 * Direction buttons are numbered straight through the groups, and directionOfButton maps a button
 * back to its group's choice. Grilles and bars are chosen per part: perPart turns a side or
 * placement choice into the values for part 0 and part 1, and setGrille and setBars write them
 * into the record's Parts. offered and the offers… helpers decide from the fill type and code
 * which of these options the window shows.
 */
#include "CompartmentOptions.h"

#include "model/FillCodes.h"

namespace CompartmentOptions {

// Each group's firstButton equals the previous group's firstButton plus its number of choices
// (0+3=3, …, 15+2=17, 17+2=19), so buttons 0 to 21 are numbered without gaps. An out-of-range
// group is clamped: -1 gives group 0, and 99 gives the last group.
const DirectionGroup &directionGroup(int group)
{
    static const DirectionGroup groups[GroupCount] = {
        // The fill-code table says which codes show which group.
        {0, {{0, false}, {1, false}, {2, false}}},  // side-hung, outward: fixed, left, right
        {3, {{0, false}, {1, true}, {2, true}}},    // side-hung, inward
        {6, {{0, false}, {1, false}, {2, false}}},  // two leaves, outward
        {9, {{0, false}, {1, true}, {2, true}}},    // two leaves, one tilting inward
        {12, {{1, false}, {2, false}, {3, false}}}, // lift-slide: left, right, both ways
        {15, {{0, false}, {1, false}}},             // top-hung
        {17, {{0, false}, {1, true}}},              // bottom-hung
        {19, {{0, false}, {1, true}, {2, true}}},   // turn-tilt window
    };
    return groups[qBound(0, group, GroupCount - 1)];
}

// -1 when the code is not in the fill-code table.
int groupOf(const QString &fillCode)
{
    const FillCodeInfo *info = FillCodes::find(fillCode);
    return info ? info->group : -1;
}

// Button 16 is past groups 0 to 4. In group 5 (first button 15) it gives k=1, so the choice is {1,
// false}. Buttons below 0 or above 21 give nullopt.
std::optional<DirectionChoice> directionOfButton(int button)
{
    for (int g = 0; g < GroupCount; ++g) {
        const DirectionGroup &group = directionGroup(g);
        const int k = button - group.firstButton;
        if (k >= 0 && k < group.choices.size()) return group.choices[k];
    }
    return std::nullopt;
}

void setDirection(CompartmentRecord &c, DirectionChoice choice)
{
    c.Direction = int16(choice.direction);
    c.OpensInward = choice.inward;
}

QStringList glazingEntries() { return {QStringLiteral("Buitenbeglazing"), QStringLiteral("Binnenbeglazing")}; }

// Entry 0 gives outside glazing and any other entry gives inside glazing. Either way the direction
// is reset to fixed and not inward.
void setGlazing(CompartmentRecord &c, int entry)
{
    setDirection(c, {0, false});
    c.FillCode = entry == 0 ? FillCodes::OutsideGlazing : FillCodes::InsideGlazing;
}

// The first row, with empty name and code, stands for no grille.
const QList<Grille> &grilles()
{
    static const QList<Grille> table = {
        {"", ""},
        {"Gleufrooster met 1 gleuf", "1"},
        {"Gleufrooster met 2 gleuven", "2"},
        {"Vent.rooster zonder bed.(vast)", "3"},
        {"Vent.rooster bed. L trekkoord", "4L"},
        {"Vent.rooster bed. L stang", "5L"},
        {"Vent.rooster bed. L afst.bed.", "6L"},
        {"Vent.rooster bed. R trekkoord", "4R"},
        {"Vent.rooster bed. R stang", "5R"},
        {"Vent.rooster bed. R afst.bed.", "6R"},
    };
    return table;
}

QStringList grilleSides()
{
    return {QStringLiteral("Vent.rooster alleen links"), QStringLiteral("Vent.rooster alleen rechts"),
            QStringLiteral("Vent.rooster links & rechts")};
}

bool offersGrilleSide(const QString &fillCode)
{
    const FillCodeInfo *info = FillCodes::find(fillCode);
    return info && info->grilleSide;
}

namespace {
// The codes for part 0 and part 1 of a side or placement; nullopt: nothing stored.
template <typename T>
std::optional<std::pair<T, T>> perPart(int choice, const T &value, const T &none)
{
    switch (choice) {
    case 0: return std::pair{value, none};
    case 1: return std::pair{none, value};
    case 2: return std::pair{value, value};
    default: return std::nullopt;
    }
}
}

// An unknown side changes nothing and returns true. False means the compartment has too few parts,
// though part 0 may already be written. For example, side 1 with one part clears part 0's code and
// then returns false.
bool setGrille(CompartmentRecord &c, const QString &code, int side)
{
    const auto codes = perPart(side, code, QString());
    if (!codes) return true;
    if (c.Parts.size() < 1) return false;
    c.Parts[0].GrilleCode = codes->first;
    if (c.Parts.size() < 2) return false;
    c.Parts[1].GrilleCode = codes->second;
    return true;
}

QStringList barPlacements()
{
    return {QStringLiteral("Roedes alleen in bovenste vak"), QStringLiteral("Roedes alleen  in onderste vak"),
            QStringLiteral("Roedes in beide vakken")};
}

bool offersBarPlacement(const QString &fillCode)
{
    const FillCodeInfo *info = FillCodes::find(fillCode);
    return info && info->parts == 2 && !info->twoLeaves;
}

bool barsInBothLeaves(const QString &fillCode)
{
    const FillCodeInfo *info = FillCodes::find(fillCode);
    return info && info->barsInBothLeaves;
}

// Horizontal, then vertical, for parts 0 and 1 only. If a part is missing, the call either stops
// at once or, with eachAlone, skips that part and goes on; both ways it returns false. With one
// part, placement 2, h=2 and v=1, part 0 gets 2 and 1, and the result is false.
bool setBars(CompartmentRecord &c, int horizontal, int vertical, int placement, bool eachAlone)
{
    const auto counts = perPart(placement, std::pair{horizontal, vertical}, std::pair{0, 0});
    if (!counts) return true;
    bool complete = true;
    for (int k = 0; k < 2; ++k) {
        const auto [h, v] = k == 0 ? counts->first : counts->second;
        for (const int store : {0, 1}) {
            if (k >= c.Parts.size()) {
                complete = false;
                if (!eachAlone) return false;
                continue;
            }
            if (store == 0) c.Parts[k].BarsHorizontal = int16(h);
            else c.Parts[k].BarsVertical = int16(v);
        }
    }
    return complete;
}

// The breast wall is offered for every type except windows, and toughened glass only for windows.
// The screen is offered for any code other than the two glazing codes, including an empty code.
Offered offered(const QString &fillType, const QString &fillCode)
{
    Offered o;
    o.grilleSide = offersGrilleSide(fillCode);
    o.barPlacement = offersBarPlacement(fillCode);
    o.breastWall = fillType != FillTypes::Window;
    o.toughenedGlass = fillType == FillTypes::Window;
    o.screen = fillCode != FillCodes::OutsideGlazing && fillCode != FillCodes::InsideGlazing;
    return o;
}

// The entry is trimmed and must be a whole number within 16 bits: " 120 " gives 120, while "12.5"
// or "40000" give nullopt.
std::optional<int16> breastWallHeight(const QString &entry)
{
    bool ok = false;
    const int v = entry.trimmed().toInt(&ok);
    if (!ok || !fitsInt16(v)) return std::nullopt;
    return int16(v);
}

}
