/*
 * The shared send timeouts, and the shaping of a transport's own words for a box.
 */
#include "MailTransport.h"

MailTimeouts &mailTimeouts()
{
    static MailTimeouts timeouts;
    return timeouts;
}

QString explained(const QString &explanation, const QString &own)
{
    return own.isEmpty() ? explanation : explanation + " (" + own + ")";
}

QString shownPart(const QString &text, bool cut)
{
    constexpr int ShownLines = 10;
    constexpr qsizetype ShownCharacters = 1000;
    // For example, 15 lines keep the first 10 and end in "..."; one 1500-character line keeps
    // 1000.
    QString shown = text.section('\n', 0, ShownLines - 1);
    cut = cut || shown.size() < text.size();
    if (shown.size() > ShownCharacters) {
        shown.truncate(ShownCharacters);
        cut = true;
    }
    return cut ? shown.trimmed() + "..." : shown;
}
