#pragma once
// One writer per program folder at a time, and none while the program runs there: setup and uninst
// each hold an exclusive lock on the program folder from before their first write to their end, and
// the program holds a shared one for as long as it runs. The lock is on the folder itself (flock on a
// descriptor of the folder), so there is no lock file: nothing in the folder can turn it off, be made
// unreadable or be left behind. A holder's lock ends with the holder, also a killed one.
#include <QString>

class FolderLock {
public:
    enum class Mode {
        Exclusive, // setup or uninst, which write in the folder
        Shared,    // the program, which runs in it
    };
    enum class Result {
        Taken,  // held until release() or the end of this object
        Busy,   // setup or uninst holds it
        InUse,  // the program runs in the folder (an exclusive lock only)
        Failed, // it could not be taken at all, as error() says: no folder there, a link in its place, no right to read it
    };
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() { release(); }

    // Never waits for the other holder. The folder itself is opened without following a link.
    Result acquire(const QString &folder, Mode mode = Mode::Exclusive);
    // The system's error number of the last acquire that Failed.
    int error() const { return error_; }
    // Who holds the folder, without taking anything: Taken when nobody does, or when that cannot be
    // seen (the folder cannot be opened), else as acquire says.
    static Result holder(const QString &folder);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
    int error_ = 0;
};

// Why a lock Failed, for a message: in Dutch, with the system's words in brackets.
QString folderLockFailureText(int error);
