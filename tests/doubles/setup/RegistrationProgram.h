#pragma once
// The program that serves a component's registration call for a test program, whose own main cannot
// serve it. Its registrationProgram (ComponentRegistration.h) takes the place of the program's in every test
// program that uses the call below.
#include <QString>

// The program that loads the component and calls its entry: by default the running program itself,
// as in setup. "" restores that default; returns the previous one.
QString setRegistrationProgram(const QString &program);
