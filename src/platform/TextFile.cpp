#include "TextFile.h"

#include "RegularFile.h"
#include "WriteDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// 0x80..0x9F of Windows-1252; the five undefined bytes map to the control characters of the same code.
const char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}

char encodeCp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (high[i] == c) return char(0x80 + i);
    return '?';
}

QChar decodeCp1252(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b); }

QByteArray toCp1252(const QString &text)
{
    // Written into place: a drawing file of a large project is half a megabyte.
    QByteArray out(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    char *d = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = in[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && in[i + 1].isLowSurrogate()) ++i; // one character, one "?"
        d[n++] = encodeCp1252(c.unicode());
    }
    out.truncate(n);
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        d[i] = decodeCp1252(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

QString findFile(const QString &name, const QString &dir)
{
    QDir base(dir.isEmpty() ? QDir::currentPath() : dir);
    const QStringList parts = QString(name).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        QString found;
        if (QFileInfo::exists(base.filePath(parts[i]))) {
            found = parts[i];
        } else {
            const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            for (const QString &entry : base.entryList(filter))
                if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
        }
        if (found.isEmpty()) return {};
        if (last) return base.filePath(found);
        if (!base.cd(found)) return {};
    }
    return {};
}

bool fileExists(const QString &name, const QString &dir)
{
    const QString path = findFile(name, dir);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool folderExists(const QString &name, const QString &dir)
{
    const QString path = findFile(name, dir);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

Expected<QStringList> readTextLines(const QString &path)
{
    const Expected<QByteArray> read = readRegularFile(path);
    if (!read) return Unexpected(read.error());
    const QByteArray &bytes = *read;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines << fromCp1252(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines << fromCp1252(bytes.mid(start));
    return lines;
}

namespace {
class RealDisk final : public WriteDisk {
public:
    qint64 write(int fd, const char *data, qint64 size) override { return ::write(fd, data, size_t(size)); }
    int sync(const QString &, int fd) override { return ::fsync(fd); }
};
RealDisk realDisk;
// Atomic: setup's installation writes from a thread of its own.
std::atomic<WriteDisk *> installedDisk = nullptr;
}

WriteDisk *setWriteDisk(WriteDisk *disk) { return installedDisk.exchange(disk); }

WriteDisk &writeDisk()
{
    WriteDisk *disk = installedDisk.load();
    return disk ? *disk : realDisk;
}

namespace {
bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const qint64 n = writeDisk().write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A new file gets the permissions a plain create would give it; a replaced one keeps its own.
mode_t modeFor(const HeldFolder &folder, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(folder.fd(), name.constData(), &st, 0) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file the user may not change is refused as a plain write of it would be refused; the rename
// would replace it without asking. No write permission for anyone counts too, also for root, whom
// the system lets write anything: read-only is the user's "do not change" for everyone alike.
int refusedTarget(const HeldFolder &folder, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(folder.fd(), name.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (::faccessat(folder.fd(), name.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS)) return errno;
    return (st.st_mode & 0222) == 0 ? EACCES : 0;
}

// What stands at an installer's name must be nothing yet or a regular file: a link there is never
// followed nor replaced.
int refusedPlace(const HeldFolder &folder, const QString &name)
{
    switch (folder.typeOf(name)) {
    case 0:
    case S_IFREG: return 0;
    case S_IFLNK: return ELOOP;
    case S_IFDIR: return EISDIR;
    default: return EEXIST;
    }
}

// A temporary file of its own in the folder: `stem` and six letters or digits, made new.
int createTemporary(const HeldFolder &folder, const QByteArray &stem, QByteArray &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        for (int i = 0; i < 6; ++i) name += letters[QRandomGenerator::global()->bounded(62)];
        const int fd = ::openat(folder.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The target's folder is synced so that the rename itself survives a power cut; a file system that
// cannot sync a folder, or a folder held only to pass through, has nothing to lose here.
void syncFolder(const HeldFolder &folder) { ::fsync(folder.fd()); }
}

QString writeFailureText(int code)
{
    QString reason;
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: reason = "De schijf is vol."; break;
    case EACCES:
    case EPERM:
    case EROFS: reason = "U heeft geen toestemming om hier te schrijven."; break;
    case ENOENT:
    case ENOTDIR: reason = "De map bestaat niet (meer)."; break;
    case ELOOP:
    case EEXIST: reason = "Hier staat een koppeling of iets anders dan een gewoon bestand."; break;
    default: reason = "Het bestand kan niet worden geschreven."; break;
    }
    return reason + "\r\n(" + QString::fromLocal8Bit(std::strerror(code)) + ")";
}

QString notOwnPlaceText(const QString &at)
{
    return "Setup en het verwijderprogramma schrijven niet via een koppeling, en alleen in een gewoon bestand of "
           "een gewone map. Dit is dat niet:\r\n      "
         + at + "\r\n\r\nVerwijder of hernoem het en probeer het dan opnieuw.";
}

PlaceRefusal::PlaceRefusal(int code, const QString &at) : Refusal(notOwnPlaceText(at)), code_(code), at_(at) {}

PlaceRefusal ownPlaceRefusal(const QString &within, const QString &path, bool folder)
{
    const QString base = QDir::cleanPath(within), place = QDir::cleanPath(path);
    const QString prefix = base.endsWith('/') ? base : base + "/";
    const QStringList levels = place.startsWith(prefix) ? place.mid(prefix.size()).split('/') : QStringList{QFileInfo(place).fileName()};
    QString level = place.startsWith(prefix) ? base : QFileInfo(place).path();
    for (qsizetype i = 0; i < levels.size(); ++i) {
        level += (level.endsWith('/') ? "" : "/") + levels[i];
        const bool last = i + 1 == levels.size();
        struct stat st;
        if (::lstat(QFile::encodeName(level).constData(), &st) != 0) return {}; // nothing there yet, nor below
        int refused = 0;
        if (S_ISLNK(st.st_mode)) refused = ELOOP;
        else if (S_ISDIR(st.st_mode)) refused = last && !folder ? EISDIR : 0;
        else if (S_ISREG(st.st_mode)) refused = last && !folder ? 0 : ENOTDIR;
        else refused = EEXIST;
        if (refused != 0) return PlaceRefusal(refused, level);
    }
    return {};
}

int writeStaged(const QString &path, const std::function<bool(const WriteSink &)> &fill, const StagedWrite &how)
{
    if (!how.ownPlaceBelow.isEmpty()) {
        // An installer's place: its folder held from `ownPlaceBelow` down, no level of it a link.
        const QString base = QDir::cleanPath(how.ownPlaceBelow), place = QDir::cleanPath(path);
        const QString prefix = base.endsWith('/') ? base : base + "/";
        const QString inside = place.startsWith(prefix) ? place.mid(prefix.size()) : QString();
        const qsizetype slash = inside.lastIndexOf('/');
        const HeldFolder folder = inside.isEmpty() ? HeldFolder::open(QFileInfo(place).path())
                                                   : HeldFolder::open(base, slash < 0 ? QString() : inside.left(slash));
        if (!folder.isOpen()) return folder.error();
        return writeStagedIn(folder, QFileInfo(place).fileName(), fill, how);
    }
    // The program's writes: through a link, the file it points to is replaced, not the link.
    const QFileInfo info(path);
    const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : path);
    const HeldFolder folder = HeldFolder::open(target.path());
    if (!folder.isOpen()) return folder.error();
    return writeStagedIn(folder, target.fileName(), fill, how);
}

int writeStagedIn(const HeldFolder &folder, const QString &name, const std::function<bool(const WriteSink &)> &fill,
                  const StagedWrite &how)
{
    if (!folder.isOpen()) return folder.error();
    if (name.isEmpty() || name.contains('/')) return EINVAL;
    const QByteArray target = QFile::encodeName(name);
    const QString fullPath = folder.path() + (folder.path().endsWith('/') ? "" : "/") + name;
    if (!how.ownPlaceBelow.isEmpty() || how.placeHeld)
        if (const int refused = refusedPlace(folder, name); refused != 0) return refused;
    // With a prefix, the temporary file is named after the caller; else after the target.
    const QByteArray stem = how.temporaryPrefix.isEmpty() ? target + "." : QFile::encodeName(how.temporaryPrefix);
    const mode_t mode = how.mode >= 0 ? mode_t(how.mode) : modeFor(folder, target);

    if (!how.replaceReadOnly)
        if (const int refused = refusedTarget(folder, target); refused != 0) return refused;

    // Success is only what every step said it was; a failing step need not leave an errno.
    QByteArray temporary;
    const int fd = createTemporary(folder, stem, temporary);
    if (fd < 0) return errno != 0 ? errno : EIO;
    int code = 0;
    bool sinkFailed = false;
    const WriteSink sink = [&](const char *data, qint64 size) {
        if (sinkFailed) return false;
        if (writeAll(fd, data, size)) return true;
        sinkFailed = true;
        code = errno;
        return false;
    };
    bool done = ::fchmod(fd, mode) == 0;
    if (!done) code = errno;
    if (done) {
        const bool filled = fill(sink);
        done = filled && !sinkFailed;
        if (!done && !sinkFailed) code = ECANCELED;
    }
    if (done) {
        done = writeDisk().sync(fullPath, fd) == 0;
        if (!done) code = errno;
    }
    if (::close(fd) != 0 && done) {
        done = false;
        code = errno;
    }
    if (done && ::renameat(folder.fd(), temporary.constData(), folder.fd(), target.constData()) != 0) {
        done = false;
        code = errno;
    }
    if (!done) {
        ::unlinkat(folder.fd(), temporary.constData(), 0);
        return code != 0 ? code : EIO;
    }
    syncFolder(folder);
    return 0;
}

Expected<void> writeBytes(const QString &path, const QByteArray &bytes, const QString &temporaryPrefix)
{
    StagedWrite how;
    how.temporaryPrefix = temporaryPrefix;
    const int code = writeStaged(path, [&bytes](const WriteSink &sink) { return sink(bytes.constData(), bytes.size()); }, how);
    if (code != 0) return Unexpected(writeFailureText(code));
    return {};
}

Expected<void> writeTextLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += toCp1252(line);
        bytes += "\r\n";
    }
    return writeBytes(path, bytes);
}
