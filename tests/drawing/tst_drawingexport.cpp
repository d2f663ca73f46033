/*
 * Checks the export that turns a project's marks into the factory's semicolon-separated text file.
 * The helpers build personal data, frames and compartments. Each test then calls one of three
 * things: ExportDrawings, which writes the file, returns its bytes and renames the project;
 * drawingExportLines, which gives the lines without writing; or exportCompartmentLine for a single
 * compartment. init fixes the clock before every test so the file name is known, and cleanup
 * clears it. The tests cover the full layout, replacing a file from the same minute, compartment
 * order by shape code, opening and bar fields, how awkward text is cleaned, a large file, the
 * MarkCount cut-off, a failed write, and a header taken from state.
 */
#include "MarkBuilder.h"
#include "TestSupport.h"

#include "drawing/DrawingExport.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {
// These values fill the eleven header lines after "@;2.0". The expected files end the header with
// an empty line even though MailServer is set, so the mail server never appears in the output.
PersonalData personal()
{
    PersonalData d;
    d.CustomerNumber = "K123";
    d.Company = QString::fromUtf8("Bouwbedrijf Müller");
    d.Contact = "J. Muller";
    d.Address = "Dorpsstraat 1";
    d.Postcode = "1234 AB";
    d.Town = "Zwolle";
    d.Telephone = "038-1234567";
    // An empty fax still takes its own header line, as the empty ninth line of the expected file
    // shows.
    d.Fax = "";
    d.ProjectDescription = "Nieuwbouw school";
    d.EMail = "info@muller.example";
    d.MailServer = "smtp.muller.example";
    return d;
}

// One part holds a grille code and two bar counts. The export folds parts 0 and 1 into a
// compartment's grille, bars and placement fields.
CompartmentPartRecord part(const QString &grille, int barsH, int barsV)
{
    CompartmentPartRecord p;
    p.GrilleCode = grille;
    p.BarsHorizontal = int16(barsH);
    p.BarsVertical = int16(barsV);
    return p;
}

// The clear width and height come out as fields 9 and 10 of the compartment line. The
// order-by-shape test relies on field 9 to tell which compartment a line describes.
CompartmentRecord compartment(const QString &type, const QString &code, int direction, bool inward,
                              QList<CompartmentPartRecord> parts, int width = 800, int height = 1200)
{
    CompartmentRecord c;
    c.FillType = type;
    c.FillCode = code;
    c.Direction = int16(direction);
    c.OpensInward = inward;
    c.Parts = parts;
    c.ClearWidth = int16(width);
    c.ClearHeight = int16(height);
    return c;
}

// The members go in as 67, 56, 78 but come out as ";Meranti;67;114;78;56". The frame width sits
// second and the last two members swap places.
FrameRecord plainMark(const QString &label, const QString &shapeCode)
{
    return MarkBuilder(label).counts(1).size(1000, 2000).shape(shapeCode).timber("Meranti")
        .members(67, 56, 78).frameWidth(114);
}

// Two marks: a rectangular frame (of plainMark's timber and sizes) whose compartments go out in an
// order of their own, and a stepped frame with an upper section.
void fillTwoMarks(ProjectState &s)
{
    FrameRecord a = plainMark("A", "K;;1;S;D1;S1;D2;S1");
    a.Description = "Voorgevel"; // not exported
    // These two counts are written together as the mark's ";2;1" line.
    a.CountDrawn = 2;
    a.CountMirrored = 1;
    a.Width = 2400;
    a.Height = 2100;
    a.Sill = "Hardsteen";
    // This flag is the second field of the mark's opening line: ":A;1;Hardsteen". Mark B, which
    // does not set it, gets ":B;0;".
    a.ResistanceClass2 = true;
    a.Colour = "RAL 9010";
    a.CavityBatten = "Spouwlat 30";

    // RA, left, inward comes out with opening "2". Toughened glass turns the code into "RAH" and
    // the breast wall height 400 fills field 3.
    CompartmentRecord c0 = compartment("RAAM", "RA", 1, true, {part("1", 2, 3)});
    c0.ToughenedGlass = true;
    c0.BreastWallHeight = 400;
    // The two grilles give "4L_VakLR". The bars are the larger count of each kind, max(1,3)=3 and
    // max(2,0)=2, and since both parts have bars the placement is "Boven+Onder". AppliedBars
    // writes "opplak".
    CompartmentRecord c1 = compartment("DEUR", "DU", 2, false, {part("4L", 1, 2), part("4R", 3, 0)}, 700, 2000);
    c1.AppliedBars = true;
    c1.ScreenName = "Rolhor";
    // Only the second part has a grille and bars, so this compartment gets "2_VakR" and "Onder".
    // SU to the right gives "R".
    CompartmentRecord c2 = compartment("RAAM", "SU", 2, false, {part("", 0, 0), part("2", 1, 0)}, 900, 1000);
    CompartmentRecord c3 = compartment("GLASVAK", "GL_BU", 0, false, {part("", 0, 0)}, 500, 1000);
    c3.ExtraText = "Melkglas";
    CompartmentRecord c4 = compartment("DEUR", "SD", 3, false, {part("3", 0, 1), part("", 0, 0)}, 1600, 850);
    // With this shape code the compartments go out in the order 1, 5, 2, 3, 4, the same order the
    // shapeCodeAndOrder row for this code lists.
    a.Compartments = {c0, c1, c2, c3, c4};

    // The shape code "L;4" is exported as "L;1". Two compartments give the mark's
    // ";Boven;450;2;0;0" line, where the third field is the compartment count.
    FrameRecord b = MarkBuilder("B").counts(1).size(1500, 2500).shape("L;4").timber("Vuren")
                        .members(67, 50, 60).frameWidth(114);
    b.Colour = "Wit";
    b.UpperSectionHeight = 450;
    b.Remark = "Graag levering in week 12";
    // DK, left, inward gives opening "KL". Neither part has a grille or bars, so the grille field
    // is empty and the placement is "Boven".
    CompartmentRecord d0 = compartment("DEUR", "DK", 1, true, {part("", 0, 0), part("", 0, 0)}, 1200, 450);
    CompartmentRecord d1 = compartment("RAAM", "RB", 2, true, {part("5R", 0, 0)}, 1200, 1800);
    d1.ToughenedGlass = true;
    d1.ScreenName = "Vliegenhor";
    b.Compartments = {d0, d1};

    s.FrameRecords = {a, b};
    // Only the first MarkCount records are exported, so both marks go out here.
    s.MarkCount = 2;
}

// Every line ends in CR LF, including the last, so the expected file ends with ";END\r\n".
QByteArray crlf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines) out += l + "\r\n";
    return out;
}

// Splits on every ';'. It is used only on compartment lines, because header lines may keep a ';'
// of their own.
QStringList fieldsOf(const QString &line) { return line.split(u';'); }
}

class DrawingExportTest : public QObject {
    Q_OBJECT
private slots:
    // The file name is built from this fixed time down to the minute: "260305-0907.TEK". Seconds
    // play no part, which the same-minute test relies on.
    void init() { setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 42))); }
    void cleanup() { setFixedNow({}); }

    void writesTheFileTheFactoryReads()
    {
        // The file lands in the current directory, not beside the project's own path, as the entry
        // list checked at the end shows.
        TestFolder folder(false);
        ScopedProject p;
        fillTwoMarks(p.state());
        p->Personal = personal();
        p->ProjectFileName = "/elders/project.tof";
        ScriptedDialogs d;

        const Expected<QByteArray> written = ExportDrawings(p.state());
        QVERIFY2(written, qPrintable(written.error()));
        VERIFY_DIALOGS(d);
        // A successful export shows no dialog at all.
        QVERIFY(d.shown.isEmpty());
        // The project is renamed to the bare name of the written file.
        QCOMPARE(p->ProjectFileName, QString("260305-0907.TEK"));
        const QByteArray expected = crlf({
            "@;2.0",
            "K123",
            "Bouwbedrijf M\xFCller",
            "J. Muller",
            "Dorpsstraat 1",
            "1234 AB",
            "Zwolle",
            "038-1234567",
            "",
            "Nieuwbouw school",
            "info@muller.example",
            "",
            ":A;1;Hardsteen",
            ";K;;1;S;D1;S1;D2;S1",
            ";2400;2100",
            ";2;1",
            ";Meranti;67;114;78;56",
            ";RAL 9010",
            ";Spouwlat 30",
            ";;;5;0;0",
            "1;RAH;1;400;2;;2;3;Boven;800;1200;;",
            "5;SD;3_VakL;0;SDA;;0;1;Boven;1600;850;;",
            "2;DU;4L_VakLR;0;4;opplak;3;2;Boven+Onder;700;2000;;Rolhor",
            "3;SU;2_VakR;0;R;;1;0;Onder;900;1000;;",
            "4;GL_BU;;0;0;;0;0;Boven;500;1000;Melkglas;",
            "",
            "",
            ";END",
            ":B;0;",
            ";L;1",
            ";1500;2500",
            ";1;0",
            ";Vuren;67;114;60;50",
            ";Wit",
            ";",
            ";Boven;450;2;0;0",
            "1;DK;;0;KL;;0;0;Boven;1200;450;;",
            "2;RBH;5R;0;1;;0;0;Boven;1200;1800;;Vliegenhor",
            "",
            "Graag levering in week 12",
            ";END",
        });
        QCOMPARE(folder.read("260305-0907.TEK"), expected);
        QCOMPARE(*written, expected); // what the send attaches
        // Exactly one file is left in the folder: the export leaves nothing else behind.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"260305-0907.TEK"});
    }

    void replacesTheFileOfTheSameMinute()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillTwoMarks(p.state());
        p->Personal = personal();
        const Expected<QByteArray> first = ExportDrawings(p.state());
        QVERIFY2(first, qPrintable(first.error()));
        // With MarkCount lowered to 1, mark B must be missing from the second file.
        p->MarkCount = 1;
        // A different second in the same minute gives the same name, so the second export
        // overwrites the first rather than adding a file.
        setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 0)));
        const Expected<QByteArray> second = ExportDrawings(p.state());
        QVERIFY2(second, qPrintable(second.error()));
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"260305-0907.TEK"});
        QVERIFY(!folder.read("260305-0907.TEK").contains(":B;"));
    }

    void shapeCodeAndOrder_data()
    {
        QTest::addColumn<QString>("shapeCode");
        QTest::addColumn<int>("compartments");
        QTest::addColumn<QString>("exportedCode");
        QTest::addColumn<QList<int>>("numbers"); // field 1 of the lines, in file order

        // "L;4" and "L;5" are rewritten as "L;1" and "L;2". The lower-case "l;4" and "R;4" pass
        // through unchanged.
        QTest::newRow("L;4") << "L;4" << 2 << "L;1" << QList<int>{1, 2};
        QTest::newRow("L;5") << "L;5" << 2 << "L;2" << QList<int>{1, 2};
        QTest::newRow("l;4 is no stepped code") << "l;4" << 1 << "l;4" << QList<int>{1};
        QTest::newRow("R;4 unchanged") << "R;4" << 2 << "R;4" << QList<int>{1, 2};
        QTest::newRow("S;D1;D2;S2") << "K;;1;S;D1;D2;S2" << 5 << "K;;1;S;D1;D2;S2" << QList<int>{1, 2, 4, 5, 3};
        QTest::newRow("S;D1;S1;D2;S1") << "K;;1;S;D1;S1;D2;S1" << 5 << "K;;1;S;D1;S1;D2;S1" << QList<int>{1, 5, 2, 3, 4};
        QTest::newRow("S;D1;D2;S2;D5") << "K;;1;S;D1;D2;S2;D5" << 6 << "K;;1;S;D1;D2;S2;D5" << QList<int>{1, 2, 5, 6, 3, 4};
        QTest::newRow("S;D1;D2;S1;D1") << "K;;1;S;D1;D2;S1;D1" << 6 << "K;;1;S;D1;D2;S1;D1" << QList<int>{1, 4, 5, 6, 3, 2};
        QTest::newRow("D;S1;S3;D1;D4") << "K;;1;D;S1;S3;D1;D4" << 6 << "K;;1;D;S1;S3;D1;D4" << QList<int>{1, 3, 4, 5, 6, 2};
        QTest::newRow("seven compartments") << "K;;2;S;D1;D2;D3;S2" << 7 << "K;;2;S;D1;D2;D3;S2"
                                            << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // A count that does not fit the shape's order (an edited file): every compartment once, in index order.
        QTest::newRow("too few for its order") << "K;;1;S;D1;S1;D2;S1" << 4 << "K;;1;S;D1;S1;D2;S1" << QList<int>{1, 2, 3, 4};
        QTest::newRow("too many for its order") << "K;;1;D;S1;S3;D1;D4" << 7 << "K;;1;D;S1;S3;D1;D4"
                                                << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }
    void shapeCodeAndOrder()
    {
        QFETCH(QString, shapeCode);
        QFETCH(int, compartments);
        QFETCH(QString, exportedCode);
        QFETCH(QList<int>, numbers);
        ProjectState s;
        FrameRecord m = plainMark("A", shapeCode);
        // Compartment i gets width 100 + i, so the width on each line tells which index that line
        // was written from.
        for (int i = 0; i < compartments; ++i) m.Compartments << compartment("PANEEL", "PRA", 0, false, {part("", 0, 0)}, 100 + i);
        s.FrameRecords = {m};
        s.MarkCount = 1;
        const QStringList lines = drawingExportLines(s);
        // 12 header lines, 8 mark lines before the compartments, one line per compartment, then
        // the blank line, the remark and ";END".
        QCOMPARE(lines.size(), 12 + 8 + compartments + 3);
        // Index 12 is the ":A;..." line, so index 13 holds the shape code.
        QCOMPARE(lines[13], ";" + exportedCode);
        QList<int> written;
        for (int k = 0; k < compartments; ++k) {
            // The compartment lines start at index 20, right after the 8 mark lines.
            const QStringList f = fieldsOf(lines[20 + k]);
            written << f[0].toInt();
            QCOMPARE(f[9].toInt(), 100 + f[0].toInt() - 1); // the line describes the compartment it names
        }
        QCOMPARE(written, numbers);
    }

    void opening_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("inward");
        QTest::addColumn<QString>("expected");

        // Direction 0 gives "0" for every one of these codes, whether the compartment opens inward
        // or not.
        for (const char *code : {"SU", "SD", "SV", "DK", "RA"}) QTest::addRow("%s fixed", code) << code << 0 << true << "0";
        QTest::newRow("SU left") << "SU" << 1 << false << "L";
        QTest::newRow("SU right") << "SU" << 2 << false << "R";
        // For SU the inward flag makes no difference: right is "R" either way.
        QTest::newRow("SU inward right") << "SU" << 2 << true << "R";
        QTest::newRow("SD left") << "SD" << 1 << false << "SDL";
        QTest::newRow("SD right") << "SD" << 2 << false << "SDR";
        QTest::newRow("SD third") << "SD" << 3 << false << "SDA";
        // A direction outside 1..3 for SD leaves the opening field empty, but the line still has
        // all 13 fields.
        QTest::newRow("SD out of range") << "SD" << 4 << false << "";
        QTest::newRow("SD negative") << "SD" << -1 << false << "";
        QTest::newRow("SV left") << "SV" << 1 << true << "KL";
        QTest::newRow("DK right") << "DK" << 2 << true << "KR";
        QTest::newRow("DU left inward") << "DU" << 1 << true << "2";
        QTest::newRow("DU right outward") << "DU" << 2 << false << "4";
        QTest::newRow("RB left inward") << "RB" << 1 << true << "2";
        QTest::newRow("RB right inward") << "RB" << 2 << true << "1";
        QTest::newRow("RA left outward") << "RA" << 1 << false << "3";
        QTest::newRow("RA right outward") << "RA" << 2 << false << "4";
        // The code is matched by its exact case. Lower-case "su" is not treated as SU and gets
        // "3", the same value RA left outward gets.
        QTest::newRow("lower-case su") << "su" << 1 << false << "3";
    }
    void opening()
    {
        QFETCH(QString, code);
        QFETCH(int, direction);
        QFETCH(bool, inward);
        QFETCH(QString, expected);
        const CompartmentRecord c = compartment("RAAM", code, direction, inward, {part("", 0, 0)});
        const QStringList f = fieldsOf(exportCompartmentLine(c, 1));
        // Every compartment line has 13 fields, whatever the opening code turns out to be.
        QCOMPARE(f.size(), 13);
        QCOMPARE(f[4], expected);
    }

    void partsAndBars_data()
    {
        QTest::addColumn<QList<CompartmentPartRecord>>("parts");
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("barsH");
        QTest::addColumn<QString>("barsV");
        QTest::addColumn<QString>("placement");

        using Parts = QList<CompartmentPartRecord>;
        // A single part gives its grille code as it stands, with no _Vak suffix.
        QTest::newRow("one part") << Parts{part("6L", 2, 1)} << "6L" << "2" << "1" << "Boven";
        QTest::newRow("one part, no bars") << Parts{part("", 0, 0)} << "" << "0" << "0" << "Boven";
        // No parts at all is written the same as one empty part.
        QTest::newRow("no parts") << Parts{} << "" << "0" << "0" << "Boven";
        QTest::newRow("left grille") << Parts{part("4L", 1, 0), part("", 0, 0)} << "4L_VakL" << "1" << "0" << "Boven";
        QTest::newRow("right grille") << Parts{part("", 0, 0), part("4R", 0, 0)} << "4R_VakR" << "0" << "0" << "Boven";
        // When both parts have a grille, the left part's code is written with the suffix "_VakLR".
        QTest::newRow("both grilles") << Parts{part("4L", 0, 2), part("4R", 0, 1)} << "4L_VakLR" << "0" << "2" << "Boven+Onder";
        QTest::newRow("lower pane only") << Parts{part("", 0, 0), part("", 1, 0)} << "" << "1" << "0" << "Onder";
        // Each bar count is the larger of the two parts' values: max(1,3)=3 and max(5,2)=5.
        QTest::newRow("larger counts of the two") << Parts{part("", 1, 5), part("", 3, 2)} << "" << "3" << "5" << "Boven+Onder";
        QTest::newRow("two parts, no bars") << Parts{part("", 0, 0), part("", 0, 0)} << "" << "0" << "0" << "Boven";
        // Only parts 0 and 1 count, however many an edited file gave.
        QTest::newRow("third part ignored") << Parts{part("1", 0, 0), part("", 0, 0), part("2", 9, 9)} << "1_VakL" << "0" << "0"
                                            << "Boven";
    }
    void partsAndBars()
    {
        QFETCH(QList<CompartmentPartRecord>, parts);
        QFETCH(QString, grille);
        QFETCH(QString, barsH);
        QFETCH(QString, barsV);
        QFETCH(QString, placement);
        const QStringList f = fieldsOf(exportCompartmentLine(compartment("RAAM", "SU", 1, false, parts), 3));
        QCOMPARE(f.size(), 13);
        QCOMPARE(f[2], grille);
        QCOMPARE(f[6], barsH);
        QCOMPARE(f[7], barsV);
        QCOMPARE(f[8], placement);
    }

    // Texts never split the factory's fields or lines; a mark that is not finished still goes out whole.
    void unfinishedProjectAndAwkwardTexts()
    {
        ScopedProject p;
        // A ';' inside a mark's text becomes ',' so the text cannot split a field. "A;1" comes out
        // as ":A,1".
        FrameRecord empty = plainMark("A;1", "");
        empty.Sill = "Hard;steen\r\nblauw";
        empty.Colour = "RAL\n9010";
        // A CR LF pair, a lone LF and a lone CR each become one space, giving "regel 1 regel 2
        // regel 3 ". Counting line by line, no text adds a line.
        empty.Remark = "regel 1\r\nregel 2\nregel 3\r";
        empty.ResistanceClass2 = true;
        // A negative width is written as it stands: ";-5;2000".
        empty.Width = -5;
        FrameRecord unfilled = plainMark("B", "K;;1;S");
        // A default compartment still gets opening "0", bars 0 and 0, and placement "Boven". Its
        // clear height is written as 0.
        unfilled.Compartments = {CompartmentRecord{}};
        unfilled.Compartments[0].ClearWidth = 800;
        unfilled.Compartments[0].ExtraText = "a;b\r\nc";
        unfilled.Compartments[0].ScreenName = "Hor;1";
        p->FrameRecords = {empty, unfilled};
        p->MarkCount = 2;
        PersonalData who;
        // The line break in a header value also becomes a space, giving "Dorpsstraat 1 achterom".
        who.Address = "Dorpsstraat 1\r\nachterom";
        who.Town = "Zwolle;Noord"; // a header line is one item: its ";" stays

        p->Personal = who;
        const QStringList lines = drawingExportLines(p.state());
        const QStringList expected = {
            "@;2.0", "", "", "", "Dorpsstraat 1 achterom", "", "Zwolle;Noord", "", "", "", "", "",
            ":A,1;1;Hard,steen blauw", ";", ";-5;2000", ";1;0", ";Meranti;67;114;78;56", ";RAL 9010", ";", ";;;0;0;0",
            "", "regel 1 regel 2 regel 3 ", ";END",
            ":B;0;", ";K;;1;S", ";1000;2000", ";1;0", ";Meranti;67;114;78;56", ";", ";", ";;;1;0;0",
            "1;;;0;0;;0;0;Boven;800;0;a,b c;Hor,1",
            "", "", ";END",
        };
        QCOMPARE(lines, expected);
    }

    // A text far larger than the room the writer starts with, after many short fields: every
    // character lands where it belongs as the room grows.
    void aFileLargerThanItsFirstRoom()
    {
        TestFolder folder(false);
        ScopedProject p;
        p->Personal = personal();
        // The expected file lists these 30 compartments in index order. Colour and cavity batten
        // are left empty, so each is written as a bare ";".
        FrameRecord m = plainMark("A", "X;30");
        for (int k = 0; k < 30; ++k) {
            CompartmentRecord c = compartment("GLASVAK", "GL", 0, false, {part("", 0, 0)}, 100 + k, 200 + k);
            c.ExtraText = QString(50, QChar(u'a' + k % 26)); // the room runs out amid short fields too
            m.Compartments << c;
        }
        QString remark;
        // A 5000-digit remark, written out unbroken as one line.
        for (int i = 0; i < 5000; ++i) remark += QChar(u'0' + i % 10);
        m.Remark = remark;
        p->FrameRecords = {m};
        p->MarkCount = 1;
        QList<QByteArray> lines{"@;2.0", "K123", "Bouwbedrijf M\xFCller", "J. Muller", "Dorpsstraat 1", "1234 AB",
                                "Zwolle", "038-1234567", "", "Nieuwbouw school", "info@muller.example", "",
                                ":A;0;", ";X;30", ";1000;2000", ";1;0", ";Meranti;67;114;78;56", ";", ";", ";;;30;0;0"};
        for (int k = 0; k < 30; ++k)
            lines << QByteArray::number(k + 1) + ";GL;;0;0;;0;0;Boven;" + QByteArray::number(100 + k) + ";"
                         + QByteArray::number(200 + k) + ";" + QByteArray(50, char('a' + k % 26)) + ";";
        lines << "" << remark.toLatin1() << ";END";
        ScriptedDialogs d;
        const Expected<QByteArray> written = ExportDrawings(p.state());
        QVERIFY2(written, qPrintable(written.error()));
        VERIFY_DIALOGS(d);
        // The file must match byte for byte, so any misplaced or dropped character while the
        // buffer grows would fail here.
        QCOMPARE(folder.read("260305-0907.TEK"), crlf(lines));
    }

    void marksBeyondMarkCountStayOut()
    {
        ProjectState s;
        s.FrameRecords = {plainMark("A", "K;;1;S")}; // the blank element left by deleting the last mark
        s.MarkCount = 0;
        // Only the 12 header lines come out: a record beyond MarkCount is never exported.
        QCOMPARE(drawingExportLines(s).size(), 12);
    }

    void aFailedWriteIsReportedAndChangesNothing()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillTwoMarks(p.state());
        p->ProjectFileName = "project.tof";
        // This earlier file must survive the failed export unchanged.
        folder.write("260305-0907.TEK", "oud\r\n");
        // The test is skipped where the folder cannot be made read-only.
        if (!setFolderWritable(folder.path(), false)) QSKIP("this file system cannot refuse new entries");
        p->Personal = personal();
        ScriptedDialogs d;
        const Expected<QByteArray> failed = ExportDrawings(p.state());
        // Write access is given back before any check, because a failing QVERIFY returns at once
        // and would otherwise leave the folder locked.
        setFolderWritable(folder.path(), true);

        QVERIFY(!failed);
        VERIFY_DIALOGS(d);
        QVERIFY(d.shown.isEmpty()); // the caller shows it
        QVERIFY(failed.error().startsWith("Het tekeningenbestand kan niet worden geschreven !\r\n\r\n"
                                  + QFileInfo(folder.file("260305-0907.TEK")).absoluteFilePath()));
        // The whole message: the file, then why, with the system's own words (root meets the folder's
        // immutable flag, anyone else its mode). The send's test checks the box it makes of it.
        const QString why = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        QCOMPARE(failed.error(), "Het tekeningenbestand kan niet worden geschreven !\r\n\r\n"
                             + QFileInfo(folder.file("260305-0907.TEK")).absoluteFilePath()
                             + "\r\nU heeft geen toestemming om hier te schrijven.\r\n(" + why + ")");
        // On failure the project keeps its old name.
        QCOMPARE(p->ProjectFileName, QString("project.tof"));
        QCOMPARE(folder.read("260305-0907.TEK"), QByteArray("oud\r\n"));
    }

    // No window: the personal data head the file as the project state holds them (after an open,
    // as tst_projectfile shows, and as the main screen stores them).
    void thePersonalDataComeFromTheState()
    {
        ScopedProject p;
        fillTwoMarks(p.state());
        const QStringList values = {"K123", "Bouwbedrijf De Vries", "J. de Vries", "Dorpsstraat 1", "1234 AB", "Zwolle",
                                    "038-1234567", "038-7654321", "Nieuwbouw school", "info@devries.example",
                                    "smtp.devries.example"};
        // Field numbers 2 to 12 take the eleven values in header order.
        for (int i = 0; i < values.size(); ++i) p->Personal.setField(i + 2, values[i]);
        // The fax value now shows in the ninth line, but the mail server value still does not
        // appear in the twelfth.
        const QStringList head = drawingExportLines(p.state()).mid(0, 12);
        QCOMPARE(head, (QStringList{"@;2.0", "K123", "Bouwbedrijf De Vries", "J. de Vries", "Dorpsstraat 1", "1234 AB",
                                    "Zwolle", "038-1234567", "038-7654321", "Nieuwbouw school", "info@devries.example",
                                    ""}));
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(DrawingExportTest)
#include "tst_drawingexport.moc"
