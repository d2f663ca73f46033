#pragma once
// What a reader or a writer answers: the value, or in its place why there is none, in Dutch words
// for the user (the idea of std::expected<T, QString>, which g++ 12 does not have yet). A write
// answers Expected<void>: done, or why not. A check that only passes or refuses answers a Refusal
// (Refusal.h).
//
//     Expected<Contents> read(...) { ... return Unexpected("Ongeldig bestandsformaat !"); ... return contents; }
//     if (const Expected<Contents> read = ...; !read) MsgBox(read.error(), ...);
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// The reason in place of the value: `return Unexpected(why);`.
struct Unexpected {
    explicit Unexpected(QString why) : why(std::move(why)) {}
    QString why;
};

template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : value_(std::move(value)) {}
    Expected(Unexpected failure) : error_(std::move(failure.why)) {}

    // True when it holds the value.
    explicit operator bool() const { return value_.has_value(); }
    // The value; only when there is one.
    const T &operator*() const & { return held(); }
    T &operator*() & { return held(); }
    T &&operator*() && { return std::move(held()); }
    const T *operator->() const { return &held(); }
    T *operator->() { return &held(); }
    // The value, or `other` where there is none (the reason then does not matter to the caller).
    T value_or(T other) const { return value_ ? *value_ : std::move(other); }
    // Why there is no value; "" when there is one.
    const QString &error() const { return error_; }

private:
    const T &held() const
    {
        Q_ASSERT(value_);
        return *value_;
    }
    T &held()
    {
        Q_ASSERT(value_);
        return *value_;
    }

    std::optional<T> value_;
    QString error_;
};

template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default; // done
    Expected(Unexpected failure) : failed_(true), error_(std::move(failure.why)) {}

    // True when it was done.
    explicit operator bool() const { return !failed_; }
    // Why it was not done; "" when it was.
    const QString &error() const { return error_; }

private:
    bool failed_ = false;
    QString error_;
};
