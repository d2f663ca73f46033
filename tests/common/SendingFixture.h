#pragma once
// The whole program with every real window, the send window included, in a scratch program folder:
// a loopback SMTP server stands in for the factory's, and the clock is fixed (it names the drawing file
// "261207-0905.TEK").
#include "MailServer.h"
#include "ProgramFixture.h"
#include "app/AppWindowOpener.h"

struct SendingProgram {
    SendingProgram() { setFixedNow(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 0), Qt::OffsetFromUTC, 3600)); }

    MailServer server;
    TestFolder folder;
    AppWindowOpener windows;
    ScopedWindowOpener installed{&windows};
    Program p;
};
