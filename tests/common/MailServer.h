#pragma once
// A real SMTP server on a loopback port (smtpserver.py under Debian's /usr/bin/python3) and the
// reading of what it received with Python's email package.
#include "mail/MailTransport.h"

#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MailServer {
public:
    // Starts the server; check isRunning(). With a receive buffer (bytes) its connections keep that
    // buffer and small segments from their start: the client's system then takes a write in part.
    explicit MailServer(int receiveBuffer = 0);
    ~MailServer();
    bool isRunning() const { return port_ > 0; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

    // Messages received since the last clear(), oldest first.
    int count() const;
    QByteArray raw(int i) const;
    QJsonObject envelope(int i) const;           // mail_from, rcpt_tos
    QJsonObject parsed(int i) const;             // see parsemail.py
    int quitCount() const;                       // QUIT commands seen since the last clear()
    // Messages whose connection went away, without QUIT, while the answer to their final "." was held.
    int droppedCount() const;
    void clear();                                // also the rules below

    // What the server does from the next such step on, until clear(): it holds its reply `delayMs`,
    // then sends `reply` (a refusal, with any code) in place of the usual one; without a reply the
    // usual one. A held Message reply drops the message when the client goes away meanwhile
    // without QUIT, as a real server does.
    // A Message rule whose reply is "RESET" or "CLOSE" ends the connection in place of the answer.
    enum class Step { Greeting, Ehlo, Helo, Mail, Rcpt, Data, Message, Quit };
    void setRule(Step step, int delayMs, const QByteArray &reply = {});
    // The answer to the final "." that takes the message comes in two: its first `characters` at
    // once, the rest when releaseRest() says so. finalReplyBegun() is true once the first are in
    // this system (it may be asked on any thread).
    void splitFinalReply(int characters);
    bool finalReplyBegun() const;
    void releaseRest();
    // The largest message the server takes (it says so as SIZE); a larger one gets 552 after its ".".
    void setSizeLimit(qint64 bytes);

    // A port on which nothing listens.
    static int closedPort();

private:
    QStringList files(const QString &suffix) const;
    int lines(const QString &name) const;
    void writeRules();
    QTemporaryDir dir;
    QJsonObject rules;
    QProcess process;
    int port_ = 0;
};

// A loopback port that takes connections and never says a word (Silent: the system accepts, the
// greeting never comes), or that never takes one (NeverAccepts: its one-place queue is full, so a
// new connection waits in its handshake). On 127.0.0.1 at a port of the system's choice, or on a
// loopback address of either family ("::1") at the given port.
class QuietPort {
public:
    enum Mode { Silent, NeverAccepts };
    explicit QuietPort(Mode mode, const QString &loopback = QStringLiteral("127.0.0.1"), int port = 0);
    ~QuietPort();
    bool isListening() const { return port_ > 0; }
    int port() const { return port_; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // Readable once a client's connection waits in the queue: a test can act on that event.
    int listeningSocket() const { return listener; }
    void close(); // a connection still waiting is refused from here on

private:
    int listener = -1, queued = -1, port_ = 0;
};

// An attachment's bytes out of parsed(i)["parts"][n]["data"].
QByteArray partData(const QJsonObject &parsed, int part);

// What a strict reader finds wrong with the message's headers and its parts' (strictheaders.py:
// Python's email package under policy.strict, and the line and encoded-word rules of RFC 5322
// and 2047), one problem a line; empty when there is nothing.
QString strictHeaderProblems(const QByteArray &message);

// msmtp's sendmail (msmtp-mta) reads ~/.msmtprc: while this lives, HOME points at a folder whose
// configuration relays to the given port (of the given host).
class SendmailSetup {
public:
    explicit SendmailSetup(int port, const QString &host = QStringLiteral("127.0.0.1"));
    ~SendmailSetup();
    // A sendmail of our own, first on PATH, that takes the message and fails with status 75.
    void failingSendmail();
    // A sendmail of our own, first on PATH, that takes the message and succeeds; it writes its
    // arguments one a line to arguments() and the message to message().
    void recordingSendmail();
    QString arguments() const { return home.filePath("sendmail.args"); }
    QString message() const { return home.filePath("sendmail.in"); }
    // A sendmail of our own, first on PATH: this shell script.
    void ownSendmail(const QByteArray &script);
    // msmtp without its configuration file, as on a system where nobody set it up.
    void noConfiguration() { QFile::remove(home.filePath(".msmtprc")); }

private:
    QTemporaryDir home;
    QByteArray oldHome, oldPath;
};

// Shorter mail limits for as long as it lives; the program's own come back after. The answer to
// the final "." gets the response limit too, unless it is given its own.
struct ShortTimeouts {
    MailTimeouts saved = mailTimeouts();
    ShortTimeouts(int connectMs, int responseSeconds, int finalReplySeconds = -1)
    {
        mailTimeouts().connectMs = connectMs;
        mailTimeouts().responseSeconds = responseSeconds;
        mailTimeouts().finalReplySeconds = finalReplySeconds < 0 ? responseSeconds : finalReplySeconds;
    }
    ~ShortTimeouts() { mailTimeouts() = saved; }
    ShortTimeouts(const ShortTimeouts &) = delete;
    ShortTimeouts &operator=(const ShortTimeouts &) = delete;
};
