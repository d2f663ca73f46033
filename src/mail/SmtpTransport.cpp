#include "MailTransport.h"

#include "CurlLibrary.h"
#include "platform/Clock.h"
#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A socket the session opened, known by its descriptor and by the system's own mark of it, so that
// a descriptor closed since (or given to another file) is told apart.
struct OwnSocket {
    curl_socket_t fd;
    ino_t inode;
    bool operator==(curl_socket_t other) const { return fd == other; }
};

// What the session on the worker thread shares with its callbacks. Every callback runs on that thread.
struct Transfer {
    const QByteArray *data = nullptr;
    qsizetype position = 0;
    qint64 lastReported = -1;
    std::function<void(qint64 sent, qint64 total)> progress; // hands the count to the caller's thread
    std::function<void()> awaitingAnswer;                     // likewise, once the message is out
    QString refusal; // the server's last refusal
    bool quitSent = false;

    // The waits: libcurl's own response timeout is one for every answer, the final one included, so
    // the session keeps its own and libcurl's only backs them up.
    // In milliseconds on the program's steady clock, which a test can hold and move on.
    qint64 replyLimitMs = 0, finalReplyLimitMs = 0;
    qint64 lastActivity = steadyClockMs(); // the last byte either way
    curl_off_t uploaded = 0;
    std::optional<qint64> messageEnded; // the whole message sent: the "." follows
    std::optional<quint64> receivedBeforeData; // what the connection had received by DATA's answer
    bool finalAnswered = false;
    enum class GaveUp { No, Reply, FinalReply } gaveUp = GaveUp::No;
    // The session's sockets, as it opened them. libcurl closes the loser of two connection
    // attempts (one to each address of a name) without the close callback: see liveSockets.
    std::vector<OwnSocket> sockets;
};

// The session's sockets that are still open: one that libcurl closed behind the callback's back
// would read as an answer waiting (poll says it is no descriptor) for as long as the send runs.
const std::vector<OwnSocket> &liveSockets(Transfer &t)
{
    std::erase_if(t.sockets, [](const OwnSocket &s) {
        struct stat st;
        return ::fstat(s.fd, &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_ino != s.inode;
    });
    return t.sockets;
}

size_t readMessage(char *buffer, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), t->data->size() - t->position);
    memcpy(buffer, t->data->constData() + t->position, size_t(n));
    t->position += n;
    return size_t(n);
}

// Whether an answer waits to be read: one that came in at the limit is taken, not thrown away.
bool answerWaiting(Transfer &t)
{
    for (const OwnSocket &s : liveSockets(t)) {
        pollfd p{s.fd, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0) return true;
    }
    return false;
}

// What the session's connections have received so far, counted by the system as it arrives (read by
// libcurl or not); none where the system does not count it.
std::optional<quint64> receivedBytes(Transfer &t)
{
    quint64 total = 0;
    for (const OwnSocket &s : liveSockets(t)) {
        tcp_info info{};
        socklen_t length = sizeof info;
        if (::getsockopt(s.fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0
            || length < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
            return std::nullopt;
        total += info.tcpi_bytes_received;
    }
    return total;
}

// Whether the final answer has begun to come: a server that starts it before the limit has decided,
// and its answer is read to its end (within libcurl's own response limit), not given up on halfway.
bool finalAnswerBegun(Transfer &t)
{
    const std::optional<quint64> now = receivedBytes(t);
    return t.receivedBeforeData && now && *now > *t.receivedBeforeData;
}

int reportProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 now = steadyClockMs();
    if (uploaded != t->uploaded) {
        t->uploaded = uploaded;
        t->lastActivity = now;
    }
    // The end-of-data escaping may add a few bytes; the message itself is the whole, and that is
    // reported only once the server has accepted it: a bar at 100% while the server still decides
    // would say it went.
    const qint64 sent = std::min<qint64>(uploaded, std::max<qint64>(t->data->size() - 1, 0));
    if (sent != t->lastReported) {
        t->lastReported = sent;
        t->progress(sent, t->data->size());
    }
    // Every byte of the message is out (the escaping of lines that begin with "." only adds some):
    // libcurl ends the data with its "." and waits for the final answer.
    if (!t->messageEnded && t->position == t->data->size() && uploaded >= t->data->size()) {
        t->messageEnded = now;
        t->awaitingAnswer();
    }
    // The outcome is known once QUIT is out: its answer is not waited for (libcurl would give it a
    // whole response timeout of its own, after a stalled server already used one up). The abort
    // leaves the session's result as it was.
    if (t->quitSent) return 1;
    if (t->messageEnded && !t->finalAnswered) {
        if (now - *t->messageEnded < t->finalReplyLimitMs || answerWaiting(*t) || finalAnswerBegun(*t)) return 0;
        // libcurl would say QUIT before it closes, and a server that hears QUIT completes the
        // transaction and delivers what the user is told was not sent. Shut down, the connection
        // ends without it, and the server discards the message.
        for (const OwnSocket &s : liveSockets(*t)) ::shutdown(s.fd, SHUT_RDWR);
        t->gaveUp = Transfer::GaveUp::FinalReply;
        return 1;
    }
    if (!t->messageEnded && now - t->lastActivity >= t->replyLimitMs) {
        t->gaveUp = Transfer::GaveUp::Reply;
        return 1;
    }
    return 0;
}

int keepReplies(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    if (type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT || type == CURLINFO_DATA_OUT)
        t->lastActivity = steadyClockMs();
    if (type == CURLINFO_HEADER_OUT && QByteArray(data, qsizetype(size)).startsWith("QUIT")) t->quitSent = true;
    if (type != CURLINFO_HEADER_IN) return 0;
    if (t->messageEnded) t->finalAnswered = true;
    // A refusal ("550 5.1.1 Recipient refused") is kept without its code, which is reported on its
    // own; the QUIT that follows it must not overwrite it. A long one is cut to what a box shows.
    static const QRegularExpression reply("^([0-9]{3})[ -](.*)$");
    const auto m = reply.match(QString::fromLatin1(data, qsizetype(size)).trimmed());
    if (m.hasMatch() && m.captured(1).toInt() >= 400) t->refusal = shownPart(m.captured(2));
    // Whatever comes after the answer to DATA is the start of the final answer.
    if (m.hasMatch() && m.captured(1) == "354") t->receivedBeforeData = receivedBytes(*t);
    return 0;
}

// The session's sockets are its own, so that it knows which to shut down.
curl_socket_t openSocket(void *user, curlsocktype, curl_sockaddr *address)
{
    auto *t = static_cast<Transfer *>(user);
    const int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    struct stat st;
    if (fd < 0) return CURL_SOCKET_BAD;
    if (::fstat(fd, &st) == 0) t->sockets.push_back({fd, st.st_ino});
    return fd;
}

int closeSocket(void *user, curl_socket_t fd)
{
    auto *t = static_cast<Transfer *>(user);
    std::erase(t->sockets, fd);
    return ::close(fd);
}

// Host and port out of the server field; false when the field is no plain host name or address.
bool splitServer(const QString &field, QString &host, int &port)
{
    static const QRegularExpression pattern(
        R"(^(?:([A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?)|\[([0-9A-Fa-f:.]+)\])(?::([0-9]{1,5}))?$)");
    const auto m = pattern.match(field.trimmed());
    if (!m.hasMatch()) return false;
    host = m.captured(1).isEmpty() ? "[" + m.captured(2) + "]" : m.captured(1);
    port = m.captured(3).isEmpty() ? 25 : m.captured(3).toInt();
    return port >= 1 && port <= 65535;
}

QString ehloName()
{
    static const QRegularExpression plain("^[A-Za-z0-9.-]+$");
    const QString name = QSysInfo::machineHostName();
    return plain.match(name).hasMatch() ? name : QStringLiteral("localhost");
}

// What the user meets most, in Dutch before curl's own words; anything else in curl's alone.
QString explainedFailure(CURLcode rc, const QString &text)
{
    switch (rc) {
    case CURLE_COULDNT_CONNECT: return explained(MailCause::NoConnection, text);
    case CURLE_COULDNT_RESOLVE_HOST: return explained(MailCause::UnknownServer, text);
    case CURLE_OPERATION_TIMEDOUT: return explained(MailCause::NoAnswer, text);
    // Broken off in the data or before the final answer: the server has not taken the message.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return explained(MailCause::BrokenOff, text);
    default: return text;
    }
}

// What is wrong with a server field that is no host name or address, as the user reads it.
QString serverFieldFault(const QString &field)
{
    const QString value = field.trimmed();
    if (value.isEmpty()) return QStringLiteral("Er is geen mailserver opgegeven");
    QString fault = "Ongeldige mailserver: " + value;
    // "::1" or "fe80::1:25": more than one ":" is an IPv6 address, which goes between brackets.
    if (value.count(':') > 1 && !value.startsWith('['))
        fault += " (een IPv6-adres staat tussen rechte haken, zoals [::1] of [::1]:25)";
    return fault;
}

// One SMTP session, on the worker thread.
TransportResult session(const CurlLibrary &api, const QString &host, int port, const QString &login,
                        const QString &password, const QString &sender, const QStringList &recipients,
                        Transfer &transfer)
{
    CURL *curl = api.easy_init();
    if (!curl) return {false, CURLE_FAILED_INIT, "SMTP kan niet gestart worden"};

    const QByteArray &message = *transfer.data;
    char errors[CURL_ERROR_SIZE] = {};
    const QByteArray url = QStringLiteral("smtp://%1:%2/%3").arg(host).arg(port).arg(ehloName()).toLatin1();
    const QByteArray from = "<" + sender.toLatin1() + ">";
    curl_slist *rcpt = nullptr;
    for (const QString &r : recipients) rcpt = api.slist_append(rcpt, ("<" + r.toLatin1() + ">").constData());
    const QByteArray user = login.toUtf8(), pass = password.toUtf8();
    const MailTimeouts limits = mailTimeouts();
    const auto set = api.easy_setopt;

    set(curl, CURLOPT_URL, url.constData());
    set(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    set(curl, CURLOPT_MAIL_FROM, from.constData());
    set(curl, CURLOPT_MAIL_RCPT, rcpt);
    set(curl, CURLOPT_UPLOAD, 1L);
    set(curl, CURLOPT_READFUNCTION, readMessage);
    set(curl, CURLOPT_READDATA, &transfer);
    set(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    set(curl, CURLOPT_NOPROGRESS, 0L);
    set(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    set(curl, CURLOPT_XFERINFODATA, &transfer);
    set(curl, CURLOPT_VERBOSE, 1L); // the debug hook only runs in verbose mode
    set(curl, CURLOPT_DEBUGFUNCTION, keepReplies);
    set(curl, CURLOPT_DEBUGDATA, &transfer);
    set(curl, CURLOPT_ERRORBUFFER, errors);
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    set(curl, CURLOPT_OPENSOCKETDATA, &transfer);
    set(curl, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
    set(curl, CURLOPT_CLOSESOCKETDATA, &transfer);
    set(curl, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectMs));
    // The answers and a stalled upload are timed by the progress callback (libcurl calls it at
    // least once a second while it waits); libcurl's own limit only backs that up. Its low-speed
    // limit would also end the wait for the final answer, so it is not set.
    transfer.replyLimitMs = qint64(limits.responseSeconds) * 1000;
    transfer.finalReplyLimitMs = qint64(limits.finalReplySeconds) * 1000;
    set(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(std::max(limits.responseSeconds, limits.finalReplySeconds) + 60));
    // A fresh session for every message, closed with QUIT when the transfer ends.
    set(curl, CURLOPT_FORBID_REUSE, 1L);
    if (!login.isEmpty()) {
        set(curl, CURLOPT_USERNAME, user.constData());
        set(curl, CURLOPT_PASSWORD, pass.constData());
    }

    const CURLcode rc = api.easy_perform(curl);
    long reply = 0;
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    api.easy_cleanup(curl);
    api.slist_free_all(rcpt);

    if (rc == CURLE_OK) return {true, 250, QString()};
    if (transfer.gaveUp != Transfer::GaveUp::No) {
        const int seconds = transfer.gaveUp == Transfer::GaveUp::FinalReply ? limits.finalReplySeconds
                                                                             : limits.responseSeconds;
        return {false, CURLE_OPERATION_TIMEDOUT,
                explained(MailCause::NoAnswer, QStringLiteral("geen antwoord binnen %1 seconden").arg(seconds))};
    }
    // A refusal by the server is told with the server's own words; anything else with curl's. A
    // refusal for now (4xx) says that the same message may go later.
    if (reply >= 400 && !transfer.refusal.isEmpty())
        return {false, int(reply),
                explained(reply < 500 ? MailCause::RefusedForNow : MailCause::Refused, transfer.refusal)};
    const QString text = errors[0] ? QString::fromLocal8Bit(errors) : QString::fromLatin1(api.easy_strerror(rc));
    return {false, int(rc), explainedFailure(rc, text)};
}
}

SmtpTransport::SmtpTransport(const QString &server, const QString &login, const QString &password)
    : server(server), login(login), password(password)
{
}

void SmtpTransport::onAwaitingAnswer(std::function<void()> awaiting) { awaitingAnswer = std::move(awaiting); }

TransportResult SmtpTransport::send(const QString &sender, const QStringList &recipients, const QByteArray &message,
                                    const Progress &progress)
{
    QString host;
    int port = 0;
    if (!splitServer(server, host, port)) return {false, CURLE_URL_MALFORMAT, serverFieldFault(server)};
    const Expected<const CurlLibrary *> curl = CurlLibrary::get();
    if (!curl) return {false, CURLE_FAILED_INIT, "SMTP kan niet gestart worden: " + curl.error()};
    const CurlLibrary &api = **curl;

    // The session runs on a thread of its own, so that the windows keep painting and the progress
    // shows while the server takes its time; its reports come back to this thread as queued calls.
    QObject receiver;
    std::atomic<bool> done = false;
    TransportResult result;
    Transfer transfer;
    transfer.data = &message;
    transfer.progress = [&receiver, &progress](qint64 sent, qint64 total) {
        if (progress)
            QMetaObject::invokeMethod(&receiver, [&progress, sent, total] { progress(sent, total); }, Qt::QueuedConnection);
    };
    transfer.awaitingAnswer = [&receiver, this] {
        if (awaitingAnswer) QMetaObject::invokeMethod(&receiver, [this] { awaitingAnswer(); }, Qt::QueuedConnection);
    };
    std::thread worker([&] {
        result = session(api, host, port, login, password, sender, recipients, transfer);
        done = true;
        QMetaObject::invokeMethod(&receiver, [] {}, Qt::QueuedConnection); // wakes the wait below
    });
    waitWithEvents([&] { return done.load(); });
    worker.join();
    // Every report of the session reaches the caller before the send returns.
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    if (result.sent && progress) progress(message.size(), message.size());
    return result;
}

