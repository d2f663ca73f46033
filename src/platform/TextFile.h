#pragma once
// Text files of the program folder: Windows-1252 bytes, lines ended by CR LF.
#include "platform/Expected.h"
#include "platform/HeldFolder.h"
#include "platform/Refusal.h"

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
// None, with the reason, when the file is missing, cannot be read, is no regular file or is too large
// (RegularFile.h).
Expected<QStringList> readTextLines(const QString &path);

// Writes the lines, each followed by CR LF. The bytes go to a temporary file next to the target,
// which is synced to disk and then renamed over it: on any failure the old file stays whole and the
// temporary file is removed. An existing file that this user may not write, or that is read-only for
// everyone (even when the user is root), is refused as permission denied. A failure answers a short
// Dutch reason with the system's own text as a detail (see writeFailureText).
Expected<void> writeTextLines(const QString &path, const QStringList &lines);
// The temporary file is named after the target with six characters added, or, with a
// `temporaryPrefix`, that prefix and six characters in the target's folder (a program that cleans
// up after itself finds its own that way).
Expected<void> writeBytes(const QString &path, const QByteArray &bytes, const QString &temporaryPrefix = {});

// The one write path under writeBytes, for content that comes in blocks: `fill` hands the content
// to the sink it is given, block by block; a sink that returns false has failed to write, and
// `fill` then gives up.
using WriteSink = std::function<bool(const char *data, qint64 size)>;
struct StagedWrite {
    QString temporaryPrefix; // as writeBytes
    int mode = -1;           // the file's permissions; -1: a replaced file keeps its own, a new one gets a plain create's
    // An installer's write: its place below this folder must be its own (see PlaceRefusal), else
    // nothing is written; a link at the name is never followed nor replaced. "" for the program's
    // writes, which go through a link to the file it points to.
    QString ownPlaceBelow;
    // true: a file the user may not change, or one that is read-only, is replaced all the same (the
    // caller's own, such as a program installed again); false: it is refused, as by writeBytes.
    bool replaceReadOnly = false;
    // An installer's write into a folder it holds (writeStagedIn): its name, as with ownPlaceBelow,
    // must be nothing yet or a regular file.
    bool placeHeld = false;
};
// 0 once the file is in place, else the system's error code (EIO where it gave none, ECANCELED when
// `fill` gave up without a failing write, or the refusal of its place); then the temporary file is gone.
// The code and not its text: setup's unpack keeps the code of the entry that failed in its outcome.
// An installer's write goes through its folder held from `ownPlaceBelow` down (HeldFolder.h), so
// that no level swapped for a link after a look is ever written through.
int writeStaged(const QString &path, const std::function<bool(const WriteSink &)> &fill, const StagedWrite &how = {});
// The same for the file `name` in a folder the caller holds: it lands in that folder, whatever its
// name has become since.
int writeStagedIn(const HeldFolder &folder, const QString &name, const std::function<bool(const WriteSink &)> &fill,
                  const StagedWrite &how = {});

// An installer's place that is not its own: the level refused, and what stands there as the system
// would say it (ELOOP a link, EISDIR or ENOTDIR a folder where a file goes or the other way round,
// EEXIST anything else: a FIFO, a device, a socket). Its message names the level for the user.
class PlaceRefusal : public Refusal {
public:
    PlaceRefusal() = default; // the place is its own
    PlaceRefusal(int code, const QString &at);
    int code() const { return code_; }
    const QString &at() const { return at_; }

private:
    int code_ = 0;
    QString at_;
};
// What the user reads of a refused place.
QString notOwnPlaceText(const QString &at);
// Whether `path` is a place of its own below the folder `within` (both as written): every level after
// `within` on its way a folder itself, and its own name nothing yet, or a regular file (with `folder`:
// a folder). A path outside `within` is looked at by its own name alone.
PlaceRefusal ownPlaceRefusal(const QString &within, const QString &path, bool folder = false);

// The reason a write failed with the system error `code`, for a message box: "De schijf is vol.",
// "U heeft geen toestemming om hier te schrijven.", "De map bestaat niet (meer).", "Hier staat een
// koppeling of iets anders dan een gewoon bestand." or "Het bestand kan niet worden geschreven.", then
// the system's text in brackets on a line of its own.
QString writeFailureText(int code);
