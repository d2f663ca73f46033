#pragma once
// The one MIME writer of the three mail paths: CRLF line ends, a quoted-printable UTF-8 text part and
// base64 attachments. Header values are cleaned here, so no caller can slip a line into the header.
#include "platform/Refusal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A failure inside a send that is not the server's answer: a file that cannot be attached, an address
// that cannot go into the message, a send without a message. A refusal with the error number that the
// mail paths report beside its message.
struct [[nodiscard]] MailFault : Refusal {
    MailFault() = default; // no fault
    MailFault(int number, QString description) : Refusal(std::move(description)), number(number) {}
    int number = 0;
};

namespace MailFaults {
enum : int { BadAddress = 5, FileNotFound = 53, FileUnreadable = 57, NoMessage = 91 };
}

struct MimeAttachment {
    QString fileName; // bare name, as the disposition shows it
    QByteArray data;
};

// A file to attach: its path, and the bytes that go as its content when the caller kept those it
// wrote there (another program may write the same name meanwhile); without them the file is read
// at the send.
struct FileToAttach {
    QString path;
    std::optional<QByteArray> bytes;
};

struct MimeMessage {
    QString from;         // the From header's value (Mime::fromHeader)
    QString fromAddress;  // the sender's address; its domain ends the message identifier
    QStringList to, cc;   // addresses (blind copies never appear in the header)
    QString subject;
    QString body;         // lines joined by CRLF
    QStringList extraHeaders; // whole lines "Name: value", in order
    QString messageId;    // the part before "@"; the sender's domain is added
    QDateTime date;
    // Multipart when true; the body (when not empty) is then the first part, the attachments follow.
    bool multipart = false;
    quint64 boundaryNumber = 0; // the boundary is this number followed by "_boundary"
    QList<MimeAttachment> attachments;

    QString boundary() const;
    // Date, message identifier and X-Mailer header; with `confirm` also the two read-receipt headers.
    void stamp(const QDateTime &now, bool confirm, const QString &confirmTo);
    // Takes the files in as attachments and checks the sender and every recipient. `envelope` gets
    // the recipients of the SMTP envelope: To, Cc, then the blind copies.
    MailFault attachAndCheck(const QList<FileToAttach> &files, const QStringList &blindCopies, QStringList &envelope);
    // The message as it goes over the wire. A boundary that occurs in the text is replaced by the
    // next Mime::boundaryNumber() until it no longer does (the chosen one is kept). Every header line
    // is folded at its blanks within 78 characters (76 with an encoded-word) where they allow it,
    // and none is longer than 998.
    QByteArray render();
};

namespace Mime {
// A number for a boundary: the whole part of a pseudo-random value in [0, 1) times 10^11. The
// generator is never seeded, so every program start draws the same sequence.
quint64 boundaryNumber();
void restartBoundaryNumbers(); // back to the start of the sequence, as at program start

constexpr const char *XMailerHeader = "X-Mailer: Mabry";
// Digits, then "_QVMail": the year (four digits), month and day (two), the seconds since midnight
// (five), then twenty that no other identifier of this program shares and another program's
// do not by any likelihood (the part "@" and the sender's domain follows in the header).
QString messageId(const QDateTime &when);
// The From header's value: "name"<address>, no blank before "<" while the line stays short, a
// blank where it would not; a name outside ASCII, one that holds "=?", or one too long to stay
// within a header line unbroken as encoded-words, a blank between them and before "<".
QString fromHeader(const QString &name, const QString &address);
// CR, LF and NUL taken out: what is left cannot start a new header line.
QString headerSafe(const QString &value);
// An address we are willing to put into a header or an SMTP command: the one address rule,
// isPlainMailAddress (one "@", something on both sides, no blanks, control characters, "<" or ">"),
// and no longer than SMTP takes one.
constexpr qsizetype MaxAddressLength = 254;
bool isSafeAddress(const QString &address);
// Recipients as a list: split at "," and ";", blanks around each taken off, empty ones dropped.
QStringList splitAddresses(const QString &list);
// The text after the last "\" or "/", or the whole text when there is none.
QString bareFileName(const QString &path);
// The file's bytes (the kept ones, else those read now) under its bare name; a fault when it is
// missing or cannot be read.
MailFault readAttachment(const FileToAttach &file, MimeAttachment &out);
// Every address of the list passes isSafeAddress; otherwise the fault names the first one that does not.
MailFault checkAddresses(const QStringList &addresses);

QByteArray quotedPrintable(const QString &text);
QByteArray base64Lines(const QByteArray &data);
// The Date header's value: English day and month names, numeric zone ("Mon, 07 Dec 2026 09:05:00 +0100").
QByteArray mailDate(const QDateTime &when);
}
