#pragma once
// The project a sending program of the tests has: one mark named after the program ("A", "B"), its
// customer's company named so too, the factory's address and the "Standaard" road to `server`. The
// clock of such a program stands at 7 December 2026, 09:05, so that every one of them writes the
// drawing file "261207-0905.TEK".
#include "MarkBuilder.h"
#include "QuotationText.h"
#include "model/ProjectState.h"

#include <QDateTime>

inline QDateTime senderMoment() { return QDateTime(QDate(2026, 12, 7), QTime(9, 5, 0), Qt::OffsetFromUTC, 3600); }

inline void senderProject(ProjectState &s, const QString &name, const QString &server)
{
    // Sizes that differ between the programs, so that their drawings differ in more than a name.
    const int size = 1000 + 100 * (name.isEmpty() ? 0 : name.front().unicode() % 16);
    s.FrameRecords = {MarkBuilder(name).counts(1).size(size, 2 * size)};
    s.MarkCount = 1;
    s.FactoryEMail = "offerte@fabriek.nl";
    s.Personal = devries(server);
    s.Personal.Company = "Bouwbedrijf " + name;
    s.MailMethod = mailMethodAt(0);
}
