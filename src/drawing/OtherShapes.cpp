// Frame geometry of the other shapes: a full-height mullion, a shorter one and two or three transoms.
#include "ShapeGeometries.h"

namespace FrameShapes {

// The members of "K;;1;S;D1;D2;S2", which "K;;1;S;D1;D2;S2;D5" draws as well before its extra transom.
static void membersK_1S_D1D2S2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // The full-height mullion after compartment 0, from F to H − F; the left transom at ch[0]
    // spans cw[0], and the right transom runs from that mullion to the right stile at ch[1].
    g.box(F + cw[0], F, F + cw[0] + Mu, H - F);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(F + cw[0] + Mu, F + ch[1], W - F, F + ch[1] + Tr);
    // The short mullion is placed from the right stile inward by cw[2] and ends at ch[1], on top
    // of the right transom.
    g.box(W - F - cw[2] - Mu, F, W - F - cw[2], F + ch[1]);
}

void shapeK_1S_D1D2S2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersK_1S_D1D2S2(f, g);
    // Positions go by compartment index: three along the top, then one below the left transom and
    // one below the right.
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + cw[1] + 2 * Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[3] + Mu, F + ch[1] + Tr);
}

void shapeK_1S_D1S1D2S1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Here the full-height mullion is measured from the right: with W 2000, F 60, cw[2] 500 and Mu
    // 80 it spans x 1360 to 1440.
    g.box(W - F - cw[2] - Mu, F, W - F - cw[2], H - F);
    g.box(F, F + ch[0], F + cw[3], F + ch[0] + Tr);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.box(W - F - cw[2], F + ch[2], W - F, F + ch[2] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + cw[1] + 2 * Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + cw[1] + 2 * Mu, F + ch[2] + Tr);
}

void shapeK_1S_D1D2S2D5(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    membersK_1S_D1D2S2(f, g);
    // The extra transom spans the rightmost cw[2] at height ch[2]. Its compartment is index 3, so
    // it is placed before the two below the other transoms.
    g.box(W - F - cw[2], F + ch[2], W - F, F + ch[2] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + cw[1] + 2 * Mu, F);
    g.at(F + cw[0] + cw[1] + 2 * Mu, F + ch[2] + Tr);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
}

void shapeK_1S_D1D2S1D1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // The full-height mullion sits cw[3] in from the right stile. On the left, transoms at ch[0]
    // and ch[2] have widths cw[0] and cw[4], and the short mullion ends at ch[2].
    g.box(W - F - cw[3] - Mu, F, W - F - cw[3], H - F);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(F, F + ch[2], F + cw[4], F + ch[2] + Tr);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[2]);
    g.box(W - F - cw[3], F + ch[3], W - F, F + ch[3] + Tr);
    g.at(F, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + cw[2] + 2 * Mu, F);
    g.at(F, F + ch[2] + Tr);
    g.at(F + cw[0] + cw[2] + 2 * Mu, F + ch[3] + Tr);
}

} // namespace FrameShapes
