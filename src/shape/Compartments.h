#pragma once
// The compartments ("vakken") of a mark, built from its shape code, its member sizes and the
// 17 clear-size inputs, by the construction in the code's row of ShapeTable.h. Their number and
// index order per code are what the drawing, the project file and the drawing export rely on.
#include "model/Records.h"
#include "platform/Expected.h"

#include <QString>

// The number of compartments of a shape code; 0 for a code outside the 43.
int compartmentCount(const QString &code);

// A mark counts as having compartments only when they were built for its present code (a variant
// with as many compartments numbers them differently) and it holds as many as that code needs.
bool hasCompartmentsForCode(const FrameRecord &mark);

struct CompartmentBuild {
    bool fresh = false; // the compartment list was made anew: fillings are gone
    FrameRecord mark;   // the mark as built
};

// Builds on a copy of `mark`, which the caller commits. With `newShapePending`, or when the mark's
// compartments were not built for its code, the list is made anew; otherwise the compartments keep
// their fillings and only their clear sizes are rewritten. Refused, with the words for a box titled
// "FOUTMELDING" naming the "vak": a clear width or height of 0 or less or beyond 16 bits; and a
// code outside the 43.
Expected<CompartmentBuild> BuildCompartments(const FrameRecord &mark, const ClearSizeSet &inputs, bool newShapePending);

QString unknownShapeMessage(const QString &code);
