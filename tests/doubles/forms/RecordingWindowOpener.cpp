/*
 * Records every window and help request while installed; setWindowOpener returns the previous
 * opener, and the destructor puts that back, so nested openers must be destroyed in the reverse
 * order of their creation.
 */
#include "RecordingWindowOpener.h"

#include "forms/Form.h"

RecordingWindowOpener::RecordingWindowOpener() : previous_(setWindowOpener(this)) {}

RecordingWindowOpener::~RecordingWindowOpener() { setWindowOpener(previous_); }

Form *RecordingWindowOpener::open(WindowKind kind, Form *from, const WindowNeeds &needs)
{
    // Recorded before onOpen runs, so the callback finds its needs in opened.last(). Without
    // onOpen nothing opens and nullptr comes back.
    opened.append({kind, from, needs});
    return onOpen ? onOpen(kind, from) : nullptr;
}

void RecordingWindowOpener::showHelp(HelpTopic topic, Form *from) { help.append({topic, from}); }

QList<Form *> RecordingWindowOpener::openedFrom(WindowKind kind) const
{
    QList<Form *> out;
    // `from` is a QPointer, so it is null here when that form has since been deleted.
    for (const Request &r : opened)
        if (r.kind == kind) out.append(r.from);
    return out;
}

QList<HelpTopic> RecordingWindowOpener::helpTopics() const
{
    QList<HelpTopic> out;
    for (const HelpRequest &r : help) out.append(r.topic);
    return out;
}

void RecordingWindowOpener::clear()
{
    opened.clear();
    help.clear();
}
