/*
 * Declares the geometry function of each frame shape code, all with one signature, so that a table
 * can hold them as plain function pointers and call any of them the same way. Each takes the
 * frame's inputs read-only and writes into the FrameGeometry it is given. In the stepped family
 * that means member boxes, glazing origins through at(), and the sill rectangle. The same
 * functions also set the tooLarge or complete flags when a width input leaves 16 bits or does not
 * read.
 */
#pragma once
// The geometry function of every shape code, one file per family; the table in FrameGeometry.cpp
// puts them in the order of the shape table's rows.
#include "FrameGeometry.h"

namespace FrameShapes {

// RectangularShapes.cpp: mullions, transoms, the loose window or door.
void shapeK(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_2(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_1(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_1_2(const FrameInputs &f, FrameGeometry &g);
void shapeK_2S(const FrameInputs &f, FrameGeometry &g);
void shapeK_2S_D1D2D3(const FrameInputs &f, FrameGeometry &g);
void shapeK_2S_D2S2(const FrameInputs &f, FrameGeometry &g);
void shapeK_2S_D1D2D3S2(const FrameInputs &f, FrameGeometry &g);
void shapeK_2S_D1D3(const FrameInputs &f, FrameGeometry &g);
void shapeK_3S(const FrameInputs &f, FrameGeometry &g);
void shapeK_1D(const FrameInputs &f, FrameGeometry &g);
void shapeK_1D_S1S3(const FrameInputs &f, FrameGeometry &g);
void shapeK_1D_S1S3D1D4(const FrameInputs &f, FrameGeometry &g);
void shapeK0(const FrameInputs &f, FrameGeometry &g);

// OtherShapes.cpp: a full-height mullion with a shorter one and transoms.
void shapeK_1S_D1D2S2(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_D1S1D2S1(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_D1D2S2D5(const FrameInputs &f, FrameGeometry &g);
void shapeK_1S_D1D2S1D1(const FrameInputs &f, FrameGeometry &g);

// SteppedShapes.cpp: left, middle and right stepped frames.
void shapeL1(const FrameInputs &f, FrameGeometry &g);
void shapeL2(const FrameInputs &f, FrameGeometry &g);
void shapeL4(const FrameInputs &f, FrameGeometry &g);
void shapeL5(const FrameInputs &f, FrameGeometry &g);
void shapeL6(const FrameInputs &f, FrameGeometry &g);
// This one and the next start from the same members of "L;1;;;D1", and shapeL1_D2 starts from
// those of "L;1" instead, so a change to a shared member moves both shapes of its pair.
void shapeL1_D1(const FrameInputs &f, FrameGeometry &g);
void shapeL1_D1D2(const FrameInputs &f, FrameGeometry &g);
void shapeL1_D2(const FrameInputs &f, FrameGeometry &g);
void shapeL7(const FrameInputs &f, FrameGeometry &g);
void shapeM1(const FrameInputs &f, FrameGeometry &g);
void shapeM2(const FrameInputs &f, FrameGeometry &g);
void shapeM4(const FrameInputs &f, FrameGeometry &g);
void shapeM5(const FrameInputs &f, FrameGeometry &g);
// shapeM6 and shapeM7 read width inputs from the shape window and return with nothing drawn when
// any of their reads fails.
void shapeM6(const FrameInputs &f, FrameGeometry &g);
void shapeM7(const FrameInputs &f, FrameGeometry &g);
void shapeR1(const FrameInputs &f, FrameGeometry &g);
void shapeR2(const FrameInputs &f, FrameGeometry &g);
void shapeR4(const FrameInputs &f, FrameGeometry &g);
void shapeR5(const FrameInputs &f, FrameGeometry &g);
void shapeR6(const FrameInputs &f, FrameGeometry &g);
// These three, like shapeR7, take Tr as their mullion width and end the sill one F past the
// compartment that stands on it.
void shapeR1_D1(const FrameInputs &f, FrameGeometry &g);
void shapeR1_D1D2(const FrameInputs &f, FrameGeometry &g);
void shapeR1_D2(const FrameInputs &f, FrameGeometry &g);
void shapeR7(const FrameInputs &f, FrameGeometry &g);
}
