/*
 * Opens with open(2), checks through fstat of that same descriptor that it is a regular file
 * within the bound, then hands the descriptor to a QFile; readRegularFile checks the bound again
 * against what was read.
 */
#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
// The limit in whole MB: for MaxReadSize, 64 << 20, the text says 64.
QString tooLarge(qint64 limit) { return QStringLiteral("Het bestand is groter dan %1 MB").arg(limit >> 20); }
}

Expected<void> openRegularFile(QFile &file, const QString &path, qint64 limit, LinkRule links)
{
    file.close();
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == LinkRule::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) return Unexpected(systemText(errno));
    QString refusal;
    struct stat st;
    // The checks go through the descriptor, so a path swapped after the open cannot change what is
    // checked; O_NONBLOCK is cleared last so that reads block as usual.
    if (::fstat(fd, &st) != 0)
        refusal = systemText(errno);
    else if (!S_ISREG(st.st_mode))
        refusal = S_ISDIR(st.st_mode) ? systemText(EISDIR) : QStringLiteral("Dit is geen gewoon bestand");
    else if (st.st_size > limit)
        refusal = tooLarge(limit);
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        refusal = systemText(errno);
    if (!refusal.isEmpty()) {
        ::close(fd);
        return Unexpected(refusal);
    }
    // AutoCloseHandle gives the descriptor to the file only when this open succeeds; on failure it
    // is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Unexpected(file.errorString());
    }
    return {};
}

Expected<void> regularFileReadable(const QString &path)
{
    QFile file;
    return openRegularFile(file, path);
}

Expected<QByteArray> readRegularFile(const QString &path, qint64 limit, LinkRule links)
{
    QFile file;
    if (Expected<void> opened = openRegularFile(file, path, limit, links); !opened) return Unexpected(opened.error());
    // Read up to one byte past the bound: a file that grew after the check is told from one that fits.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(file.size(), limit)) + 1);
    char chunk[65536];
    while (bytes.size() <= limit) {
        // Example with limit 10: an 11-byte file yields 11 bytes, the loop stops and it is refused
        // below; a 10-byte one ends on a read of 0.
        const qint64 n = file.read(chunk, std::min<qint64>(sizeof chunk, limit + 1 - bytes.size()));
        if (n < 0) return Unexpected(file.errorString());
        if (n == 0) break;
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() > limit) return Unexpected(tooLarge(limit));
    return bytes;
}
