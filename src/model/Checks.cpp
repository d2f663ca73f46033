/*
 * Each check gives back a Refusal: a default one passes, otherwise it carries the user's message.
 * CheckProject goes through the marks in use, and checkSend puts a heading before its message and
 * then checks the mail data. checkFrameSize and CheckProject both use frameSizeAllowed, so the
 * field check and the project check agree on sizes.
 */
#include "Checks.h"

#include "MailAddress.h"

namespace {
// The main screen's rule for a frame's width and height: at least twice the factory's frame thickness.
bool frameSizeAllowed(const CatalogueDefaults &defaults, int value) { return value >= 2 * defaults.DefaultFrameThickness; }
}

// An empty compartment list gives -1 as well, the same as a fully filled mark.
int16 FirstEmptyCompartment(const ProjectState &state)
{
    const FrameRecord *mark = state.currentMark();
    if (!mark) return -1;
    for (qsizetype j = 0; j < mark->Compartments.size(); ++j)
        if (mark->Compartments[j].FillCode.isEmpty()) return int16(j);
    return -1;
}

Refusal CheckProject(const ProjectState &state)
{
    Refusal kept;
    const int count = state.marksInUse();
    // Only the first marksInUse records are checked.
    for (int i = 0; i < count; ++i) {
        const FrameRecord &m = state.FrameRecords[i];
        // Any of these checks returns at once, while an empty compartment is only kept. If mark 1
        // has an empty compartment and mark 2 has width 0, mark 2's width message is returned.
        if (m.CountDrawn <= 0) return Refusal("Aantal kozijnen onbekend bij merk " + m.Mark);
        if (m.Width <= 0) return Refusal("Kozijnbreedte onbekend bij merk " + m.Mark);
        // A size the main screen refuses does not reach the factory by way of a project file either.
        if (!frameSizeAllowed(state, m.Width)) return Refusal("Kozijnbreedte ongeldig bij merk " + m.Mark);
        if (m.Height <= 0) return Refusal("Kozijnhoogte onbekend bij merk " + m.Mark);
        if (!frameSizeAllowed(state, m.Height)) return Refusal("Kozijnhoogte ongeldig bij merk " + m.Mark);
        if (m.ShapeCode.isEmpty()) return Refusal("Vorm kozijn onbekend bij merk " + m.Mark);
        if (m.Compartments.isEmpty()) return Refusal("Geen vakken bekend voor merk " + m.Mark);
        for (qsizetype j = 0; j < m.Compartments.size(); ++j) {
            if (m.Compartments[j].FillCode.isEmpty()) {
                // A later mark with an empty compartment takes over the message.
                kept = Refusal(QString("Geen vakvulling opgegeven voor vak: %1 van merk ").arg(j + 1) + m.Mark);
                break;
            }
        }
    }
    return kept;
}

Refusal checkSend(const ProjectState &state)
{
    const PersonalData &personal = state.Personal;
    if (const Refusal marks = CheckProject(state); marks.refused())
        return Refusal("De tekening(en) kunnen niet verzonden worden !\r\n\r\n" + marks.message());
    // An address of only blanks counts as not filled in.
    if (personal.EMail.trimmed().isEmpty()) return Refusal("U heeft uw e-mail adres niet ingevuld !");
    if (personal.MailServer.trimmed().isEmpty())
        return Refusal("U heeft geen uitgaande mailserver (smtp) opgegeven !\r\n\r\nRaadpleeg uw provider gegevens of "
                       "kijk bij uw account gegevens in uw e-mail programma (Bijv. Outlook)");
    return {};
}

Refusal checkFrameSize(const CatalogueDefaults &defaults, FrameSize size, int value)
{
    if (frameSizeAllowed(defaults, value)) return {};
    return Refusal(size == FrameSize::Width ? "Ongeldige breedte opgegeven !" : "Ongeldige hoogte opgegeven !");
}

FrameSizeRefusal checkSizesForShape(int width, int height)
{
    // Only 0 is refused here, and the width is checked first, so when both are 0 the width field
    // is named.
    if (width == 0) return {FrameSize::Width, "Ongeldige breedte van het kozijn !"};
    if (height == 0) return {FrameSize::Height, "Ongeldige hoogte van het kozijn !"};
    return {};
}

Refusal checkEMailField(const QString &text)
{
    // Blanks around the address are no fault: the mail takes them off.
    if (text.contains('.') && isPlainMailAddress(text.trimmed())) return {};
    return Refusal("Ongeldig e-mail adres !");
}
