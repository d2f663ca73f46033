/*
 * Helpers for a root test process to check things as user nobody. AsNobody switches the effective
 * ids inside the process, and startAsNobody starts a child through setpriv with nobody's ids and
 * no extra groups. rerunAsNobody reruns the current test function as nobody in a copy of the test
 * binary. ReachableCopies places that binary and the files it needs under a folder every user can
 * enter, and the child finds them again through reachable() via ZANTOF_REACHABLE.
 * unreachableForNobody walks a path folder by folder to name the permission that would stop
 * nobody.
 */
#include "OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The group is changed first, because once the effective user is no longer root the group can no
// longer be changed. ok stays false for a process that is not root.
AsNobody::AsNobody() : root(::geteuid() == 0) { ok = root && ::setegid(NobodyId) == 0 && ::seteuid(NobodyId) == 0; }

AsNobody::~AsNobody()
{
    // Root's user id comes back first, since only then may the group be set back to 0. A failure
    // ends the process.
    if (root && (::seteuid(0) != 0 || ::setegid(0) != 0)) qFatal("cannot become root again");
}

bool giveToNobody(const QString &path)
{
    QStringList paths{path};
    // A link to a folder is not descended into; lchown changes the link itself.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) paths << it.next();
    }
    bool given = true;
    // The call comes before "&& given", so every path is tried even after a failure; the result is
    // false if any one failed.
    for (const QString &p : paths) given = ::lchown(QFile::encodeName(p).constData(), NobodyId, NobodyId) == 0 && given;
    return given;
}

namespace {
// Whether nobody, without other groups, has the right `bit` (4 read, 1 search or run) on it.
bool nobodyMay(const struct stat &st, int bit)
{
    // Chooses the owner's (shift 6), the group's (3) or everyone's (0) bits: for mode 0750 owned
    // by root:root, nobody gets the 0 bits and may do nothing.
    const int shift = st.st_uid == NobodyId ? 6 : st.st_gid == NobodyId ? 3 : 0;
    return (st.st_mode >> shift) & bit;
}

QString modeOf(const struct stat &st) { return QString::number(st.st_mode & 07777, 8); }
}

QString unreachableForNobody(const QString &path, bool run)
{
    const QFileInfo info(path);
    const QString file = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QString cannot = "user nobody (" + QString::number(NobodyId) + ") cannot reach " + file + ": ";
    struct stat st;
    QString at = "/";
    // The empty last part makes the loop stat the full path too: "/tmp/x" stats "/", "/tmp" and
    // "/tmp/x". When that path is a folder, the empty part returns success once nobody may enter
    // it.
    const QStringList parts = file.split('/', Qt::SkipEmptyParts) << QString();
    for (const QString &part : parts) {
        if (::stat(QFile::encodeName(at).constData(), &st) != 0) return cannot + at + ": " + std::strerror(errno);
        // A file ends the walk with its stat kept for the checks below.
        if (!S_ISDIR(st.st_mode)) break;
        if (!nobodyMay(st, 1))
            return cannot + "it may not enter the folder " + at + " (mode " + modeOf(st) + ", owner " + QString::number(st.st_uid) + ")";
        if (part.isEmpty()) return QString(); // a folder, entered
        at = (at == "/" ? "" : at) + "/" + part;
    }
    if (!nobodyMay(st, 4)) return cannot + "it may not read it (mode " + modeOf(st) + ")";
    if (run && !nobodyMay(st, 1)) return cannot + "it may not run it (mode " + modeOf(st) + ")";
    return QString();
}

bool startAsNobody(QProcess &p, const QStringList &command, const QString &preload)
{
    const QString id = QString::number(NobodyId);
    // "--clear-groups" leaves only nobody's own ids, as nobodyMay assumes.
    QStringList arguments{"--reuid=" + id, "--regid=" + id, "--clear-groups"};
    // The preload goes through env, so it is set only for the command that follows.
    if (!preload.isEmpty()) arguments << "env" << "LD_PRELOAD=" + preload;
    p.start("setpriv", arguments + command);
    return p.waitForStarted(10000);
}

bool nobodyRunsHere()
{
    // Worked out once per process: root is needed, and setpriv must actually run "true" as nobody.
    static const bool runs = [] {
        if (::geteuid() != 0) return false;
        QProcess p;
        return startAsNobody(p, {"true"}) && p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    }();
    return runs;
}

QString nobodysTempFolder()
{
    static const QTemporaryDir folder([] {
        const QString temp = QDir::tempPath();
        // Falls back to /tmp when the system's temporary folder is closed to nobody.
        return (unreachableForNobody(temp).isEmpty() ? temp : QStringLiteral("/tmp")) + "/zantof-nobody-XXXXXX";
    }());
    // Made and opened at the first call, in this process's own rights (root's, before any AsNobody).
    static const bool open = folder.isValid() && ::chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0;
    // Mode 01777 lets everyone create files while the sticky bit keeps them from deleting each
    // other's. If the folder cannot be made open, the plain temporary path is used.
    return open ? folder.path() : QDir::tempPath();
}

ReachableCopies::ReachableCopies() : dir(nobodysTempFolder() + "/copies-XXXXXX")
{
    // Mode 0755 lets nobody enter and read but not write; need() then checks the whole path up to
    // this folder.
    if (!dir.isValid() || ::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
        trouble << "no folder for copies for a run as nobody in " + nobodysTempFolder();
    need(dir.path());
}

QString ReachableCopies::copy(const QString &path)
{
    const QString source = QFileInfo(path).absoluteFilePath();
    // The absolute path is mirrored under the copies folder: "/opt/t/data.txt" becomes dir +
    // "/opt/t/data.txt", which is how reachable() finds it again.
    const QString target = dir.path() + source;
    // Each folder on the way made open to everyone, whatever the umask.
    QString folder = dir.path();
    for (const QString &part : QFileInfo(source).path().split('/', Qt::SkipEmptyParts)) {
        folder += "/" + part;
        QDir().mkdir(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    // QFile::copy does not overwrite an existing file, so an earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        trouble << "cannot copy " + source + " for a run as nobody";
        return target;
    }
    // An executable source stays runnable for everyone; only then is the run right checked.
    const bool runnable = QFileInfo(source).isExecutable();
    ::chmod(QFile::encodeName(target).constData(), runnable ? 0755 : 0644);
    need(target, runnable);
    return target;
}

void ReachableCopies::need(const QString &path, bool run)
{
    const QString why = unreachableForNobody(path, run);
    if (!why.isEmpty()) trouble << why;
}

QString reachable(const QString &path)
{
    const QString copies = qEnvironmentVariable("ZANTOF_REACHABLE");
    // Without the variable (in the root run) the path is used as it is.
    if (copies.isEmpty()) return path;
    const QString copy = copies + QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(copy)) qWarning("%s was not copied for the run as nobody", qPrintable(path));
    return copy;
}

NobodysRun rerunAsNobody(const QStringList &needs)
{
    if (!nobodyRunsHere()) return {NobodysRun::Skipped, "setpriv cannot start a run as another user here"};
    ReachableCopies copies;
    const QString program = copies.copy(QCoreApplication::applicationFilePath());
    for (const QString &path : needs) copies.copy(path);
    if (!copies.problems().isEmpty()) return {NobodysRun::Failed, "no run as nobody: " + copies.problems()};
    QString function = QTest::currentTestFunction();
    // The data tag joins the name as "function:tag", so the child runs just this one case.
    if (QTest::currentDataTag()) function += QString(":") + QTest::currentDataTag();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", "/tmp"); // nobody's own home does not exist; every test sets its own
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.insert("ZANTOF_REACHABLE", copies.root());
    env.insert("TMPDIR", nobodysTempFolder()); // the test's own temporary folders, which nobody makes
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory("/tmp");
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!startAsNobody(p, {program, function})) return {NobodysRun::Failed, "the run as nobody did not start: " + p.errorString()};
    p.waitForFinished(120000);
    const QString said = QString::fromLocal8Bit(p.readAll());
    // Only a child that exits normally with status 0 passes; a crash, a timeout or a failure
    // returns the child's output as the reason.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
        // A skip in the child is this test's skip, with the child's reason.
        static const QRegularExpression skip("^SKIP   : (.*)$", QRegularExpression::MultilineOption);
        const QRegularExpressionMatch skipped = skip.match(said);
        if (skipped.hasMatch()) return {NobodysRun::Skipped, "as nobody: " + skipped.captured(1)};
        return {NobodysRun::Passed, QString()};
    }
    return {NobodysRun::Failed, said.isEmpty() ? QString("the run as nobody ended with %1").arg(p.exitCode()) : said};
}
