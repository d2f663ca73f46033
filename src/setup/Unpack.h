#pragma once
// Unpacking the installation archive into the target folder.
#include "platform/HeldFolder.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>

// Why an unpack did not end whole; the entry is named beside it. The unsafe ones refuse the archive
// before anything is written.
enum class UnpackProblem {
    None,            // done
    Stopped,         // stopped on request
    NoArchive,       // missing, unreadable or no zip archive
    OutsidePath,     // unsafe: absolute, "..", "\" or a name starting with ":"
    ControlInName,   // unsafe: a control character (a line break among others) in the name
    LinkEntry,       // unsafe: the entry is a symbolic link
    SpecialEntry,    // unsafe: a device, pipe or socket
    DuplicateEntry,  // unsafe: a second entry of the same name
    SetupsName,      // unsafe: a name of setup's own (its lists, its lock, its staged files)
    UsersName,       // unsafe: a name the program writes for the user (PersGeg.Txt, a project, ...)
    LinkInTarget,    // unsafe: the target holds a symbolic link where the entry goes
    OtherInTarget,   // the target holds something else than a file or folder (a FIFO, a device) there
    DamagedEntry,    // the entry does not read back whole (its CRC among others)
    FileWhereFolder, // a file stands where the entry needs a folder
    FolderWhereFile, // a folder stands where the entry's file goes
    WriteFailed,     // the system refused; see `error`
};

// A report rather than an Expected: a failed unpack still names what it wrote, for the undo, and
// the problem beside the entry.
struct UnpackOutcome {
    UnpackProblem problem = UnpackProblem::None;
    QStringList files;   // relative paths of the files written, in archive order
    QStringList created; // those of them that were not there before
    QStringList createdFolders; // full paths of the folders made, in the order made
    QString entry;       // the entry refused or failed
    int error = 0;       // errno of a WriteFailed

    bool done() const { return problem == UnpackProblem::None; }
};

// Lets another thread pause or stop an unpack between entries and blocks of bytes.
class UnpackControl {
public:
    void pause();
    void resume();
    void stop();
    // Waits while paused; true once stopped.
    bool stopRequested();
    // Whether stopped, without waiting.
    bool stopped();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool paused_ = false, stopped_ = false;
};

// Opens the archive and checks it whole, without writing: every name must stay inside a target (not
// absolute, no ".." folder, no "\", not starting with ":"), hold no control character (it could not
// be one line of the file list), be no name of setup's own or of the user's files (see
// isSetupsOwnName, isUsersName in Installed.h) and come once; every entry must be a plain file or folder,
// and every file must read back whole (its CRC). The first entry that fails is named in the outcome;
// an archive that passes lists its files in `files`.
UnpackOutcome checkArchive(const QString &archive);

// Checks the archive as above, and refuses it too when the target already holds a symbolic link at
// any level of an entry's path (the last one included), or a FIFO, a device or a socket there: nothing
// is written outside the target, nor into what is no file. Paths
// are built as plain file-system paths; files are written beside their final name and renamed over
// it, so an existing file is replaced, never written through. Files keep their owner's execute bits.
// `progress` receives the percentage of entries unpacked, `written` the name of each file as soon as
// it is in place. A stop through `control` ends as Stopped and leaves no partial file.
UnpackOutcome unpackArchive(const QString &archive, const QString &target, const std::function<void(int)> &progress = {},
                            UnpackControl *control = nullptr, const std::function<void(const QString &)> &written = {});
// The same into a target the caller holds (HeldFolder.h), which must be there: every entry lands in
// that folder, each of its folders held level by level. When the target's name no longer leads to
// it (renamed away, a link put in its place), the unpack stops at the next entry, which cannot be
// written ("De map bestaat niet (meer)"); what it wrote stays in the folder it held, for the undo.
UnpackOutcome unpackArchive(const QString &archive, const HeldFolder &target, const std::function<void(int)> &progress = {},
                            UnpackControl *control = nullptr, const std::function<void(const QString &)> &written = {});

// The Dutch reason of a refused or failed entry, as the rest of a sentence that begins with the entry
// ("het onderdeel "ICO/x.ico" kan niet worden gelezen").
QString unpackProblemText(const UnpackOutcome &outcome);

// Called on the unpack's thread each time a pause holds it, before it waits: a test learns of the hold
// there. The program sets none. Installs and returns the previous one (nullptr: none).
std::function<void()> setUnpackHeldHook(std::function<void()> hook);
