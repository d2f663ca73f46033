#include "QuotationMail.h"

#include "QVMail.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QuotationMail QuotationMail::compose(const PersonalData &personal, MailMethodKind method, const QString &factoryAddress,
                                     const QString &attachment, const QByteArray &bytes)
{
    QuotationMail m;
    // WinSock and Outlook have paths of their own; any other method sends as "Standaard".
    m.UseWinsock = method == MailMethodKind::WinSock;
    m.UseOutlook = method == MailMethodKind::Outlook;
    m.From = personal.Company;
    m.EMailAddress = personal.EMail;
    m.Host = personal.MailServer;
    m.RecipAddress = factoryAddress;
    m.Subject = QStringLiteral("Offerte aanvraag");
    m.NoteText = body(personal);
    m.Attachment = attachment;
    m.AttachmentBytes = bytes;
    return m;
}

QString QuotationMail::body(const PersonalData &p)
{
    return QStringList{
        "Dit is een automatisch gegenereerde e-mail van een offerte aanvraag van:",
        "",
        p.Company,
        p.Contact,
        p.Address,
        p.Postcode + " " + p.Town,
        "Tel: " + p.Telephone + " Fax: " + p.Fax,
        p.EMail,
        "",
        "zie bijlage voor de tekeningen",
    }.join("\r\n");
}

void QuotationMail::applyTo(QVMail &mail) const
{
    mail.UseWinsock = UseWinsock;
    mail.UseOutlook = UseOutlook;
    mail.NewMessage();
    mail.setFrom(From);
    mail.setEMailAddress(EMailAddress);
    mail.setHost(Host);
    mail.setRecipAddress(RecipAddress);
    mail.setSubject(Subject);
    mail.setNoteText(NoteText);
    mail.Attachment(Attachment, AttachmentBytes);
}

QString MailLogRecord::line() const
{
    // One record a line, fields split at ";": no text field may hold either.
    const auto field = [](QString text) { return text.remove('\r').remove('\n').replace(';', ','); };
    return QStringList{QString::number(MarkCount), field(Address), When.toString("dd-MM-yyyy"), When.toString("HH:mm"),
                       field(Status)}
        .join(';');
}

namespace {
// Two programs in one folder (started twice, or a folder shared by two users) each read the log,
// write a new one and rename it over the old: without a lock a rename between the other's read and
// rename drops the other's line. The lock is an flock on the log itself, so that no file of its own
// lies in the folder. The rename puts a new file in the log's place: whoever was given the lock on
// the file it replaced finds that out and takes the lock again, on the log as it now is.
class MailLogLock {
public:
    // With `create` a missing log is made (empty) to be locked; without, a missing log is no error
    // and nothing is locked. A log that is no regular file is not locked either: its read refuses it.
    explicit MailLogLock(bool create)
    {
        // The other holds it for one read and one write; a holder that never lets go is refused.
        const QDeadlineTimer deadline(10000);
        while (!held && refusal.isEmpty()) {
            const QString existing = findFile(MailLogName);
            path = existing.isEmpty() && !create ? QString() : existing.isEmpty() ? MailLogName : existing;
            if (path.isEmpty()) return;
            lockOnce(existing.isEmpty(), deadline);
        }
    }
    ~MailLogLock() { release(); }
    MailLogLock(const MailLogLock &) = delete;
    MailLogLock &operator=(const MailLogLock &) = delete;

    bool held = false;
    QString path; // the log as it was found, the one locked when held
    QString refusal;

private:
    void release()
    {
        if (fd >= 0) ::close(fd); // lets go of the lock
        fd = -1;
    }

    // One try at the log at `path`: held, refused, or neither (it was replaced meanwhile: try again).
    void lockOnce(bool make, const QDeadlineTimer &deadline)
    {
        release();
        // Read-only is enough for flock, so a log that another user wrote serves this one too; the
        // open never waits, not even on a FIFO.
        const QByteArray name = QFile::encodeName(path);
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (make ? O_CREAT : 0), 0666);
        if (fd < 0) {
            // Gone since it was found: look again. Not made: say why.
            if (errno != ENOENT || make) refusal = writeFailureText(errno);
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            refusal = writeFailureText(errno);
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            release();
            held = true; // nothing to lock: the read says why this is no log
            return;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                refusal = writeFailureText(errno);
                return;
            }
            if (deadline.hasExpired()) {
                refusal = "Het logbestand is in gebruik door een ander programma.";
                return;
            }
            QThread::msleep(5);
        }
        // Still the log: no other program renamed a new one over it, nor removed it, meanwhile.
        struct stat now;
        if (::stat(name.constData(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) held = true;
    }

    int fd = -1;
};

// Earlier versions locked the log with a file of its own beside it; the lock on the log itself
// takes its place, and the file goes.
void removeOldLockFile()
{
    struct stat st;
    if (::lstat("EMail.log.lock", &st) == 0 && S_ISREG(st.st_mode)) ::unlink("EMail.log.lock");
}
}

Expected<void> WriteMailLog(const MailLogRecord &record)
{
    const MailLogLock lock(true);
    if (!lock.held) return Unexpected(lock.refusal);
    removeOldLockFile();
    QByteArray bytes;
    // A log that is no regular file (a FIFO would never answer) or is too large is not appended to.
    Expected<QByteArray> read = readRegularFile(lock.path);
    if (!read) return Unexpected(read.error());
    bytes = std::move(*read);
    // A log that someone ended without a line end still gets its own line for this record.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += "\r\n";
    bytes += toCp1252(record.line()) + "\r\n";
    return writeBytes(lock.path, bytes);
}

bool removeMailLog()
{
    // Not between another program's read and its rename: that rename would bring the lines back.
    const MailLogLock lock(false);
    if (lock.path.isEmpty()) return true; // no log
    if (!lock.held) return false;
    QFile::remove(lock.path);
    return !QFile::exists(lock.path);
}

QString NextLogField(QString &line)
{
    const qsizetype p = line.indexOf(';');
    if (p < 0) return line;
    const QString field = line.left(p);
    line = line.mid(p + 1);
    return field;
}

QList<QStringList> readMailLogRows()
{
    const QString path = findFile(MailLogName);
    if (path.isEmpty()) return {};
    const Expected<QStringList> lines = readTextLines(path);
    if (!lines) return {};
    QList<QStringList> rows;
    for (QString line : *lines) {
        // A line that begins with ";" has no count: no line of ours, shown whole in every column.
        const bool ours = !line.startsWith(';');
        QStringList cells;
        for (int column = 0; column < 5; ++column) cells << (ours ? NextLogField(line) : line);
        rows << cells;
    }
    return rows;
}
