#pragma once
// The check of one row of clear sizes ("dagmaten") against the room that the
// frame leaves for it, and the remembered clear sizes of the project.
#include "ProjectState.h"
#include "platform/Refusal.h"

#include <QList>
#include <QString>

// Checks and completes one row in place. `values` are the row's visible inputs in index order, each
// 0 to 9999, 0 standing for a size not given. A row that passes comes back adding up to exactly
// `maximum`: empty sizes share the rest (rounded down, the last takes the remainder); a row without
// empty sizes gets its last size recomputed. Refused, with the values left as they were: a sum
// above the maximum, or a maximum of 0 or less (the frame leaves no room), each with its message for
// the window to show; a row without inputs, with nothing to show.
Refusal CheckClearSizes(QList<int> &values, int maximum);

QString clearSizeSumMessage(int sum, int maximum);
QString clearSizeNoRoomMessage(int maximum);

// The project-wide clear-size arrays as one set, and back.
ClearSizeSet projectClearSizes(const ProjectDocument &document);
void setProjectClearSizes(ProjectDocument &document, const ClearSizeSet &sizes);
