// DrawFrame per shape code on a recording canvas whose size in twips equals the frame's size in
// mm, so that the scale is 1 and every recorded box reads in frame millimetres. Frame (F = 60),
// mullion (Mu = 70) and transom (Tr = 50) differ, and every compartment has a clear size of its own
// (cw = 300, 400, ... 900; ch = 210, 310, ... 810), so a member that takes the wrong size shows.
// The stepped shapes get an upper section U = 120 whether they read it or not, and width inputs
// B(0) = 800, B(1) = 250 that only "M;6" and "M;7" may read.
#include "DrawingFixtures.h"
#include "drawing/DrawFrame.h"
#include "shape/Compartments.h"
#include "platform/RecordingCanvas.h"

#include <QTest>

// Tests DrawFrame, the routine that draws a frame mark onto a canvas, stores each compartment's
// position in millimetres and fills in the sill rectangle and the caption; drawSill and
// namesNoSill are tested as well. markWith builds a FrameRecord through drawingMark, a
// ScopedProject holds it, and DrawFrame reads the current mark from project.state() and draws
// through DrawTools onto a RecordingCanvas. The tests then read results back in three ways:
// recordedBoxes flattens the canvas ops, storedPositions reads the PosX/PosY that DrawFrame wrote
// into the record, and FrameDrawingState carries Sill and Caption. DrawTools keeps its scale
// between calls, so a refused drawing can be seen to leave the previous scale in place.
Q_DECLARE_METATYPE(QList<MemberBox>)
Q_DECLARE_METATYPE(QList<FramePosition>)
Q_DECLARE_METATYPE(SillRect)

namespace {
// The four outer members of a 3000 x 2000 frame with F = 60, in the order DrawFrame records them.
// The top and bottom members span the full width, and the stiles fill the gap between them: right
// stile x = 3000 - 60 = 2940, bottom y = 2000 - 60 = 1940.
const QList<MemberBox> outer3000x2000 = {{0, 0, 3000, 60}, {0, 60, 60, 1940}, {2940, 60, 3000, 1940}, {0, 1940, 3000, 2000}};
// The sill coincides with the bottom member's box, and its set flag is true.
const SillRect sill3000x2000{0, 1940, 3000, 2000, true};

// Compartment i gets clear size (300 + 100i, 210 + 100i), so compartment 2 is 500 x 410. Distinct
// sizes show which compartment a member was sized from. t becomes the frame member thickness F, as
// the K row with t = 67 shows.
FrameRecord markWith(const QString &code, int compartments, int w = 3000, int h = 2000, int t = 60)
{
    QList<QSize> clear;
    for (int i = 0; i < compartments; ++i) clear.append(QSize(300 + 100 * i, 210 + 100 * i));
    return drawingMark(code, w, h, t, clear);
}

// Every op yields one entry, in recording order. A line or a print becomes the (-1,-1,-1,-1) entry
// instead of being dropped, so a stray op changes the list and fails the comparison.
QList<MemberBox> recordedBoxes(const RecordingCanvas &canvas)
{
    QList<MemberBox> out;
    for (const CanvasOp &op : canvas.ops())
        out.append(op.kind == CanvasOp::Box ? MemberBox{op.p1.x(), op.p1.y(), op.p2.x(), op.p2.y()}
                                            : MemberBox{-1, -1, -1, -1});
    return out;
}

// Positions are listed in compartment order. A compartment DrawFrame did not place keeps the (-1,
// -1) that markWith leaves, as surplusCompartmentsAreLeftAlone shows.
QList<FramePosition> storedPositions(const FrameRecord &m)
{
    QList<FramePosition> out;
    for (const CompartmentRecord &c : m.Compartments) out.append({c.PosX, c.PosY});
    return out;
}

// The shape window's width inputs as the drawing reads them.
const ShapeWidths widthInputs{{800, 250}};

// The result code, the recorded boxes, the stored positions of mark 0 and the sill of one stepped
// drawing, so that several drawings can be compared field by field.
struct SteppedDrawing {
    FrameDrawn result;
    QList<MemberBox> members;
    QList<FramePosition> positions;
    SillRect sill;
};

// A stepped frame of 3000 x 2000, F = 60, Mu = 70, Tr = 50, U = 120, drawn at scale 1.
SteppedDrawing drawStepped(const QString &code, int compartments, const std::optional<ShapeWidths> &inputs)
{
    // Each call builds a fresh project, so no drawing sees positions stored by an earlier one.
    ScopedProject project;
    FrameRecord m = markWith(code, compartments);
    m.UpperSectionHeight = 120;
    m.StepWidthLeft = 111; // never read: the gaps come from the clear widths or the inputs
    m.StepWidthRight = 222;
    project->FrameRecords = {m};
    project->MarkCount = 1;
    // The canvas matches the frame's 3000 x 2000, so the scale is 1 and boxes read in frame
    // millimetres.
    RecordingCanvas canvas(3000, 2000);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    // An empty optional passes no width inputs at all; widthInputsThatCannotBeReadDrawNothing
    // treats that like an unreadable input.
    const FrameDrawn result = DrawFrame(tools, project.state(), frame, inputs);
    return {result, recordedBoxes(canvas), storedPositions(project->FrameRecords[0]), frame.Sill};
}

// Formats boxes as "(x1,y1,x2,y2)" joined by blanks. It serves as the QVERIFY2 message, so a
// failing row prints the boxes actually drawn in the same layout as the expected lists.
QString describe(const QList<MemberBox> &boxes)
{
    QStringList parts;
    for (const MemberBox &b : boxes) parts << QString("(%1,%2,%3,%4)").arg(b.x1).arg(b.y1).arg(b.x2).arg(b.y2);
    return parts.join(' ');
}
}

// QTest runs each private slot as one test function. A slot named X_data supplies the rows that
// QFETCH reads in slot X.
class TestDrawFrame : public QObject {
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void steppedShapes_data();
    void steppedShapes();
    void widthInputsMoveOnlyTheirMembers();
    void widthInputsThatCannotBeReadDrawNothing();
    void steppedGuards();
    void membersAreMappedOntoTheCanvas();
    void captions_data();
    void captions();
    void drawingTwiceStoresTheSame();
    void surplusCompartmentsAreLeftAlone();
    void tooFewCompartmentsChangesOnlyTheCaption();
    void markIndexOutOfRangeChangesOnlyTheCaption();
    void frameWithoutSizeStillPlacesItsCompartments();
    void unknownCodesDrawNothing();
    void positionsBeyondSixteenBitsAreRefused();
    void sillAsItsEntryShowsIt_data();
    void sillAsItsEntryShowsIt();
};

void TestDrawFrame::shapes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<MemberBox>>("members");
    QTest::addColumn<QList<FramePosition>>("positions");
    QTest::addColumn<SillRect>("sill");

    // W = 1000, H = 2000, F = 67: the right stile starts at 1000 - 67 = 933 and the bottom member
    // at 2000 - 67 = 1933. The single compartment sits at the inner corner (67, 67).
    QTest::newRow("K") << "K" << 1000 << 2000 << 67
        << QList<MemberBox>{{0, 0, 1000, 67}, {0, 67, 67, 1933}, {933, 67, 1000, 1933}, {0, 1933, 1000, 2000}}
        << QList<FramePosition>{{67, 67}} << SillRect{0, 1933, 1000, 2000, true};
    // With t = 0 every member is a zero-width box, yet all four are still recorded, and the
    // compartment sits at (0, 0).
    QTest::newRow("K0") << "K0" << 900 << 2100 << 0
        << QList<MemberBox>{{0, 0, 900, 0}, {0, 0, 0, 2100}, {900, 0, 900, 2100}, {0, 2100, 900, 2100}}
        << QList<FramePosition>{{0, 0}} << SillRect{0, 2100, 900, 2100, true};

    // Every remaining row is a 3000 x 2000 frame with F = 60: the four outer members come first,
    // then the inner members in drawing order.
    auto row = [](const char *code, const QList<MemberBox> &inner, const QList<FramePosition> &positions) {
        QTest::newRow(code) << QString(code) << 3000 << 2000 << 60 << outer3000x2000 + inner << positions << sill3000x2000;
    };
    // One mullion after compartment 0 starts at F + cw0 = 60 + 300 = 360 and ends 70 later at 430.
    // It runs down to F + ch0 = 270, and compartment 1 starts at its right edge (430, 60).
    row("K;;1;S", {{360, 60, 430, 270}}, {{60, 60}, {430, 60}});
    // The trailing 2 puts a transom under compartment 1: y from 60 + ch1 = 370 to 370 + 50 = 420,
    // x over cw1 from 430 to 830. Compartment 2 then sits at (430, 420).
    row("K;;1;S;2", {{360, 60, 430, 270}, {430, 370, 830, 420}}, {{60, 60}, {430, 60}, {430, 420}});
    // The transom under compartment 0 lies at 270..320 and spans 500, the clear width of
    // compartment 2 below it. The mullion now reaches 60 + ch1 = 370.
    row("K;;1;S;1", {{360, 60, 430, 370}, {60, 270, 560, 320}}, {{60, 60}, {430, 60}, {60, 320}});
    row("K;;1;S;1;2", {{360, 60, 430, 730}, {430, 370, 830, 420}, {60, 270, 560, 320}},
        {{60, 60}, {430, 60}, {60, 320}, {630, 420}});
    // The second mullion follows compartment 1: 430 + cw1 = 830 to 900, with compartment 2 at
    // (900, 60).
    row("K;;2;S", {{360, 60, 430, 270}, {830, 60, 900, 270}}, {{60, 60}, {430, 60}, {900, 60}});
    row("K;;2;S;D1;D2;D3",
        {{360, 60, 430, 830}, {830, 60, 900, 830}, {60, 270, 360, 320}, {430, 370, 830, 420}, {900, 470, 1400, 520}},
        {{60, 60}, {430, 60}, {900, 60}, {60, 320}, {430, 420}, {900, 520}});
    row("K;;2;S;D2;S2", {{360, 60, 430, 270}, {1130, 60, 1200, 570}, {430, 370, 1130, 420}, {830, 60, 900, 370}},
        {{60, 60}, {430, 60}, {900, 60}, {1470, 60}, {430, 420}});
    row("K;;2;S;D1;D2;D3;S2",
        {{360, 60, 430, 930}, {1230, 60, 1300, 1430}, {60, 270, 760, 320}, {430, 370, 1230, 420},
         {1300, 570, 1900, 620}, {830, 60, 900, 370}},
        {{60, 60}, {430, 60}, {900, 60}, {1470, 60}, {60, 320}, {430, 420}, {1470, 620}});
    row("K;;2;S;D1;D3", {{360, 60, 430, 370}, {830, 60, 900, 370}, {60, 270, 660, 320}, {900, 470, 1400, 520}},
        {{60, 60}, {430, 60}, {900, 60}, {60, 320}, {900, 520}});
    row("K;;3;S", {{360, 60, 430, 270}, {830, 60, 900, 370}, {1400, 60, 1470, 370}},
        {{60, 60}, {430, 60}, {900, 60}, {1470, 60}});
    // A single transom spans the whole inner width, 60 to W - F = 2940, at 60 + ch0 = 270.
    // Compartment 1 lies under it at (60, 320).
    row("K;;1;D", {{60, 270, 2940, 320}}, {{60, 60}, {60, 320}});
    row("K;;1;D;S1;S3", {{60, 270, 2940, 320}, {360, 60, 430, 270}, {2370, 60, 2440, 370}},
        {{60, 60}, {430, 60}, {2440, 60}, {60, 320}});
    row("K;;1;D;S1;S3;D1;D4",
        {{60, 370, 2940, 420}, {360, 60, 430, 370}, {2370, 60, 2440, 370}, {60, 270, 360, 320}, {2440, 470, 2940, 520}},
        {{60, 60}, {430, 60}, {2440, 60}, {60, 320}, {2440, 520}, {60, 420}});
    row("K;;1;S;D1;D2;S2", {{360, 60, 430, 1940}, {60, 270, 360, 320}, {430, 370, 2940, 420}, {2370, 60, 2440, 370}},
        {{60, 60}, {430, 60}, {900, 60}, {60, 320}, {730, 420}});
    row("K;;1;S;D1;S1;D2;S1", {{2370, 60, 2440, 1940}, {60, 270, 660, 320}, {360, 60, 430, 270}, {2440, 470, 2940, 520}},
        {{60, 60}, {430, 60}, {900, 60}, {60, 320}, {900, 520}});
    row("K;;1;S;D1;D2;S2;D5",
        {{360, 60, 430, 1940}, {60, 270, 360, 320}, {430, 370, 2940, 420}, {2370, 60, 2440, 370}, {2440, 470, 2940, 520}},
        {{60, 60}, {430, 60}, {900, 60}, {900, 520}, {60, 320}, {430, 420}});
    // Positions stay in compartment order although the layout does not: compartment 1 lies under
    // compartment 0, compartment 2 right of the first mullion, compartment 3 further right, and 4
    // and 5 under those.
    row("K;;1;S;D1;D2;S1;D1",
        {{2270, 60, 2340, 1940}, {60, 270, 360, 320}, {60, 470, 760, 520}, {360, 60, 430, 470}, {2340, 570, 2940, 620}},
        {{60, 60}, {60, 320}, {430, 60}, {1000, 60}, {60, 520}, {1000, 620}});
}

void TestDrawFrame::shapes()
{
    QFETCH(QString, code);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, t);
    QFETCH(QList<MemberBox>, members);
    QFETCH(QList<FramePosition>, positions);
    QFETCH(SillRect, sill);

    ScopedProject project;
    // Mark 0 is a plain K, and the mark under test is index 1 and current, so DrawFrame must draw
    // the current mark, not the first. The compartment count equals the number of expected
    // positions.
    project->FrameRecords = {markWith("K", 1), markWith(code, int(positions.size()), w, h, t)};
    project->MarkCount = 2;
    project->CurrentMarkIndex = 1;
    // A canvas of w x h gives scale 1 with no offset, checked next.
    RecordingCanvas canvas(w, h);
    DrawTools tools(canvas);
    FrameDrawingState frame;

    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::Drawn);
    // The scale is held in tenths: 10 means 1.0.
    QCOMPARE(tools.drawScaleTenths(), 10);
    QCOMPARE(tools.DrawOffsetX(), 0);
    QCOMPARE(tools.DrawOffsetY(), 0);
    const QList<MemberBox> drawn = recordedBoxes(canvas);
    // QVERIFY2 instead of QCOMPARE, so a mismatch prints the drawn boxes through describe.
    QVERIFY2(drawn == members, qPrintable(describe(drawn)));
    for (const CanvasOp &op : canvas.ops()) QCOMPARE(op.state, CanvasState()); // plain outlines
    QCOMPARE(storedPositions(project->FrameRecords[1]), positions);
    QCOMPARE(frame.Sill, sill);
    QCOMPARE(project->FrameRecords[0].Compartments[0].PosX, int16(-1)); // another mark is not touched
    // The clear sizes are only read.
    for (int i = 0; i < positions.size(); ++i) {
        QCOMPARE(project->FrameRecords[1].Compartments[i].ClearWidth, int16(300 + 100 * i));
        QCOMPARE(project->FrameRecords[1].Compartments[i].ClearHeight, int16(210 + 100 * i));
    }
}

// Sizes: W 3000, H 2000, F 60, Mu 70, Tr 50, U 120; cw 300, 400, 500, 600; ch 210, 310, 410, 510;
// B(0) 800, B(1) 250. H - F = 1940, W - F = 2940.
void TestDrawFrame::steppedShapes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<MemberBox>>("members");
    QTest::addColumn<QList<FramePosition>>("positions");
    QTest::addColumn<SillRect>("sill");
    auto row = [](const char *code, const QList<MemberBox> &members, const QList<FramePosition> &positions,
                  const SillRect &sill) { QTest::newRow(code) << QString(code) << members << positions << sill; };

    // The single top frame member of codes without an upper section.
    const MemberBox top{0, 0, 3000, 60};
    // For the ;4 and ;5 codes the upper section U = 120 is a full-width band, and the frame's top
    // member lies below it at 120..180. Everything else starts from y = 180.
    const MemberBox band{0, 0, 3000, 120}, lowTop{0, 120, 3000, 180};

    // Left: the raised part ends in a step member, the sill lies under the right part only.
    row("L;1", {top, {0, 60, 60, 270}, {2940, 60, 3000, 1940}, {0, 270, 360, 330}, {360, 1940, 3000, 2000},
                {360, 60, 430, 1940}},
        {{60, 60}, {430, 60}}, {360, 1940, 3000, 2000, true});
    // The left stile reaches F + ch0 + Tr + ch1 = 60 + 210 + 50 + 310 = 630, and the step member
    // 630..690 spans F + cw1 = 460. The mullion at 460..530 runs from 320 to H - F, and
    // compartment 2 sits at its right edge.
    row("L;2", {top, {2940, 60, 3000, 1940}, {0, 60, 60, 630}, {0, 630, 460, 690}, {60, 270, 360, 320},
                {460, 320, 530, 1940}, {460, 1940, 3000, 2000}},
        {{60, 60}, {60, 320}, {530, 320}}, {460, 1940, 3000, 2000, true});
    // Every height from the top: H is not read.
    row("L;4", {band, lowTop, {0, 180, 60, 390}, {2940, 180, 3000, 490}, {0, 390, 360, 450}, {360, 490, 3000, 550},
                {360, 180, 430, 490}},
        {{60, 180}, {430, 180}}, {360, 490, 3000, 550, true});
    // Same as L;2 shifted 120 down by the band: the left stile ends at 180 + 210 + 50 + 310 = 750.
    // Unlike L;4, the sill stays at H - F = 1940.
    row("L;5", {band, lowTop, {0, 180, 60, 750}, {2940, 180, 3000, 850}, {0, 750, 460, 810}, {460, 440, 530, 850},
                {460, 1940, 3000, 2000}, {60, 390, 360, 440}},
        {{60, 180}, {60, 440}, {530, 440}}, {460, 1940, 3000, 2000, true});
    // The right stile stands at compartment 0's right edge.
    row("L;6", {top, {0, 60, 60, 270}, {360, 60, 420, 1940}, {0, 270, 360, 330}, {2470, 1940, 3000, 2000},
                {2470, 330, 2540, 640}},
        {{60, 60}, {2540, 330}}, {2470, 1940, 3000, 2000, true});
    // A transom under compartment 0 puts compartment 2 at (60, 320) in the raised part. The step
    // member drops to 320 + ch2 = 730.
    row("L;1;;;D1", {top, {0, 60, 60, 730}, {2940, 60, 3000, 1940}, {0, 730, 360, 790}, {360, 1940, 3000, 2000},
                     {360, 60, 430, 1940}, {60, 270, 360, 320}},
        {{60, 60}, {430, 60}, {60, 320}}, {360, 1940, 3000, 2000, true});
    // D2 adds a transom under compartment 1 at 60 + ch1 = 370..420 across 430..830, and
    // compartment 3 sits under it at (430, 420).
    row("L;1;;;D1;D2", {top, {0, 60, 60, 730}, {2940, 60, 3000, 1940}, {0, 730, 360, 790}, {360, 1940, 3000, 2000},
                        {360, 60, 430, 1940}, {60, 270, 360, 320}, {430, 370, 830, 420}},
        {{60, 60}, {430, 60}, {60, 320}, {430, 420}}, {360, 1940, 3000, 2000, true});
    // With only D2, compartment 2 is the one under compartment 1, and the step member stays at 270
    // as in L;1.
    row("L;1;;;D2", {top, {0, 60, 60, 270}, {2940, 60, 3000, 1940}, {0, 270, 360, 330}, {360, 1940, 3000, 2000},
                     {360, 60, 430, 1940}, {430, 370, 830, 420}},
        {{60, 60}, {430, 60}, {430, 420}}, {360, 1940, 3000, 2000, true});
    // Nothing between x = 430 and x = 2470 under the top member.
    row("L;7", {top, {0, 60, 60, 270}, {0, 270, 430, 330}, {360, 60, 430, 270}, {2470, 60, 2540, 1940},
                {2940, 60, 3000, 1940}, {2470, 1940, 3000, 2000}},
        {{60, 60}, {2540, 60}}, {2470, 1940, 3000, 2000, true});

    // Middle: the sill lies under the middle column only.
    row("M;1", {top, {0, 60, 60, 270}, {0, 270, 360, 330}, {360, 60, 430, 1940}, {830, 60, 900, 1940},
                {360, 1940, 900, 2000}, {2940, 60, 3000, 470}, {2440, 470, 3000, 530}},
        {{60, 60}, {430, 60}, {900, 60}}, {360, 1940, 900, 2000, true});
    // The right part's bottom member lies at 320 + ch3 = 830..890 and spans F + cw3 = 660 from
    // 2340. The middle mullions stand at 460 and 530 + cw2 = 1030, and the sill runs between them
    // from 460 to 1100.
    row("M;2", {top, {0, 60, 60, 630}, {0, 630, 460, 690}, {60, 270, 2940, 320}, {460, 320, 530, 1940},
                {1030, 320, 1100, 1940}, {2940, 60, 3000, 830}, {2340, 830, 3000, 890}, {460, 1940, 1100, 2000}},
        {{60, 60}, {60, 320}, {530, 320}, {2340, 320}}, {460, 1940, 1100, 2000, true});
    // The mullions end at U + F + ch1.
    row("M;4", {band, lowTop, {0, 180, 60, 390}, {0, 390, 360, 450}, {360, 180, 430, 490}, {830, 180, 900, 490},
                {360, 1940, 900, 2000}, {2940, 180, 3000, 590}, {2440, 590, 3000, 650}},
        {{60, 180}, {430, 180}, {900, 180}}, {360, 1940, 900, 2000, true});
    // M;2 shifted 120 down by the band; the sill still lies at H - F.
    row("M;5", {band, lowTop, {0, 180, 60, 750}, {0, 750, 460, 810}, {60, 390, 2940, 440}, {460, 440, 530, 1940},
                {1030, 440, 1100, 1940}, {2940, 180, 3000, 950}, {2340, 950, 3000, 1010}, {460, 1940, 1100, 2000}},
        {{60, 180}, {60, 440}, {530, 440}, {2340, 440}}, {460, 1940, 1100, 2000, true});
    // The lower part's left edge is B(0) = 800.
    row("M;6", {top, {0, 60, 60, 270}, {360, 60, 420, 270}, {0, 270, 3000, 330}, {800, 330, 870, 1940},
                {1270, 330, 1340, 1940}, {800, 1940, 1340, 2000}},
        {{60, 60}, {870, 330}}, {800, 1940, 1340, 2000, true});
    // V = B(1) + F + cw0 + Mu = 680; the sill is the middle column's bottom member.
    row("M;7", {top, {0, 60, 60, 270}, {360, 60, 430, 270}, {0, 270, 430, 330}, {2370, 60, 2440, 470},
                {2940, 60, 3000, 470}, {2370, 470, 3000, 530}, {680, 60, 750, 370}, {1150, 60, 1220, 370},
                {680, 370, 1220, 430}},
        {{60, 60}, {750, 60}, {2440, 60}}, {680, 370, 1220, 430, true});

    // Right: the sill starts at x = 0 under the full-height left part.
    row("R;1", {top, {0, 60, 60, 1940}, {0, 1940, 430, 2000}, {360, 60, 430, 1940}, {2940, 60, 3000, 370},
                {2540, 370, 3000, 430}},
        {{60, 60}, {430, 60}}, {0, 1940, 430, 2000, true});
    // The right stile ends at 60 + 210 + 50 + 410 = 730, and the step member spans F + cw2 = 560
    // from 2440. The full-width transom lies under compartment 0.
    row("R;2", {top, {0, 60, 60, 1940}, {0, 1940, 530, 2000}, {460, 320, 530, 1940}, {60, 270, 2940, 320},
                {2940, 60, 3000, 730}, {2440, 730, 3000, 790}},
        {{60, 60}, {60, 320}, {530, 320}}, {0, 1940, 530, 2000, true});
    // Compartment 1 from the right edge; the left part still from H.
    row("R;4", {band, lowTop, {0, 180, 60, 1940}, {0, 1940, 430, 2000}, {360, 180, 430, 1940}, {2940, 180, 3000, 490},
                {2540, 490, 3000, 550}},
        {{60, 180}, {2540, 180}}, {0, 1940, 430, 2000, true});
    // R;2 shifted 120 down by the band; the left part and the sill still end at H.
    row("R;5", {band, lowTop, {0, 180, 60, 1940}, {0, 1940, 530, 2000}, {460, 440, 530, 1940}, {60, 390, 2940, 440},
                {2940, 180, 3000, 850}, {2440, 850, 3000, 910}},
        {{60, 180}, {60, 440}, {530, 440}}, {0, 1940, 530, 2000, true});
    // The step member starts at x = F.
    row("R;6", {top, {0, 60, 60, 1940}, {0, 1940, 530, 2000}, {460, 330, 530, 1940}, {2940, 60, 3000, 270},
                {60, 270, 3000, 330}},
        {{60, 60}, {60, 330}}, {0, 1940, 530, 2000, true});
    // Tr-wide mullion; the sill ends one F past compartment 2.
    row("R;1;;;D1", {top, {0, 60, 60, 1940}, {60, 270, 360, 320}, {0, 1940, 620, 2000}, {360, 60, 410, 1940},
                     {2940, 60, 3000, 370}, {2540, 370, 3000, 430}},
        {{60, 60}, {2540, 60}, {60, 320}}, {0, 1940, 620, 2000, true});
    // D2 puts a transom under compartment 1 at 370..420 over 2540..2940. The right stile ends at
    // 420 + ch3 = 930, and compartment 3 sits at (2540, 420).
    row("R;1;;;D1;D2", {top, {0, 60, 60, 1940}, {60, 270, 360, 320}, {0, 1940, 620, 2000}, {360, 60, 410, 1940},
                        {2940, 60, 3000, 930}, {2540, 370, 2940, 420}, {2540, 930, 3000, 990}},
        {{60, 60}, {2540, 60}, {60, 320}, {2540, 420}}, {0, 1940, 620, 2000, true});
    // With only D2, compartment 2 lies under compartment 1, so the right stile ends at 420 + ch2 =
    // 830.
    row("R;1;;;D2", {top, {0, 60, 60, 1940}, {0, 1940, 420, 2000}, {360, 60, 410, 1940}, {2940, 60, 3000, 830},
                     {2540, 370, 2940, 420}, {2540, 830, 3000, 890}},
        {{60, 60}, {2540, 60}, {2540, 420}}, {0, 1940, 420, 2000, true});
    // Nothing between x = 410 and x = 2480 under the top member.
    row("R;7", {top, {0, 60, 60, 1940}, {0, 1940, 420, 2000}, {360, 60, 410, 1940}, {2940, 60, 3000, 370},
                {2480, 370, 3000, 430}, {2480, 60, 2540, 370}},
        {{60, 60}, {2540, 60}}, {0, 1940, 420, 2000, true});
}

void TestDrawFrame::steppedShapes()
{
    QFETCH(QString, code);
    QFETCH(QList<MemberBox>, members);
    QFETCH(QList<FramePosition>, positions);
    QFETCH(SillRect, sill);
    // First the drawing with both inputs readable, compared against the row.
    const SteppedDrawing d = drawStepped(code, int(positions.size()), widthInputs);
    QCOMPARE(d.result, FrameDrawn::Drawn);
    QVERIFY2(d.members == members, qPrintable(describe(d.members)));
    QCOMPARE(d.positions, positions);
    QCOMPARE(d.sill, sill);
    // Only the two codes that hang a column on an input read one, each its own: an input that cannot
    // be read leaves their frame undrawn and changes no other.
    for (int input : {0, 1}) {
        ShapeWidths unreadable = widthInputs;
        // NaN makes that one input unreadable while the other stays at its usual value.
        unreadable.B[input] = qQNaN();
        const SteppedDrawing u = drawStepped(code, int(positions.size()), unreadable);
        // B(0) is read by "M;6" alone and B(1) by "M;7" alone.
        const bool reads = code == (input == 0 ? "M;6" : "M;7");
        QCOMPARE(u.result, reads ? FrameDrawn::InputMissing : FrameDrawn::Drawn);
        // A shape that does not read the spoiled input must draw exactly the boxes it drew with
        // readable inputs.
        if (!reads) QCOMPARE(u.members, d.members);
    }
}

void TestDrawFrame::widthInputsMoveOnlyTheirMembers()
{
    // One width input, the shape that reads it, and the members and the compartment that follow
    // it.
    struct Case {
        const char *code;
        int compartments;
        int input;
        QList<int> movedMembers; // indexes of the members that shift right by the change
        // Index of the compartment whose stored x follows the input.
        int movedPosition;
    };
    // "M;6": the lower part's two side members and its sill follow B(0); "M;7": the middle
    // column's side members and bottom member follow B(1).
    for (const Case &c : {Case{"M;6", 2, 0, {4, 5, 6}, 1}, Case{"M;7", 3, 1, {7, 8, 9}, 1}}) {
        const SteppedDrawing a = drawStepped(c.code, c.compartments, widthInputs);
        ShapeWidths after = widthInputs;
        // Raise only the input under test by 35 mm.
        after.B[c.input] += 35;
        const SteppedDrawing b = drawStepped(c.code, c.compartments, after);

        // The expected result is the first drawing with the listed boxes shifted right by 35. The
        // indexes follow steppedShapes_data: for "M;6" they are the boxes at x 800, 1270 and the
        // sill box 800..1340, and for "M;7" those at x 680, 1150 and the bottom member 680..1220.
        QList<MemberBox> members = a.members;
        for (int i : c.movedMembers) {
            members[i].x1 += 35;
            members[i].x2 += 35;
        }
        QList<FramePosition> positions = a.positions;
        positions[c.movedPosition].x += 35;
        // The sill shifts with them, since for both codes it is one of the moved members.
        SillRect sill = a.sill;
        sill.X1 += 35;
        sill.X2 += 35;
        QCOMPARE(b.members, members);
        QCOMPARE(b.positions, positions);
        QCOMPARE(b.sill, sill);

        // The other input changes nothing.
        ShapeWidths other = widthInputs;
        // 1 - input picks the input this code does not read.
        other.B[1 - c.input] += 35;
        const SteppedDrawing o = drawStepped(c.code, c.compartments, other);
        QCOMPARE(o.members, a.members);
        QCOMPARE(o.positions, a.positions);
        QCOMPARE(o.sill, a.sill);
    }
}

void TestDrawFrame::widthInputsThatCannotBeReadDrawNothing()
{
    // 40000 lies beyond the int16 maximum 32767, so it cannot be taken as a width.
    const ShapeWidths tooLarge{{40000, 40000}};
    const ShapeWidths notANumber{{qQNaN(), qQNaN()}};
    for (const char *code : {"M;6", "M;7"}) {
        for (const std::optional<ShapeWidths> &inputs :
             {std::optional<ShapeWidths>(), std::optional(tooLarge), std::optional(notANumber)}) {
            // Three compartments are at least as many as either shape places ("M;6" two, "M;7"
            // three), so only the input decides the result.
            const SteppedDrawing d = drawStepped(code, 3, inputs);
            QCOMPARE(d.result, FrameDrawn::InputMissing);
            QVERIFY(d.members.isEmpty());
            // Compartment 0 keeps the unplaced (-1, -1): no position is written when an input is
            // missing.
            QCOMPARE(d.positions.first(), (FramePosition{-1, -1}));
            QVERIFY(!d.sill.isSet);
        }
    }
}

// Too few compartments draw nothing; a frame without size stores its positions and draws nothing;
// sums beyond 16 bits refuse the frame whole.
void TestDrawFrame::steppedGuards()
{
    const std::optional<ShapeWidths> inputs = widthInputs;
    // Runs over every shape FrameShapes::stepped() lists, with compartmentCount giving the number
    // that shape needs.
    for (const ShapeDrawing &row : FrameShapes::stepped()) {
        const int n = compartmentCount(row.code);
        // One compartment short of that number.
        const SteppedDrawing few = drawStepped(row.code, n - 1, inputs);
        QVERIFY2(few.result == FrameDrawn::TooFewCompartments, qPrintable(row.code));
        QVERIFY(few.members.isEmpty());
        QVERIFY(!few.sill.isSet);

        ScopedProject project;
        // Width 0 with a normal height: the result is Drawn and nothing reaches the canvas, yet
        // positions are still stored, with compartment 0 at (F, F).
        FrameRecord m = markWith(row.code, n, 0, 2000);
        project->FrameRecords = {m};
        project->MarkCount = 1;
        RecordingCanvas canvas(3000, 2000);
        DrawTools tools(canvas);
        FrameDrawingState frame;
        QVERIFY2(DrawFrame(tools, project.state(), frame, inputs) == FrameDrawn::Drawn, qPrintable(row.code));
        QVERIFY(canvas.ops().isEmpty());
        QCOMPARE(project->FrameRecords[0].Compartments[0].PosX, int16(60));

        m = markWith(row.code, n);
        // Clear sizes of 32700 push any sum with F or Mu past the int16 maximum 32767, for example
        // 60 + 32700 + 70 = 32830.
        for (CompartmentRecord &c : m.Compartments) c.ClearWidth = c.ClearHeight = 32700;
        project->FrameRecords = {m};
        RecordingCanvas other(3000, 2000);
        DrawTools otherTools(other);
        FrameDrawingState otherFrame;
        // "M;7" adds its sum to the width input as it reads it: that read leaves 16 bits, as too large.
        QVERIFY2(DrawFrame(otherTools, project.state(), otherFrame, inputs) == FrameDrawn::TooLarge, qPrintable(row.code));
        QVERIFY(other.ops().isEmpty());
        // The record equals the one passed in, so no position was written before the frame was
        // refused.
        QCOMPARE(project->FrameRecords[0], m);
    }
}

void TestDrawFrame::membersAreMappedOntoTheCanvas()
{
    ScopedProject project;
    project->FrameRecords = {markWith("K", 1, 1000, 2000, 67)};
    project->MarkCount = 1;
    // A larger canvas than the frame, so scale and offset are not trivial. The numbers fit: 3.1 x
    // 2000 = 6200 leaves 40 rows, half of which is the y offset 20, and 3.1 x 1000 = 3100 leaves
    // 5390 columns, half of which is the x offset 2695.
    RecordingCanvas canvas(8490, 6240);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::Drawn);
    // Scale 3.1, offsets (2695, 20): 67 -> 2902.7 -> 2903 and 227.7 -> 228; 933 -> 5587.3 -> 5587;
    // 1933 -> 6012.3 -> 6012.
    const QList<MemberBox> expected = {{2695, 20, 5795, 228}, {2695, 228, 2903, 6012}, {5587, 228, 5795, 6012},
                                       {2695, 6012, 5795, 6220}};
    QCOMPARE(recordedBoxes(canvas), expected);
    QCOMPARE(project->FrameRecords[0].Compartments[0].PosX, int16(67)); // stored in mm, not mapped
}

void TestDrawFrame::captions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("compartments");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("caption");
    // The caption's count is the mark's number of compartment records, followed by the shape
    // family and W x H in mm.
    QTest::newRow("K") << "K" << 1 << 1000 << 2000 << "1 vaks rechthoekig kozijn (breedte x hoogte = 1000 mm x 2000 mm)";
    // K0 has its own caption with no count.
    QTest::newRow("K0") << "K0" << 1 << 900 << 2100 << "Los raam/deur kozijn (breedte x hoogte = 900 mm x 2100 mm)";
    QTest::newRow("L") << "L;1" << 3 << 2000 << 2400 << "3 vaks links melkmeisje kozijn (breedte x hoogte = 2000 mm x 2400 mm)";
    QTest::newRow("M") << "M;7" << 3 << 2500 << 2100 << "3 vaks melkmeisje kozijn (breedte x hoogte = 2500 mm x 2100 mm)";
    QTest::newRow("R") << "R;2" << 3 << 1800 << 2200 << "3 vaks rechts melkmeisje kozijn (breedte x hoogte = 1800 mm x 2200 mm)";
    QTest::newRow("transom") << "K;;1;D" << 2 << 900 << 1200 << "2 vaks rechthoekig kozijn (breedte x hoogte = 900 mm x 1200 mm)";
    // A family other than those above leaves the family word empty, hence the double blank.
    QTest::newRow("other family") << "X;1" << 2 << 1000 << 1000 << "2 vaks  kozijn (breedte x hoogte = 1000 mm x 1000 mm)";
    // The family letter is matched with case: lower-case k gets no family word.
    QTest::newRow("lower-case k") << "k" << 1 << 1000 << 1000 << "1 vaks  kozijn (breedte x hoogte = 1000 mm x 1000 mm)";
    // The count comes from the records, not from the shape: 0 here, although "K;;1;S" needs 2.
    QTest::newRow("no compartments") << "K;;1;S" << 0 << 1000 << 1000 << "0 vaks rechthoekig kozijn (breedte x hoogte = 1000 mm x 1000 mm)";
    // K0's caption ignores the compartment count, even at 0.
    QTest::newRow("K0 without compartments") << "K0" << 0 << 900 << 2100 << "Los raam/deur kozijn (breedte x hoogte = 900 mm x 2100 mm)";
    // Sizes are printed as stored, negative or zero.
    QTest::newRow("negative size") << "K" << 1 << -5 << 0 << "1 vaks rechthoekig kozijn (breedte x hoogte = -5 mm x 0 mm)";
}

void TestDrawFrame::captions()
{
    QFETCH(QString, code);
    QFETCH(int, compartments);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, caption);
    ScopedProject project;
    project->FrameRecords = {markWith(code, compartments, w, h)};
    project->MarkCount = 1;
    RecordingCanvas canvas(8490, 6240);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    // The result is ignored: the caption is set whether or not the frame could be drawn, as the
    // 0-compartment row shows.
    DrawFrame(tools, project.state(), frame);
    QCOMPARE(frame.Caption, caption);
}

void TestDrawFrame::drawingTwiceStoresTheSame()
{
    ScopedProject project;
    // Seven compartments, exactly as many as this shape places in shapes_data.
    project->FrameRecords = {markWith("K;;2;S;D1;D2;D3;S2", 7)};
    project->MarkCount = 1;
    RecordingCanvas canvas(3000, 2000);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    DrawFrame(tools, project.state(), frame);
    const FrameRecord first = project->FrameRecords[0];
    for (CompartmentRecord &c : project->FrameRecords[0].Compartments) c.PosX = c.PosY = 5; // stale values
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::Drawn);
    // The second drawing rewrites every stored position, so the stale 5s are gone and the record
    // equals the one after the first drawing.
    QCOMPARE(project->FrameRecords[0], first);
    // The canvas is not cleared between the two drawings: 4 outer plus 6 inner members, twice,
    // gives 20 boxes.
    QCOMPARE(canvas.ops(CanvasOp::Box).size(), 20);
}

void TestDrawFrame::surplusCompartmentsAreLeftAlone()
{
    ScopedProject project;
    // Four compartments for a shape that places two.
    project->FrameRecords = {markWith("K;;1;S", 4)};
    project->MarkCount = 1;
    RecordingCanvas canvas(3000, 2000);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::Drawn);
    QCOMPARE(storedPositions(project->FrameRecords[0]),
             (QList<FramePosition>{{60, 60}, {430, 60}, {-1, -1}, {-1, -1}}));
    QCOMPARE(frame.Caption, QString("4 vaks rechthoekig kozijn (breedte x hoogte = 3000 mm x 2000 mm)"));
}

void TestDrawFrame::tooFewCompartmentsChangesOnlyTheCaption()
{
    ScopedProject project;
    // This shape places six compartments in shapes_data; five are given.
    project->FrameRecords = {markWith("K;;2;S;D1;D2;D3", 5)};
    project->MarkCount = 1;
    RecordingCanvas canvas(8490, 6240);
    DrawTools tools(canvas);
    tools.SetDrawScale(1000, 2000);
    FrameDrawingState frame;
    const FrameRecord before = project->FrameRecords[0];
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::TooFewCompartments);
    QVERIFY(canvas.ops().isEmpty());
    QCOMPARE(project->FrameRecords[0], before);
    QVERIFY(!frame.Sill.isSet);
    QCOMPARE(tools.drawScaleTenths(), 31); // the scale of the frame drawn before
    QCOMPARE(frame.Caption, QString("5 vaks rechthoekig kozijn (breedte x hoogte = 3000 mm x 2000 mm)"));

    // The sill of an earlier drawing stays as it was.
    frame.Sill = {1, 2, 3, 4, true};
    // With no compartments at all the result is still TooFewCompartments, and the caption counts
    // 0.
    project->FrameRecords[0].Compartments.clear();
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::TooFewCompartments);
    QCOMPARE(frame.Sill, (SillRect{1, 2, 3, 4, true}));
    QCOMPARE(frame.Caption, QString("0 vaks rechthoekig kozijn (breedte x hoogte = 3000 mm x 2000 mm)"));
}

void TestDrawFrame::markIndexOutOfRangeChangesOnlyTheCaption()
{
    ScopedProject project;
    project->FrameRecords = {markWith("K", 1)};
    project->MarkCount = 1;
    RecordingCanvas canvas(8490, 6240);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    // Index 1 equals MarkCount, and -1 lies below the range; both name no mark.
    for (int16 index : {int16(1), int16(-1)}) {
        project->CurrentMarkIndex = index;
        QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::NoMark);
        QVERIFY(canvas.ops().isEmpty());
        QVERIFY(!frame.Sill.isSet);
        // Fresh DrawTools keep scale 0, since no scale is set for a missing mark.
        QCOMPARE(tools.drawScaleTenths(), 0);
        // With no mark, the count, family word and both sizes are empty or zero.
        QCOMPARE(frame.Caption, QString("0 vaks  kozijn (breedte x hoogte = 0 mm x 0 mm)"));
    }
    QCOMPARE(project->FrameRecords[0].Compartments[0].PosX, int16(-1));
}

void TestDrawFrame::frameWithoutSizeStillPlacesItsCompartments()
{
    ScopedProject project;
    // Width 0 with a height of 2000 and two compartments.
    project->FrameRecords = {markWith("K;;1;S", 2, 0, 2000)};
    project->MarkCount = 1;
    RecordingCanvas canvas(8490, 6240);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::Drawn);
    QVERIFY(canvas.ops().isEmpty());
    // The scale stays 0: nothing is set for a frame without width.
    QCOMPARE(tools.drawScaleTenths(), 0);
    QCOMPARE(storedPositions(project->FrameRecords[0]), (QList<FramePosition>{{60, 60}, {430, 60}}));
    // The sill is still set, from x 0 to W = 0, between H - F and H.
    QCOMPARE(frame.Sill, (SillRect{0, 1940, 0, 2000, true}));
    QCOMPARE(frame.Caption, QString("2 vaks rechthoekig kozijn (breedte x hoogte = 0 mm x 2000 mm)"));
    // Nothing can be hit and the marker hides.
    QCOMPARE(tools.VakAtPoint(project->currentMark(), 100, 100), int16(-1));
    QVERIFY(!tools.PlaceVakMarker(project->currentMark(), 0).visible);
}

void TestDrawFrame::unknownCodesDrawNothing()
{
    // Each code is refused: a variant number the family lacks, a lower-case family letter, a
    // trailing blank, two semicolons in place of three, a bare letter, a lower-case rectangular
    // code and the empty code.
    for (const char *code : {"L;3", "l;1", "M;1 ", "R;1;;D1", "X", "k;;1;S", ""}) {
        ScopedProject project;
        project->FrameRecords = {markWith(code, 4)};
        project->MarkCount = 1;
        RecordingCanvas canvas(3000, 2000);
        DrawTools tools(canvas);
        FrameDrawingState frame;
        const FrameRecord before = project->FrameRecords[0];
        const FrameDrawn result = DrawFrame(tools, project.state(), frame);
        QVERIFY2(result == FrameDrawn::UnknownShape, code);
        QVERIFY(canvas.ops().isEmpty());
        QCOMPARE(project->FrameRecords[0], before);
        QVERIFY(!frame.Sill.isSet);
        QCOMPARE(tools.drawScaleTenths(), 10); // the scale is still set for the mark
        // The caption is still written, with the count of the four records.
        QVERIFY(frame.Caption.startsWith("4 vaks "));
    }
}

void TestDrawFrame::positionsBeyondSixteenBitsAreRefused()
{
    ScopedProject project;
    // x of compartment 1 = 60 + 30000 + 5000 = 35060: does not fit, so nothing at all is drawn.
    FrameRecord m = markWith("K;;1;S", 2);
    m.Compartments[0].ClearWidth = 30000;
    // A mullion thickness of 5000 is what pushes compartment 1's x past 16 bits.
    m.MullionThickness = 5000;
    project->FrameRecords = {m};
    project->MarkCount = 1;
    RecordingCanvas canvas(3000, 2000);
    DrawTools tools(canvas);
    FrameDrawingState frame;
    QCOMPARE(DrawFrame(tools, project.state(), frame), FrameDrawn::TooLarge);
    QVERIFY(canvas.ops().isEmpty());
    // The record is unchanged, so compartment 0 was not placed either: the frame is refused as a
    // whole.
    QCOMPARE(project->FrameRecords[0], m);
    QVERIFY(!frame.Sill.isSet);
    // A message for this case exists for the caller to show.
    QVERIFY(!frameTooLargeMessage().isEmpty());
    QCOMPARE(frame.Caption, QString("2 vaks rechthoekig kozijn (breedte x hoogte = 3000 mm x 2000 mm)"));
}

// The sill (0, 1940)-(3000, 2000) at scale 1: cleared, then per entry the whole box or only its
// top edge (the box drawn again in the background colour), and the entry's text 25 mm in and 5 mm up.
void TestDrawFrame::sillAsItsEntryShowsIt_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("noSill");
    QTest::newRow("a sill") << "Hardhouten onderdorpel" << false;
    // "geen" is matched in any case.
    QTest::newRow("geen, any case") << "geen onderdorpel" << true;
    QTest::newRow("Zonder, any case") << "Onderdorpel ZONDER neus" << true;
    // The match is on a substring, so "geen" inside a longer word also means no sill.
    QTest::newRow("Geen within a word") << "Ongeenverfd" << true;
    // The empty entry and an entry of blanks both count as a sill being present.
    QTest::newRow("the empty entry") << "" << false;
    QTest::newRow("blanks only") << "  " << false;
}

void TestDrawFrame::sillAsItsEntryShowsIt()
{
    QFETCH(QString, entry);
    QFETCH(bool, noSill);
    QCOMPARE(namesNoSill(entry), noSill);
    RecordingCanvas canvas(3000, 2000);
    DrawTools tools(canvas);
    // The draw scale for a 3000 x 2000 frame on a 3000 x 2000 canvas, so the sill box is drawn at
    // its own coordinates.
    tools.SetDrawScale(3000, 2000);
    drawSill(tools, sill3000x2000, entry);

    const QList<CanvasOp> &ops = canvas.ops();
    QList<CanvasOp::Kind> kinds;
    for (const CanvasOp &op : ops) kinds << op.kind;
    // The first op always clears the sill box with a solid fill in the background colour. No sill
    // adds a box in the background colour and then a black top edge. Any non-empty entry, blanks
    // included, adds the printed text last.
    QList<CanvasOp::Kind> expected = {CanvasOp::Box};
    if (noSill) expected << CanvasOp::Box << CanvasOp::Line;
    if (!entry.isEmpty()) expected << CanvasOp::Print;
    QCOMPARE(kinds, expected);

    QCOMPARE(ops[0].p1, QPoint(0, 1940));
    QCOMPARE(ops[0].p2, QPoint(3000, 2000));
    QCOMPARE(ops[0].state.FillStyle, int(FillStyles::Solid));
    QCOMPARE(ops[0].state.FillColor, ops[0].state.BackColor);
    if (noSill) {
        // Drawn with the fore colour equal to the back colour, the box's outline disappears, so
        // only the black top edge drawn next stays visible.
        QCOMPARE(ops[1].state.ForeColor, ops[1].state.BackColor);
        QCOMPARE(ops[2].p1, QPoint(0, 1940));
        QCOMPARE(ops[2].p2, QPoint(3000, 1940));
        QCOMPARE(ops[2].state.ForeColor, QColor(Qt::black));
    }
    if (!entry.isEmpty()) {
        QCOMPARE(ops.last().text, entry);
        QCOMPARE(ops.last().p1, QPoint(25, 1935));
    }

    // Without a sill rectangle (a frame that was not drawn) nothing is drawn.
    canvas.clear();
    // A default SillRect is not set, so drawSill draws nothing, not even the clearing box.
    drawSill(tools, SillRect{}, entry);
    QVERIFY(canvas.ops().isEmpty());
}

// Creates the main function that runs every test slot of TestDrawFrame.
QTEST_MAIN(TestDrawFrame)
#include "tst_drawframe.moc"
