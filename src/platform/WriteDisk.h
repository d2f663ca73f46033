#pragma once
// The disk under the one write path (writeStaged, TextFile.h): a file's bytes written, as ::write, and
// the written file synced before its rename, as ::fsync; `fd` is open on the temporary file, `path` is
// the name it goes to. The program's own are weak definitions, so that a test program can link a disk
// that fails or holds in their place (tests/doubles). Only the write path calls them.
#include <QString>

qint64 writeToDisk(int fd, const char *data, qint64 size);
int syncToDisk(const QString &path, int fd);
