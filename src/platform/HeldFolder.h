#pragma once
// A folder held open: reached from a folder above it level by level, no level a link, and then
// acted on through its descriptor (openat, mkdirat, renameat, unlinkat). What is written or removed
// in it lands in that very folder, even when its name has since been given to a link or to another
// folder: a check and the act that follows it see one folder.
//
// Not an Expected: a folder that cannot be held tells the system's code (a write answers it, see
// writeStaged) and the level where it stopped.
#include <QString>
#include <QStringList>

#include <utility>

class HeldFolder {
public:
    HeldFolder() = default;
    HeldFolder(HeldFolder &&other) noexcept;
    HeldFolder &operator=(HeldFolder &&other) noexcept;
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    ~HeldFolder();

    // Opens `base` as it is named (the user's own folder, which may be a link), then each level of
    // `below` ("/" between them; "" for the base itself) without following a link. With `make`,
    // a missing level is made (with `mode`, less the umask), and its full path added to `made`.
    static HeldFolder open(const QString &base, const QString &below = QString(), bool make = false, QStringList *made = nullptr,
                           unsigned mode = 0777);
    // The same from this folder on.
    HeldFolder below(const QString &relative, bool make = false, QStringList *made = nullptr, unsigned mode = 0777) const;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The folder as it was named when it was opened.
    const QString &path() const { return path_; }
    // Why it could not be held: ELOOP a link on the way, ENOTDIR a file, EEXIST anything else that is
    // no folder, or what the system said; and the level where it stopped.
    int error() const { return error_; }
    const QString &failedAt() const { return failedAt_; }

    // Whether the folder above still holds this folder under its name (nothing renamed or swapped
    // in between); a folder opened as the base itself always is.
    bool stillAtItsName() const;
    // What stands at `name` in the folder, without following a link: its type bits (S_IFREG, ...),
    // or 0 when nothing does.
    unsigned typeOf(const QString &name) const;
    // Removes the file, or with `folder` the empty folder, of that name in it; a link there is
    // removed as a link, never followed. 0, or the system's code.
    int remove(const QString &name, bool folder = false) const;
    // Removes this folder, when it is empty and still at its name. 0, or the system's code.
    int removeItself() const;
    // The names in it, "." and ".." left out.
    QStringList entries() const;

private:
    HeldFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    static HeldFolder failure(int error, QString at);

    int fd_ = -1;
    int parent_ = -1; // the folder above, for stillAtItsName
    QString name_;    // its name there
    QString path_;
    int error_ = 0;
    QString failedAt_;
};
