#pragma once
// The disk under the one write path (writeStaged, TextFile.h): a file's bytes written, as ::write, and
// the written file synced before its rename, as ::fsync; `fd` is open on the temporary file, `path` is
// the name it goes to. The program writes to the real disk; a test installs one that fails or holds
// (WriteHooks, tests/doubles). Only the write path calls it.
#include <QString>

class WriteDisk {
public:
    virtual ~WriteDisk() = default;
    virtual qint64 write(int fd, const char *data, qint64 size) = 0;
    virtual int sync(const QString &path, int fd) = 0;
};

// The disk in force; installs and returns the previous one (nullptr restores the real disk).
WriteDisk *setWriteDisk(WriteDisk *disk);
WriteDisk &writeDisk();
