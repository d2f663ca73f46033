#pragma once
// Self-registration of a shared component: its entry "DllRegisterServer" (or "DllUnregisterServer")
// runs in a process of its own that is given at most the registration wait and killed after it.
// That process is a program started afresh (setup itself, with the arguments below), never a copy of
// the installer forked from beside its threads.
#include "platform/Expected.h"

#include <QString>
#include <functional>

// The wait in milliseconds (10 s); a test may shorten it. Returns the previous one.
int setRegistrationWait(int milliseconds);

// The program that loads the component and calls its entry: the running program itself, whose main
// hands the call to runRegistrationCall. A test program, whose own main cannot serve the call, names
// setup instead; "" restores the running program. Returns the previous one.
QString setRegistrationProgram(const QString &program);
QString registrationProgram();

// Whether the command line is a registration call: `<program> --zantof-register <component> register|unregister`.
bool isRegistrationCall(int argc, char *argv[]);
// Loads the component of a registration call and calls its entry; ends the process with the exit code
// that CallRegistrationEntry reads. To be called first in main, while the process has no other thread.
[[noreturn]] void runRegistrationCall(char *argv[]);

// Done when the component was loaded and its entry ran to its end; the entry's own result is not
// examined. Else why not: no such file, not loadable, no entry, no end in time, or stopped: `stop`,
// asked while the entry runs, ends the wait at once (the child is killed).
Expected<void> CallRegistrationEntry(const QString &path, bool unregister, const std::function<bool()> &stop = {});
Expected<void> RegisterComponent(const QString &path, const std::function<bool()> &stop = {});
