/*
 * Starts smtpserver.py as a child process that writes into a temporary folder, and reads back from
 * that folder what it received. Each message is a .eml file with a numeric name and a .json
 * envelope beside it, and the folder also holds sessions.log, dropped.log and a "begun" marker.
 * The server's behaviour is steered through rules.json, which is rewritten whole after each rule
 * change, and through the child's standard input ("REST"). The constructor waits for the child to
 * print "PORT n"; port_ stays 0 when it never does, which isRunning() reports. QuietPort opens
 * bare sockets that listen without talking, and SendmailSetup swaps HOME and PATH for the lifetime
 * of the object.
 */
#include "MailServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Debian's own interpreter: another python3 first on PATH may lack aiosmtpd.
const QString Python = "/usr/bin/python3";
// The folder holding smtpserver.py, parsemail.py and strictheaders.py, given by the build through
// ZANTOF_TEST_COMMON_DIR.
const QString Scripts = ZANTOF_TEST_COMMON_DIR;
}

MailServer::MailServer(int receiveBuffer)
{
    // Only standard error is forwarded, so standard output stays free for the "PORT n" line read
    // below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "--out" makes the server write into the temporary folder that files(), lines() and
    // writeRules() use.
    QStringList arguments{Scripts + "/smtpserver.py", "--out", dir.path()};
    if (receiveBuffer > 0) arguments << "--receive-buffer" << QString::number(receiveBuffer);
    process.start(Python, arguments);
    // A child that never starts leaves port_ at 0.
    if (!process.waitForStarted(5000)) return;
    // Lines other than "PORT n" are skipped; the loop also ends after ten seconds without output,
    // or once the child has exited.
    while (process.canReadLine() || process.waitForReadyRead(10000)) {
        if (!process.canReadLine()) continue;
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("PORT ")) {
            // "PORT 8025" gives mid(5) "8025", so the port is 8025.
            port_ = line.mid(5).toInt();
            break;
        }
        if (process.state() != QProcess::Running) break;
    }
}

MailServer::~MailServer()
{
    // Killed rather than asked to stop, with a bounded wait so a stuck child cannot hold the test.
    process.kill();
    process.waitForFinished(3000);
}

QStringList MailServer::files(const QString &suffix) const
{
    QStringList names = QDir(dir.path()).entryList({"*." + suffix}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Sorts by the number before the first dot, so "2.eml" comes before "10.eml"; plain name
        // order would put "10" first.
        return a.section('.', 0, 0).toInt() < b.section('.', 0, 0).toInt();
    });
    // Full paths, so callers can open them directly.
    for (QString &n : names) n = dir.filePath(n);
    return names;
}

int MailServer::count() const { return int(files("eml").size()); }

QByteArray MailServer::raw(int i) const
{
    // For an index out of range, value() gives an empty name, the open fails and an empty array is
    // returned.
    QFile f(files("eml").value(i));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QJsonObject MailServer::envelope(int i) const
{
    QString path = files("eml").value(i);
    // The envelope lies beside the message under the same number, with ".json" in place of ".eml".
    path.replace(QRegularExpression("\\.eml$"), ".json");
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

QJsonObject MailServer::parsed(int i) const
{
    QProcess parser;
    parser.start(Python, {Scripts + "/parsemail.py", files("eml").value(i)});
    parser.waitForFinished(10000);
    // A parser that fails or times out gives no JSON, so the result is an empty object.
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
}

int MailServer::lines(const QString &name) const
{
    QFile f(dir.filePath(name));
    // One newline per logged line; a missing log counts as 0.
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
}

int MailServer::quitCount() const { return lines("sessions.log"); }

int MailServer::droppedCount() const { return lines("dropped.log"); }

void MailServer::clear()
{
    rules = QJsonObject();
    // The rules.json file goes with the rest, so messages, logs and rules all start over, and
    // indices count from 0 again.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(name));
}

void MailServer::setRule(Step step, int delayMs, const QByteArray &reply)
{
    // The names must keep the order of Step, since the enum's value is used as the index.
    static const char *const names[] = {"GREETING", "EHLO", "HELO", "MAIL", "RCPT", "DATA", "MESSAGE", "QUIT"};
    // Milliseconds become seconds: 1500 gives a delay of 1.5.
    QJsonObject rule{{"delay", delayMs / 1000.0}};
    if (!reply.isEmpty()) rule["reply"] = QString::fromLatin1(reply);
    // A later rule for the same step replaces the earlier one.
    rules[names[int(step)]] = rule;
    writeRules();
}

void MailServer::splitFinalReply(int characters)
{
    // Replaces any Message rule, dropping its delay and reply.
    rules["MESSAGE"] = QJsonObject{{"split", characters}};
    writeRules();
}

// Only checks for a file, with no state of this object, which is why it may be asked on any
// thread.
bool MailServer::finalReplyBegun() const { return QFile::exists(dir.filePath("begun")); }

void MailServer::releaseRest() { process.write("REST\n"); }

void MailServer::setSizeLimit(qint64 bytes)
{
    // The size limit sits in the same object as the step rules, under its own key.
    rules["size_limit"] = bytes;
    writeRules();
}

void MailServer::writeRules()
{
    // Whole or not at all: the server reads the file at every step.
    QSaveFile f(dir.filePath("rules.json"));
    // QSaveFile writes to a scratch file and renames it on commit, so the server never reads half
    // a file; if the open fails, the old rules stay.
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(rules).toJson());
        f.commit();
    }
}

int MailServer::closedPort()
{
    // A port the system just handed out and took back: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // A zeroed port in bind asks the system to choose one, and getsockname reads which it chose;
    // closing the socket frees it again. Any failure returns 0.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

QuietPort::QuietPort(Mode mode, const QString &loopback, int port)
{
    sockaddr_storage storage{};
    auto *addr = reinterpret_cast<sockaddr *>(&storage);
    auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
    // A colon marks an IPv6 address such as "::1".
    const bool ipv6 = loopback.contains(':');
    storage.ss_family = ipv6 ? AF_INET6 : AF_INET;
    const QByteArray text = loopback.toLatin1();
    // An address that does not parse leaves port_ at 0.
    if (::inet_pton(storage.ss_family, text.constData(), ipv6 ? static_cast<void *>(&v6->sin6_addr) : &v4->sin_addr) != 1)
        return;
    (ipv6 ? v6->sin6_port : v4->sin_port) = htons(quint16(port));
    socklen_t length = ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    listener = ::socket(storage.ss_family, SOCK_STREAM, 0);
    // A backlog of 16 lets the system complete handshakes that are never accepted (Silent); a
    // backlog of 0 leaves the queue with one place for NeverAccepts. When port is 0, getsockname
    // fills in the port the system chose.
    if (::bind(listener, addr, length) != 0 || ::listen(listener, mode == Silent ? 16 : 0) != 0
        || ::getsockname(listener, addr, &length) != 0)
        return;
    if (mode == NeverAccepts) {
        // The one place of the queue, taken and never accepted: the next handshake goes unanswered.
        queued = ::socket(storage.ss_family, SOCK_STREAM, 0);
        // Our own connection fills that one place.
        if (::connect(queued, addr, length) != 0) return;
    }
    // Set only after every step has succeeded, so isListening() is false after any failure.
    port_ = ntohs(ipv6 ? v6->sin6_port : v4->sin_port);
}

QuietPort::~QuietPort() { close(); }

void QuietPort::close()
{
    // Setting each descriptor to -1 makes a second close(), such as the destructor's after an
    // explicit call, do nothing.
    for (int *fd : {&queued, &listener})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

QString strictHeaderProblems(const QByteArray &message)
{
    QTemporaryDir scratch;
    QFile f(scratch.filePath("message.eml"));
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(message) != message.size()) return "the message could not be written";
    f.close();
    QProcess checker;
    checker.start(Python, {Scripts + "/strictheaders.py", f.fileName()});
    // A checker that runs past 30 seconds or exits nonzero gives its standard error; otherwise its
    // trimmed output is the list of problems, empty when there are none.
    if (!checker.waitForFinished(30000) || checker.exitCode() != 0)
        return "strictheaders.py did not run: " + QString::fromLocal8Bit(checker.readAllStandardError());
    return QString::fromLocal8Bit(checker.readAllStandardOutput()).trimmed();
}

QByteArray partData(const QJsonObject &parsed, int part)
{
    // A missing part or field gives an empty string, which decodes to an empty array.
    return QByteArray::fromBase64(parsed["parts"].toArray()[part].toObject()["data"].toString().toLatin1());
}

// The old HOME and PATH are saved before anything changes, for the destructor.
SendmailSetup::SendmailSetup(int port, const QString &host) : oldHome(qgetenv("HOME")), oldPath(qgetenv("PATH"))
{
    QFile rc(home.filePath(".msmtprc"));
    rc.open(QIODevice::WriteOnly);
    rc.write(QStringLiteral("account default\nhost %1\nport %2\nauth off\ntls off\n").arg(host).arg(port).toLatin1());
    rc.close();
    rc.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // msmtp refuses a configuration others can read
    // Only HOME changes here; PATH changes only through ownSendmail().
    qputenv("HOME", home.path().toLocal8Bit());
}

void SendmailSetup::failingSendmail()
{
    // The script reads its input to the end before failing, so the sender can write the whole
    // message.
    ownSendmail("#!/bin/sh\ncat >/dev/null\necho 'sendmail: cannot reach mail hub' >&2\nexit 75\n");
}

void SendmailSetup::recordingSendmail()
{
    // The file names are put inside single quotes in the script.
    ownSendmail("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >'" + QFile::encodeName(arguments())
                + "'\ncat >'" + QFile::encodeName(message()) + "'\nexit 0\n");
}

void SendmailSetup::ownSendmail(const QByteArray &text)
{
    QDir(home.path()).mkpath("bin");
    QFile script(home.filePath("bin/sendmail"));
    script.open(QIODevice::WriteOnly);
    script.write(text);
    script.close();
    // The script needs the owner's execute bit to run as sendmail.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Built from the saved PATH, so repeated calls replace the bin folder in front rather than
    // stacking copies of it.
    qputenv("PATH", home.filePath("bin").toLocal8Bit() + ":" + oldPath);
}

SendmailSetup::~SendmailSetup()
{
    // Restores both variables, whichever of them were changed.
    qputenv("HOME", oldHome);
    qputenv("PATH", oldPath);
}
