#include "FieldLeave.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace {
// A refused field is taking the focus back from where the user went.
bool takingBack = false;
}

bool FieldLeave::leaving(const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false; // the window lost the activation; the field keeps its place
    default:
        break;
    }
    // A field that never had the focus (Qt may pass it on through a field on its way elsewhere) is not
    // left, nor is one that a refused move reached (the window's activation, as the box closed, gave
    // it the focus): its value was never the user's to leave.
    const bool had = entered_;
    entered_ = false;
    return had && !takingBack;
}

bool FieldLeave::settle(QWidget *field, bool refused)
{
    if (!refused) return true;
    // Also where the window is not active yet and the field hears of no focus coming back.
    entered_ = true;
    const QScopedValueRollback back(takingBack, true);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}
