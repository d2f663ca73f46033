#pragma once
// How a finished message leaves the program. The mail paths build the message; a transport only
// hands it over (to an SMTP server, or to the system's sendmail) and says how it went.
// A send returns when it is over, but the calling thread's events run while it waits (windows
// paint, timers fire); its progress reports arrive on that thread, all before send returns.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// No Expected<void>: a failure carries, beside its words, the number the mail paths report with them.
struct TransportResult {
    bool sent = false;
    int code = 0;  // the server's reply code, or the transport's own error number
    QString text;  // the server's reply, or what went wrong
};

// Timeouts of every send; a test shortens them.
struct MailTimeouts {
    int connectMs = 30000;       // to reach the mail server and be greeted
    int responseSeconds = 60;    // for each other answer of the server, and for a stalled upload
    // For the answer to the message's final ".": the one answer whose loss makes a second send a
    // duplicate, so it gets the ten minutes RFC 5321 gives it.
    int finalReplySeconds = 600;
    // For sendmail to finish: it talks to the server as the SMTP roads do, so it gets at least
    // their time, the final answer's included.
    int submitMs = connectMs + (4 * responseSeconds + finalReplySeconds) * 1000;
};
MailTimeouts &mailTimeouts();

// A failure as the user reads it: our Dutch explanation, then the transport's own words in brackets.
QString explained(const QString &explanation, const QString &own);

// The causes the SMTP paths and sendmail share, as the user reads them.
namespace MailCause {
inline const QString NoConnection = QStringLiteral("Geen verbinding met de mailserver");
inline const QString UnknownServer = QStringLiteral("De naam van de mailserver is onbekend");
inline const QString NoAnswer = QStringLiteral("De mailserver antwoordt niet op tijd");
inline const QString Refused = QStringLiteral("De mailserver weigert het bericht");
// A refusal for now (a 4xx reply: greylisting, a full queue): the same message may go later.
inline const QString RefusedForNow =
    QStringLiteral("De mailserver neemt het bericht nu niet aan; verzend het later opnieuw");
// sendmail's temporary failure, whatever its cause: the same message may go later.
inline const QString FailedForNow = QStringLiteral("Het verzenden is nu niet gelukt; verzend het later opnieuw");
// The connection went in the middle of the message or before its answer: the server keeps nothing.
inline const QString BrokenOff =
    QStringLiteral("De verbinding met de mailserver is verbroken; het bericht is niet verzonden");
}

// What a box shows of a transport's own words (a server's reply, sendmail's error output): the
// first ten lines, at most 1000 characters, then "..." where more was cut (or `cut` says so).
QString shownPart(const QString &text, bool cut = false);

class MailTransport {
public:
    // Bytes handed over so far of the whole message; the whole only once the message is accepted.
    using Progress = std::function<void(qint64 sent, qint64 total)>;
    virtual ~MailTransport() = default;
    virtual TransportResult send(const QString &sender, const QStringList &recipients, const QByteArray &message,
                                 const Progress &progress) = 0;
};

// SMTP to the user's outgoing mail server: "host" (port 25) or "host:port". One session per send,
// on a thread of its own: EHLO (HELO when refused), MAIL FROM, RCPT TO, DATA, QUIT. No answer is
// waited for longer than the response timeout, the answer to the final "." not longer than the
// final-reply timeout, and the answer to QUIT not at all. A send that gives up on the final answer
// drops the connection without QUIT: the server then discards the message, so that "not sent" is
// true and a second send makes no duplicate.
class SmtpTransport final : public MailTransport {
public:
    SmtpTransport(const QString &server, const QString &login = QString(), const QString &password = QString());
    TransportResult send(const QString &sender, const QStringList &recipients, const QByteArray &message,
                         const Progress &progress) override;
    // Called on the caller's thread once the whole message is out and the server's final answer
    // is awaited; not when the send ends before that.
    void onAwaitingAnswer(std::function<void()> awaiting);

private:
    QString server, login, password;
    std::function<void()> awaitingAnswer;
};

// The sendmail-compatible program of the system (found on PATH); its exit status is the outcome,
// and says the cause (sysexits.h) before the program's own words.
class SendmailTransport final : public MailTransport {
public:
    explicit SendmailTransport(const QString &program = QString()); // "" finds "sendmail"
    TransportResult send(const QString &sender, const QStringList &recipients, const QByteArray &message,
                         const Progress &progress) override;
    static QString findProgram();

private:
    QString program;
};
