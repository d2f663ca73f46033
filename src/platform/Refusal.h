#pragma once
// What a check answers: nothing when the value passes; when it is refused, the message for the user
// and, where the box is not titled as the caller's boxes usually are, the box's title. A refusal
// can have nothing to show (the user already answered No, or there was nothing to check). It is
// asked by name, refused(), and reads as no bool: `!` then means one thing in the code base, "not
// done", where an Expected stands. A check that also yields a value answers an Expected
// (Expected.h) instead.
//
//     if (const Refusal refusal = checkSomething(...); refusal.refused()) MsgBox(refusal.message(), ..., ErrorTitle);
#include <QString>

#include <utility>

class [[nodiscard]] Refusal {
public:
    Refusal() = default; // passes
    // Refused; explicit so that no bare text, "" least of all, is taken for an answer.
    explicit Refusal(QString message, QString title = QString())
        : refused_(true), message_(std::move(message)), title_(std::move(title))
    {
    }
    // Refused with nothing to show.
    static Refusal silent() { return Refusal(QString()); }

    bool refused() const { return refused_; }
    const QString &message() const { return message_; }
    // The box's own title; "" where the caller's usual one stands.
    const QString &title() const { return title_; }

private:
    bool refused_ = false;
    QString message_;
    QString title_;
};
