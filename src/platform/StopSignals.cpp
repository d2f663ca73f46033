/*
 * Turns SIGTERM, SIGHUP and SIGINT into a stop_ call on the event loop through a socket pair: the
 * handler writes one byte to one end, and a QSocketNotifier on the other end wakes the loop.
 */
#include "StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler can only write a byte; the event loop reads it from the other end.
int pipeEnds[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int SignalCount = int(sizeof Signals / sizeof Signals[0]);
struct sigaction before[SignalCount];

void handler(int)
{
    // errno is saved because the handler can interrupt any code between a call and its check of
    // errno.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}
}

StopSignals::StopSignals(std::function<void()> stop) : stop_(std::move(stop))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Drains every pending byte, so signals that came before this read lead to one call.
        while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {}
        if (stop_) stop_();
    });
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < SignalCount; ++i) ::sigaction(Signals[i], &action, &before[i]);
}

StopSignals::~StopSignals()
{
    if (!notifier_) return;
    for (int i = 0; i < SignalCount; ++i) ::sigaction(Signals[i], &before[i], nullptr);
    delete notifier_;
    for (int &end : pipeEnds) {
        ::close(end);
        end = -1;
    }
}
