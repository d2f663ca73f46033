#pragma once
// Starts an installed program the way the desktop does, with the box spy preloaded: its message
// boxes are recorded and answered from a list.
#include "OtherUser.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

struct Run {
    int exitCode = -1;  // -1: still running after the wait, and then stopped
    QStringList boxes;  // "title|text" of every box, in order
    QString trouble;    // why a run as nobody could not be made: what it cannot reach; "" when it could
};

// The environment of a program started with the box spy (the spy itself is preloaded by the caller):
// offscreen, its boxes logged to `log` and answered from `answers`.
inline QProcessEnvironment boxSpyEnvironment(const QString &log, const QStringList &answers)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZANTOF_BOXSPY", log);
    env.insert("ZANTOF_BOXSPY_ANSWERS", answers.join(','));
    env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    return env;
}

// With `asNobody` the program runs as nobody (only root can), with a copy of the spy that nobody can
// reach; the program and its folder must be reachable as they are.
inline Run runInstalled(const QString &program, const QString &folder, const QStringList &answers, int waitMs,
                        const QStringList &arguments = {}, bool asNobody = false)
{
    QTemporaryDir logDir(nobodysTempFolder() + "/boxes-XXXXXX"); // where nobody, given it, writes
    const QString log = logDir.filePath("boxes");
    QProcessEnvironment env = boxSpyEnvironment(log, answers);
    ReachableCopies copies;
    QString spy = BOX_SPY;
    Run run;
    if (asNobody) {
        giveToNobody(logDir.path()); // nobody writes the log
        spy = copies.copy(BOX_SPY);
        copies.need(program, true);
        copies.need(folder);
        run.trouble = copies.problems();
        if (!run.trouble.isEmpty()) return run;
    } else {
        env.insert("LD_PRELOAD", spy);
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (asNobody) {
        // The spy goes into the program only, not into setpriv.
        if (!startAsNobody(p, QStringList{program} + arguments, spy)) {
            run.trouble = "setpriv did not start: " + p.errorString();
            return run;
        }
    } else {
        p.start(program, arguments);
        if (!p.waitForStarted(10000)) return run;
    }
    if (p.waitForFinished(waitMs)) {
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    } else {
        // Ended as a session's end ends it, so that it can clean up after itself; killed if it does not.
        p.terminate();
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
    QFile f(log);
    if (f.open(QIODevice::ReadOnly)) run.boxes = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return run;
}
