#pragma once
// One run of setup into a program folder, without windows: the unpack of the archive and the shared
// components' copy and registration on a thread of its own, then the menu entries, the uninstall
// entry and the note of the folders made above the program folder; or the undo of what the run wrote.
// It returns what failed as the texts setup shows and leaves the showing to its caller.
//
// The folder's lock is held from lock() until finish(), leave() or undo(): every write of the run,
// and every box its caller shows of it, falls inside the lock.
#include "platform/Expected.h"
#include "platform/Refusal.h"
#include "platform/TextFile.h"
#include "platform/FolderLock.h"
#include "setup/Unpack.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

// Why an installation stopped: the rest of the sentence "De installatie is gestopt, want ...", where
// known with its cause on a line of its own, and the detail that goes in brackets after it ("" for none).
struct InstallationStop {
    QString reason, detail;
};

class Installation {
public:
    enum class Outcome {
        Stopped,  // stopped on request during the unpack: nothing to say
        Failed,   // stopped by a failure, see failure()
        Unpacked, // the files and the components are in place: complete() does the rest
    };

    Installation() = default;
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;
    // Stops the worker and waits for it; what it wrote stays.
    ~Installation();

    // The archive checked whole, before anything is written: the names of its files when it can be
    // installed, else why not.
    static Expected<QStringList> checkedArchive(const QString &archive);

    // Takes the program folder's lock; refused, with the message for a box, when another setup or
    // uninst holds it, the program runs there, or it cannot be taken at all (the folder gone, a link
    // in its place, no right to read it). Nothing is written then.
    Refusal lock(const QString &folder);
    // Once locked: refused at the first place this run would write that is no place of its own
    // (SetupFiles.h), naming it. Its lists in the program folder, the components with their
    // lists (the files of SYS among `files`, the archive's), the registry store, and the menu folder
    // `menuName` with its two entries. When one is refused it lets go of the lock: nothing is written.
    PlaceRefusal placeRefusal(const QString &menuName, const QStringList &files);
    // Unpacks `archive` into the locked folder, then copies and registers the components, on a thread
    // of its own: one that hangs holds up that thread only. An earlier installation's files stay on
    // the folder's file list; each name unpacked now is added as soon as its file is in place, so
    // that a run that stops halfway can still be removed. `progress` (the percentage unpacked) and
    // `ended` are called on that thread.
    void start(const QString &archive, const std::function<void(int)> &progress, const std::function<void()> &ended);
    bool running() const { return worker_.joinable(); }
    // Waits for the worker to end, if it runs.
    void wait();
    // Holds the unpack between entries, and lets it go on; a component's registration is not held.
    void pause() { control_.pause(); }
    void resume() { control_.resume(); }
    // Stops the worker and waits for it to end.
    void stop();

    // Once the worker has ended.
    Outcome outcome() const;
    InstallationStop failure() const;

    // After Unpacked: the menu entries in the Start-menu folder `menuName` ("\" between its folders),
    // none over another installation's there, the uninstall entry, the note of the folders made above
    // the program folder and that of the desktop's base folders made. What failed of the whole run,
    // in the order it was done, each with its cause where it has one.
    QStringList complete(const QString &menuName);
    // The menu entries' folder, once complete() has made it.
    QString shortcutFolder() const { return shortcutFolder_; }
    // The folders made for this run through CreateFolderPath, in the order made: by the wizard (the
    // target folder, the menu folder) and by the run itself. What finish() and leave() remove again
    // where empty. Not locked: while the worker runs, only it makes folders; the window reads the
    // list once it has joined.
    QStringList &createdFolders() { return createdFolders_; }

    // Whether the run wrote anything that undo() removes.
    bool wroteAny() const;
    // After complete(): lets go of the lock, and removes the folders made for a target given up on
    // the way where they are empty.
    void finish();
    // After a stop: lets go of the lock, and removes the folders this run made where they are empty.
    void leave();
    // What this run put in place goes: the files it unpacked where there were none, its file list (an
    // earlier one comes back as it was), its place on the components' list, and the components it
    // copied where there were none unless another installation is listed (which found them in place);
    // then it leaves. A file of an earlier installation that was replaced stays. What it made in the
    // program folder goes from the folder it held, also when that folder has been renamed meanwhile;
    // nothing goes through what stands at its name now.
    void undo();

private:
    // On the worker, after the unpack.
    void installSystemFiles();
    Expected<void> noteMadeFolders();
    Expected<void> noteBaseFolders();
    void removeMadeFolders(const QStringList &folders);

    QString folder_, listPath_, shortcutFolder_;
    // The target's lock, from lock() until the run is done or undone.
    FolderLock lock_;
    std::thread worker_;
    UnpackControl control_;
    // The program folder, held from start() on: the unpack, the file list and the undo act in it.
    HeldFolder target_;
    // Written by the worker; read only once it has been joined.
    UnpackOutcome unpacked_;
    QString listFailure_; // why the first name could not be added to the file list; the worker's until joined
    std::optional<QByteArray> earlierList_; // the file list as an earlier installation left it
    QStringList systemCreated_;             // components copied where there were none
    QStringList createdFolders_;
    QStringList missingBaseFolders_; // the desktop's base folders that were not there at lock()
    QStringList systemFailures_;
    InstallationStop systemStop_; // why the components' part stops the run, if it does
    bool addedUser_ = false;      // this folder was added to the components' users
};
