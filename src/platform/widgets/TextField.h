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
    // The check, with the focus back here on a refusal; false then.
    bool checkValue();

    FieldLeave leave;
    QString refusalNotice_;
};
