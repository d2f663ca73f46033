/*
 * Records each drawing call as a CanvasOp together with a snapshot of state() taken at the moment
 * of the call; ops(kind) returns those of one kind in the order they were drawn.
 */
#include "RecordingCanvas.h"

QList<CanvasOp> RecordingCanvas::ops(CanvasOp::Kind kind) const
{
    QList<CanvasOp> out;
    for (const CanvasOp &op : ops_)
        if (op.kind == kind) out.append(op);
    return out;
}

void RecordingCanvas::record(CanvasOp::Kind kind, QPoint p1, QPoint p2, int radius, const QString &text)
{
    ops_.append(CanvasOp{kind, p1, p2, radius, text, state()});
}

void RecordingCanvas::clearPicture() { record(CanvasOp::Cls); }

void RecordingCanvas::line(QPoint p1, QPoint p2) { record(CanvasOp::Line, p1, p2); }
void RecordingCanvas::box(QPoint p1, QPoint p2) { record(CanvasOp::Box, p1, p2); }
// The centre is stored in both points and the radius on its own.
void RecordingCanvas::circle(QPoint c, int r) { record(CanvasOp::Circle, c, c, r); }

void RecordingCanvas::drawText(const QString &text)
{
    // Text is recorded at the current pen position, CurrentX and CurrentY of the state.
    record(CanvasOp::Print, QPoint(state().CurrentX, state().CurrentY), {}, 0, text);
}
