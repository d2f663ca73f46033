#pragma once
// Every fact the program keeps of a shape code, one row per code in the order of the buttons: its
// basic shape and variant button, what the drawing file makes of it, its clear-size inputs with the
// room of each row and where the overall sizes are printed, its upper section, and the construction
// of its compartments, whose number is the length of the list the construction returns.
// ShapeCodes, ClearSizeLayout and the compartments take their tables from here; the frame geometry
// (src/drawing) keeps one function per row in the same order, which its table checks when it
// compiles. A new code is one row here and its geometry there.
#include "MaxFormula.h"
#include "ShapeCodes.h"
#include "model/Records.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace ShapeTable {

// What a construction reads: the overall width W and height H, the frame (F), mullion (Mu) and
// transom (Tr) thickness, the upper section U (the input the row names; 0 for a code without one),
// and the clear-size inputs by row: L(i) left heights, B(i) widths, R(i) right heights, M(i) middle
// heights.
struct Sizes {
    int W, H, F, Mu, Tr, U;
    const ClearSizeSet &in;
    int L(int i) const { return in.L[i]; }
    int B(int i) const { return in.B[i]; }
    int R(int i) const { return in.R[i]; }
    int M(int i) const { return in.M[i]; }
};

struct ClearSize {
    int width = 0, height = 0;
};

// The compartments' clear sizes by index, and the step widths the code sets besides.
template <std::size_t N> struct Plan {
    std::array<ClearSize, N> compartments{};
    int stepLeft = 0, stepRight = 0;
};

// A plan of as many compartments as the list holds: compartment i is the list's entry i.
template <std::size_t N> constexpr Plan<N> plan(const ClearSize (&compartments)[N])
{
    Plan<N> p;
    std::copy(std::begin(compartments), std::end(compartments), p.compartments.begin());
    return p;
}

// A code's construction and its number of compartments, taken from the plan it returns.
struct Construction {
    int count = 0;
    Plan<ShapeCodes::MaxCompartments> (*build)(const Sizes &) = nullptr; // compartments 0 to count - 1
};

template <class Rule> constexpr Construction construction(Rule)
{
    using Made = decltype(Rule{}(std::declval<const Sizes &>()));
    constexpr std::size_t count = std::tuple_size_v<decltype(Made::compartments)>;
    static_assert(count > 0 && count <= ShapeCodes::MaxCompartments);
    return {int(count), [](const Sizes &s) {
                const Made made = Rule{}(s);
                Plan<ShapeCodes::MaxCompartments> out;
                std::copy(made.compartments.begin(), made.compartments.end(), out.compartments.begin());
                out.stepLeft = made.stepLeft;
                out.stepRight = made.stepRight;
                return out;
            }};
}

// Called only where a row does not compile: its name is the compiler's message.
inline void listLongerThanItsRoom() {}
inline void maximumIsNoFormula() {}

// Up to N whole numbers, as many as the row lists.
template <std::size_t N> struct List {
    std::array<int, N> at{};
    int size = 0;
    constexpr List() = default;
    constexpr List(std::initializer_list<int> list)
    {
        if (list.size() > N) listLongerThanItsRoom();
        for (int v : list) at[size++] = v;
    }
    constexpr const int *begin() const { return at.data(); }
    constexpr const int *end() const { return at.data() + size; }
};

// The order in which the drawing file lists a mark's compartments; empty for index order.
using Order = List<ShapeCodes::MaxCompartments>;

// What the drawing file makes of a code.
struct DrawingFile {
    std::string_view factoryCode = ""; // the code as the factory knows it; "" for the code itself
    Order order{};
};

// A row's maximum (ClearSizeMax) as the table writes it: "W-2F-Mu", "H-3F", ... (see MaxFormula.h),
// read as the row compiles, so that a mistyped term stops the build at its row; none for a row
// without inputs.
struct Max {
    ClearSizeLayout::MaxFormula formula{};
    constexpr Max() = default;
    consteval Max(const char *text) : formula(ClearSizeLayout::parseMaxFormula(text))
    {
        if (formula.refused) maximumIsNoFormula();
    }
};

// A column of N height inputs (rows L, R and M): its left edge and its inputs' top edges, top to
// bottom, in pixels of the shape picture, and the column's maximum.
template <std::size_t N> struct Column {
    int left = 0;
    List<N> tops{};
    Max max{};
};

// The row of width inputs (B): its top edge and its inputs' left edges, left to right.
struct WidthRow {
    int top = 0;
    List<std::tuple_size_v<decltype(ClearSizeSet::B)>> lefts{};
    Max max{};
};

// One clear-size input: its row (ClearSizeRow) and its index there.
struct Input {
    int row = 0;
    int index = 0;
};

struct Row {
    int k = 0;  // basic shape
    int i = -1; // variant button; -1 for the shapes without variant buttons
    std::string_view code;
    DrawingFile file{};
    // The shape window's clear-size inputs; a row without inputs is left out.
    Column<std::tuple_size_v<decltype(ClearSizeSet::L)>> L{};
    WidthRow B{};
    Column<std::tuple_size_v<decltype(ClearSizeSet::R)>> R{};
    Column<std::tuple_size_v<decltype(ClearSizeSet::M)>> M{};
    QPoint widthText{}, heightText{}; // where the overall width (upright) and height (sideways) start
    List<std::tuple_size_v<decltype(ClearSizeSet::R)>> lGivesUpR{}; // R inputs off row L's maximum at "Vakvulling"
    // The input the upper section (UpperSectionHeight) is built from; none for a code without one.
    std::optional<Input> upperSection{};
    bool upperSectionWhenNew = false; // a new shape starts with UpperSectionHeight 1
    Construction compartments{};
};

// In a construction h0 is compartment 0's clear height; it is formed before it is used.
inline constexpr Row rows[] = {
    {.k = 0, .i = -1, .code = "K",
     .widthText = {173, 301}, .heightText = {343, 175},
     .compartments = construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.H - 2 * s.F}}); })},
    {.k = 1, .i = 0, .code = "K;;1;S",
     .B = {.top = 262, .lefts = {122, 195}, .max = "W-2F-Mu"},
     .widthText = {157, 302}, .heightText = {343, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.H - 2 * s.F}});
     })},
    {.k = 1, .i = 1, .code = "K;;1;S;2",
     .B = {.top = 262, .lefts = {71, 166}, .max = "W-2F-Mu"},
     .R = {.left = 260, .tops = {120, 193}, .max = "H-2F-Tr"},
     .widthText = {137, 301}, .heightText = {345, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}});
     })},
    {.k = 1, .i = 2, .code = "K;;1;S;1",
     .L = {.left = 70, .tops = {120, 193}, .max = "H-2F-Tr"},
     .B = {.top = 262, .lefts = {180, 272}, .max = "W-2F-Mu"},
     .widthText = {214, 301}, .heightText = {25, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(0), s.L(1)}});
     })},
    {.k = 1, .i = 3, .code = "K;;1;S;1;2",
     .L = {.left = 60, .tops = {120, 193}, .max = "H-2F-Tr"},
     .B = {.top = 262, .lefts = {132, 206}, .max = "W-2F-Mu"},
     .R = {.left = 284, .tops = {112, 185}, .max = "H-2F-Tr"},
     .widthText = {167, 301}, .heightText = {351, 181},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {.k = 2, .i = 0, .code = "K;;2;S",
     .B = {.top = 262, .lefts = {81, 144, 203}, .max = "W-2F-2Mu"},
     .widthText = {143, 295}, .heightText = {345, 177},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.H - 2 * s.F}});
     })},
    {.k = 2, .i = 1, .code = "K;;2;S;D1;D2;D3",
     .L = {.left = 60, .tops = {110, 185}, .max = "H-3F"},
     .B = {.top = 260, .lefts = {124, 188, 247}, .max = "W-2F-2Mu"},
     .R = {.left = 363, .tops = {112, 186}, .max = "H-3F"},
     .M = {.left = 306, .tops = {130, 208}, .max = "H-3F"},
     .widthText = {187, 296}, .heightText = {419, 177},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.M(0)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.M(1)},
                      {s.B(2), s.R(1)}});
     })},
    {.k = 2, .i = 2, .code = "K;;2;S;D2;S2",
     .B = {.top = 260, .lefts = {110, 157, 200, 247}, .max = "W-2F-3Mu"},
     .R = {.left = 310, .tops = {114, 190}, .max = "H-3F"},
     .widthText = {179, 296}, .heightText = {374, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(2), s.R(0)}, {s.B(3), s.H - 2 * s.F},
                      {s.B(1) + s.Mu + s.B(2), s.R(1)}});
     })},
    {.k = 2, .i = 3, .code = "K;;2;S;D1;D2;D3;S2",
     .L = {.left = 58, .tops = {126, 206}, .max = "H-3F"},
     .B = {.top = 260, .lefts = {110, 157, 200, 247}, .max = "W-2F-3Mu"},
     .R = {.left = 363, .tops = {130, 202}, .max = "H-3F"},
     .M = {.left = 304, .tops = {116, 186}, .max = "H-3F"},
     .widthText = {178, 296}, .heightText = {420, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.M(0)}, {s.B(2), s.M(0)}, {s.B(3), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(1) + s.Mu + s.B(2), s.M(1)}, {s.B(3), s.R(1)}});
     })},
    {.k = 2, .i = 4, .code = "K;;2;S;D1;D3",
     .L = {.left = 65, .tops = {126, 208}, .max = "H-3F"},
     .B = {.top = 260, .lefts = {136, 200, 258}, .max = "W-2F-2Mu"},
     .R = {.left = 340, .tops = {126, 208}, .max = "H-3F"},
     .widthText = {198, 296}, .heightText = {420, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)}, {s.B(2), s.R(1)}});
     })},
    {.k = 3, .i = -1, .code = "K;;3;S",
     .B = {.top = 260, .lefts = {73, 129, 185, 242}, .max = "W-2F-3Mu"},
     .widthText = {157, 296}, .heightText = {345, 180},
     .compartments = construction([](const Sizes &s) {
         const int h = s.H - 2 * s.F;
         return plan({{s.B(0), h}, {s.B(1), h}, {s.B(2), h}, {s.B(3), h}});
     })},
    {.k = 4, .i = 0, .code = "L;1",
     .L = {.left = 15, .tops = {130, 200}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {81, 144}, .max = "W-2F-Mu"},
     .widthText = {113, 300}, .heightText = {345, 183},
     .compartments = construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}}); })},
    {.k = 4, .i = 1, .code = "L;2",
     .L = {.left = 15, .tops = {59, 130, 200}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {81, 144}, .max = "W-2F-Mu"},
     .widthText = {113, 300}, .heightText = {345, 156},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0) + s.Mu + s.B(1), s.L(0)}, {s.B(0), s.L(1)}, {s.B(1), s.L(1) + s.Tr + s.L(2)}});
     })},
    {.k = 4, .i = 2, .code = "L;4", .file = {.factoryCode = "L;1"},
     .L = {.left = 15, .tops = {48, 130, 200}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {81, 144}, .max = "W-2F-Mu"},
     .widthText = {113, 300}, .heightText = {345, 145},
     .upperSection = Input{ClearSizeRow::L, 0},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(1)}, {s.B(1), s.L(1) + s.Tr + s.L(2)}});
     })},
    {.k = 4, .i = 3, .code = "L;5", .file = {.factoryCode = "L;2"},
     .L = {.left = 15, .tops = {12, 56, 130, 200}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {81, 144}, .max = "W-2F-Mu"},
     .widthText = {113, 300}, .heightText = {345, 135},
     .upperSection = Input{ClearSizeRow::L, 0}, .upperSectionWhenNew = true,
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0) + s.Mu + s.B(1), s.L(1)}, {s.B(0), s.L(2)}, {s.B(1), s.L(2) + s.F + s.L(3)}});
     })},
    {.k = 4, .i = 4, .code = "L;6",
     .B = {.top = 260, .lefts = {81, 144}, .max = "W-2F-Mu"},
     .R = {.left = 210, .tops = {56, 160}, .max = "H-2F-Tr"},
     .widthText = {113, 300}, .heightText = {345, 157},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0) + s.Mu + s.B(1), s.R(0)}, {s.B(1), s.R(1)}});
     })},
    {.k = 4, .i = 5, .code = "L;1;;;D1",
     .L = {.left = 75, .tops = {96, 138, 200}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {158, 223}, .max = "W-2F-Mu"},
     .widthText = {191, 303}, .heightText = {20, 182},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(0), s.L(1)}});
     })},
    {.k = 4, .i = 6, .code = "L;1;;;D1;D2",
     .L = {.left = 75, .tops = {100, 140, 208}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {150, 213}, .max = "W-2F-Mu"},
     .R = {.left = 280, .tops = {100, 180}, .max = "H-2F-Tr"},
     .widthText = {183, 300}, .heightText = {354, 184},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {.k = 4, .i = 7, .code = "L;1;;;D2",
     .L = {.left = 75, .tops = {125, 204}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {156, 220}, .max = "W-2F-Mu"},
     .R = {.left = 285, .tops = {108, 190}, .max = "H-2F-Tr"},
     .widthText = {189, 300}, .heightText = {354, 188},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}});
     })},
    {.k = 4, .i = 8, .code = "L;7",
     .L = {.left = 0, .tops = {120, 206}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {55, 100, 144}, .max = "W-2F-2Mu"},
     .widthText = {97, 300}, .heightText = {345, 188},
     .compartments = construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.L(0)}, {s.B(2), s.H - 2 * s.F}});
         p.stepLeft = s.B(1);
         return p;
     })},
    {.k = 5, .i = 0, .code = "M;1",
     .L = {.left = 0, .tops = {126, 206}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {78, 140, 200}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {126, 206}, .max = "H-2F"},
     .widthText = {139, 300}, .heightText = {345, 188},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.R(0)}});
     })},
    {.k = 5, .i = 1, .code = "M;2",
     .L = {.left = 0, .tops = {126, 206}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {78, 140, 200}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {59, 126, 206}, .max = "H-2F-Tr"},
     .widthText = {139, 300}, .heightText = {345, 158}, .lGivesUpR = {0},
     .compartments = construction([](const Sizes &s) {
         const int h0 = s.R(0);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - s.Tr - h0}, {s.B(2), s.R(1)}});
     })},
    {.k = 5, .i = 2, .code = "M;4",
     .L = {.left = 0, .tops = {126, 206}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {78, 140, 200}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {49, 126, 206}, .max = "H-2F"},
     .widthText = {139, 300}, .heightText = {345, 150}, .lGivesUpR = {0},
     .upperSection = Input{ClearSizeRow::R, 0}, .upperSectionWhenNew = true,
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - s.U}, {s.B(2), s.R(1)}});
     })},
    {.k = 5, .i = 3, .code = "M;5",
     .L = {.left = 0, .tops = {126, 206}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {78, 140, 200}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {16, 57, 126, 206}, .max = "H-2F-Tr"},
     .widthText = {139, 300}, .heightText = {345, 142}, .lGivesUpR = {0, 1},
     .upperSection = Input{ClearSizeRow::R, 0}, .upperSectionWhenNew = true,
     .compartments = construction([](const Sizes &s) {
         const int h0 = s.R(1);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - s.Tr - h0 - s.U},
                      {s.B(2), s.R(2)}});
     })},
    {.k = 5, .i = 4, .code = "M;6",
     .B = {.top = 260, .lefts = {78, 140, 200}, .max = "W-2F"},
     .R = {.left = 270, .tops = {51, 160}, .max = "H-2F"},
     .widthText = {139, 300}, .heightText = {345, 158},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.W - 2 * s.F, s.R(0)}, {s.B(1), s.R(1) - s.F}});
     })},
    {.k = 5, .i = 5, .code = "M;7",
     .L = {.left = 0, .tops = {126, 206}, .max = "H-2F"},
     .B = {.top = 260, .lefts = {50, 95, 140, 185, 230}, .max = "W-6F"},
     .R = {.left = 280, .tops = {126, 200}, .max = "H-2F"},
     .widthText = {140, 300}, .heightText = {345, 183},
     .compartments = construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.L(0)}, {s.B(2), s.H - 2 * s.F}, {s.B(4), s.R(0)}});
         p.stepLeft = s.B(1);
         p.stepRight = s.B(3);
         return p;
     })},
    {.k = 6, .i = 0, .code = "R;1",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {122, 204}, .max = "H-2F"},
     .widthText = {170, 300}, .heightText = {345, 180},
     .compartments = construction([](const Sizes &s) { return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}}); })},
    {.k = 6, .i = 1, .code = "R;2",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {55, 122, 204}, .max = "H-2F-Tr"},
     .widthText = {170, 300}, .heightText = {345, 153},
     .compartments = construction([](const Sizes &s) {
         const int h0 = s.R(0);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.H - 2 * s.F - h0 - s.Tr}, {s.B(1), s.R(1)}});
     })},
    {.k = 6, .i = 2, .code = "R;4",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {47, 122, 204}, .max = "H-2F"},
     .widthText = {170, 300}, .heightText = {345, 150},
     .upperSection = Input{ClearSizeRow::R, 0}, .upperSectionWhenNew = true,
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F - s.U}, {s.B(1), s.R(1)}});
     })},
    {.k = 6, .i = 3, .code = "R;5",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {10, 55, 122, 204}, .max = "H-2F-Tr"},
     .widthText = {170, 300}, .heightText = {345, 142},
     .upperSection = Input{ClearSizeRow::R, 0}, .upperSectionWhenNew = true,
     .compartments = construction([](const Sizes &s) {
         return plan({{s.W - 2 * s.F, s.R(1)}, {s.B(0), s.R(2) + s.F + s.R(3)}, {s.B(1), s.R(2)}});
     })},
    {.k = 6, .i = 4, .code = "R;6",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {55, 160}, .max = "H-3F"},
     .widthText = {170, 300}, .heightText = {345, 153},
     .compartments = construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.R(0)}, {s.B(0), s.R(1)}}); })},
    {.k = 6, .i = 5, .code = "R;1;;;D1",
     .L = {.left = 75, .tops = {100, 190}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {122, 204}, .max = "H-2F"},
     .widthText = {170, 300}, .heightText = {350, 186},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}});
     })},
    {.k = 6, .i = 6, .code = "R;1;;;D1;D2",
     .L = {.left = 75, .tops = {100, 190}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {100, 141, 204}, .max = "H-2F-Tr"},
     .widthText = {170, 300}, .heightText = {350, 186},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {.k = 6, .i = 7, .code = "R;1;;;D2",
     .B = {.top = 260, .lefts = {143, 202}, .max = "W-2F-Mu"},
     .R = {.left = 270, .tops = {100, 141, 204}, .max = "H-2F-Tr"},
     .widthText = {170, 300}, .heightText = {350, 186},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}});
     })},
    {.k = 6, .i = 8, .code = "R;7",
     .B = {.top = 260, .lefts = {143, 187, 227}, .max = "W-4F"},
     .R = {.left = 280, .tops = {122, 204}, .max = "H-2F"},
     .widthText = {185, 300}, .heightText = {345, 186},
     .compartments = construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.H - 2 * s.F}, {s.B(2), s.R(0)}});
         p.stepRight = s.B(1);
         return p;
     })},
    {.k = 7, .i = 0, .code = "K;;1;D",
     .L = {.left = 83, .tops = {119, 194}, .max = "H-2F-Tr"},
     .widthText = {200, 295}, .heightText = {25, 175},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.W - 2 * s.F, s.L(0)}, {s.W - 2 * s.F, s.L(1)}});
     })},
    {.k = 7, .i = 1, .code = "K;;1;D;S1;S3",
     .L = {.left = 83, .tops = {119, 194}, .max = "H-2F-Tr"},
     .B = {.top = 255, .lefts = {151, 199, 250}, .max = "W-2F-2Mu"},
     .widthText = {200, 295}, .heightText = {25, 175},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0)}, {s.B(2), s.L(0)}, {s.W - 2 * s.F, s.L(1)}});
     })},
    {.k = 7, .i = 2, .code = "K;;1;D;S1;S3;D1;D4", .file = {.order = {0, 2, 3, 4, 5, 1}},
     .L = {.left = 68, .tops = {94, 138}, .max = "H-2F-2Tr"},
     .B = {.top = 255, .lefts = {122, 171, 221}, .max = "W-2F-2Mu"},
     .R = {.left = 285, .tops = {95, 140, 191}, .max = "H-2F-2Tr"},
     .widthText = {172, 295}, .heightText = {356, 172}, .lGivesUpR = {2},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0) + s.Tr + s.L(1)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(2), s.R(1)}, {s.W - 2 * s.F, s.R(2)}});
     })},
    {.k = 8, .i = 0, .code = "K;;1;S;D1;D2;S2", .file = {.order = {0, 1, 3, 4, 2}},
     .L = {.left = 55, .tops = {104, 180}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {117, 168, 211}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {116, 192}, .max = "H-2F-Tr"},
     .widthText = {163, 302}, .heightText = {350, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(1) + s.Mu + s.B(2), s.R(1)}});
     })},
    {.k = 8, .i = 1, .code = "K;;1;S;D1;S1;D2;S1", .file = {.order = {0, 4, 1, 2, 3}},
     .L = {.left = 55, .tops = {116, 190}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {108, 154, 206}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {100, 192}, .max = "H-2F-Tr"},
     .widthText = {163, 302}, .heightText = {353, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0)}, {s.B(2), s.R(0)}, {s.B(0) + s.Mu + s.B(1), s.L(1)},
                      {s.B(2), s.R(1)}});
     })},
    {.k = 8, .i = 2, .code = "K;;1;S;D1;D2;S2;D5", .file = {.order = {0, 1, 4, 5, 2, 3}},
     .L = {.left = 55, .tops = {104, 180}, .max = "H-2F-Tr"},
     .B = {.top = 260, .lefts = {117, 167, 211}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {96, 132, 190}, .max = "H-2F-2Tr"},
     .widthText = {163, 302}, .heightText = {350, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0) + s.Tr + s.R(1)}, {s.B(2), s.R(0)}, {s.B(2), s.R(1)},
                      {s.B(0), s.L(1)}, {s.B(1) + s.Mu + s.B(2), s.R(2)}});
     })},
    {.k = 8, .i = 3, .code = "K;;1;S;D1;D2;S1;D1", .file = {.order = {0, 3, 4, 5, 2, 1}},
     .L = {.left = 55, .tops = {98, 134, 188}, .max = "H-2F-2Tr"},
     .B = {.top = 260, .lefts = {108, 154, 206}, .max = "W-2F-2Mu"},
     .R = {.left = 270, .tops = {100, 192}, .max = "H-2F-Tr"},
     .widthText = {163, 302}, .heightText = {353, 180},
     .compartments = construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(0), s.L(1)}, {s.B(1), s.L(0) + s.Tr + s.L(1)}, {s.B(2), s.R(0)},
                      {s.B(0) + s.Mu + s.B(1), s.L(2)}, {s.B(2), s.R(1)}});
     })},
    {.k = 9, .i = -1, .code = ShapeCodes::LooseCode,
     .widthText = {173, 301}, .heightText = {343, 175},
     .compartments = construction([](const Sizes &s) { return plan({{s.W, s.H}}); })},
};
inline constexpr int RowCount = int(std::size(rows));

inline QString text(std::string_view latin1) { return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())); }

// Input row r (ClearSizeRow) of a code, whichever its kind: where its inputs lie and its maximum.
struct InputRow {
    int common = 0;             // L, R, M: the left edge; B: the top edge
    const int *along = nullptr; // L, R, M: the top edges; B: the left edges
    int count = 0;              // the inputs the code shows
    ClearSizeLayout::MaxFormula max{};
};

constexpr InputRow inputRow(const Row &row, int r)
{
    switch (r) {
    case ClearSizeRow::L: return {row.L.left, row.L.tops.begin(), row.L.tops.size, row.L.max.formula};
    case ClearSizeRow::B: return {row.B.top, row.B.lefts.begin(), row.B.lefts.size, row.B.max.formula};
    case ClearSizeRow::R: return {row.R.left, row.R.tops.begin(), row.R.tops.size, row.R.max.formula};
    case ClearSizeRow::M: return {row.M.left, row.M.tops.begin(), row.M.tops.size, row.M.max.formula};
    }
    return {};
}

// The checks the rows must pass to compile.
namespace Check {
constexpr int indexOf(std::string_view code)
{
    for (int r = 0; r < RowCount; ++r)
        if (rows[r].code == code) return r;
    return -1;
}

constexpr bool eachCodeOnce()
{
    for (int r = 0; r < RowCount; ++r)
        if (indexOf(rows[r].code) != r) return false;
    return true;
}

// An order lists every compartment once.
constexpr bool ordersListEachCompartment()
{
    for (const Row &row : rows) {
        const Order &order = row.file.order;
        if (order.size == 0) continue;
        if (order.size != row.compartments.count) return false;
        for (int c = 0; c < order.size; ++c)
            if (std::count(order.begin(), order.end(), c) != 1) return false;
    }
    return true;
}

// The factory's code is a code of the same basic shape with as many compartments.
constexpr bool factoryCodesMatch()
{
    for (const Row &row : rows) {
        if (row.file.factoryCode.empty()) continue;
        const int r = indexOf(row.file.factoryCode);
        if (r < 0 || rows[r].k != row.k || rows[r].compartments.count != row.compartments.count) return false;
    }
    return true;
}

// A row with inputs has a maximum, of W for the widths and of H for a column; a row without has none.
constexpr bool maximaFitTheirRows()
{
    for (const Row &row : rows)
        for (int r = 0; r < ClearSizeSet::RowCount; ++r) {
            const InputRow in = inputRow(row, r);
            const char base = in.count == 0 ? 0 : r == ClearSizeRow::B ? 'W' : 'H';
            if (in.max.base != base) return false;
        }
    return true;
}

// What row L gives up are R inputs the code shows, beside L inputs it shows; the upper section is an
// input the code shows; a code that starts with an upper section has one.
constexpr bool namedInputsAreShown()
{
    for (const Row &row : rows) {
        for (int i : row.lGivesUpR)
            if (i < 0 || i >= row.R.tops.size || row.L.tops.size == 0) return false;
        if (row.upperSection) {
            const Input u = *row.upperSection;
            if (u.row < 0 || u.row >= ClearSizeSet::RowCount || u.index < 0 || u.index >= inputRow(row, u.row).count)
                return false;
        } else if (row.upperSectionWhenNew) {
            return false;
        }
    }
    return true;
}

static_assert(eachCodeOnce(), "a shape code stands in two rows");
static_assert(ordersListEachCompartment(), "an export order does not list each compartment once");
static_assert(factoryCodesMatch(), "a factory code is no code of the same basic shape and compartments");
static_assert(maximaFitTheirRows(), "a row of inputs has no maximum of its own side, or one without inputs has one");
static_assert(namedInputsAreShown(), "an input that row L gives up, or an upper section, is not shown");
}
}
