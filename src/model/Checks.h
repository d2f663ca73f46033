#pragma once
// The rules a project, a mark and the main screen's fields are checked by. Each answers a Refusal
// with the message for the user; the window shows it.
#include "ProjectState.h"
#include "platform/Refusal.h"

// Index of the current mark's first compartment without a fill code; -1 when all are filled
// (or there is no current mark).
int16 FirstEmptyCompartment(const ProjectState &state);

// Passes when every mark can be sent; otherwise refused with the first problem found. A width or
// height the main screen's field refuses (checkFrameSize) is refused here too, naming the mark.
Refusal CheckProject(const ProjectState &state);

// The checks before the drawings are sent: every mark (CheckProject), the user's e-mail address and
// mail server.
Refusal checkSend(const ProjectState &state);

// The main screen's width or height as the user leaves the field: at least twice the factory's
// frame thickness.
enum class FrameSize { Width, Height };
Refusal checkFrameSize(const CatalogueDefaults &defaults, FrameSize size, int value);

// A shape needs a width and a height: neither may be 0. The first that is is refused, and `size`
// names its field, where the user is put back.
struct [[nodiscard]] FrameSizeRefusal : Refusal {
    FrameSizeRefusal() = default; // passes
    FrameSizeRefusal(FrameSize size, QString message) : Refusal(std::move(message)), size(size) {}
    FrameSize size = FrameSize::Width;
};
FrameSizeRefusal checkSizesForShape(int width, int height);

// The user's own e-mail address as the field is left: a "." and a plain address (isPlainMailAddress).
Refusal checkEMailField(const QString &text);
