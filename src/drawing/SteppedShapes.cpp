// Frame geometry of the stepped codes: left (L), middle (M) and right (R). Each draws its own
// outline: a raised part ends in a step member with nothing below it, and the sill lies only under
// the part that stands on it.
#include "ShapeGeometries.h"

namespace FrameShapes {

// One read of the shape window's width input B(index) plus `sum`. An input that reads but whose sum
// leaves 16 bits makes the frame too large; one that does not read leaves the frame undrawn.
static std::optional<int> readInput(const FrameInputs &f, FrameGeometry &g, int index, int sum = 0)
{
    const auto v = readWidthInput(f.inputs, index, sum);
    if (!v) {
        if (readWidthInput(f.inputs, index)) g.tooLarge = true;
        else g.complete = false;
    }
    return v;
}

// --- left stepped: raised part on the left, full-height part on the right ---

// The members of "L;1", which "L;1;;;D2" draws as well before its transom.
static void membersL1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(W - F, F, W, H - F);
    g.box(0, F + ch[0], F + cw[0], 2 * F + ch[0]);
    g.box(F + cw[0], H - F, W, H);
    g.box(F + cw[0], F, F + cw[0] + Mu, H - F);
}

void shapeL1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersL1(f, g);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.sill = {F + cw[0], H - F, W, H, true};
}

void shapeL2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int stepTop = F + ch[0] + Tr + ch[1];
    g.box(0, 0, W, F);
    g.box(W - F, F, W, H - F);
    g.box(0, F, F, stepTop);
    g.box(0, stepTop, F + cw[1], F + stepTop);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(F + cw[1], F + ch[0] + Tr, F + cw[1] + Mu, H - F);
    g.box(F + cw[1], H - F, W, H);
    g.at(F, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[1] + Mu, F + ch[0] + Tr);
    g.sill = {F + cw[1], H - F, W, H, true};
}

// Every height from the top, under the upper section band; H is not read.
void shapeL4(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, U + F + ch[0]);
    g.box(W - F, U + F, W, U + F + ch[1]);
    g.box(0, U + F + ch[0], F + cw[0], U + 2 * F + ch[0]);
    g.box(F + cw[0], U + F + ch[1], W, U + 2 * F + ch[1]);
    g.box(F + cw[0], U + F, F + cw[0] + Mu, U + F + ch[1]);
    g.at(F, U + F);
    g.at(F + cw[0] + Mu, U + F);
    g.sill = {F + cw[0], U + F + ch[1], W, U + 2 * F + ch[1], true};
}

void shapeL5(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int lower = U + F + ch[0] + Tr; // top of compartments 1 and 2
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, lower + ch[1]);
    g.box(W - F, U + F, W, lower + ch[2]);
    g.box(0, lower + ch[1], F + cw[1], F + lower + ch[1]);
    g.box(F + cw[1], lower, F + cw[1] + Mu, lower + ch[2]);
    g.box(F + cw[1], H - F, W, H);
    g.box(F, U + F + ch[0], F + cw[0], lower);
    g.at(F, U + F);
    g.at(F, lower);
    g.at(F + cw[1] + Mu, lower);
    g.sill = {F + cw[1], H - F, W, H, true};
}

void shapeL6(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(F + cw[0], F, 2 * F + cw[0], H - F);
    g.box(0, F + ch[0], F + cw[0], 2 * F + ch[0]);
    g.box(W - F - cw[1] - Mu, H - F, W, H);
    g.box(W - F - cw[1] - Mu, 2 * F + ch[0], W - F - cw[1], 2 * F + ch[0] + ch[1]);
    g.at(F, F);
    g.at(W - F - cw[1], 2 * F + ch[0]);
    g.sill = {W - F - cw[1] - Mu, H - F, W, H, true};
}

// The members of "L;1;;;D1", which "L;1;;;D1;D2" draws as well before its second transom.
static void membersL1_D1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int stepTop = F + ch[0] + Tr + ch[2];
    g.box(0, 0, W, F);
    g.box(0, F, F, stepTop);
    g.box(W - F, F, W, H - F);
    g.box(0, stepTop, F + cw[0], F + stepTop);
    g.box(F + cw[0], H - F, W, H);
    g.box(F + cw[0], F, F + cw[0] + Mu, H - F);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
}

void shapeL1_D1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersL1_D1(f, g);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.sill = {F + cw[0], H - F, W, H, true};
}

void shapeL1_D1D2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersL1_D1(f, g);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[1], F + ch[1] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
    g.sill = {F + cw[0], H - F, W, H, true};
}

void shapeL1_D2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersL1(f, g);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[1], F + ch[1] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
    g.sill = {F + cw[0], H - F, W, H, true};
}

// An open gap under the top member between the raised part and the full-height part.
void shapeL7(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(0, F + ch[0], F + cw[0] + Mu, 2 * F + ch[0]);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.box(W - F - cw[1] - Mu, F, W - F - cw[1], H - F);
    g.box(W - F, F, W, H - F);
    g.box(W - F - cw[1] - Mu, H - F, W, H);
    g.at(F, F);
    g.at(W - F - cw[1], F);
    g.sill = {W - F - cw[1] - Mu, H - F, W, H, true};
}

// --- middle stepped: the middle column stands on the sill, the side columns end higher ---

void shapeM1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(0, F + ch[0], F + cw[0], 2 * F + ch[0]);
    g.box(F + cw[0], F, F + cw[0] + Mu, H - F);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + 2 * Mu + cw[1], H - F);
    g.box(F + cw[0], H - F, F + cw[0] + cw[1] + 2 * Mu, H);
    g.sill = {F + cw[0], H - F, F + cw[0] + cw[1] + 2 * Mu, H, true};
    g.box(W - F, F, W, F + ch[2]);
    g.box(W - F - cw[2], F + ch[2], W, 2 * F + ch[2]);
    const int x1 = F + cw[0] + Mu;
    g.at(F, F);
    g.at(x1, F);
    g.at(x1 + cw[1] + Mu, F);
}

void shapeM2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int lower = F + ch[0] + Tr; // under the transom
    g.box(0, 0, W, F);
    g.box(0, F, F, lower + ch[1]);
    g.box(0, lower + ch[1], F + cw[1], F + lower + ch[1]);
    g.box(F, F + ch[0], W - F, lower);
    g.box(F + cw[1], lower, F + cw[1] + Mu, H - F);
    g.box(F + cw[1] + Mu + cw[2], lower, F + cw[1] + 2 * Mu + cw[2], H - F);
    g.box(W - F, F, W, lower + ch[3]);
    g.box(W - F - cw[3], lower + ch[3], W, F + lower + ch[3]);
    g.box(F + cw[1], H - F, F + cw[1] + cw[2] + 2 * Mu, H);
    g.sill = {F + cw[1], H - F, F + cw[1] + cw[2] + 2 * Mu, H, true};
    g.at(F, F);
    g.at(F, lower);
    g.at(F + cw[1] + Mu, lower);
    g.at(W - F - cw[3], lower);
}

// "M;1" lowered under the upper section; the mullions end at the middle column's clear height.
void shapeM4(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, U + F + ch[0]);
    g.box(0, U + F + ch[0], F + cw[0], U + 2 * F + ch[0]);
    g.box(F + cw[0], U + F, F + cw[0] + Mu, U + F + ch[1]);
    g.box(F + cw[0] + Mu + cw[1], U + F, F + cw[0] + 2 * Mu + cw[1], U + F + ch[1]);
    g.box(F + cw[0], H - F, F + cw[0] + cw[1] + 2 * Mu, H);
    g.sill = {F + cw[0], H - F, F + cw[0] + cw[1] + 2 * Mu, H, true};
    g.box(W - F, U + F, W, U + F + ch[2]);
    g.box(W - F - cw[2], U + F + ch[2], W, U + 2 * F + ch[2]);
    const int x1 = F + cw[0] + Mu;
    g.at(F, U + F);
    g.at(x1, U + F);
    g.at(x1 + cw[1] + Mu, U + F);
}

void shapeM5(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int lower = U + F + ch[0] + Tr; // under the transom
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, lower + ch[1]);
    g.box(0, lower + ch[1], F + cw[1], F + lower + ch[1]);
    g.box(F, U + F + ch[0], W - F, lower);
    g.box(F + cw[1], lower, F + cw[1] + Mu, H - F);
    g.box(F + cw[1] + Mu + cw[2], lower, F + cw[1] + 2 * Mu + cw[2], H - F);
    g.box(W - F, U + F, W, lower + ch[3]);
    g.box(W - F - cw[3], lower + ch[3], W, F + lower + ch[3]);
    g.box(F + cw[1], H - F, F + cw[1] + cw[2] + 2 * Mu, H);
    g.sill = {F + cw[1], H - F, F + cw[1] + cw[2] + 2 * Mu, H, true};
    g.at(F, U + F);
    g.at(F, lower);
    g.at(F + cw[1] + Mu, lower);
    g.at(W - F - cw[3], lower);
}

// The lower part's left edge is the shape window's width input B(0) as it stands, read three times.
void shapeM6(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const auto members = readInput(f, g, 0);
    const auto sill = readInput(f, g, 0);
    const auto x1 = readInput(f, g, 0, Mu);
    if (!members || !sill || !x1) return;
    const int b = *members;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(F + cw[0], F, 2 * F + cw[0], F + ch[0]);
    g.box(0, F + ch[0], W, 2 * F + ch[0]);
    g.box(b, 2 * F + ch[0], b + Mu, H - F);
    g.box(b + Mu + cw[1], 2 * F + ch[0], b + 2 * Mu + cw[1], H - F);
    g.box(*sill, H - F, *sill + cw[1] + 2 * Mu, H);
    g.sill = {*sill, H - F, *sill + cw[1] + 2 * Mu, H, true};
    g.at(F, F);
    g.at(*x1, 2 * F + ch[0]);
}

// The gap between the left and the middle column is the shape window's width input B(1) as it
// stands, read anew for the middle column's side members, its bottom member and its position.
void shapeM7(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const auto sides = readInput(f, g, 1, F + cw[0] + Mu);
    const auto bottom = readInput(f, g, 1, F + cw[0] + Mu);
    const auto x1 = readInput(f, g, 1, F + cw[0] + 2 * Mu);
    if (!sides || !bottom || !x1) return;
    const int v = *sides;
    g.box(0, 0, W, F);
    g.box(0, F, F, F + ch[0]);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.box(0, F + ch[0], F + cw[0] + Mu, 2 * F + ch[0]);
    g.box(W - F - cw[2] - Mu, F, W - F - cw[2], F + ch[2]);
    g.box(W - F, F, W, F + ch[2]);
    g.box(W - F - cw[2] - Mu, F + ch[2], W, 2 * F + ch[2]);
    g.box(v, F, v + Mu, F + ch[1]);
    g.box(v + Mu + cw[1], F, v + 2 * Mu + cw[1], F + ch[1]);
    g.box(*bottom, F + ch[1], *bottom + cw[1] + 2 * Mu, 2 * F + ch[1]);
    g.sill = {*bottom, F + ch[1], *bottom + cw[1] + 2 * Mu, 2 * F + ch[1], true};
    g.at(F, F);
    g.at(*x1, F);
    g.at(W - F - cw[2], F);
}

// --- right stepped: full-height part on the left, raised part on the right; the sill starts at 0 ---

void shapeR1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(0, H - F, F + cw[0] + Mu, H);
    g.box(F + cw[0], F, F + cw[0] + Mu, H - F);
    g.box(W - F, F, W, F + ch[1]);
    g.box(W - F - cw[1], F + ch[1], W, 2 * F + ch[1]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.sill = {0, H - F, F + cw[0] + Mu, H, true};
}

void shapeR2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int lower = F + ch[0] + Tr; // under the transom
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(0, H - F, F + cw[1] + Mu, H);
    g.box(F + cw[1], lower, F + cw[1] + Mu, H - F);
    g.box(F, F + ch[0], W - F, lower);
    g.box(W - F, F, W, lower + ch[2]);
    g.box(W - F - cw[2], lower + ch[2], W, F + lower + ch[2]);
    g.at(F, F);
    g.at(F, lower);
    g.at(F + cw[1] + Mu, lower);
    g.sill = {0, H - F, F + cw[1] + Mu, H, true};
}

// "R;1" under the upper section band; the left part is still measured from H, compartment 1 from
// the right edge.
void shapeR4(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, H - F);
    g.box(0, H - F, F + cw[0] + Mu, H);
    g.box(F + cw[0], U + F, F + cw[0] + Mu, H - F);
    g.box(W - F, U + F, W, U + F + ch[1]);
    g.box(W - F - cw[1], U + F + ch[1], W, U + 2 * F + ch[1]);
    g.at(F, U + F);
    g.at(W - F - cw[1], U + F);
    g.sill = {0, H - F, F + cw[0] + Mu, H, true};
}

void shapeR5(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int lower = U + F + ch[0] + Tr; // under the transom
    g.box(0, 0, W, U);
    g.box(0, U, W, U + F);
    g.box(0, U + F, F, H - F);
    g.box(0, H - F, F + cw[1] + Mu, H);
    g.box(F + cw[1], lower, F + cw[1] + Mu, H - F);
    g.box(F, U + F + ch[0], W - F, lower);
    g.box(W - F, U + F, W, lower + ch[2]);
    g.box(W - F - cw[2], lower + ch[2], W, F + lower + ch[2]);
    g.at(F, U + F);
    g.at(F, lower);
    g.at(F + cw[1] + Mu, lower);
    g.sill = {0, H - F, F + cw[1] + Mu, H, true};
}

void shapeR6(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(0, H - F, F + cw[1] + Mu, H);
    g.box(F + cw[1], 2 * F + ch[0], F + cw[1] + Mu, H - F);
    g.box(W - F, F, W, F + ch[0]);
    g.box(F, F + ch[0], W, 2 * F + ch[0]);
    g.at(F, F);
    g.at(F, 2 * F + ch[0]);
    g.sill = {0, H - F, F + cw[1] + Mu, H, true};
}

// The variants with a transom take Tr for their mullion too, and end the sill one F past the
// compartment that stands on it.
static void membersR1_D1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(0, H - F, 2 * F + cw[2], H);
    g.box(F + cw[0], F, F + cw[0] + Tr, H - F);
}

void shapeR1_D1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersR1_D1(f, g);
    g.box(W - F, F, W, F + ch[1]);
    g.box(W - F - cw[1], F + ch[1], W, 2 * F + ch[1]);
    g.at(F, F);
    g.at(W - F - cw[1], F);
    g.at(F, F + ch[0] + Tr);
    g.sill = {0, H - F, 2 * F + cw[2], H, true};
}

void shapeR1_D1D2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int stepTop = F + ch[1] + Tr + ch[3];
    membersR1_D1(f, g);
    g.box(W - F, F, W, stepTop);
    g.box(W - F - cw[1], F + ch[1], W - F, F + ch[1] + Tr);
    g.box(W - F - cw[1], stepTop, W, F + stepTop);
    g.at(F, F);
    g.at(W - F - cw[1], F);
    g.at(F, F + ch[0] + Tr);
    g.at(W - F - cw[1], F + ch[1] + Tr);
    g.sill = {0, H - F, 2 * F + cw[2], H, true};
}

void shapeR1_D2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    const int stepTop = F + ch[1] + Tr + ch[2];
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(0, H - F, 2 * F + cw[0], H);
    g.box(F + cw[0], F, F + cw[0] + Tr, H - F);
    g.box(W - F, F, W, stepTop);
    g.box(W - F - cw[1], F + ch[1], W - F, F + ch[1] + Tr);
    g.box(W - F - cw[1], stepTop, W, F + stepTop);
    g.at(F, F);
    g.at(W - F - cw[1], F);
    g.at(W - F - cw[1], F + ch[1] + Tr);
    g.sill = {0, H - F, 2 * F + cw[0], H, true};
}

// An open gap under the top member between the full-height part and the raised part.
void shapeR7(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.box(0, 0, W, F);
    g.box(0, F, F, H - F);
    g.box(0, H - F, 2 * F + cw[0], H);
    g.box(F + cw[0], F, F + cw[0] + Tr, H - F);
    g.box(W - F, F, W, F + ch[1]);
    g.box(W - 2 * F - cw[1], F + ch[1], W, 2 * F + ch[1]);
    g.box(W - 2 * F - cw[1], F, W - F - cw[1], F + ch[1]);
    g.at(F, F);
    g.at(W - F - cw[1], F);
    g.sill = {0, H - F, 2 * F + cw[0], H, true};
}

} // namespace FrameShapes
