#pragma once
// Acting as another user, for the rights tests: root ignores the modes of files and folders, so a test
// run as root checks them as user nobody. Nobody may not reach the build tree where the clone lies below
// a folder only its owner may enter (root's home, any `mktemp -d`), so whatever a run as nobody starts,
// preloads or reads of the build goes through a copy in a folder every user can reach. Nor may it reach
// a private temporary folder (TMPDIR of mode 700, as pam_tmpdir gives every login): the folders a run
// as nobody works in lie in nobodysTempFolder() instead.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sys/types.h>
#include <unistd.h>

class QProcess;

// The user, and group, the tests act as.
inline constexpr uid_t NobodyId = 65534;

// Acts as nobody (its effective user and group) in this process while it lives, so that permission
// bits count for tests run as root. ok is false where that cannot be done (not root).
class AsNobody {
public:
    AsNobody();
    ~AsNobody();
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;
    bool ok = false;

private:
    bool root;
};

// Makes a file, or a folder with all it holds, nobody's. False when that could not be done.
bool giveToNobody(const QString &path);

// Why nobody, without other groups, cannot read `path` (and run it, with `run`; a folder: enter it):
// it names the first folder on the way that it may not enter, or the file; "" when it can.
QString unreachableForNobody(const QString &path, bool run = false);

// Whether a program can be started as nobody here (setpriv, which only root may use).
bool nobodyRunsHere();

// Starts `command` (a program and its arguments) in `p` as nobody, without other groups. `preload`,
// when given, is preloaded into the program alone, not into setpriv. False when it did not start.
bool startAsNobody(QProcess &p, const QStringList &command, const QString &preload = {});

// The temporary folder for what nobody must reach: a folder of mode 1777, as /tmp has, made once per
// test program in the temporary folder where nobody can enter that, else in /tmp. It goes, with all it
// holds, when the test program ends. A run as nobody gets it as its TMPDIR.
QString nobodysTempFolder();

// A folder that everyone can reach (mode 755, in nobodysTempFolder()) holding copies of files of the
// build or the sources for a run as nobody, each at its own absolute path below it, so that copies of
// two files of one name do not meet. It goes, with the copies, when the object goes.
class ReachableCopies {
public:
    ReachableCopies();
    ReachableCopies(const ReachableCopies &) = delete;
    ReachableCopies &operator=(const ReachableCopies &) = delete;
    QString root() const { return dir.path(); }
    // Copies a file, readable by everyone and runnable where the original is; returns the copy.
    QString copy(const QString &path);
    // Notes a path that nobody must reach as it is (a file in a test's own folder).
    void need(const QString &path, bool run = false);
    // What nobody cannot reach of what was copied or needed, one line each; "" when it reaches all.
    QString problems() const { return trouble.join('\n'); }

private:
    QTemporaryDir dir;
    QStringList trouble;
};

// The path of a file of the build or the sources in this run: in a run as nobody that was given
// copies ($ZANTOF_REACHABLE), the copy; else the file itself.
QString reachable(const QString &path);

// How a run as nobody went: passed, skipped (it cannot be made here, or the child skipped) or failed,
// with what was said.
struct NobodysRun {
    enum Outcome { Passed, Skipped, Failed } outcome = Failed;
    QString said;
};

// Runs the current test function (with its current data row) again in a child process as nobody,
// with copies of the test program and of `needs`, which the child finds through reachable().
NobodysRun rerunAsNobody(const QStringList &needs = {});

// At the start of a test function: as root, runs it as nobody (the files of the build or the sources
// it needs given as arguments) and returns from it; as any other user, the test does its checks itself.
#define RUN_AS_UNPRIVILEGED_USER(...) \
    do { \
        if (::geteuid() == 0) { \
            const NobodysRun run_ = rerunAsNobody(QStringList{__VA_ARGS__}); \
            if (run_.outcome == NobodysRun::Skipped) QSKIP(qPrintable(run_.said)); \
            if (run_.outcome == NobodysRun::Failed) QFAIL(qPrintable(run_.said)); \
            return; \
        } \
    } while (0)
