#pragma once
// Setup's own files: its lists, and every file it puts in place, written beside its final name
// under a temporary name of one pattern and renamed into place.
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Below 0x20 or 0x7F: what no name on one of setup's lists may hold.
bool holdsControlCharacter(const QString &text);

// Every place setup and uninst write, lists, registry, menu entries, components and program files
// alike, is their own: no level on its way below the folder it belongs to is a link, and what stands
// at its name is nothing yet or the regular file (or the folder) it is to be (ownPlaceRefusal). The
// folder it belongs to is the applications, configuration or data folder that holds it (the desktop's,
// which the user may well have linked elsewhere), else the folder of its own name.
QString ownPlaceBase(const QString &path);
// Refused when `path` is no place of setup's own, naming the level: the path itself, or a folder on
// its way, that is a link (or with `linksOnly` false: a FIFO, a device, a socket). A folder or a file
// where the other is to be is no refusal here: a write there fails as the system says, and writes
// nothing through it.
PlaceRefusal notOwnPlace(const QString &path, bool folder = false, bool linksOnly = false);

// Setup's lists: of the files it unpacked, kept in the target folder, and of the installations
// that use the shared components; one name a line, UTF-8. A name with a control character is
// refused (nothing written). Read only as a regular file (see platform/RegularFile.h); a line ends
// with LF or CR LF, and a line that holds a control character is no name setup wrote: it is left out.
// A failure says why, as the reader or the write path said it.
Expected<void> writeFileList(const QString &path, const QStringList &files);
Expected<QStringList> readFileList(const QString &path);
// Adds one name at the end of the list, creating it where missing; only to a list in a place of its
// own (see above).
Expected<void> appendToFileList(const QString &path, const QString &name);
// The same for the list `list` in a folder setup holds (HeldFolder.h): it lands in that folder,
// whatever its name has become meanwhile.
Expected<void> writeFileList(const HeldFolder &folder, const QString &list, const QStringList &files);
Expected<void> appendToFileList(const HeldFolder &folder, const QString &list, const QString &name);

// Setup writes every file beside its final name first, as ".zantof-" and six letters or digits,
// and renames it into place; a setup that is killed leaves such a file behind.
bool isSetupTemporary(const QString &fileName);
// Writes the file whole or not at all (see writeBytes), through a temporary file of that pattern, in
// a place of its own only (a read-only file there is refused); a failure says why (writeFailureText).
Expected<void> writeSetupFile(const QString &path, const QByteArray &bytes);
Expected<void> writeSetupFile(const HeldFolder &folder, const QString &name, const QByteArray &bytes);
// Puts a file whose content comes in blocks (an unpacked entry, a copied component) in place the
// same way, with the permissions `mode` (see writeStaged). A read-only file in its place is replaced:
// it is an earlier installation's. 0 once it is in place, else the system's error code: the code and
// not its text, since the unpack keeps it in its outcome.
int stageSetupFile(const QString &path, int mode, const std::function<bool(const WriteSink &)> &fill);
int stageSetupFile(const HeldFolder &folder, const QString &name, int mode, const std::function<bool(const WriteSink &)> &fill);
// Removes what a killed setup left in the folders of the given names (relative to `root`, and
// `root` itself): regular files of that pattern only, never through a link.
void removeSetupTemporaries(const QString &root, const QStringList &names);
void removeSetupTemporaries(const HeldFolder &root, const QStringList &names);
