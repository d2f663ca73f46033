/*
 * Reads and writes setup's own files: name lists of one UTF-8 name a line, and files written
 * through writeStaged or writeStagedIn under setup's temporary prefix. Each path is tied to the
 * base it belongs under, the longest matching menu, config or data folder or else its parent.
 * Writes go by path below that base or into a HeldFolder opened from it level by level. A name
 * with a control character is refused because one list line could not hold it, and leftover
 * temporaries are found by their fixed pattern and swept by removeSetupTemporaries.
 */
#include "SetupFiles.h"

#include "FolderPaths.h"
#include "SystemInfo.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString TemporaryPrefix = QStringLiteral(".zantof-");

QByteArray native(const QString &path) { return QFile::encodeName(path); }
}

QString ownPlaceBase(const QString &path)
{
    // The longest root wins, and the added "/" keeps "/home/u/.configX/f" from matching
    // "/home/u/.config"; with no root matching, the parent folder is the base.
    const QString at = QDir::cleanPath(path);
    QString base;
    for (const QString &root : {GetSpecialFolderPath(SpecialFolder::CommonPrograms), configHome(), dataHome()})
        if (at.startsWith(root + "/") && root.size() > base.size()) base = root;
    return base.isEmpty() ? QFileInfo(at).path() : base;
}

PlaceRefusal notOwnPlace(const QString &path, bool folder, bool linksOnly)
{
    PlaceRefusal refused = ownPlaceRefusal(ownPlaceBase(path), path, folder);
    // Only a link (ELOOP) or, unless linksOnly, a wrong type (EEXIST) refuses; any other error,
    // such as a place not made yet, lets the path pass.
    return refused.code() == ELOOP || (refused.code() == EEXIST && !linksOnly) ? refused : PlaceRefusal();
}

bool holdsControlCharacter(const QString &text)
{
    // Tab and the other codes below 0x20 count, as does DEL.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

namespace {
// A name that could not be one line of a list.
Unexpected controlInName(const QString &name)
{
    QString shown = name;
    // Each character is replaced by '?' on its own, so the message stays on one line.
    for (QChar &c : shown)
        if (holdsControlCharacter(QString(c))) c = '?';
    return Unexpected("De naam \"" + shown + "\" heeft een stuurteken (zoals een regeleinde) en kan niet in een lijst van Setup staan.");
}

// A list's bytes: one name a line; none when a name could not be one line.
Expected<QByteArray> listBytes(const QStringList &files)
{
    QByteArray bytes;
    for (const QString &name : files) {
        // One such name refuses the whole list: no partial bytes are returned.
        if (holdsControlCharacter(name)) return controlInName(name);
        bytes += (name + '\n').toUtf8();
    }
    return bytes;
}

// The folder of a place of setup's own, held from the folder it belongs to down (ownPlaceBase).
HeldFolder heldFolderOf(const QString &path)
{
    const QString base = ownPlaceBase(path), place = QDir::cleanPath(path);
    // For base "/b" and path "/b/x/list", inside is "x"; for "/b/list" QFileInfo gives ".", which
    // means the base itself.
    const QString inside = place.startsWith(base + "/") ? QFileInfo(place.mid(base.size() + 1)).path() : QString();
    return HeldFolder::open(base, inside == "." ? QString() : inside);
}

Expected<void> failure(int code)
{
    if (code != 0) return Unexpected(writeFailureText(code));
    return {};
}
}

Expected<void> writeFileList(const QString &path, const QStringList &files)
{
    const Expected<QByteArray> bytes = listBytes(files);
    if (!bytes) return Unexpected(bytes.error());
    return writeSetupFile(path, *bytes);
}

Expected<void> writeFileList(const HeldFolder &folder, const QString &list, const QStringList &files)
{
    const Expected<QByteArray> bytes = listBytes(files);
    if (!bytes) return Unexpected(bytes.error());
    return writeSetupFile(folder, list, *bytes);
}

Expected<QStringList> readFileList(const QString &path)
{
    const Expected<QByteArray> bytes = readRegularFile(path, MaxReadSize, LinkRule::Refuse);
    if (!bytes) return Unexpected(bytes.error());
    QStringList names;
    // CRLF endings are cut, and lines left empty or holding a control character are skipped, not
    // refused.
    for (QString line : QString::fromUtf8(*bytes).split('\n', Qt::SkipEmptyParts)) {
        if (line.endsWith('\r')) line.chop(1);
        if (!line.isEmpty() && !holdsControlCharacter(line)) names << line;
    }
    return names;
}

Expected<void> appendToFileList(const QString &path, const QString &name)
{
    if (const PlaceRefusal refused = notOwnPlace(path); refused.refused()) return Unexpected(refused.message());
    const HeldFolder folder = heldFolderOf(path);
    if (!folder.isOpen()) {
        // A link or wrong type met while opening level by level is named at the level where it was
        // met.
        if (folder.error() == ELOOP || folder.error() == EEXIST) return Unexpected(notOwnPlaceText(folder.failedAt()));
        return failure(folder.error());
    }
    return appendToFileList(folder, QFileInfo(path).fileName(), name);
}

Expected<void> appendToFileList(const HeldFolder &folder, const QString &list, const QString &name)
{
    // The name is checked before the folder, so a bad name is reported even when the folder failed
    // to open.
    if (holdsControlCharacter(name)) return controlInName(name);
    const QByteArray line = (name + '\n').toUtf8();
    if (!folder.isOpen()) return failure(folder.error());
    // O_NOFOLLOW makes a link at the list's name fail, and O_NONBLOCK keeps a FIFO from hanging
    // the open; the fstat below refuses anything not regular.
    const int fd = ::openat(folder.fd(), native(list).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return failure(errno);
    struct stat st;
    int code = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EEXIST;
    if (code == 0) {
        const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
        // A short write counts as EIO.
        if (written != ssize_t(line.size())) code = written < 0 ? errno : EIO;
    }
    // A failing close is reported only when nothing failed before it.
    if (::close(fd) != 0 && code == 0) code = errno;
    return failure(code);
}

bool isSetupTemporary(const QString &fileName)
{
    // Exactly six letters or digits after the prefix: ".zantof-abc" and ".zantof-abcdefg" are not
    // temporaries.
    static const QRegularExpression pattern(QStringLiteral("^\\.zantof-[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

namespace {
// Setup's writes: under its one temporary name, in a place of its own below `base`, or in a folder
// it holds where `base` is "".
StagedWrite setupsWrite(const QString &base, int mode = -1)
{
    StagedWrite how;
    how.temporaryPrefix = TemporaryPrefix;
    how.ownPlaceBelow = base;
    how.placeHeld = base.isEmpty();
    how.mode = mode;
    // A file of setup's own that is read-only is the user's to keep; one of the package is an earlier
    // installation's.
    how.replaceReadOnly = mode >= 0;
    return how;
}

std::function<bool(const WriteSink &)> bytesOf(const QByteArray &bytes)
{
    // The reference to bytes holds only while the writeStaged call it is handed to runs.
    return [&bytes](const WriteSink &sink) { return sink(bytes.constData(), bytes.size()); };
}
}

Expected<void> writeSetupFile(const QString &path, const QByteArray &bytes)
{
    return failure(writeStaged(path, bytesOf(bytes), setupsWrite(ownPlaceBase(path))));
}

Expected<void> writeSetupFile(const HeldFolder &folder, const QString &name, const QByteArray &bytes)
{
    return failure(writeStagedIn(folder, name, bytesOf(bytes), setupsWrite(QString())));
}

int stageSetupFile(const QString &path, int mode, const std::function<bool(const WriteSink &)> &fill)
{
    return writeStaged(path, fill, setupsWrite(ownPlaceBase(path), mode));
}

int stageSetupFile(const HeldFolder &folder, const QString &name, int mode, const std::function<bool(const WriteSink &)> &fill)
{
    return writeStagedIn(folder, name, fill, setupsWrite(QString(), mode));
}

void removeSetupTemporaries(const QString &root, const QStringList &names)
{
    removeSetupTemporaries(HeldFolder::open(root), names);
}

void removeSetupTemporaries(const HeldFolder &root, const QStringList &names)
{
    // The root ("") is always swept; "a/b/c.txt" adds "a/b", and "a/b/" adds both "a/b" and "a"; a
    // slash at position 0 adds nothing.
    QSet<QString> folders{QString()};
    for (const QString &name : names) {
        const qsizetype slash = name.lastIndexOf('/', name.endsWith('/') ? -2 : -1);
        if (name.endsWith('/')) folders.insert(name.chopped(1));
        if (slash > 0) folders.insert(name.left(slash));
    }
    for (const QString &name : folders) {
        if (!name.isEmpty() && !staysInsideFolder(name)) continue;
        // Held level by level: a folder of the user's link in the way is never entered.
        const HeldFolder folder = root.below(name);
        for (const QString &file : folder.entries())
            if (isSetupTemporary(file) && folder.typeOf(file) == S_IFREG) folder.remove(file);
    }
}
