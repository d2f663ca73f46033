#pragma once
// Text files of the program folder: Windows-1252 bytes, lines ended by CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Windows-1252 conversion. A character the code page cannot hold is written as "?".
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);
// One character of each; encodeCp1252 gives '?' for a character the code page cannot hold.
char encodeCp1252(char16_t c);
QChar decodeCp1252(unsigned char b);

// The path of `name` in `dir` (default: the current folder), found case-insensitively;
// `name` may hold one folder level ("Vormen/LMM.bmp"). "" when nothing matches.
QString findFile(const QString &name, const QString &dir = QString());
bool fileExists(const QString &name, const QString &dir = QString());
bool folderExists(const QString &name, const QString &dir = QString());

// The lines of a text file; CR LF, LF and CR all end a line, a final line end adds no empty line.
// nullopt when the file is missing, cannot be read, is no regular file or is too large (RegularFile.h);
// then `error`, where given, holds the reason.
std::optional<QStringList> readTextLines(const QString &path, QString *error = nullptr);

// Writes the lines, each followed by CR LF. The bytes go to a temporary file next to the target,
// which is synced to disk and then renamed over it: on any failure the old file stays whole and the
// temporary file is removed. An existing file that this user may not write, or that is read-only for
// everyone (even when the user is root), is refused as permission denied. On failure returns false
// and, where given, fills `error` with a short Dutch reason and the system's own text as a detail
// (see writeFailureText).
bool writeTextLines(const QString &path, const QStringList &lines, QString *error = nullptr);
// The temporary file is named after the target with six characters added, or, with a
// `temporaryPrefix`, that prefix and six characters in the target's folder (a program that cleans
// up after itself finds its own that way).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr, const QString &temporaryPrefix = {});

// The one write path under writeBytes, for content that comes in blocks: `fill` hands the content
// to the sink it is given, block by block; a sink that returns false has failed to write, and
// `fill` then gives up.
using WriteSink = std::function<bool(const char *data, qint64 size)>;
struct StagedWrite {
    QString temporaryPrefix; // as writeBytes
    int mode = -1;           // the file's permissions; -1: a replaced file keeps its own, a new one gets a plain create's
    // true: the new file takes the name's place whatever stands there, a link or a file the user may
    // not change, as the caller has checked the name itself; false: as writeBytes.
    bool replaceName = false;
};
// 0 once the file is in place, else the system's error code (EIO where it gave none, ECANCELED when
// `fill` gave up without a failing write); then the temporary file is gone.
int writeStaged(const QString &path, const std::function<bool(const WriteSink &)> &fill, const StagedWrite &how = {});

// The reason a write failed with the system error `code`, for a message box: "De schijf is vol.",
// "U heeft geen toestemming om hier te schrijven.", "De map bestaat niet (meer)." or "Het bestand
// kan niet worden geschreven.", then the system's text in brackets on a line of its own.
QString writeFailureText(int code);
