#pragma once
// A one-line text field; an empty field reads as "".
#include "FieldLeave.h"

#include <QLineEdit>

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget *parent = nullptr);

    // Before a command, a field the user is in checks its value as leaving it does: the command may
    // act while the focus stays here (a menu item, a shortcut, a button pressed by its key), or the
    // focus may have gone on without the field hearing of it (a click that a window not active yet
    // took before its activation). False when the check refused the value: the command stops and the
    // focus is back here. A field the user is not in passes unchecked.
    bool checkBeforeCommand();
    // Before the program closes, a field the user is in checks its value as leaving it does, but a
    // refusal keeps nobody in the program: the field goes back to the value it held before the
    // refused edit (putBack). The user stays in the field should the close not go on.
    void checkBeforeClosing();

    // The value the field held before the user's edit: what the program last put in, or what last
    // passed the check. True when the user changed it since.
    bool edited() const { return text() != before_; }
    // Puts that value back.
    virtual void putBack();

    // What the user was last told when typing or pasting was refused; "" when nothing was refused.
    QString refusalNotice() const { return refusalNotice_; }

signals:
    // The user leaves the field; set cancel to keep the focus in it.
    void Validate(bool &cancel);
    void LostFocus();
    void Click();

protected:
    // Runs as the field is left, before the validation notification.
    virtual void leavingField() {}
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void inputRefused();
    // The leaving and its validation notification; true when the value is refused.
    bool refusedOnLeaving();
    // The check, with the focus back here on a refusal; false then.
    bool checkValue();

    FieldLeave leave;
    QString refusalNotice_;
    QString before_;
};
