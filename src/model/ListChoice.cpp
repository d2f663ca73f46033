/*
 * Works out, for each catalogue list, the value and entry a mark's list shows. A choice missing
 * from the entries gets index entries.size(), which is how dropped() finds it: entries A and B
 * with choice C give 2.
 */
#include "ListChoice.h"

#include "Catalogue.h"

ListChoice listChoice(const QStringList &entries, const QString &markChoice, EmptyChoice empty)
{
    ListChoice c;
    c.entries = entries;
    if (markChoice.isEmpty()) {
        c.kept = c.first();
        c.keptIndex = empty == EmptyChoice::ShowsNone || entries.isEmpty() ? -1 : 0;
        return c;
    }
    c.kept = markChoice;
    c.keptIndex = int(entries.indexOf(markChoice));
    if (c.keptIndex < 0) c.keptIndex = int(entries.size()); // listed after the catalogue's entries
    return c;
}

MarkListChoices markListChoices(const FrameRecord *mark)
{
    // A null mark reads as an empty record, so every list takes the no-choice path.
    const FrameRecord none;
    const FrameRecord &m = mark ? *mark : none;
    MarkListChoices out;
    out.colour = listChoice(Catalogue::colourEntries(), m.Colour, EmptyChoice::ShowsFirst);
    out.batten = listChoice(Catalogue::battenEntries(), m.CavityBatten, EmptyChoice::ShowsFirst);
    out.sill = listChoice(Catalogue::sillEntries(), m.Sill, EmptyChoice::ShowsNone);
    return out;
}
