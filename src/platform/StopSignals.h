#pragma once
// SIGTERM (the session ends, the system shuts down), SIGHUP (its terminal goes) and SIGINT (Ctrl+C in
// that terminal) as a call on the thread of the event loop, so that a program ends as on its user's own cancel instead of where it
// stands. While an object lives the signals no longer end the program themselves; the call runs at
// each (signals that come together count as one), also while a message box waits for an answer.
#include <QObject>

#include <functional>

class QSocketNotifier;

class StopSignals : public QObject {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals() override;

private:
    std::function<void()> stop_;
    QSocketNotifier *notifier_ = nullptr;
};
