/*
 * Reads a file's version from a note beside it (the file's name plus ".version", holding four
 * dot-separated numbers), compares two such versions, and copies a file together with its note.
 * Copies go through stageSetupFile, which writes beside the destination and renames, so the
 * destination is replaced whole.
 */
#include "FileVersions.h"

#include "SetupFiles.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {
bool parseVersion(const QString &text, short parts[4])
{
    const QStringList fields = text.trimmed().split('.');
    if (fields.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = fields[i].toUInt(&ok);
        if (!ok || value > 65535) return false;
        parts[i] = short(quint16(value));
    }
    return true;
}

// Copies through a file beside the destination and a rename, so that a copy in use is replaced whole;
// the file beside it carries setup's one temporary name, which a later run removes if left.
Expected<void> copyReplacing(const QString &source, const QString &destination)
{
    QFile from(source);
    struct stat st;
    if (!from.open(QIODevice::ReadOnly) || ::fstat(from.handle(), &st) != 0)
        return Unexpected("Het bestand " + source + " kan niet worden gelezen. (" + from.errorString() + ")");
    bool readFailed = false;
    // The copy receives the source's permission bits (mode & 07777).
    const int code = stageSetupFile(destination, int(st.st_mode & 07777), [&](const WriteSink &sink) {
        while (!from.atEnd()) {
            const QByteArray block = from.read(65536);
            // An empty block before the end is a read failure, kept apart from a write failure so
            // that the message names the source.
            if (block.isEmpty()) readFailed = true;
            if (block.isEmpty() || !sink(block.constData(), block.size())) return false;
        }
        return true;
    });
    if (readFailed) return Unexpected("Het bestand " + source + " kan niet worden gelezen. (" + from.errorString() + ")");
    if (code != 0) return Unexpected(writeFailureText(code));
    return {};
}
}

QString versionFileOf(const QString &file) { return file + ".version"; }

void GetFileVersionParts(const QString &file, short &major, short &minor, short &build, short &revision)
{
    // On a missing file or an unreadable or malformed note the four outputs keep whatever the
    // caller put in them.
    if (!QFileInfo(file).isFile()) return;
    const Expected<QByteArray> note = readRegularFile(versionFileOf(file), MaxReadSize, LinkRule::Refuse);
    short parts[4];
    // Only the first 100 bytes of the note are parsed, as Latin-1.
    if (!note || !parseVersion(QString::fromLatin1(note->left(100)), parts)) return;
    major = parts[0];
    minor = parts[1];
    build = parts[2];
    revision = parts[3];
}

bool IsNewerFileVersion(const QString &newFile, const QString &oldFile)
{
    short n[4] = {0, 0, 0, 0}, o[4] = {0, 0, 0, 0};
    GetFileVersionParts(newFile, n[0], n[1], n[2], n[3]);
    GetFileVersionParts(oldFile, o[0], o[1], o[2], o[3]);
    QString newText, oldText;
    for (int i = 0; i < 4; ++i) {
        newText += QString::number(n[i]);
        oldText += QString::number(o[i]);
    }
    if (newText == "1000" || oldText == "0000") return true;
    // Otherwise the parts are compared from major down; equal versions are not newer.
    for (int i = 0; i < 4; ++i) {
        if (n[i] > o[i]) return true;
        if (n[i] < o[i]) return false;
    }
    return false;
}

Expected<void> CopyFileTo(const QString &source, const QString &destination, bool overwrite)
{
    if (!QFileInfo(source).isFile()) return Unexpected("Het bestand " + source + " ontbreekt of is geen gewoon bestand.");
    if (QFileInfo::exists(destination) && !overwrite) return Unexpected("Het bestand " + destination + " bestaat al.");
    if (const Expected<void> copied = copyReplacing(source, destination); !copied) return copied;
    // The version travels with the file; a copy without one must not keep the old file's.
    const QString note = versionFileOf(source);
    if (QFileInfo(note).isFile()) return copyReplacing(note, versionFileOf(destination));
    // The source has no note, so any note left at the destination is removed.
    QFile::remove(versionFileOf(destination));
    return {};
}
