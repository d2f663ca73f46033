#pragma once
// Every fact the program keeps of a shape code, one row per code in the order of the buttons: its
// basic shape and variant button, what the drawing file makes of it, its clear-size inputs with the
// room of each row and where the overall sizes are printed, and the construction of its compartments,
// whose number is the length of the list the construction returns. ShapeCodes, ClearSizeLayout and
// the compartments take their tables from here; the frame geometry (src/drawing) keeps one function
// per row in the same order, which its table checks when it compiles. A new code is one row here and
// its geometry there.
#include "ShapeCodes.h"
#include "model/Records.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace ShapeTable {

// What a construction reads: the overall width W and height H, the frame (F), mullion (Mu) and
// transom (Tr) thickness, and the clear-size inputs by row: L left heights, B widths, R right
// heights, M middle heights.
struct Sizes {
    int W, H, F, Mu, Tr;
    const ClearSizeSet &in;
    int L(int i) const { return in.L[i]; }
    int B(int i) const { return in.B[i]; }
    int R(int i) const { return in.R[i]; }
    int M(int i) const { return in.M[i]; }
};

struct ClearSize {
    int width = 0, height = 0;
};

// The compartments' clear sizes by index, and what the code sets besides.
template <std::size_t N> struct Plan {
    std::array<ClearSize, N> compartments{};
    int upperSection = -1; // UpperSectionHeight; -1: the code has no upper section
    int stepLeft = 0, stepRight = 0;
};

// A plan of as many compartments as the list holds: compartment i is the list's entry i.
template <std::size_t N> constexpr Plan<N> plan(const ClearSize (&compartments)[N], int upperSection = -1)
{
    Plan<N> p;
    std::copy(std::begin(compartments), std::end(compartments), p.compartments.begin());
    p.upperSection = upperSection;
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
                out.upperSection = made.upperSection;
                out.stepLeft = made.stepLeft;
                out.stepRight = made.stepRight;
                return out;
            }};
}

// The order in which the drawing file lists a mark's compartments; empty for index order.
struct Order {
    std::array<int, ShapeCodes::MaxCompartments> index{};
    int size = 0;
    constexpr Order() = default;
    constexpr Order(std::initializer_list<int> list)
    {
        for (int i : list) index[size++] = i;
    }
};

// What the drawing file makes of a code.
struct DrawingFile {
    std::string_view factoryCode; // the code as the factory knows it; "" for the code itself
    Order order{};
};

// The shape window's clear-size inputs, per row L, B, R, M. A placement is "left; top, top, ..." for
// a column of heights and "top; left, left, ..." for the widths, in pixels of the shape picture; a
// maximum is "W-2F-Mu", "H-3F", ...; both "" for a row without inputs.
struct InputLayout {
    std::array<std::string_view, ClearSizeSet::RowCount> placements;
    QPoint widthText, heightText; // where the overall width (upright) and height (sideways) start
    std::array<std::string_view, ClearSizeSet::RowCount> maxima;
    std::string_view lessRight = "";  // "0,1": R inputs that row L's room gives up at "Vakvulling"
    bool upperSectionWhenNew = false; // a new shape starts with UpperSectionHeight 1
};

struct Row {
    int k; // basic shape
    int i; // variant button; -1 for the shapes without variant buttons
    std::string_view code;
    DrawingFile file;
    InputLayout inputs;
    Construction compartments;
};

// A row reads: basic shape, variant button, code, {factory code, export order},
// {placements L B R M, width text, height text, maxima L B R M[, R inputs off row L, upper section 1
// when new]}, construction. In a construction h0 is compartment 0's clear height and USH the upper
// section; both are formed before they are used.
inline constexpr Row rows[] = {
    {0, -1, "K", {},
     {{"", "", "", ""}, {173, 301}, {343, 175}, {"", "", "", ""}},
     construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.H - 2 * s.F}}); })},
    {1, 0, "K;;1;S", {},
     {{"", "262; 122, 195", "", ""}, {157, 302}, {343, 180}, {"", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.H - 2 * s.F}}); })},
    {1, 1, "K;;1;S;2", {},
     {{"", "262; 71, 166", "260; 120, 193", ""}, {137, 301}, {345, 180}, {"", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}}); })},
    {1, 2, "K;;1;S;1", {},
     {{"70; 120, 193", "262; 180, 272", "", ""}, {214, 301}, {25, 180}, {"H-2F-Tr", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(0), s.L(1)}}); })},
    {1, 3, "K;;1;S;1;2", {},
     {{"60; 120, 193", "262; 132, 206", "284; 112, 185", ""}, {167, 301}, {351, 181},
      {"H-2F-Tr", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {2, 0, "K;;2;S", {},
     {{"", "262; 81, 144, 203", "", ""}, {143, 295}, {345, 177}, {"", "W-2F-2Mu", "", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.H - 2 * s.F}});
     })},
    {2, 1, "K;;2;S;D1;D2;D3", {},
     {{"60; 110, 185", "260; 124, 188, 247", "363; 112, 186", "306; 130, 208"}, {187, 296}, {419, 177},
      {"H-3F", "W-2F-2Mu", "H-3F", "H-3F"}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.M(0)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.M(1)},
                      {s.B(2), s.R(1)}});
     })},
    {2, 2, "K;;2;S;D2;S2", {},
     {{"", "260; 110, 157, 200, 247", "310; 114, 190", ""}, {179, 296}, {374, 180}, {"", "W-2F-3Mu", "H-3F", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(2), s.R(0)}, {s.B(3), s.H - 2 * s.F},
                      {s.B(1) + s.Mu + s.B(2), s.R(1)}});
     })},
    {2, 3, "K;;2;S;D1;D2;D3;S2", {},
     {{"58; 126, 206", "260; 110, 157, 200, 247", "363; 130, 202", "304; 116, 186"}, {178, 296}, {420, 180},
      {"H-3F", "W-2F-3Mu", "H-3F", "H-3F"}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.M(0)}, {s.B(2), s.M(0)}, {s.B(3), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(1) + s.Mu + s.B(2), s.M(1)}, {s.B(3), s.R(1)}});
     })},
    {2, 4, "K;;2;S;D1;D3", {},
     {{"65; 126, 208", "260; 136, 200, 258", "340; 126, 208", ""}, {198, 296}, {420, 180},
      {"H-3F", "W-2F-2Mu", "H-3F", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)}, {s.B(2), s.R(1)}});
     })},
    {3, -1, "K;;3;S", {},
     {{"", "260; 73, 129, 185, 242", "", ""}, {157, 296}, {345, 180}, {"", "W-2F-3Mu", "", ""}},
     construction([](const Sizes &s) {
         const int h = s.H - 2 * s.F;
         return plan({{s.B(0), h}, {s.B(1), h}, {s.B(2), h}, {s.B(3), h}});
     })},
    {4, 0, "L;1", {},
     {{"15; 130, 200", "260; 81, 144", "", ""}, {113, 300}, {345, 183}, {"H-2F", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}}); })},
    {4, 1, "L;2", {},
     {{"15; 59, 130, 200", "260; 81, 144", "", ""}, {113, 300}, {345, 156}, {"H-2F-Tr", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0) + s.Mu + s.B(1), s.L(0)}, {s.B(0), s.L(1)}, {s.B(1), s.L(1) + s.Tr + s.L(2)}});
     })},
    {4, 2, "L;4", {"L;1"},
     {{"15; 48, 130, 200", "260; 81, 144", "", ""}, {113, 300}, {345, 145}, {"H-2F", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(1)}, {s.B(1), s.L(1) + s.Tr + s.L(2)}}, s.L(0)); })},
    {4, 3, "L;5", {"L;2"},
     {{"15; 12, 56, 130, 200", "260; 81, 144", "", ""}, {113, 300}, {345, 135}, {"H-2F-Tr", "W-2F-Mu", "", ""}, "",
      true},
     construction([](const Sizes &s) {
         return plan({{s.B(0) + s.Mu + s.B(1), s.L(1)}, {s.B(0), s.L(2)}, {s.B(1), s.L(2) + s.F + s.L(3)}}, s.L(0));
     })},
    {4, 4, "L;6", {},
     {{"", "260; 81, 144", "210; 56, 160", ""}, {113, 300}, {345, 157}, {"", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0) + s.Mu + s.B(1), s.R(0)}, {s.B(1), s.R(1)}}); })},
    {4, 5, "L;1;;;D1", {},
     {{"75; 96, 138, 200", "260; 158, 223", "", ""}, {191, 303}, {20, 182}, {"H-2F-Tr", "W-2F-Mu", "", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(0), s.L(1)}}); })},
    {4, 6, "L;1;;;D1;D2", {},
     {{"75; 100, 140, 208", "260; 150, 213", "280; 100, 180", ""}, {183, 300}, {354, 184},
      {"H-2F-Tr", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {4, 7, "L;1;;;D2", {},
     {{"75; 125, 204", "260; 156, 220", "285; 108, 190", ""}, {189, 300}, {354, 188},
      {"H-2F", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}}); })},
    {4, 8, "L;7", {},
     {{"0; 120, 206", "260; 55, 100, 144", "", ""}, {97, 300}, {345, 188}, {"H-2F", "W-2F-2Mu", "", ""}},
     construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.L(0)}, {s.B(2), s.H - 2 * s.F}});
         p.stepLeft = s.B(1);
         return p;
     })},
    {5, 0, "M;1", {},
     {{"0; 126, 206", "260; 78, 140, 200", "270; 126, 206", ""}, {139, 300}, {345, 188},
      {"H-2F", "W-2F-2Mu", "H-2F", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F}, {s.B(2), s.R(0)}}); })},
    {5, 1, "M;2", {},
     {{"0; 126, 206", "260; 78, 140, 200", "270; 59, 126, 206", ""}, {139, 300}, {345, 158},
      {"H-2F-Tr", "W-2F-2Mu", "H-2F-Tr", ""}, "0"},
     construction([](const Sizes &s) {
         const int h0 = s.R(0);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - s.Tr - h0}, {s.B(2), s.R(1)}});
     })},
    {5, 2, "M;4", {},
     {{"0; 126, 206", "260; 78, 140, 200", "270; 49, 126, 206", ""}, {139, 300}, {345, 150},
      {"H-2F", "W-2F-2Mu", "H-2F", ""}, "0", true},
     construction([](const Sizes &s) {
         const int ush = s.R(0);
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - ush}, {s.B(2), s.R(1)}}, ush);
     })},
    {5, 3, "M;5", {},
     {{"0; 126, 206", "260; 78, 140, 200", "270; 16, 57, 126, 206", ""}, {139, 300}, {345, 142},
      {"H-2F-Tr", "W-2F-2Mu", "H-2F-Tr", ""}, "0,1", true},
     construction([](const Sizes &s) {
         const int ush = s.R(0);
         const int h0 = s.R(1);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.L(0)}, {s.B(1), s.H - 2 * s.F - s.Tr - h0 - ush},
                      {s.B(2), s.R(2)}}, ush);
     })},
    {5, 4, "M;6", {},
     {{"", "260; 78, 140, 200", "270; 51, 160", ""}, {139, 300}, {345, 158}, {"", "W-2F", "H-2F", ""}},
     construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.R(0)}, {s.B(1), s.R(1) - s.F}}); })},
    {5, 5, "M;7", {},
     {{"0; 126, 206", "260; 50, 95, 140, 185, 230", "280; 126, 200", ""}, {140, 300}, {345, 183},
      {"H-2F", "W-6F", "H-2F", ""}},
     construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.L(0)}, {s.B(2), s.H - 2 * s.F}, {s.B(4), s.R(0)}});
         p.stepLeft = s.B(1);
         p.stepRight = s.B(3);
         return p;
     })},
    {6, 0, "R;1", {},
     {{"", "260; 143, 202", "270; 122, 204", ""}, {170, 300}, {345, 180}, {"", "W-2F-Mu", "H-2F", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}}); })},
    {6, 1, "R;2", {},
     {{"", "260; 143, 202", "270; 55, 122, 204", ""}, {170, 300}, {345, 153}, {"", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         const int h0 = s.R(0);
         return plan({{s.W - 2 * s.F, h0}, {s.B(0), s.H - 2 * s.F - h0 - s.Tr}, {s.B(1), s.R(1)}});
     })},
    {6, 2, "R;4", {},
     {{"", "260; 143, 202", "270; 47, 122, 204", ""}, {170, 300}, {345, 150}, {"", "W-2F-Mu", "H-2F", ""}, "", true},
     construction([](const Sizes &s) {
         const int ush = s.R(0);
         return plan({{s.B(0), s.H - 2 * s.F - ush}, {s.B(1), s.R(1)}}, ush);
     })},
    {6, 3, "R;5", {},
     {{"", "260; 143, 202", "270; 10, 55, 122, 204", ""}, {170, 300}, {345, 142}, {"", "W-2F-Mu", "H-2F-Tr", ""}, "",
      true},
     construction([](const Sizes &s) {
         return plan({{s.W - 2 * s.F, s.R(1)}, {s.B(0), s.R(2) + s.F + s.R(3)}, {s.B(1), s.R(2)}}, s.R(0));
     })},
    {6, 4, "R;6", {},
     {{"", "260; 143, 202", "270; 55, 160", ""}, {170, 300}, {345, 153}, {"", "W-2F-Mu", "H-3F", ""}},
     construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.R(0)}, {s.B(0), s.R(1)}}); })},
    {6, 5, "R;1;;;D1", {},
     {{"75; 100, 190", "260; 143, 202", "270; 122, 204", ""}, {170, 300}, {350, 186},
      {"H-2F-Tr", "W-2F-Mu", "H-2F", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}}); })},
    {6, 6, "R;1;;;D1;D2", {},
     {{"75; 100, 190", "260; 143, 202", "270; 100, 141, 204", ""}, {170, 300}, {350, 186},
      {"H-2F-Tr", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(0), s.L(1)}, {s.B(1), s.R(1)}});
     })},
    {6, 7, "R;1;;;D2", {},
     {{"", "260; 143, 202", "270; 100, 141, 204", ""}, {170, 300}, {350, 186}, {"", "W-2F-Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) { return plan({{s.B(0), s.H - 2 * s.F}, {s.B(1), s.R(0)}, {s.B(1), s.R(1)}}); })},
    {6, 8, "R;7", {},
     {{"", "260; 143, 187, 227", "280; 122, 204", ""}, {185, 300}, {345, 186}, {"", "W-4F", "H-2F", ""}},
     construction([](const Sizes &s) {
         auto p = plan({{s.B(0), s.H - 2 * s.F}, {s.B(2), s.R(0)}});
         p.stepRight = s.B(1);
         return p;
     })},
    {7, 0, "K;;1;D", {},
     {{"83; 119, 194", "", "", ""}, {200, 295}, {25, 175}, {"H-2F-Tr", "", "", ""}},
     construction([](const Sizes &s) { return plan({{s.W - 2 * s.F, s.L(0)}, {s.W - 2 * s.F, s.L(1)}}); })},
    {7, 1, "K;;1;D;S1;S3", {},
     {{"83; 119, 194", "255; 151, 199, 250", "", ""}, {200, 295}, {25, 175}, {"H-2F-Tr", "W-2F-2Mu", "", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0)}, {s.B(2), s.L(0)}, {s.W - 2 * s.F, s.L(1)}});
     })},
    {7, 2, "K;;1;D;S1;S3;D1;D4", {{}, {0, 2, 3, 4, 5, 1}},
     {{"68; 94, 138", "255; 122, 171, 221", "285; 95, 140, 191", ""}, {172, 295}, {356, 172},
      {"H-2F-2Tr", "W-2F-2Mu", "H-2F-2Tr", ""}, "2"},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0) + s.Tr + s.L(1)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(2), s.R(1)}, {s.W - 2 * s.F, s.R(2)}});
     })},
    {8, 0, "K;;1;S;D1;D2;S2", {{}, {0, 1, 3, 4, 2}},
     {{"55; 104, 180", "260; 117, 168, 211", "270; 116, 192", ""}, {163, 302}, {350, 180},
      {"H-2F-Tr", "W-2F-2Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0)}, {s.B(2), s.R(0)}, {s.B(0), s.L(1)},
                      {s.B(1) + s.Mu + s.B(2), s.R(1)}});
     })},
    {8, 1, "K;;1;S;D1;S1;D2;S1", {{}, {0, 4, 1, 2, 3}},
     {{"55; 116, 190", "260; 108, 154, 206", "270; 100, 192", ""}, {163, 302}, {353, 180},
      {"H-2F-Tr", "W-2F-2Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.L(0)}, {s.B(2), s.R(0)}, {s.B(0) + s.Mu + s.B(1), s.L(1)},
                      {s.B(2), s.R(1)}});
     })},
    {8, 2, "K;;1;S;D1;D2;S2;D5", {{}, {0, 1, 4, 5, 2, 3}},
     {{"55; 104, 180", "260; 117, 167, 211", "270; 96, 132, 190", ""}, {163, 302}, {350, 180},
      {"H-2F-Tr", "W-2F-2Mu", "H-2F-2Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(1), s.R(0) + s.Tr + s.R(1)}, {s.B(2), s.R(0)}, {s.B(2), s.R(1)},
                      {s.B(0), s.L(1)}, {s.B(1) + s.Mu + s.B(2), s.R(2)}});
     })},
    {8, 3, "K;;1;S;D1;D2;S1;D1", {{}, {0, 3, 4, 5, 2, 1}},
     {{"55; 98, 134, 188", "260; 108, 154, 206", "270; 100, 192", ""}, {163, 302}, {353, 180},
      {"H-2F-2Tr", "W-2F-2Mu", "H-2F-Tr", ""}},
     construction([](const Sizes &s) {
         return plan({{s.B(0), s.L(0)}, {s.B(0), s.L(1)}, {s.B(1), s.L(0) + s.Tr + s.L(1)}, {s.B(2), s.R(0)},
                      {s.B(0) + s.Mu + s.B(1), s.L(2)}, {s.B(2), s.R(1)}});
     })},
    {9, -1, ShapeCodes::LooseCode, {},
     {{"", "", "", ""}, {173, 301}, {343, 175}, {"", "", "", ""}},
     construction([](const Sizes &s) { return plan({{s.W, s.H}}); })},
};
inline constexpr int RowCount = int(std::size(rows));

inline QString text(std::string_view latin1) { return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())); }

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
            if (std::count(order.index.begin(), order.index.begin() + order.size, c) != 1) return false;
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

static_assert(eachCodeOnce(), "a shape code stands in two rows");
static_assert(ordersListEachCompartment(), "an export order does not list each compartment once");
static_assert(factoryCodesMatch(), "a factory code is no code of the same basic shape and compartments");
}
}
