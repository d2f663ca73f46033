// Frame geometry of the rectangular codes: mullions only, or first divided by a full-width
// transom, and the loose window or door.
#include "ShapeGeometries.h"

namespace FrameShapes {

// --- rectangular: one frame, mullions and transoms ---

void shapeK(const FrameInputs &f, FrameGeometry &g)
{
    g.outer(f);
    // The single opening starts at the inner corner, one frame width in from the outer corner.
    g.at(f.F, f.F);
}

void shapeK0(const FrameInputs &f, FrameGeometry &g)
{
    g.outer(f);
    // Unlike shapeK, the opening is placed at the outer corner (0, 0), not inside the frame.
    g.at(0, 0);
}

void shapeK_1S(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // One mullion after compartment 0, as tall as compartment 0. Example: F 60, cw[0] 500, Mu 80
    // give a mullion from x 560 to 640, and compartment 1 starts at x 640.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
}

void shapeK_1S_2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    // A transom across compartment 1 at ch[1], spanning cw[1]; compartment 2 starts below it at
    // compartment 1's x.
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[1], F + ch[1] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
}

void shapeK_1S_1(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // The mullion ends at ch[1], and the transom spans cw[2] on the left at height ch[0];
    // compartment 2 lies below it.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[1]);
    g.box(F, F + ch[0], F + cw[2], F + ch[0] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F, F + ch[0] + Tr);
}

void shapeK_1S_1_2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // The mullion runs the left column's whole height, ch[0] + Tr + ch[2]. Each column then has a
    // transom at its own height: ch[1] on the right, ch[0] on the left.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0] + Tr + ch[2]);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[1], F + ch[1] + Tr);
    g.box(F, F + ch[0], F + cw[2], F + ch[0] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[2] + Mu, F + ch[1] + Tr);
}

void shapeK_2S(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Two mullions, both ch[0] tall. Example: F 60, cw[0] 500, Mu 80, cw[1] 400 give compartments
    // at x 60, 640 and 1120.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[0]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F);
}

void shapeK_2S_D1D2D3(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Both mullions run ch[0] + Tr + ch[3]. Each column has its own transom, at ch[0], ch[1] and
    // ch[2], and compartments 3 to 5 start below those transoms.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0] + Tr + ch[3]);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[0] + Tr + ch[3]);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[1], F + ch[1] + Tr);
    g.box(F + cw[0] + Mu + cw[1] + Mu, F + ch[2], F + cw[0] + Mu + cw[1] + Mu + cw[2], F + ch[2] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F + ch[2] + Tr);
}

void shapeK_2S_D2S2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    // The second mullion sits cw[4] after the first, with a transom across that gap at ch[1] and a
    // short mullion inside it after cw[1]. The four top compartments step along with cw[0], cw[1]
    // and cw[2].
    g.box(F + cw[0] + Mu + cw[4], F, F + cw[0] + Mu + cw[4] + Mu, F + ch[3]);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[4], F + ch[1] + Tr);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[1]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu + cw[2] + Mu, F);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
}

void shapeK_2S_D1D2D3S2(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0] + Tr + ch[4]);
    g.box(F + cw[0] + Mu + cw[5], F, F + cw[0] + Mu + cw[5] + Mu, F + ch[3] + Tr + ch[6]);
    g.box(F, F + ch[0], F + cw[4], F + ch[0] + Tr);
    g.box(F + cw[0] + Mu, F + ch[1], F + cw[0] + Mu + cw[5], F + ch[1] + Tr);
    g.box(F + cw[0] + Mu + cw[5] + Mu, F + ch[3], F + cw[0] + Mu + cw[5] + Mu + cw[3], F + ch[3] + Tr);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[1]);
    // The top row's starts accumulate each clear width plus a mullion: with F 60, cw 500, 400, 300
    // and Mu 80, x1 is 640, x2 is 1120 and x3 is 1500.
    const int x1 = F + cw[0] + Mu;
    const int x2 = x1 + cw[1] + Mu;
    const int x3 = x2 + cw[2] + Mu;
    g.at(F, F);
    g.at(x1, F);
    g.at(x2, F);
    g.at(x3, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu, F + ch[1] + Tr);
    g.at(x3, F + ch[3] + Tr);
}

void shapeK_2S_D1D3(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Both mullions end at ch[1]. A transom spans cw[3] on the left at ch[0], and another spans
    // the right column's cw[2] at ch[2]; compartments 3 and 4 sit below them.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[1]);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[1]);
    g.box(F, F + ch[0], F + cw[3], F + ch[0] + Tr);
    g.box(F + cw[0] + Mu + cw[1] + Mu, F + ch[2], F + cw[0] + Mu + cw[1] + Mu + cw[2], F + ch[2] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F);
    g.at(F, F + ch[0] + Tr);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F + ch[2] + Tr);
}

void shapeK_3S(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Three mullions: the first is ch[0] tall, the other two ch[1]. Compartment k starts after k
    // clear widths and k mullions.
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    g.box(F + cw[0] + Mu + cw[1], F, F + cw[0] + Mu + cw[1] + Mu, F + ch[1]);
    g.box(F + cw[0] + Mu + cw[1] + Mu + cw[2], F, F + cw[0] + Mu + cw[1] + Mu + cw[2] + Mu, F + ch[1]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu, F);
    g.at(F + cw[0] + Mu + cw[1] + Mu + cw[2] + Mu, F);
}

// --- divided first by a full-width transom ---

void shapeK_1D(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // A full-width transom at ch[0]. Example: F 60, ch[0] 1200, Tr 70 put the transom from y 1260
    // to 1330, where compartment 1 starts.
    g.box(F, F + ch[0], W - F, F + ch[0] + Tr);
    g.at(F, F);
    g.at(F, F + ch[0] + Tr);
}

void shapeK_1D_S1S3(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    g.box(F, F + ch[0], W - F, F + ch[0] + Tr);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[0]);
    // The right mullion is measured from the right stile and is ch[1] tall. With W 2000, F 60,
    // cw[2] 500 and Mu 80 it spans x 1360 to 1440, and compartment 2 starts at 1440.
    g.box(W - F - cw[2] - Mu, F, W - F - cw[2], F + ch[1]);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(W - F - cw[2], F);
    g.at(F, F + ch[0] + Tr);
}

void shapeK_1D_S1S3D1D4(const FrameInputs &f, FrameGeometry &g)
{
    const auto &[W, H, F, Mu, Tr, U, cw, ch, inputs] = f;
    g.outer(f);
    // Here the full-width transom lies at ch[1]. Shorter transoms at ch[0], spanning cw[0] on the
    // left, and at ch[2], spanning cw[2] on the right, divide the outer columns. Compartment 5,
    // below the full-width transom, comes last.
    g.box(F, F + ch[1], W - F, F + ch[1] + Tr);
    g.box(F + cw[0], F, F + cw[0] + Mu, F + ch[1]);
    g.box(W - F - cw[2] - Mu, F, W - F - cw[2], F + ch[1]);
    g.box(F, F + ch[0], F + cw[0], F + ch[0] + Tr);
    g.box(W - F - cw[2], F + ch[2], W - F, F + ch[2] + Tr);
    g.at(F, F);
    g.at(F + cw[0] + Mu, F);
    g.at(W - F - cw[2], F);
    g.at(F, F + ch[0] + Tr);
    g.at(W - F - cw[2], F + ch[2] + Tr);
    g.at(F, F + ch[1] + Tr);
}

} // namespace FrameShapes
