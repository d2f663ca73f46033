#include "RegistrationProgram.h"

#include "setup/ComponentRegistration.h"

namespace {
QString chosen;
}

// In place of the program's weak definition, which names the running program.
QString registrationProgram() { return chosen.isEmpty() ? QStringLiteral("/proc/self/exe") : chosen; }

QString setRegistrationProgram(const QString &program)
{
    const QString previous = chosen;
    chosen = program;
    return previous;
}
