#pragma once
// The one project the program holds. Its members keep the names the program has always used and
// stand in parts that say what they are: the document (what the project file holds) and the file it
// came from or went to, the personal settings PersGeg.Txt keeps beside the personal fields, the
// catalogue's defaults, the shape window's scratch, the windows' bookkeeping and the mark on screen. A
// function that needs one part takes that part; `Project().Member` reaches every member. The running
// program owns one; a test makes a fresh one.
#include "PersonalData.h"
#include "Records.h"

#include <algorithm>
#include <array>

// The document: what the project file holds, no more: the personal fields, the marks and the
// project-wide clear sizes.
struct ProjectDocument {
    QList<FrameRecord> FrameRecords;
    int16 MarkCount = 0;

    // The user's own and mail data. The main screen shows and edits them; saving, the export and the
    // mail read them here.
    PersonalData Personal;

    // The clear sizes last accepted or loaded, one set for every mark that has none of its own, which
    // the project file writes for such a mark and takes from the last mark it reads (the rows L, B, R
    // and M of a ClearSizeSet under the names the project has always given them).
    decltype(ClearSizeSet::L) ClearHeightsLeft{};
    decltype(ClearSizeSet::B) ClearWidths{};
    decltype(ClearSizeSet::R) ClearHeightsRight{};
    decltype(ClearSizeSet::M) ClearHeightsMiddle{};

    // MarkCount, bounded by what the list really holds.
    int marksInUse() const { return MarkCount <= 0 ? 0 : int(std::min<qsizetype>(MarkCount, FrameRecords.size())); }
};

// The document's file, which the file itself does not hold: its name (after a send, the drawing
// file's), the marks as the last load or save left them, and whether they changed since.
struct DocumentFile {
    QList<FrameRecord> SavedFrameRecords;
    bool ProjectDirty = false;
    QString ProjectFileName;
};

// The document with its file: what a load fills and a save writes and marks as saved.
struct FiledDocument : ProjectDocument, DocumentFile {};

// What PersGeg.Txt keeps beside the personal fields and the project file does not: the chosen mail
// method, which the mail reads.
struct PersonalSettings {
    MailMethodKind MailMethod = MailMethodKind::Standard;
};

// What Basis.TXT gives, read once at the start: a new mark's defaults and the factory's data.
struct CatalogueDefaults {
    QString DefaultTimberType;
    int16 DefaultFrameThickness = 0;
    int16 DefaultFrameWidth = 0;
    int16 DefaultMullionThickness = 0;
    int16 DefaultTransomThickness = 0;
    QString FactoryWebSite;
    QString FactoryEMail;
    QString FactoryName;
    QString FactoryPhone;
};

// What the shape window keeps between its openings: the pending rebuild and the room of each input
// row (the project-wide clear sizes are the document's).
struct ShapeWindowScratch {
    bool NewShapePending = false;
    bool ShapeChanged = false;

    std::array<int16, ClearSizeSet::RowCount> ClearSizeMax{}; // by row: ClearSizeRow::L, B, R, M
};

// The windows' bookkeeping: the form-level count and the two overviews that others wait on.
struct WindowBookkeeping {
    int16 FormLevel = 0;
    bool MarkOverviewOpen = false;
    bool MailLogOverviewOpen = false;
};

// The mark on screen, as an index into the document's marks.
struct MarkOnScreen {
    int16 CurrentMarkIndex = 0;
};

struct ProjectState : FiledDocument, PersonalSettings, CatalogueDefaults, ShapeWindowScratch, WindowBookkeeping,
                      MarkOnScreen {
    // The mark on screen; nullptr when there is none (no marks, or an index out of range).
    FrameRecord *currentMark();
    const FrameRecord *currentMark() const;
};

// The state of the running program. A test installs its own with ScopedProject.
ProjectState &Project();

class ScopedProject {
public:
    ScopedProject();
    ~ScopedProject();
    ScopedProject(const ScopedProject &) = delete;
    ScopedProject &operator=(const ScopedProject &) = delete;
    ProjectState &state() { return own; }
    ProjectState *operator->() { return &own; }

private:
    ProjectState own;
    ProjectState *previous;
};

// True when the marks differ from the snapshot of the last load or save in anything the project
// file stores: a field, or the number of marks, of a mark's compartments or of a compartment's parts.
bool ProjectChanged(const FiledDocument &document);
