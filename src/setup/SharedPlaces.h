#pragma once
// The places every installation of this user shares: the components folder (the components,
// installations.lst and basefolders.lst) and the menu folders in the applications folder. Setup, its
// undo and uninst hold them while they change them, one run at a time, so that two runs in two
// program folders never remove what the other still uses and never lose a line of a list.
#include "platform/Expected.h"

#include <QString>
#include <functional>

class SharedPlacesLock {
public:
    SharedPlacesLock() = default;
    SharedPlacesLock(const SharedPlacesLock &) = delete;
    SharedPlacesLock &operator=(const SharedPlacesLock &) = delete;
    ~SharedPlacesLock() { release(); }

    // Waits until no other setup or uninst holds the shared places, then holds them until release().
    // With `make` the components folder is made where it is missing (setup, which puts its files
    // there; the folders it made are added to `made`); without it a missing folder is held by nobody:
    // there is no list and no component to change then, and held() stays false. The cause where the
    // folder can be neither made nor held.
    Expected<void> acquire(bool make, QStringList *made = nullptr);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// Called each time a SharedPlacesLock has been taken, before its holder changes anything: a test holds
// a run there. The program sets none. Installs and returns the previous one (nullptr: none).
std::function<void()> setSharedPlacesHeldHook(std::function<void()> hook);

// The program folder of the installation whose menu entry (the program's or the uninstaller's)
// stands in `menuFolder` and starts a program in another folder than `folder`, where that folder
// still holds an installation; "" when there is none. Its entries are that installation's own.
QString menuEntriesOwner(const QString &menuFolder, const QString &folder);
