// The clear-size layout per shape code: which inputs show, the row maxima, and the places that the
// window and the shape pictures share.
#include "MarkBuilder.h"
#include "shape/ClearSizeEntry.h"
#include "shape/ClearSizeLayout.h"
#include "shape/ShapeCodes.h"

#include <QRect>
#include <QTest>

using namespace ClearSizeLayout;

namespace {
// Each frame here is 3000 wide and 2100 high, and the maxima in the table work out with frame 67,
// mullion 56 and transom 44: 3000 - 2 x 67 - 56 = 2810 and 2100 - 2 x 67 - 44 = 1922.
FrameRecord frame(const QString &code) { return MarkBuilder().shape(code).size(3000, 2100).distinctMembers(); }

// Shown input counts of rows 0 to 3 as "a/b/c/d", in the row order L, B, R, M, so index 1 holds
// the widths, as the maxima of codes with only mullions show.
QString counts(const ShapeLayout &s)
{
    return QString("%1/%2/%3/%4").arg(s.shown(0)).arg(s.shown(1)).arg(s.shown(2)).arg(s.shown(3));
}

// Joins the four maxima into one string, so a whole table row compares at once and a failure
// prints all four.
QString joined(const std::array<int16, RowCount> &a)
{
    return QString("%1,%2,%3,%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
}
}

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void shownInputsAndMaxima_data();
    void shownInputsAndMaxima();
    void everyCodeOnceInButtonOrder();
    void inputsLieOnThePictureApart();
    void places();
    void variantButtons();
    void maximaAsTheyComeOut();
    void upperSectionOfANewShape();
    void texts();
};

// W - 2F - Mu 2810, W - 2F - 2Mu 2754, W - 2F - 3Mu 2698, W - 2F 2866, W - 6F 2598, W - 4F 2732;
// H - 2F 1966, H - 2F - Tr 1922, H - 2F - 2Tr 1878, H - 3F 1899.
void TestLayout::shownInputsAndMaxima_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("maxima");
    // Each data row is named after its code, so a failing case reports the code it failed on.
    auto row = [](const char *code, const char *shown, const char *maxima) {
        QTest::newRow(code) << QString(code) << QString(shown) << QString(maxima);
    };
    row("K", "0/0/0/0", "0,0,0,0");
    // One mullion gives two widths that share 3000 - 134 - 56 = 2810, and there is no height
    // input.
    row("K;;1;S", "0/2/0/0", "0,2810,0,0");
    row("K;;1;S;2", "0/2/2/0", "0,2810,1922,0");
    row("K;;1;S;1", "2/2/0/0", "1922,2810,0,0");
    row("K;;1;S;1;2", "2/2/2/0", "1922,2810,1922,0");
    row("K;;2;S", "0/3/0/0", "0,2754,0,0");
    // Here 1899 = 2100 - 3 x 67 in rows 0, 2 and 3: these heights lose a third frame thickness,
    // not a transom.
    row("K;;2;S;D1;D2;D3", "2/3/2/2", "1899,2754,1899,1899");
    row("K;;2;S;D2;S2", "0/4/2/0", "0,2698,1899,0");
    row("K;;2;S;D1;D2;D3;S2", "2/4/2/2", "1899,2698,1899,1899");
    row("K;;2;S;D1;D3", "2/3/2/0", "1899,2754,1899,0");
    row("K;;3;S", "0/4/0/0", "0,2698,0,0");
    row("L;1", "2/2/0/0", "1966,2810,0,0");
    row("L;2", "3/2/0/0", "1922,2810,0,0");
    row("L;4", "3/2/0/0", "1966,2810,0,0");
    row("L;5", "4/2/0/0", "1922,2810,0,0");
    row("L;6", "0/2/2/0", "0,2810,1922,0");
    row("L;1;;;D1", "3/2/0/0", "1922,2810,0,0");
    row("L;1;;;D1;D2", "3/2/2/0", "1922,2810,1922,0");
    row("L;1;;;D2", "2/2/2/0", "1966,2810,1922,0");
    row("L;7", "2/3/0/0", "1966,2754,0,0");
    row("M;1", "2/3/2/0", "1966,2754,1966,0");
    row("M;2", "2/3/3/0", "1922,2754,1922,0");
    row("M;4", "2/3/3/0", "1966,2754,1966,0");
    row("M;5", "2/3/4/0", "1922,2754,1922,0");
    // For "M;6" the width maximum is 3000 - 2 x 67 = 2866, with no mullion taken off.
    row("M;6", "0/3/2/0", "0,2866,1966,0");
    // For "M;7" five widths share 3000 - 6 x 67 = 2598.
    row("M;7", "2/5/2/0", "1966,2598,1966,0");
    row("R;1", "0/2/2/0", "0,2810,1966,0");
    row("R;2", "0/2/3/0", "0,2810,1922,0");
    row("R;4", "0/2/3/0", "0,2810,1966,0");
    row("R;5", "0/2/4/0", "0,2810,1922,0");
    row("R;6", "0/2/2/0", "0,2810,1899,0");
    row("R;1;;;D1", "2/2/2/0", "1922,2810,1966,0");
    row("R;1;;;D1;D2", "2/2/3/0", "1922,2810,1922,0");
    row("R;1;;;D2", "0/2/3/0", "0,2810,1922,0");
    // For "R;7" the widths share 3000 - 4 x 67 = 2732.
    row("R;7", "0/3/2/0", "0,2732,1966,0");
    row("K;;1;D", "2/0/0/0", "1922,0,0,0");
    row("K;;1;D;S1;S3", "2/3/0/0", "1922,2754,0,0");
    // Two transoms give 2100 - 134 - 2 x 44 = 1878 in rows 0 and 2.
    row("K;;1;D;S1;S3;D1;D4", "2/3/3/0", "1878,2754,1878,0");
    row("K;;1;S;D1;D2;S2", "2/3/2/0", "1922,2754,1922,0");
    row("K;;1;S;D1;S1;D2;S1", "2/3/2/0", "1922,2754,1922,0");
    row("K;;1;S;D1;D2;S2;D5", "2/3/3/0", "1922,2754,1878,0");
    row("K;;1;S;D1;D2;S1;D1", "3/3/2/0", "1878,2754,1922,0");
    // "K0" shows no input and leaves every maximum at 0, as "K" does.
    row("K0", "0/0/0/0", "0,0,0,0");
}

void TestLayout::shownInputsAndMaxima()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, maxima);
    // find gives a null pointer for a code it does not know, so the check stops the case before
    // the dereference.
    const ShapeLayout *s = find(code);
    QVERIFY(s);
    QCOMPARE(counts(*s), shown);
    // The maxima are worked out from the frame's own sizes, apart from the layout entry.
    QCOMPARE(joined(ClearSizeLayout::maxima(frame(code))), maxima);

    // The layout writes the same maxima into the project.
    ScopedProject project;
    project->FrameRecords = {frame(code)};
    project->MarkCount = 1;
    // Preset to 9, so that a row the layout fails to write shows up as 9 instead of passing as 0.
    project->ClearSizeMax = {9, 9, 9, 9};
    applyShapeLayout(project.state());
    QCOMPARE(joined(project->ClearSizeMax), maxima);
}

void TestLayout::everyCodeOnceInButtonOrder()
{
    // There is one layout entry per shape code, in the same order as ShapeCodes::all, which is the
    // order of the variant buttons.
    QCOMPARE(all().size(), ShapeCodes::all().size());
    for (int i = 0; i < all().size(); ++i) QCOMPARE(all()[i].code, ShapeCodes::all()[i].code);
    // Lookup is exact: lower case, an extra trailing ";" and the empty string each find nothing.
    QVERIFY(!find("k"));
    QVERIFY(!find("L;1;"));
    QVERIFY(!find(""));

    ScopedProject project;
    // The trailing space makes the code unknown, and applyShapeLayout then writes 0 into all four
    // maxima in place of the 9s.
    project->FrameRecords = {frame("L;1 ")};
    project->MarkCount = 1;
    project->ClearSizeMax = {9, 9, 9, 9};
    applyShapeLayout(project.state());
    QCOMPARE(joined(project->ClearSizeMax), QString("0,0,0,0"));
}

// The inputs stay inside the 450 x 325 picture and never cover one another, and so do the
// places of the two printed sizes.
void TestLayout::inputsLieOnThePictureApart()
{
    // PictureWidth by PictureHeight is the 450 x 325 picture the inputs are placed on.
    const QRect picture(0, 0, PictureWidth, PictureHeight);
    for (const ShapeLayout &s : all()) {
        QList<QRect> boxes;
        for (int r = 0; r < RowCount; ++r) {
            // RowLength bounds each row's count, so no row shows more inputs than it has.
            QVERIFY(s.shown(r) <= RowLength[r]);
            for (int i = 0; i < s.shown(r); ++i) boxes << QRect(s.inputPosition(r, i), QSize(InputWidth, InputHeight));
        }
        for (int a = 0; a < boxes.size(); ++a) {
            QVERIFY2(picture.contains(boxes[a]), qPrintable(s.code));
            // Each pair of boxes is compared once (b > a), and a failure names the code.
            for (int b = a + 1; b < boxes.size(); ++b) QVERIFY2(!boxes[a].intersects(boxes[b]), qPrintable(s.code));
        }
        // Only the anchor points of the two printed sizes are checked here, not how far their text
        // reaches.
        QVERIFY(picture.contains(s.widthText));
        QVERIFY(picture.contains(s.heightText));
    }
}

void TestLayout::places()
{
    const ShapeLayout *s = find("K;;1;S");
    // Both width inputs of "K;;1;S" lie on y 262, 73 apart.
    QCOMPARE(s->inputPosition(ClearSizeRow::B, 0), QPoint(122, 262));
    QCOMPARE(s->inputPosition(ClearSizeRow::B, 1), QPoint(195, 262));
    QCOMPARE(s->widthText, QPoint(157, 302));
    QCOMPARE(s->heightText, QPoint(343, 180));

    const ShapeLayout *m5 = find("M;5");
    const ShapeLayout *m1 = find("M;1");
    QCOMPARE(m5->inputPosition(ClearSizeRow::R, 0), QPoint(270, 16));
    QCOMPARE(m5->inputPosition(ClearSizeRow::R, 3), QPoint(270, 206));
    QCOMPARE(m1->inputPosition(ClearSizeRow::R, 0), QPoint(270, 126));
    QCOMPARE(m1->inputPosition(ClearSizeRow::R, 1), QPoint(270, 206));
    // Asking for an input the code does not show gives a null QPoint.
    QCOMPARE(m1->inputPosition(ClearSizeRow::R, 2), QPoint()); // not shown

    const ShapeLayout *k3 = find("K;;3;S");
    // All four width inputs of "K;;3;S" lie on y 260, the last one at x 242.
    for (int i = 0; i < 4; ++i) QCOMPARE(k3->inputPosition(ClearSizeRow::B, i).y(), 260);
    QCOMPARE(k3->inputPosition(ClearSizeRow::B, 3).x(), 242);

    const ShapeLayout *d2 = find("K;;2;S;D1;D2;D3");
    QCOMPARE(d2->inputPosition(ClearSizeRow::M, 1), QPoint(306, 208));
    QCOMPARE(d2->inputPosition(ClearSizeRow::R, 1), QPoint(363, 186));
    QCOMPARE(d2->inputPosition(ClearSizeRow::L, 0), QPoint(60, 110));

    // The two codes without inputs share the places of the printed width and height.
    for (const char *code : {"K", "K0"}) {
        QCOMPARE(find(code)->widthText, QPoint(173, 301));
        QCOMPARE(find(code)->heightText, QPoint(343, 175));
    }
    // This code prints its height at the left edge, x 20, not at x 343 as "K" does.
    QCOMPARE(find("L;1;;;D1")->heightText, QPoint(20, 182));
    QCOMPARE(find("K;;1;D;S1;S3;D1;D4")->inputPosition(ClearSizeRow::R, 2), QPoint(285, 191));
}

void TestLayout::variantButtons()
{
    // variantButton gives the index of the button to light and -1 for these three codes, which the
    // shape window shows without lit variant buttons.
    QCOMPARE(find("K")->variantButton(), -1);
    QCOMPARE(find("K0")->variantButton(), -1);
    QCOMPARE(find("K;;3;S")->variantButton(), -1);
    QCOMPARE(find("K;;1;S")->variantButton(), 0);
    QCOMPARE(find("M;5")->variantButton(), 3);
    QCOMPARE(find("L;7")->variantButton(), 8);
    // The index counts within the code's own basic shape, so this code of the "other shapes" group
    // lights button 3.
    QCOMPARE(find("K;;1;S;D1;D2;S1;D1")->variantButton(), 3);
}

void TestLayout::maximaAsTheyComeOut()
{
    FrameRecord m = frame("K;;1;S");
    m.Width = 100;
    m.MullionThickness = 67;
    // 100 - 2 x 67 - 67 = -101: a negative maximum is returned as it is, not raised to 0.
    QCOMPARE(int(ClearSizeLayout::maxima(m)[ClearSizeRow::B]), -101);

    // H = 2100 and F = 67 give 1899 whatever the transom; W = 3000 gives 2598 for "M;7" whatever the mullion.
    m = frame("K;;2;S;D1;D2;D3");
    // The transom does not enter H - 3F, so a thick transom leaves 1899.
    m.TransomThickness = 500;
    QCOMPARE(joined(ClearSizeLayout::maxima(m)), QString("1899,2754,1899,1899"));
    m = frame("M;7");
    // The mullion does not enter W - 6F, so a thick mullion leaves 2598.
    m.MullionThickness = 900;
    QCOMPARE(int(ClearSizeLayout::maxima(m)[ClearSizeRow::B]), 2598);

    // Beyond 16 bits: kept as 0, so that the row reads as leaving no room.
    m.FrameThickness = 20000;
    QCOMPARE(joined(ClearSizeLayout::maxima(m)), QString("0,0,0,0"));
}

void TestLayout::upperSectionOfANewShape()
{
    // Each code gets a project of its own with a preset upper section of 77 that the layout may
    // overwrite.
    for (const ShapeLayout &s : all()) {
        ScopedProject project;
        project->FrameRecords = {frame(s.code)};
        project->FrameRecords[0].UpperSectionHeight = 77;
        project->MarkCount = 1;
        project->NewShapePending = true;
        applyShapeLayout(project.state());
        // On a new shape, only these five codes get an upper section of 1; all others get 0.
        const bool band = QStringList{"L;5", "M;4", "M;5", "R;4", "R;5"}.contains(s.code);
        QCOMPARE(int(project->FrameRecords[0].UpperSectionHeight), band ? 1 : 0);

        project->FrameRecords[0].UpperSectionHeight = 77;
        // Without the pending flag the layout leaves the height untouched, whatever the code.
        project->NewShapePending = false;
        applyShapeLayout(project.state());
        QCOMPARE(int(project->FrameRecords[0].UpperSectionHeight), 77);
    }
}

void TestLayout::texts()
{
    // A size of zero or more gets a leading space where a negative one has its minus sign, so "
    // 1200" and "-5" both start with one sign character.
    QCOMPARE(sizeLabel(1200), QString(" 1200"));
    QCOMPARE(sizeLabel(0), QString(" 0"));
    QCOMPARE(sizeLabel(-5), QString("-5"));
    // The message puts the code into a backslash path with upper-case ".BMP" and leaves the ";" in
    // it as they are.
    QCOMPARE(missingPictureMessage("K;;1;S"), QString("IMG\\K;;1;S.BMP niet gevonden !"));
}

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_clearsizelayout.moc"
