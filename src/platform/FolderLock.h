#pragma once
// One writer per program folder at a time, and none while the program runs there: setup and uninst
// each hold an exclusive lock on a file in the program folder from before their first write to their
// end, and the program holds a shared one on it for as long as it runs. The lock file goes when its
// last holder lets go, so a finished installation or removal leaves nothing of it; a killed holder's
// lock ends with it, and the next one takes its file over.
#include <QString>

inline const QString FolderLockFile = QStringLiteral(".zantof.lock");

class FolderLock {
public:
    enum class Mode {
        Exclusive, // setup or uninst, which write in the folder
        Shared,    // the program, which runs in it
    };
    enum class Result {
        Taken,    // held until release() or the end of this object
        Busy,     // setup or uninst holds it; nothing was written
        InUse,    // the program runs in the folder (an exclusive lock only); nothing was written
        NotOwn,   // the lock file is no regular file of its own (a link, a FIFO, a folder): it cannot lock
        NoFolder, // the folder is not there (or no lock file can be made there: nothing can be written there either)
    };
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() { release(); }

    static QString fileIn(const QString &folder) { return folder + "/" + FolderLockFile; }
    // Never waits for the other holder.
    Result acquire(const QString &folder, Mode mode = Mode::Exclusive);
    // Who holds the folder, without making or taking anything: Taken when nobody does (or there is no
    // lock file), else as acquire says.
    static Result holder(const QString &folder);
    bool held() const { return fd_ >= 0; }
    // Removes the lock file where no other holder is left, then lets go; whoever opens the file
    // meanwhile finds it gone and makes a new one.
    void release();

private:
    int fd_ = -1;
    Mode mode_ = Mode::Exclusive;
    QString path_;
};
