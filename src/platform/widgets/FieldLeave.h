#pragma once
// What the input fields share about leaving a field.
//
// Leaving means the focus moves to another control of the same window. A window losing the
// activation (a message box, a file dialog, another program, the menu) is not leaving a field, so
// a check shown in a message box can never run again because of its own box.
//
// A field check can refuse the move: the focus goes back into the field, at every try for as long
// as the check refuses. The control the move reached was never entered: the focus only passes back
// through it (a field there is not checked, so two refusing fields cannot send the focus to and fro).
#include <QFocusEvent>

class QWidget;

class FieldLeave {
public:
    void focusIn() { entered_ = true; }
    // The user is in the field: it had the focus and was not left since (a refusal keeps the user in it).
    bool entered() const { return entered_; }
    // True when the focus change leaves the field.
    bool leaving(const QFocusEvent *event);
    // The field was left without a focus change it heard of.
    void left() { entered_ = false; }
    // After the validation notification: true when the move stands. On a refusal the user stays in
    // the field and the focus goes back into it.
    bool settle(QWidget *field, bool refused);

private:
    bool entered_ = false;
};
