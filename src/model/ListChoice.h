#pragma once
// What a mark takes from the drawing window's catalogue lists (colour, cavity batten, sill) as the
// window opens: each list's first entry once the lists are filled, then, for a mark that keeps its
// compartments, its own choice back once the frame is drawn. A choice the catalogue no longer lists
// stays the mark's: it is listed after the catalogue's entries, for that window only.
#include "Records.h"

#include <QStringList>
#include <optional>

struct ListChoice {
    QStringList entries; // the catalogue's
    // Once the frame is drawn, for a mark that keeps its compartments:
    QString kept;       // the mark's value: its own choice, else still the first entry
    int keptIndex = -1; // the entry shown then (after the catalogue's, a dropped one); -1 for none

    // The mark's value once the list is filled: the first entry, "" without entries.
    QString first() const { return entries.value(0); }
    // The mark's choice that the catalogue no longer lists.
    std::optional<QString> dropped() const
    {
        return keptIndex == entries.size() ? std::optional(kept) : std::nullopt;
    }
};

// How a list shows a mark without a choice: still on its first entry, or (the sill) on none.
enum class EmptyChoice { ShowsFirst, ShowsNone };

ListChoice listChoice(const QStringList &entries, const QString &markChoice, EmptyChoice empty);

// The three lists of the catalogue files, with the mark's choices (none without a mark).
struct MarkListChoices {
    ListChoice colour, batten, sill;
};
MarkListChoices markListChoices(const FrameRecord *mark);
