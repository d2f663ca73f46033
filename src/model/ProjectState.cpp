/*
 * Keeps the running program's one ProjectState, reached through Project(), until a ScopedProject
 * points Project() at its own state for its lifetime. ScopedProjects must end in reverse order, as
 * each restores the pointer it found. Also finds the mark on screen and compares the marks with
 * the saved snapshot.
 */
#include "ProjectState.h"

namespace {
ProjectState programState;
ProjectState *active = &programState;
}

ProjectState &Project() { return *active; }

FrameRecord *ProjectState::currentMark()
{
    // Any index outside the list, e.g. 3 with three marks, gives nullptr.
    if (CurrentMarkIndex < 0 || CurrentMarkIndex >= FrameRecords.size()) return nullptr;
    return &FrameRecords[CurrentMarkIndex];
}

const FrameRecord *ProjectState::currentMark() const
{
    return const_cast<ProjectState *>(this)->currentMark();
}

ScopedProject::ScopedProject() : previous(active) { active = &own; }
ScopedProject::~ScopedProject() { active = previous; }

namespace {
// Fields that are neither stored nor compared.
FrameRecord storedPart(FrameRecord r)
{
    // Cleared on both sides of the comparison, so these fields never count as a change.
    r.IsComplete = false;
    r.StepWidthLeft = 0;
    r.StepWidthRight = 0;
    return r;
}
}

bool ProjectChanged(const FiledDocument &document)
{
    const int count = document.marksInUse();
    // A spare record beyond MarkCount is left out of the comparison.
    if (count != document.SavedFrameRecords.size()) return true;
    for (int i = 0; i < count; ++i)
        if (!(storedPart(document.FrameRecords[i]) == storedPart(document.SavedFrameRecords[i]))) return true;
    return false;
}
