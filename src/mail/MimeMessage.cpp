#include "MimeMessage.h"

#include "model/MailAddress.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cmath>

namespace {
const QByteArray CRLF = "\r\n";

bool isPrintableAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// Header lines: RFC 5322 wants them within 78 characters and never allows more than 998; RFC 2047
// holds a line with an encoded-word to 76, and one encoded-word to 75.
constexpr qsizetype FoldAt = 78;
constexpr qsizetype EncodedLineMax = 76;
constexpr qsizetype EncodedWordMax = 75;
constexpr qsizetype HardMax = 998;
// The longest header that carries a From value ("Return-receipt-to: " of the read receipt).
constexpr qsizetype LongestFromPrefix = 19;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text as encoded-words of whole UTF-8 characters, separated by one blank (where the header
// folds). The first fits a line that already holds `prefix` characters, the others a line of
// their own behind its blank.
QByteArray encodedWords(const QString &text, qsizetype prefix)
{
    const QByteArray utf8 = text.toUtf8();
    QList<QByteArray> words;
    qsizetype room = std::min(EncodedLineMax - prefix, EncodedWordMax);
    qsizetype start = 0;
    while (start < utf8.size()) {
        // "=?UTF-8?B?" and "?=" around base64, four characters for every three bytes; room for a
        // character of four bytes at least.
        const qsizetype bytes = std::max<qsizetype>((room - 12) / 4 * 3, 6);
        qsizetype end = std::min(start + bytes, utf8.size());
        while (end < utf8.size() && end > start && isContinuationByte(utf8[end])) --end;
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
        room = EncodedWordMax;
    }
    return words.join(' ');
}

// The longest stretch without a blank: where no fold can go.
qsizetype longestRun(const QByteArray &text)
{
    qsizetype longest = 0;
    for (const QByteArray &run : text.split(' ')) longest = std::max(longest, run.size());
    return longest;
}

// Unstructured text as it stands when it is plain ASCII that folds within the hard limit, else as
// encoded-words (which fold anywhere between two of them).
QByteArray unstructured(const QString &value, qsizetype prefix)
{
    const QString safe = Mime::headerSafe(value);
    if (isPrintableAscii(safe) && prefix + longestRun(safe.toLatin1()) <= HardMax) return safe.toLatin1();
    return encodedWords(safe, prefix);
}

QByteArray quoted(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return '"' + out.toLatin1() + '"';
}

// One header line folded at its blanks: the line breaks before the stretch that would take it past
// 78 characters (76 where it holds an encoded-word), the blank going to the next line. A stretch
// is never cut, nor is the name parted from the first stretch of its value, nor a line left blank.
QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    qsizetype length = 0, stretches = 0;
    bool encoded = false;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        while (end < line.size() && line[end] == ' ') ++end;
        const bool blankOnly = end == line.size();
        while (end < line.size() && line[end] != ' ') ++end;
        const QByteArray stretch = line.mid(start, end - start);
        const bool holdsWord = stretch.contains("=?");
        const qsizetype limit = encoded || holdsWord ? EncodedLineMax : FoldAt;
        if (stretches >= 2 && !blankOnly && length + stretch.size() > limit) {
            out += CRLF;
            length = 0;
            encoded = false;
        }
        out += stretch;
        length += stretch.size();
        encoded = encoded || holdsWord;
        ++stretches;
        start = end;
    }
    return out;
}

QByteArray header(const QByteArray &name, const QByteArray &value) { return folded(name + ": " + value) + CRLF; }

QByteArray unstructuredHeader(const QByteArray &name, const QString &value)
{
    return header(name, unstructured(value, name.size() + 2));
}
}

QString Mime::headerSafe(const QString &value)
{
    QString out = value;
    out.remove(QChar('\r'));
    out.remove(QChar('\n'));
    out.remove(QChar(u'\0'));
    return out;
}

bool Mime::isSafeAddress(const QString &address)
{
    // SMTP takes a path of at most 256 characters, its "<" and ">" included.
    return address.size() <= MaxAddressLength && isPlainMailAddress(address);
}

QStringList Mime::splitAddresses(const QString &list)
{
    QStringList out;
    for (const QString &part : list.split(QRegularExpression("[,;]")))
        if (!part.trimmed().isEmpty()) out << part.trimmed();
    return out;
}

QString Mime::bareFileName(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString Mime::fromHeader(const QString &name, const QString &address)
{
    const QString safeName = headerSafe(name);
    const QString angle = "<" + headerSafe(address) + ">";
    // A name that holds what reads as the start of an encoded-word ("=?utf-8?q?x?=") would be
    // decoded by lenient readers inside its quotes, and is a defect to strict ones: it goes encoded.
    if (isPrintableAscii(safeName) && !safeName.contains("=?")) {
        const QString shown = QString::fromLatin1(quoted(safeName));
        // Right before "<" as it always was, where the line stays short; else a blank to fold at.
        if (LongestFromPrefix + shown.size() + angle.size() <= FoldAt) return shown + angle;
        const QString spaced = shown + " " + angle;
        if (LongestFromPrefix + longestRun(spaced.toLatin1()) <= HardMax) return spaced;
    }
    // An encoded-word must stand apart from the "<" that follows it.
    return QString::fromLatin1(encodedWords(safeName, LongestFromPrefix)) + " " + angle;
}

QByteArray Mime::quotedPrintable(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QList<QByteArray> out;
    for (const QString &line : text.split(QRegularExpression("\r\n|\r|\n"))) {
        const QByteArray bytes = line.toUtf8();
        QByteArray current;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            const bool last = i == bytes.size() - 1;
            QByteArray piece;
            if ((b == ' ' || b == '\t') && !last)
                piece = QByteArray(1, char(b));
            else if (b >= 33 && b <= 126 && b != '=')
                piece = QByteArray(1, char(b));
            else
                piece = QByteArray("=") + hex[b >> 4] + hex[b & 15];
            // At most 76 characters a line, the soft break's "=" included.
            if (current.size() + piece.size() > 75) {
                out << current + "=";
                current.clear();
            }
            current += piece;
        }
        out << current;
    }
    return out.join(CRLF);
}

QByteArray Mime::base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); i += 76) out += encoded.mid(i, 76) + CRLF;
    return out;
}

QByteArray Mime::mailDate(const QDateTime &when)
{
    const int offset = when.offsetFromUtc() / 60;
    const int magnitude = std::abs(offset);
    return QLocale::c().toString(when, "ddd, dd MMM yyyy HH:mm:ss").toLatin1()
        + QString::asprintf(" %c%02d%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60).toLatin1();
}

namespace {
// A 24-bit linear congruential generator with a fixed start.
constexpr quint32 RandomStart = 0x50000;
quint32 randomState = RandomStart;
}

quint64 Mime::boundaryNumber()
{
    randomState = (randomState * 1140671485u + 12820163u) & 0xFFFFFFu;
    return quint64(std::floor(double(randomState) / 16777216.0 * 100000000000.0));
}

void Mime::restartBoundaryNumbers() { randomState = RandomStart; }

namespace {
// What sets apart two identifiers of one second: a number drawn once per program from the system's
// random source, counted up by every identifier the program makes.
quint64 nextUnique()
{
    static std::atomic<quint64> next = QRandomGenerator::system()->generate64();
    return next.fetch_add(1);
}
}

QString Mime::messageId(const QDateTime &when)
{
    const QDate d = when.date();
    const QChar zero('0');
    return QStringLiteral("%1%2%3%4%5_QVMail")
        .arg(d.year(), 4, 10, zero)
        .arg(d.month(), 2, 10, zero)
        .arg(d.day(), 2, 10, zero)
        .arg(when.time().msecsSinceStartOfDay() / 1000, 5, 10, zero)
        .arg(nextUnique(), 20, 10, zero);
}

MailFault Mime::readAttachment(const FileToAttach &attached, MimeAttachment &out)
{
    const QString &path = attached.path;
    if (attached.bytes) {
        out.fileName = bareFileName(path);
        out.data = *attached.bytes;
        return {};
    }
    QFile file;
    if (!QFileInfo(path).isFile()) return MailFault{MailFaults::FileNotFound, "Bestand niet gevonden: " + path};
    if (!openRegularFile(file, path))
        return MailFault{MailFaults::FileUnreadable, "Bestand kan niet gelezen worden: " + path};
    out.fileName = bareFileName(path);
    out.data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return MailFault{MailFaults::FileUnreadable, "Bestand kan niet gelezen worden: " + path};
    return {};
}

MailFault Mime::checkAddresses(const QStringList &addresses)
{
    for (const QString &a : addresses)
        if (!isSafeAddress(a)) return MailFault{MailFaults::BadAddress, "Ongeldig e-mail adres: " + headerSafe(a)};
    return {};
}

void MimeMessage::stamp(const QDateTime &now, bool confirm, const QString &confirmTo)
{
    date = now;
    messageId = Mime::messageId(now);
    extraHeaders << Mime::XMailerHeader;
    if (confirm) {
        extraHeaders << "X-Confirm-Reading-To: " + confirmTo;
        extraHeaders << "Return-receipt-to: " + from;
    }
}

MailFault MimeMessage::attachAndCheck(const QList<FileToAttach> &files, const QStringList &blindCopies,
                                      QStringList &envelope)
{
    for (const FileToAttach &file : files) {
        MimeAttachment a;
        if (MailFault fault = Mime::readAttachment(file, a); fault.refused()) return fault;
        attachments << a;
    }
    envelope = to + cc + blindCopies;
    if (envelope.isEmpty()) return MailFault{MailFaults::BadAddress, "Geen ontvanger opgegeven"};
    return Mime::checkAddresses(QStringList{fromAddress} + envelope);
}

QString MimeMessage::boundary() const { return QString::number(boundaryNumber) + "_boundary"; }

QByteArray MimeMessage::render()
{
    QByteArray head;
    if (date.isValid()) head += header("Date", Mime::mailDate(date));
    head += header("From", Mime::headerSafe(from).toUtf8());
    if (!to.isEmpty()) head += header("To", Mime::headerSafe(to.join(", ")).toLatin1());
    if (!cc.isEmpty()) head += header("Cc", Mime::headerSafe(cc.join(", ")).toLatin1());
    head += unstructuredHeader("Subject", subject);
    if (!messageId.isEmpty()) {
        const QString domain = fromAddress.mid(fromAddress.indexOf('@') + 1);
        head += header("Message-ID", "<" + Mime::headerSafe(messageId + "@" + domain).toLatin1() + ">");
    }
    // "Name: value": the value is text of its own, the name stays as it is.
    for (const QString &line : extraHeaders) {
        const qsizetype colon = line.indexOf(':');
        head += unstructuredHeader(Mime::headerSafe(line.left(colon)).toLatin1(), line.mid(colon + 1).trimmed());
    }
    head += header("MIME-Version", "1.0");

    const QByteArray textHeaders = header("Content-Type", "text/plain; charset=UTF-8")
        + header("Content-Transfer-Encoding", "quoted-printable");
    const QByteArray text = Mime::quotedPrintable(body);
    if (!multipart) return head + textHeaders + CRLF + text + CRLF;

    QList<QByteArray> parts;
    if (!body.isEmpty()) parts << textHeaders + CRLF + text + CRLF;
    for (const MimeAttachment &a : attachments) {
        parts << header("Content-Type", "application/octet-stream") + header("Content-Transfer-Encoding", "base64")
                + header("Content-Disposition", "attachment; filename=" + quoted(Mime::headerSafe(a.fileName)))
                + CRLF + Mime::base64Lines(a.data);
    }
    // A boundary must not occur inside any part or the header; base64 cannot hold its "_".
    auto occurs = [&] {
        const QByteArray b = boundary().toLatin1();
        if (head.contains(b)) return true;
        for (const QByteArray &p : parts)
            if (p.contains(b)) return true;
        return false;
    };
    while (occurs()) {
        const quint64 next = Mime::boundaryNumber();
        boundaryNumber = next == boundaryNumber ? next + 1 : next;
    }

    const QByteArray b = boundary().toLatin1();
    QByteArray out = head + header("Content-Type", "multipart/mixed; boundary=" + b) + CRLF;
    for (const QByteArray &p : parts) out += "--" + b + CRLF + p;
    out += "--" + b + "--" + CRLF;
    return out;
}
