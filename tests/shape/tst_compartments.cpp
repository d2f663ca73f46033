// The compartments of every shape code, against values worked out by hand from the construction
// rules. Frame 67, mullion 56 and transom 44 differ, and every input has a value of its own, so a
// member or input taken for another shows in the numbers.
#include "MarkBuilder.h"
#include "shape/Compartments.h"
#include "shape/ShapeCodes.h"

#include <QTest>

namespace {
// A 2000 x 2400 frame: W - 2F = 1866 and H - 2F = 2266 are the sizes the table shows where a
// compartment spans the full clear width or height.
FrameRecord frame(const QString &code) { return MarkBuilder().shape(code).size(2000, 2400).distinctMembers(); }

// Each input value is unique across the four rows (301-304 for L, 411-415 for B, 521-526 for R,
// 631-632 for M), so each size in the table names the input it came from.
ClearSizeSet distinctInputs()
{
    ClearSizeSet s;
    s.L = {301, 302, 303, 304};
    s.B = {411, 412, 413, 414, 415};
    s.R = {521, 522, 523, 524, 525, 526};
    s.M = {631, 632};
    return s;
}

// "w x h; w x h; ..."
QString sizesOf(const FrameRecord &m)
{
    QStringList out;
    // Compartments appear in list order, so the order in which they are built is part of each
    // expected string.
    for (const CompartmentRecord &c : m.Compartments) out << QString("%1x%2").arg(c.ClearWidth).arg(c.ClearHeight);
    return out.join("; ");
}

// Every field holds a value other than its default, so a kept compartment and one built anew can
// be told apart; the sizes start at 1 so that their change shows too.
CompartmentRecord filled(const QString &code)
{
    CompartmentRecord c;
    c.FillType = "RAAM";
    c.FillCode = code;
    c.Direction = 2;
    c.PosX = 123;
    c.PosY = 45;
    c.ClearWidth = 1;
    c.ClearHeight = 1;
    c.Parts = {CompartmentPartRecord{1, 2, 3, 4, "4L", 1, 2}};
    return c;
}
}

class TestCompartments : public QObject {
    Q_OBJECT
private slots:
    void allCodes_data();
    void allCodes();
    void everyCodeHasARow();
    void keepsFillingsWhenNotNew();
    void listOfAnotherCodeIsMadeAnew();
    void upperSectionOfAnySize_data();
    void upperSectionOfAnySize();
    void refusesSizesThatCannotBeStored_data();
    void refusesSizesThatCannotBeStored();
    void unknownCodeBuildsNothing();
    void examples();
};

// W - 2F = 1866, H - 2F = 2266.
void TestCompartments::allCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("stepLeft");
    QTest::addColumn<int>("stepRight");
    auto row = [](const char *code, const char *sizes, int upper = 0, int left = 0, int right = 0) {
        QTest::newRow(code) << QString(code) << QString(sizes) << upper << left << right;
    };
    // "K" has one compartment of W - 2F by H - 2F.
    row("K", "1866x2266");
    row("K;;1;S", "411x2266; 412x2266");
    row("K;;1;S;2", "411x2266; 412x521; 412x522");
    row("K;;1;S;1", "411x301; 412x2266; 411x302");
    row("K;;1;S;1;2", "411x301; 412x521; 411x302; 412x522");
    row("K;;2;S", "411x2266; 412x2266; 413x2266");
    row("K;;2;S;D1;D2;D3", "411x301; 412x631; 413x521; 411x302; 412x632; 413x522");
    // Here 881 = 412 + 56 + 413: a compartment spanning two widths also takes the mullion between
    // them.
    row("K;;2;S;D2;S2", "411x2266; 412x521; 413x521; 414x2266; 881x522");
    row("K;;2;S;D1;D2;D3;S2", "411x301; 412x631; 413x631; 414x521; 411x302; 881x632; 414x522");
    row("K;;2;S;D1;D3", "411x301; 412x2266; 413x521; 411x302; 413x522");
    row("K;;3;S", "411x2266; 412x2266; 413x2266; 414x2266");
    row("L;1", "411x301; 412x2266");
    // Here 879 = 411 + 56 + 412, the same rule over the first two widths.
    row("L;2", "879x301; 411x302; 412x649");
    row("L;4", "411x302; 412x649", 301);
    row("L;5", "879x302; 411x303; 412x674", 301);
    row("L;6", "879x521; 412x522");
    row("L;1;;;D1", "411x301; 412x2266; 411x302");
    row("L;1;;;D1;D2", "411x301; 412x521; 411x302; 412x522");
    row("L;1;;;D2", "411x301; 412x521; 412x522");
    // "L;7" stores B(1) = 412 as its left step width, and no compartment takes that width.
    row("L;7", "411x301; 413x2266", 0, 412);
    row("M;1", "411x301; 412x2266; 413x521");
    // 1701 = 2266 - 521 - 44: the full clear height less R(0) and one transom.
    row("M;2", "1866x521; 411x301; 412x1701; 413x522");
    // For "M;4" the upper section takes R(0) = 521 and the middle compartment the rest, 2266 - 521
    // = 1745, with no transom taken off.
    row("M;4", "411x301; 412x1745; 413x522", 521);
    // 1179 = 2266 - 521 - 522 - 44: both right heights and one transom come off the full clear
    // height.
    row("M;5", "1866x522; 411x301; 412x1179; 413x523", 521);
    // 455 = R(1) 522 less one frame member of 67.
    row("M;6", "1866x521; 412x455");
    // "M;7" keeps B(1) and B(3), 412 and 414, as its two step widths.
    row("M;7", "411x301; 413x2266; 415x521", 0, 412, 414);
    row("R;1", "411x2266; 412x521");
    row("R;2", "1866x521; 411x1701; 412x522");
    row("R;4", "411x1745; 412x522", 521);
    row("R;5", "1866x522; 411x1114; 412x523", 521);
    row("R;6", "1866x521; 411x522");
    row("R;1;;;D1", "411x301; 412x521; 411x302");
    row("R;1;;;D1;D2", "411x301; 412x521; 411x302; 412x522");
    row("R;1;;;D2", "411x2266; 412x521; 412x522");
    row("R;7", "411x2266; 413x521", 0, 0, 412);
    row("K;;1;D", "1866x301; 1866x302");
    row("K;;1;D;S1;S3", "411x301; 412x301; 413x301; 1866x302");
    row("K;;1;D;S1;S3;D1;D4", "411x301; 412x647; 413x521; 411x302; 413x522; 1866x523");
    row("K;;1;S;D1;D2;S2", "411x301; 412x521; 413x521; 411x302; 881x522");
    row("K;;1;S;D1;S1;D2;S1", "411x301; 412x301; 413x521; 879x302; 413x522");
    row("K;;1;S;D1;D2;S2;D5", "411x301; 412x1087; 413x521; 413x522; 411x302; 881x523");
    row("K;;1;S;D1;D2;S1;D1", "411x301; 411x302; 412x647; 413x521; 879x303; 413x522");
    // "K0" takes the whole frame, 2000 x 2400, with no frame member taken off.
    row("K0", "2000x2400");
}

void TestCompartments::allCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, sizes);
    QFETCH(int, upper);
    QFETCH(int, stepLeft);
    QFETCH(int, stepRight);

    FrameRecord m = frame(code);
    // These values are there to be overwritten: a fresh build sets the upper section and both step
    // widths from the code alone, 0 where the code has none.
    m.UpperSectionHeight = 999;
    m.StepWidthLeft = 7;
    m.StepWidthRight = 8;
    // Two filled compartments that a fresh build must throw away, whatever number the code needs.
    m.Compartments = {filled("DE"), filled("RA")};
    m.Remark = "blijft";
    // true asks for a fresh build; the Expected holds either the build or an error text.
    const Expected<CompartmentBuild> b = BuildCompartments(m, distinctInputs(), true);
    QVERIFY2(b, qPrintable(b.error()));
    QVERIFY(b->fresh);
    QCOMPARE(sizesOf(b->mark), sizes);
    // compartmentCount agrees with the number actually built, code by code.
    QCOMPARE(compartmentCount(code), int(b->mark.Compartments.size()));
    QCOMPARE(int(b->mark.UpperSectionHeight), upper);
    QCOMPARE(int(b->mark.StepWidthLeft), stepLeft);
    QCOMPARE(int(b->mark.StepWidthRight), stepRight);
    // A fresh list: nothing but the clear sizes is set.
    for (const CompartmentRecord &c : b->mark.Compartments) {
        // Compared with a default record that has only the two sizes copied in, every other field
        // must have stayed at its default.
        CompartmentRecord bare;
        bare.ClearWidth = c.ClearWidth;
        bare.ClearHeight = c.ClearHeight;
        QCOMPARE(c, bare);
    }
    // Fields outside the compartments, such as the remark, pass through, and both code fields take
    // the code that was built.
    QCOMPARE(b->mark.Remark, QString("blijft"));
    QCOMPARE(b->mark.ShapeCode, code);
    QCOMPARE(b->mark.CompartmentsCode, code);
}

void TestCompartments::everyCodeHasARow()
{
    // Each known code yields at least one compartment, while the wrong spellings below give 0, so
    // the lookup matches the exact string.
    for (const ShapeVariant &v : ShapeCodes::all()) QVERIFY2(compartmentCount(v.code) > 0, qPrintable(v.code));
    QCOMPARE(compartmentCount("k"), 0);
    QCOMPARE(compartmentCount("L;1;;"), 0);
    QCOMPARE(compartmentCount(""), 0);
}

void TestCompartments::keepsFillingsWhenNotNew()
{
    FrameRecord m = frame("M;4");
    m.UpperSectionHeight = 5;
    m.StepWidthLeft = 7;
    // Three compartments, the number "M;4" builds, under a CompartmentsCode equal to the shape
    // code: with false, the list is kept.
    m.Compartments = {filled("DE"), filled("RA"), filled("GL_BU")};
    m.CompartmentsCode = m.ShapeCode;
    ClearSizeSet in = distinctInputs();
    const Expected<CompartmentBuild> b = BuildCompartments(m, in, false);
    QVERIFY(b);
    QVERIFY(!b->fresh);
    // Only the sizes change; the fillings stay in their places.
    QCOMPARE(sizesOf(b->mark), QString("411x301; 412x1745; 413x522"));
    QCOMPARE(int(b->mark.UpperSectionHeight), 521); // the code sets it
    // The left step width drops to 0, since "M;4" has none.
    QCOMPARE(int(b->mark.StepWidthLeft), 0);
    const QStringList codes{"DE", "RA", "GL_BU"};
    for (int i = 0; i < 3; ++i) {
        // What is expected is the filled record as it was, with only the new sizes.
        CompartmentRecord expected = filled(codes[i]);
        expected.ClearWidth = b->mark.Compartments[i].ClearWidth;
        expected.ClearHeight = b->mark.Compartments[i].ClearHeight;
        QCOMPARE(b->mark.Compartments[i], expected);
    }

    // A code without an upper section leaves it as it was; an input the code does not use changes nothing.
    m = frame("L;1");
    m.UpperSectionHeight = 5;
    m.Compartments = {filled("DE"), filled("RA")};
    m.CompartmentsCode = m.ShapeCode;
    const Expected<CompartmentBuild> first = BuildCompartments(m, in, false);
    in.L[1] = 999;
    const Expected<CompartmentBuild> second = BuildCompartments(m, in, false);
    QCOMPARE(int(first->mark.UpperSectionHeight), 5);
    // The whole marks compare equal: neither the sizes nor the upper section moved.
    QCOMPARE(second->mark, first->mark);
}

void TestCompartments::listOfAnotherCodeIsMadeAnew()
{
    // Two compartments left over from "L;1" under the code "M;1", which needs three.
    FrameRecord m = frame("M;1");
    // Made anew, the mark takes the code's upper section, 0 for "M;1", whereas the kept list of
    // "L;1" above left its 5 in place.
    m.UpperSectionHeight = 5;
    m.Compartments = {filled("DE"), filled("RA")};
    const Expected<CompartmentBuild> shorter = BuildCompartments(m, distinctInputs(), false);
    QVERIFY(shorter);
    // A count that does not match forces a fresh build although false was passed, and the fillings
    // are lost.
    QVERIFY(shorter->fresh);
    QCOMPARE(sizesOf(shorter->mark), QString("411x301; 412x2266; 413x521"));
    QVERIFY(shorter->mark.Compartments[0].FillCode.isEmpty());
    QCOMPARE(int(shorter->mark.UpperSectionHeight), 0);

    m.Compartments = {filled("DE"), filled("RA"), filled("RA"), filled("RA")};
    const Expected<CompartmentBuild> longer = BuildCompartments(m, distinctInputs(), false);
    QVERIFY(longer->fresh);
    // A list that is too long is replaced by the code's three compartments.
    QCOMPARE(longer->mark.Compartments.size(), 3);

    // As many compartments, built for "M;4": they lie elsewhere under "M;1", so they are made anew too.
    m.Compartments = {filled("DE"), filled("RA"), filled("RA")};
    // The count matches but the CompartmentsCode does not, so the list is rebuilt too, and
    // CompartmentsCode then names "M;1".
    m.CompartmentsCode = "M;4";
    const Expected<CompartmentBuild> sameCount = BuildCompartments(m, distinctInputs(), false);
    QVERIFY(sameCount->fresh);
    QVERIFY(sameCount->mark.Compartments[0].FillCode.isEmpty());
    QCOMPARE(sameCount->mark.CompartmentsCode, QString("M;1"));
    // Built now for "M;1": the next build keeps them.
    QVERIFY(!BuildCompartments(sameCount->mark, distinctInputs(), false)->fresh);
}

// The upper section is the input its code names, whatever the size: a negative one (the window
// refuses it, a caller may not) is no "none". The mark keeps the size its compartments were built
// from, so that the upper section, the frame members and the compartments under it fill the height.
void TestCompartments::upperSectionOfAnySize_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QList<int>>("under"); // the compartments stacked under it, with two frames and the transoms
    QTest::addColumn<int>("transoms");
    auto row = [](const char *code, QList<int> under = {}, int transoms = 0) {
        // Each code runs with a negative, a zero and a positive upper section, named for example
        // "M;4 -120".
        for (int upper : {-120, 0, 120})
            QTest::newRow(qPrintable(QString("%1 %2").arg(code).arg(upper))) << QString(code) << upper << under << transoms;
    };
    row("L;4");
    row("L;5");
    row("M;4", {1});
    row("M;5", {0, 2}, 1);
    row("R;4", {0});
    row("R;5");
}

void TestCompartments::upperSectionOfAnySize()
{
    QFETCH(QString, code);
    QFETCH(int, upper);
    QFETCH(QList<int>, under);
    QFETCH(int, transoms);
    FrameRecord m = frame(code);
    m.UpperSectionHeight = 5;
    m.Compartments = {filled("DE"), filled("RA"), filled("GL_BU")};
    m.CompartmentsCode = m.ShapeCode;
    // The "L" codes read their upper section from L(0), all others from R(0).
    ClearSizeSet in = distinctInputs();
    (code.startsWith('L') ? in.L[0] : in.R[0]) = int16(upper);
    // Both kinds of build must give the same upper section and the same stacked heights.
    for (const bool fresh : {true, false}) {
        const Expected<CompartmentBuild> b = BuildCompartments(m, in, fresh);
        QVERIFY2(b, qPrintable(b.error()));
        QCOMPARE(int(b->mark.UpperSectionHeight), upper);
        // "L;4", "L;5" and "R;5" list no compartments under the section, so for them only the
        // upper section is checked.
        if (under.isEmpty()) continue;
        // For "M;5" with 120: 120 + 2 x 67 + 44 + 522 (R(1)) + 1580 = 2400, the frame height.
        int height = upper + 2 * m.FrameThickness + transoms * m.TransomThickness;
        for (int i : under) height += b->mark.Compartments[i].ClearHeight;
        QCOMPARE(height, int(m.Height));
    }
}

void TestCompartments::refusesSizesThatCannotBeStored_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("right0");
    QTest::addColumn<int>("mullion");
    QTest::addColumn<QString>("message");
    // Each refusal starts with this heading and a blank line, with CR LF line ends.
    const QString head = "Ongeldige dagmaten opgegeven !\r\n\r\n";
    // H - 2F - Tr - R(0) = 2222 - 2300.
    QTest::newRow("M;2 height below 0") << "M;2" << 2300 << 56 << head + "De daghoogte van vak 3 is 0 of kleiner (-78 mm).";
    // "vak" counts compartments from 1, and a height of exactly 0 (2222 - 2222) is refused just as
    // the negative -78 is.
    QTest::newRow("R;2 height exactly 0") << "R;2" << 2222 << 56 << head + "De daghoogte van vak 2 is 0 of kleiner (0 mm).";
    // B(1) + Mu + B(2) = 412 + 32767 + 413.
    QTest::newRow("width beyond 16 bits") << "K;;2;S;D2;S2" << 521 << 32767 << head + "De dagbreedte van vak 5 is te groot (33592 mm).";
}

void TestCompartments::refusesSizesThatCannotBeStored()
{
    QFETCH(QString, code);
    QFETCH(int, right0);
    QFETCH(int, mullion);
    QFETCH(QString, message);
    FrameRecord m = frame(code);
    // The mullion of 32767 only matters in the width case: there compartment 5, which spans B(1),
    // the mullion and B(2), comes to 33592, too big for int16.
    m.MullionThickness = int16(mullion);
    ClearSizeSet in = distinctInputs();
    in.R[0] = int16(right0);
    const Expected<CompartmentBuild> b = BuildCompartments(m, in, true);
    // A refused build gives only the error text, no mark.
    QVERIFY(!b);
    QCOMPARE(b.error(), message);
}

void TestCompartments::unknownCodeBuildsNothing()
{
    // "k" is no shape code; the message quotes the code as it was given.
    FrameRecord m = frame("k");
    const Expected<CompartmentBuild> b = BuildCompartments(m, distinctInputs(), true);
    QVERIFY(!b);
    QCOMPARE(b.error(), QString("Onbekende vorm kozijn: \"k\" !"));
}

void TestCompartments::examples()
{
    FrameRecord k = frame("K");
    k.Width = 900;
    k.Height = 800;
    k.FrameThickness = 60;
    // An empty ClearSizeSet is enough for "K", which reads no input: (900 - 120) x (800 - 120).
    QCOMPARE(sizesOf(BuildCompartments(k, {}, true)->mark), QString("780x680"));

    // The member between the two rows of "L;5" counts as a frame member: 500 + 60 + 300.
    FrameRecord l5 = frame("L;5");
    l5.FrameThickness = 60;
    // The transom of 50 is set, but it does not enter that height.
    l5.TransomThickness = 50;
    ClearSizeSet in = distinctInputs();
    in.L = {100, 200, 500, 300};
    QCOMPARE(int(BuildCompartments(l5, in, true)->mark.Compartments[2].ClearHeight), 860);

    // "M;6": R(1) less the frame member.
    FrameRecord m6 = frame("M;6");
    m6.FrameThickness = 60;
    in.R[1] = 800;
    QCOMPARE(int(BuildCompartments(m6, in, true)->mark.Compartments[1].ClearHeight), 740);
}

QTEST_GUILESS_MAIN(TestCompartments)
#include "tst_compartments.moc"
