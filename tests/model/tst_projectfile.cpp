/*
 * Tests the project file in both directions: the plain save, the save-as, the load, the refusal of
 * bad or odd files, the size limits and failed writes. Each line of the file is stored with every
 * byte complemented and then a plain CR LF, so the expected bytes are built from plain lines with
 * fileOf. Each test works on a ScopedProject. It scripts the message boxes and file dialogs it
 * expects with ScriptedDialogs and checks them with VERIFY_DIALOGS. init fixes the clock so that
 * the file names of plain saves can be predicted, and cleanup releases it.
 */
#include "MarkBuilder.h"
#include "TestSupport.h"

#include "model/ProjectCommands.h"
#include "model/ProjectFile.h"
#include "model/ProjectState.h"
#include "platform/Clock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {
// The caption every error box is expected to carry; boxes that report success carry "Info"
// instead.
const QString Foutmelding = QStringLiteral("FOUTMELDING");

// The personal fields 2..12 as a user would have typed them.
void fillPersonal(PersonalData &f)
{
    // There are eleven values for fields 2 to 12, each one distinct, so that a field written or
    // read in the wrong place shows up as a mismatch.
    const QStringList values = {"K123", "Bouwbedrijf De Vries", "J. de Vries", "Dorpsstraat 1", "1234 AB", "Zwolle",
                                "038-1234567", "038-7654321", "Nieuwbouw school", "info@devries.example",
                                "smtp.devries.example"};
    // The offset of 2 maps list index 0 to field 2, and index 10 to field 12.
    for (int i = 0; i < values.size(); ++i) f.setField(i + 2, values[i]);
}

// One mark, one compartment, one part, every field set to a value of its own.
void fillSmallProject(ProjectState &s)
{
    // Each compartment field gets its own value, so that the byte-exact comparison against
    // SmallProjectLines pins down where each field sits in the file.
    CompartmentRecord c;
    c.FillType = "RAAM";
    c.FillCode = "RA";
    c.OpensInward = true;
    c.Direction = 1;
    c.BreastWallHeight = 400;
    c.AppliedBars = true;
    c.PosX = 67;
    c.PosY = 68;
    c.ClearWidth = 1066;
    c.ClearHeight = 2265;
    c.ExtraText = "x";
    c.ToughenedGlass = true;
    c.ScreenName = "Rolhor";
    // There is one part with seven distinct values; its text field becomes the "4L" line of the
    // file.
    c.Parts = {CompartmentPartRecord{10, 20, 1000, 2000, "4L", 2, 3}};
    // The step widths and the completeness flag are set here but never reach the file. The round
    // trip resets them, and SmallProjectLines has no line for them.
    s.FrameRecords = {MarkBuilder("A")
                          .complete()
                          .description("Voorgevel")
                          .counts(2, 1)
                          .size(1200, 2400)
                          .sill("Hardsteen")
                          .resistanceClass2()
                          .shape("K;;1;S")
                          .stepWidths(5, 6)
                          .colour("Wit")
                          .cavityBatten("Spouwlat 30")
                          .timber("Meranti")
                          .members(67, 56, 78)
                          .frameWidth(114)
                          .upperSectionHeight(300)
                          .remark("Let op")
                          .compartment(c)};
    // MarkCount matches the one record, so the save writes "0" as the highest mark index.
    s.MarkCount = 1;
    // The four lists hold 4, 5, 6 and 2 values, which gives the 17 clear-size lines at the end of
    // each mark.
    s.ClearHeightsLeft = {1, 2, 3, 4};
    s.ClearWidths = {5, 6, 7, 8, 9};
    s.ClearHeightsRight = {10, 11, 12, 13, 14, 15};
    // The negative value checks that the sign survives the write and the read.
    s.ClearHeightsMiddle = {16, -17};
}

// The small project with its personal data, changed since it was last saved.
void fillChangedProject(ProjectState &s)
{
    // The personal fields are filled first; the order does not matter, because fillSmallProject
    // leaves Personal alone.
    fillPersonal(s.Personal);
    fillSmallProject(s);
    // Marks the project as changed, so the tests can check that a successful save clears the flag.
    s.ProjectDirty = true;
}

// Builds the bytes a save must produce: each line scrambled and then an unscrambled CR LF. For
// example, {"A"} gives the bytes 0xBE, CR, LF.
QByteArray fileOf(const QList<QByteArray> &plainLines)
{
    QByteArray out;
    for (const QByteArray &line : plainLines) out += scrambled(line) + "\r\n";
    return out;
}

// The 70 plain lines of fillChangedProject's file, in order. They are the magic, the 11 personal
// fields and the highest mark index (index 12). Next come the 18 mark fields and the highest
// compartment index (index 31). Then the 13 compartment fields and the highest part index (index
// 45), the 7 part fields, and the mark's 17 clear sizes. Booleans are written as "-1" for true and
// "0" for false. The tests below replace single lines by these indices.
const QList<QByteArray> SmallProjectLines = {
    "#QV ZANDREL-TOFMAAR#",
    "K123", "Bouwbedrijf De Vries", "J. de Vries", "Dorpsstraat 1", "1234 AB", "Zwolle", "038-1234567",
    "038-7654321", "Nieuwbouw school", "info@devries.example", "smtp.devries.example",
    "0",                                                            // highest mark index
    "A", "Voorgevel", "2", "1", "1200", "2400", "Hardsteen", "-1", "K;;1;S", "Wit", "Spouwlat 30", "Meranti",
    "67", "114", "56", "78", "300", "Let op", "0",                   // highest compartment index
    "RAAM", "RA", "-1", "1", "400", "-1", "67", "68", "1066", "2265", "x", "-1", "Rolhor", "0",
    "10", "20", "1000", "2000", "4L", "2", "3",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "-17",
};

// Everything a load may change, to check that a refused file changed none of it.
struct Observed {
    // The saved snapshot is included as well, so a refused load must leave SavedFrameRecords
    // untouched too.
    QList<FrameRecord> records, saved;
    int16 markCount, current;
    bool dirty;
    std::array<int16, 4> left;
    std::array<int16, 5> widths;
    std::array<int16, 6> right;
    std::array<int16, 2> middle;
    QStringList personal;
    // A defaulted equality compares every member, so one QVERIFY covers the whole state.
    bool operator==(const Observed &) const = default;
};
// Bytes this process has read from files so far.
qint64 bytesReadSoFar()
{
    // Reads the Linux per-process I/O counters. Where the file cannot be opened, the function
    // returns 0, so before and after are both 0 and the difference is 0.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly)) return 0;
    // rchar counts the bytes passed through read calls, whether they came from disk or from cache.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return 0;
}

// Takes a copy of everything a load may touch; the personal fields are read one by one, from 2 to
// 12.
Observed observe(const ProjectState &s)
{
    QStringList personal;
    for (int i = 2; i <= 12; ++i) personal << s.Personal.field(i);
    return {s.FrameRecords, s.SavedFrameRecords, s.MarkCount, s.CurrentMarkIndex, s.ProjectDirty,
            s.ClearHeightsLeft, s.ClearWidths, s.ClearHeightsRight, s.ClearHeightsMiddle, personal};
}
}

class ProjectFileTest : public QObject {
    Q_OBJECT
private slots:
    // The fixed time makes a plain save name its file from this minute, so every plain save in a
    // test lands on a known file name.
    void init() { setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 59))); }
    // Releasing the fixed time keeps it from leaking into later tests.
    void cleanup() { setFixedNow({}); }

    // The QByteArray form complements each byte: 'A' (0x41) becomes 0xBE, and a space (0x20)
    // becomes 0xDF.
    void scrambleIsTheByteComplement()
    {
        QCOMPARE(ScrambleLine(QByteArray("A ")), QByteArray("\xBE\xDF"));
        // The QString form works on characters as 8-bit codes: "ò" is U+00F2, whose complement is
        // 0x0D, a carriage return.
        QCOMPARE(ScrambleLine(QString::fromUtf8("ò")), QString("\r"));
        const QString text = QString::fromUtf8("Kozijn é ò õ €");
        // Scrambling twice must give the text back, including "€", which lies above U+00FF.
        QCOMPARE(ScrambleLine(ScrambleLine(text)), text);
    }

    // The expected box holds the folder path plus the file name made from the fixed minute, and
    // has the style code of an information box.
    void plainSaveWritesTheExactBytes()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillChangedProject(p.state());
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK, "De tekeningen zijn opgeslagen !\r\n\r\n" + folder.path() + "/260305-1407.TOF", "Info");

        QVERIFY(SaveProject(p.state(), false));
        VERIFY_DIALOGS(d);
        // Style 64 is expected for the success box here; error boxes below expect 16.
        QCOMPARE(d.shown[0].style, 64);
        // After a plain save, only the bare file name is kept, while a save-as keeps the full
        // path.
        QCOMPARE(p->ProjectFileName, QString("260305-1407.TOF"));
        // Guards the line indices used by the tests below, which all assume 70 lines.
        QCOMPARE(SmallProjectLines.size(), 70);
        const QByteArray bytes = folder.read("260305-1407.TOF");
        QCOMPARE(bytes, fileOf(SmallProjectLines));
        // The magic as raw bytes: every byte complemented, then a plain CR LF.
        QCOMPARE(bytes.left(22), QByteArray("\xDC\xAE\xA9\xDF\xA5\xBE\xB1\xBB\xAD\xBA\xB3\xD2\xAB\xB0\xB9\xB2\xBE\xBE\xAD\xDC\r\n"));
        // A successful save clears the dirty flag and takes a snapshot, after which ProjectChanged
        // reports nothing to save.
        QVERIFY(!p->ProjectDirty);
        QCOMPARE(p->SavedFrameRecords, p->FrameRecords);
        QVERIFY(!ProjectChanged(p.state()));

        // The snapshot is a copy, not a view of the records.
        p->FrameRecords[0].Compartments[0].FillCode = "RB";
        // Changing the live record afterwards must leave the snapshot's "RA" as it was.
        QCOMPARE(p->SavedFrameRecords[0].Compartments[0].FillCode, QString("RA"));
    }

    // No window anywhere: the project state alone carries the personal data through a save and an
    // open (the drawing file and the send checks read them there: tst_drawingexport, tst_checks).
    void theStateAloneCarriesThePersonalData()
    {
        // The writer and the reader are separate ScopedProjects, so only the file on disk can
        // carry the personal data across.
        TestFolder folder(false);
        ScopedProject p;
        fillPersonal(p->Personal);
        fillSmallProject(p.state());
        ScriptedDialogs d;
        // This is the only answer scripted: the success box of the save. The load that follows
        // must show no box at all.
        d.answer(MsgAnswer::OK);
        QVERIFY(SaveProject(p.state(), false));
        QCOMPARE(folder.read("260305-1407.TOF"), fileOf(SmallProjectLines));

        ScopedProject opened;
        opened->MailMethod = MailMethodKind::Outlook; // not part of the project file
        opened->ProjectFileName = "260305-1407.TOF";
        // ProjectFileName is set before the load because LoadProject reads whatever name the state
        // holds.
        QVERIFY(LoadProject(opened.state()));
        VERIFY_DIALOGS(d);
        QCOMPARE(opened->Personal, p->Personal);
        // The load leaves a field the file does not hold as it was before the load.
        QCOMPARE(opened->MailMethod, MailMethodKind::Outlook);
    }

    // Three saves happen at 14:07:59, 14:07:01 and 14:08:00. The first two fall in the same
    // minute, so the second overwrites the first file, and only the third makes a new name.
    void plainSavesWithinAMinuteShareAName()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillSmallProject(p.state());
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK).answer(MsgAnswer::OK).answer(MsgAnswer::OK);
        QVERIFY(SaveProject(p.state(), false));
        p->FrameRecords[0].Mark = "B";
        setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 1)));
        QVERIFY(SaveProject(p.state(), false));
        setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(14, 8, 0)));
        QVERIFY(SaveProject(p.state(), false));
        VERIFY_DIALOGS(d);
        QCOMPARE(QDir().entryList({"*.TOF"}), QStringList({"260305-1407.TOF", "260305-1408.TOF"}));
        // The file of the first minute holds mark "B", which proves that the second save replaced
        // it rather than being skipped.
        QVERIFY(folder.read("260305-1407.TOF").contains(scrambled("B") + "\r\n" + scrambled("Voorgevel")));
    }

    // Every field is stored, read back and compared. Only the fields the file does not hold are
    // set to what a load gives them.
    void roundTripKeepsEveryStoredField()
    {
        TestFolder folder(false);
        ScopedProject p;
        PersonalData &fields = p->Personal;
        fillPersonal(fields);
        // A personal field with an embedded CR LF and accented letters. Once scrambled, the CR and
        // LF become the bytes 0xF2 and 0xF5, which are no line end, so the field stays on one
        // line.
        fields.setField(5, QString::fromUtf8("Crème brûlée 1\r\nachterom"));
        // An empty field must come back empty rather than shift the fields after it.
        fields.setField(9, "");
        fillSmallProject(p.state());

        // empty texts, negative numbers, no compartments
        const FrameRecord second = MarkBuilder(QString::fromUtf8("ò"))
                                       .counts(-1)
                                       .size(-32768, 32767)
                                       .timber(QString::fromUtf8("õ"))
                                       .remark(QString::fromUtf8("regel 1\r\nregel 2 ò\r\nõ einde ò"));
        // The third mark is a copy of the first with a new name and three compartments: one
        // without parts, one with two parts, and a second without parts.
        FrameRecord third = p->FrameRecords[0];
        third.Mark = "C";
        CompartmentRecord unfilled;   // no fill, no parts
        unfilled.ClearWidth = 500;
        CompartmentRecord twoParts = third.Compartments[0];
        // The second part has zero, negative and empty values.
        twoParts.Parts.append(CompartmentPartRecord{0, -1, 2, -3, "", 0, 9});
        third.Compartments = {unfilled, twoParts, unfilled};
        p->FrameRecords = {p->FrameRecords[0], second, third};
        // CurrentMarkIndex is 0 before the save, but the load sets it to the last mark, 2, so it
        // is not part of the stored data.
        p->MarkCount = 3;
        p->CurrentMarkIndex = 0;
        p->ProjectDirty = true;

        ScriptedDialogs d;
        d.answer(MsgAnswer::OK);
        QVERIFY(SaveProject(p.state(), false));
        const QList<FrameRecord> written = p->FrameRecords;

        ScopedProject loaded;
        PersonalData &loadedFields = loaded->Personal;
        loaded->ProjectFileName = p->ProjectFileName;
        // The loaded state starts dirty so that the check at 341 proves the load clears the flag.
        loaded->ProjectDirty = true;
        QVERIFY(LoadProject(loaded.state()));
        VERIFY_DIALOGS(d);

        QCOMPARE(loaded->MarkCount, int16(3));
        QCOMPARE(loaded->CurrentMarkIndex, int16(2)); // the last mark
        QVERIFY(!loaded->ProjectDirty);
        for (int i = 2; i <= 12; ++i) QCOMPARE(loadedFields.field(i), fields.field(i));
        QCOMPARE(loaded->FrameRecords.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Starts from what was saved and adjusts only the fields a load rebuilds rather than
            // reads.
            FrameRecord expected = written[i];
            expected.IsComplete = false; // not stored
            expected.StepWidthLeft = 0;
            expected.StepWidthRight = 0;
            expected.CompartmentsCode = expected.ShapeCode; // taken as built for the code it was saved with
            // A mark without sizes of its own was written with the project's and reads back with them.
            expected.ClearSizes = ClearSizeSet{{1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15}, {16, -17}};
            QCOMPARE(loaded->FrameRecords[i], expected);
        }
        // A compartment with no parts reads back with an empty list, not a default part.
        QVERIFY(loaded->FrameRecords[2].Compartments[0].Parts.isEmpty());
        QCOMPARE(loaded->FrameRecords[2].Compartments[1].Parts.size(), 2);
        // The load takes its own snapshot, so a freshly opened project reports no change.
        QCOMPARE(loaded->SavedFrameRecords, loaded->FrameRecords);
        QCOMPARE(loaded->ClearHeightsMiddle, (std::array<int16, 2>{16, -17}));
        QVERIFY(!ProjectChanged(loaded.state()));
    }

    // A mark with only a count set is written with empty texts, zeros and "0" for false. Its
    // highest compartment index is "-1", meaning no compartments.
    void unfilledMarksSaveWithCountMinusOne()
    {
        TestFolder folder(false);
        ScopedProject p;
        p->FrameRecords = {MarkBuilder("A").counts(1)};
        p->MarkCount = 1;
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK);
        QVERIFY(SaveProject(p.state(), false));
        const QByteArray bytes = folder.read("260305-1407.TOF");
        // The magic, 11 empty personal fields, "0" as the highest mark index, then the 18 mark
        // fields and "-1".
        QList<QByteArray> expected = {"#QV ZANDREL-TOFMAAR#", "", "", "", "", "", "", "", "", "", "", "", "0",
                                      "A", "", "1", "0", "0", "0", "", "0", "", "", "", "", "0", "0", "0", "0", "0",
                                      "", "-1"};
        // The 17 clear sizes follow, all zero, because the project's lists are all zero.
        for (int i = 0; i < 17; ++i) expected << "0";
        QCOMPARE(bytes, fileOf(expected));
    }

    // A text holding "ò" followed by "õ" would scramble to a CR LF inside one line.
    void textThatWouldForgeALineEnd()
    {
        // "ò" then "õ" scramble to CR LF; the "õ" is written as "?" so that no line shifts.
        TestFolder folder(false);
        ScopedProject p;
        fillSmallProject(p.state());
        // "ò" directly followed by "õ" is the one pair the save must break up.
        p->FrameRecords[0].Description = QString::fromUtf8("aòõb");
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK);
        QVERIFY(SaveProject(p.state(), false));
        // The file holds the scrambled Latin-1 bytes of "aò?b": the "ò" stays and the "õ" is
        // replaced.
        QVERIFY(folder.read("260305-1407.TOF").contains(scrambled("a\xF2?b") + "\r\n"));
        ScopedProject loaded;
        loaded->ProjectFileName = p->ProjectFileName;
        QVERIFY(LoadProject(loaded.state()));
        QCOMPARE(loaded->FrameRecords[0].Description, QString::fromUtf8("aò?b"));
        // Sill, the next field, reads back in place, which proves the description took exactly one
        // line.
        QCOMPARE(loaded->FrameRecords[0].Sill, QString("Hardsteen"));
    }

    // The reader must split lines only at CR LF; a CR or an LF on its own belongs to the line.
    void loneCrAndLfBelongToTheLine()
    {
        // As a file written elsewhere may hold them: a lone CR (from "ò") and a lone LF (from "õ").
        TestFolder folder(false);
        QList<QByteArray> lines = SmallProjectLines;
        // Scrambled, these plain bytes become a CR, then "x", then an LF, in the Description line.
        lines[14] = "\xF2x\xF5"; // Description
        folder.write("old.tof", fileOf(lines));
        ScopedProject p;
        p->ProjectFileName = "old.tof";
        QVERIFY(LoadProject(p.state()));
        QCOMPARE(p->FrameRecords[0].Description, QString::fromUtf8("òxõ"));
        // CountDrawn, the line after the description, still reads 2, so no line was split.
        QCOMPARE(p->FrameRecords[0].CountDrawn, int16(2));
    }

    // Each row is a file that the load must refuse, paired with the exact text of the error box.
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString invalid = "Ongeldig bestandsformaat !";
        // Builds the small project's file with one plain line replaced, using the indices of
        // SmallProjectLines.
        auto with = [](int line, const QByteArray &value) {
            QList<QByteArray> l = SmallProjectLines;
            l[line] = value;
            return fileOf(l);
        };
        const QByteArray good = fileOf(SmallProjectLines);
        // The magic is compared case by case, so lower case is refused.
        QTest::newRow("magic in lower case") << with(0, "#qv zandrel-tofmaar#") << invalid;
        // good.mid(22) skips the scrambled magic (20 bytes plus CR LF) and puts the plain magic in
        // its place.
        QTest::newRow("magic not scrambled") << QByteArray("#QV ZANDREL-TOFMAAR#\r\n") + good.mid(22) << invalid;
        QTest::newRow("empty file") << QByteArray() << invalid;
        // A highest index of -1 means no marks at all and has its own message; -2 is malformed.
        QTest::newRow("mark count -1") << with(12, "-1") << QString("Er zijn geen kozijntekeningen gevonden in dit bestand !");
        QTest::newRow("mark count -2") << with(12, "-2") << invalid;
        // A highest index of 1 asks for two marks, but the file holds only one.
        QTest::newRow("mark count too large for the file") << with(12, "1") << invalid;
        QTest::newRow("mark count far too large") << with(12, "32767") << invalid;
        QTest::newRow("compartment count too large") << with(31, "5000") << invalid;
        QTest::newRow("compartment count -2") << with(31, "-2") << invalid;
        // A highest part index of 1 asks for two parts where the file has one, so the reader runs
        // out of lines.
        QTest::newRow("part count too large") << with(45, "1") << invalid;
        QTest::newRow("width not a number") << with(17, "12a") << invalid;
        QTest::newRow("width empty") << with(17, "") << invalid;
        // 32768 does not fit a signed 16-bit value, and leading zeros do not hide this (row 434).
        QTest::newRow("width out of range") << with(17, "32768") << invalid;
        QTest::newRow("width out of range after zeros") << with(17, "000000000032768") << invalid;
        // A highest index of 32767 means 32768 compartments, one more than the limit.
        QTest::newRow("compartment count over the limit") << with(31, "32767") << invalid;
        QTest::newRow("flag not a number") << with(20, "ja") << invalid;
        // Cuts five bytes: the scrambled "-17" and its CR LF, which is the whole last line.
        QTest::newRow("last line missing") << good.left(good.size() - 5) << invalid;
        QTest::newRow("personal fields cut short") << good.left(100) << invalid;
        QTest::newRow("file missing") << QByteArray("<none>")
                                      << "Het bestand kan niet worden geopend !\r\n\r\n" + QDir::current().absoluteFilePath("p.tof");
        // Picked in "Openen...": a FIFO held the open, a link to /dev/zero filled the memory.
        QTest::newRow("a FIFO") << QByteArray("<fifo>") << QString("Het bestand kan niet worden geopend !");
        // Names in angle brackets stand for special files that the test makes instead of writing
        // bytes.
        QTest::newRow("a link to /dev/zero") << QByteArray("<zero>") << QString("Het bestand kan niet worden geopend !");
        QTest::newRow("a large file that is no project") << QByteArray("<oversize>") << invalid;
        // A real project padded past 64 MiB gets the open-failure text, while a large file that is
        // no project gets the format text.
        QTest::newRow("a project over 64 MB") << QByteArray("<project over 64 MB>") << QString("Het bestand kan niet worden geopend !");
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TestFolder folder(false);
        // The file is written in full and then extended sparsely to 64 MiB plus one byte, so the
        // first bytes are still a valid project.
        if (bytes == "<project over 64 MB>") {
            folder.write("p.tof", fileOf(SmallProjectLines));
            QVERIFY(QFile::resize(folder.file("p.tof"), (qint64(64) << 20) + 1)); // sparse, after a real start
        } else if (bytes.startsWith('<') && bytes != "<none>")
            QVERIFY(makeOddFile("p.tof", QString::fromLatin1(bytes.mid(1, bytes.size() - 2))));
        else if (bytes != "<none>")
            folder.write("p.tof", bytes);
        // The open-failure text always carries the full path of p.tof, so it is completed here
        // once the folder is known.
        if (message.startsWith("Het bestand")) message = "Het bestand kan niet worden geopend !\r\n\r\n" + folder.file("p.tof");

        // The state is filled with values unlike any file's, so that any partial load would show
        // in observe().
        ScopedProject p;
        PersonalData &fields = p->Personal;
        fields.setField(3, "Oud bedrijf");
        const FrameRecord old = MarkBuilder("Z");
        p->FrameRecords = {old, old};
        p->MarkCount = 2;
        p->CurrentMarkIndex = 1;
        p->ProjectDirty = true;
        p->ClearWidths = {9, 9, 9, 9, 9};
        p->SavedFrameRecords = {old};
        p->ProjectFileName = "p.tof";
        const Observed before = observe(p.state());

        ScriptedDialogs d;
        d.answer(MsgAnswer::OK, message, Foutmelding);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!LoadProject(p.state()));
        // The one-second bound applies only to the special files, so a FIFO must not block and
        // /dev/zero must not be read to the end.
        QVERIFY2(clock.elapsed() < 1000 || !bytes.startsWith('<'), qPrintable(QString::number(clock.elapsed()) + " ms"));
        VERIFY_DIALOGS(d);
        // Style 16 is the error box's code, unlike the 64 of the success box.
        QCOMPARE(d.shown[0].style, 16);
        QVERIFY(observe(p.state()) == before);

        // The file part only says why; the box is the command's.
        ScriptedDialogs none;
        // The file layer returns the same text as the box but shows nothing; ScriptedDialogs none
        // expects no box at all.
        const Expected<ProjectFileContents> read = readProjectFile("p.tof");
        QVERIFY(!read);
        QCOMPARE(read.error(), message);
        // For ordinary byte rows, parsing the bytes alone must give the same error as reading them
        // from the file.
        if (!bytes.startsWith('<')) QCOMPARE(parseProjectFile(bytes).error(), message);
        VERIFY_DIALOGS(none);
    }

    void saveAsUsesTheDialogAndMatchesBothCases()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillChangedProject(p.state());
        ScriptedDialogs d;
        // The save dialog returns a full path, and the success box then names that path.
        d.answerSave(folder.file("mijn project.tof"));
        d.answer(MsgAnswer::OK, "De tekeningen zijn opgeslagen !\r\n\r\n" + folder.file("mijn project.tof"), "Info");
        QVERIFY(SaveProject(p.state(), true));
        VERIFY_DIALOGS(d);
        QCOMPARE(d.shown[0].request.filter, QStringList({"Zandrel Tofmaar bestand (*.tof)", "*.tof"}));
        // The filter lists lower-case patterns only; qtNameFilters adds the upper-case pattern so
        // that both cases show.
        QCOMPARE(qtNameFilters(d.shown[0].request.filter), QString("Zandrel Tofmaar bestand (*.tof *.TOF)"));
        QCOMPARE(folder.read("mijn project.tof"), fileOf(SmallProjectLines));
        QVERIFY(!p->ProjectDirty);
    }

    // A name typed without an extension, or with only a trailing dot, must end in ".tof". An
    // extension already there is kept in the case it was typed.
    void aSaveAsNameWithoutExtensionGetsTofSoThatOpenFindsIt()
    {
        // typed name, file written
        const QList<std::pair<QString, QString>> cases{
            {"saveas_test", "saveas_test.tof"},
            {"saveas_test.", "saveas_test.tof"},
            {"kozijnen.TOF", "kozijnen.TOF"},
            {"kozijnen.Tof", "kozijnen.Tof"},
            {"versie 2.tof", "versie 2.tof"},
        };
        for (const auto &[typed, written] : cases) {
            TestFolder folder(false);
            ScopedProject p;
            fillSmallProject(p.state());
            ScriptedDialogs d;
            d.answerSave(folder.file(typed));
            d.answer(MsgAnswer::OK, "De tekeningen zijn opgeslagen !\r\n\r\n" + folder.file(written), "Info");
            QVERIFY(SaveProject(p.state(), true));
            VERIFY_DIALOGS(d);
            // The dialog is asked for "tof" as its default suffix.
            QCOMPARE(d.shown[0].request.defaultSuffix, QString("tof"));
            // Exactly one file is written, under the completed name.
            QCOMPARE(QDir().entryList(QDir::Files), QStringList{written});
            // A save-as keeps the full path, unlike the bare name of a plain save.
            QCOMPARE(p->ProjectFileName, folder.file(written));
            // The open dialog's own filter shows it.
            const QStringList patterns = qtNameFilters({"Zandrel Tofmaar bestand (*.tof)", "*.tof"})
                                             .section('(', 1).chopped(1).split(' ');
            QVERIFY2(QDir::match(patterns, written), qPrintable(written));
        }
    }

    // An empty path from the save dialog counts as cancelled.
    void cancelledSaveAsDoesNothing()
    {
        TestFolder folder(false);
        ScopedProject p;
        fillSmallProject(p.state());
        p->ProjectDirty = true;
        p->ProjectFileName = "earlier.tof";
        ScriptedDialogs d;
        d.answerSave("");
        QVERIFY(!SaveProject(p.state(), true));
        VERIFY_DIALOGS(d);
        // Only the save dialog is shown; no box follows it.
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(p->ProjectDirty);
        QVERIFY(p->SavedFrameRecords.isEmpty());
        // The earlier file name is emptied, while the dirty flag stays and no snapshot is taken.
        QCOMPARE(p->ProjectFileName, QString());
        QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    }

    // A single mark with nothing filled in counts as no marks, so the save refuses with an error
    // box and writes no file.
    void nothingToSaveWithoutMarks()
    {
        TestFolder folder(false);
        ScopedProject p;
        p->FrameRecords = {MarkBuilder()}; // what is left after the last mark is deleted
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK, "Er zijn geen kozijntekeningen om op te slaan !", Foutmelding);
        QVERIFY(!SaveProject(p.state(), false));
        VERIFY_DIALOGS(d);
        QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    }

    // Numbers are read with leading zeros, surrounding blanks and a plus sign. The extremes -32768
    // and 32767 are both accepted.
    void leadingZerosAndBlanksAreTheNumber()
    {
        TestFolder folder(false);
        QList<QByteArray> lines = SmallProjectLines;
        // Highest index "0000000000" gives MarkCount 1.
        lines[12] = "0000000000";                 // mark count
        lines[16] = "0000000000000000000000001"; // CountMirrored
        lines[17] = "-000000000032768";          // Width
        lines[18] = " +0032767 ";                // Height
        // "-0000001" is read as -1 and so as true.
        lines[20] = "-0000001";                  // ResistanceClass2
        folder.write("p.tof", fileOf(lines));
        ScopedProject p;
        p->ProjectFileName = "p.tof";
        QVERIFY(LoadProject(p.state()));
        const FrameRecord &m = p->FrameRecords[0];
        QCOMPARE(p->MarkCount, int16(1));
        QCOMPARE(m.CountMirrored, int16(1));
        QCOMPARE(m.Width, int16(-32768));
        QCOMPARE(m.Height, int16(32767));
        QVERIFY(m.ResistanceClass2);
    }

    // The file starts with bytes unlike the magic and is then grown sparsely to 200 MiB. The load
    // must stop after reading less than 64 KiB.
    void aLargeFileThatIsNoProjectIsNotReadWhole()
    {
        TestFolder folder(false);
        {
            // The inner scope closes the file before the load opens it.
            QFile f(folder.file("film.tof"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("RIFF\x24\xF0\x00\x00" "AVI LIST\r\n");
            QVERIFY(f.resize(qint64(200) << 20)); // 200 MB, sparse
        }
        ScopedProject p;
        p->ProjectFileName = "film.tof";
        ScriptedDialogs d;
        d.answer(MsgAnswer::OK, "Ongeldig bestandsformaat !", Foutmelding);
        // The counter is read right before and after the load, so only the load's reads are
        // counted.
        const qint64 before = bytesReadSoFar();
        QVERIFY(!LoadProject(p.state()));
        const qint64 read = bytesReadSoFar() - before;
        VERIFY_DIALOGS(d);
        QVERIFY2(read < 65536, qPrintable(QString("%1 bytes read").arg(read)));
    }

    // One limit for every list of the file and for every text line: 32767 reads and writes,
    // 32768 is refused by both.
    void limitsOnReading_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("count");
        for (const char *level : {"marks", "compartments", "parts", "text"}) {
            QTest::newRow(QByteArray(level) + " 32767") << QString(level) << 32767;
            QTest::newRow(QByteArray(level) + " 32768") << QString(level) << 32768;
        }
    }
    // Builds a file with `count` items at one level, and nothing else beyond one mark.
    void limitsOnReading()
    {
        QFETCH(QString, level);
        QFETCH(int, count);
        QByteArray header;
        // The header is the magic and the 11 personal fields of the small project.
        for (const QByteArray &line : SmallProjectLines.mid(0, 12)) header += scrambled(line) + "\r\n";
        auto lines = [](const QList<QByteArray> &l) { return fileOf(l); };
        // The 18 fields of a mark, with "K;;1;S" as its shape code.
        const QList<QByteArray> markStart = {"A", "", "1", "0", "1200", "1500", "", "0", "K;;1;S", "", "", "",
                                             "67", "114", "67", "67", "0", ""};
        // Each mark ends with its own 17 clear sizes, which is why the marks branch repeats them
        // after every mark.
        QList<QByteArray> clearSizes;
        for (int i = 0; i < 17; ++i) clearSizes << "0";
        const QList<QByteArray> compartmentStart = {"RAAM", "RA", "0", "0", "0", "0", "67", "67", "1066", "1366",
                                                    "", "0", ""};
        // The file stores the highest index, one less than the count.
        const QByteArray highest = QByteArray::number(count - 1);
        QByteArray bytes = header;
        if (level == "marks") {
            // Each of the `count` marks has "-1" for no compartments and its own sizes.
            bytes += lines({highest}) + (lines(markStart) + lines({"-1"}) + lines(clearSizes)).repeated(count);
        } else if (level == "compartments") {
            bytes += lines({"0"}) + lines(markStart) + lines({highest})
                     + (lines(compartmentStart) + lines({"-1"})).repeated(count) + lines(clearSizes);
        } else if (level == "parts") {
            // One mark, one compartment, and then `count` parts with seven fields each.
            bytes += lines({"0"}) + lines(markStart) + lines({"0"}) + lines(compartmentStart) + lines({highest})
                     + lines({"0", "0", "500", "1366", "", "0", "0"}).repeated(count) + lines(clearSizes);
        } else {
            QList<QByteArray> mark = markStart;
            // For the text level, the description alone is `count` characters long.
            mark[1] = QByteArray(count, 'x');
            bytes += lines({"0"}) + lines(mark) + lines({"-1"}) + lines(clearSizes);
        }
        TestFolder folder(false);
        folder.write("groot.tof", bytes);
        ScopedProject p;
        p->ProjectFileName = "groot.tof";
        ScriptedDialogs d;
        // Only a file over the limit expects the format error box.
        if (count > ProjectFileLimit) d.answer(MsgAnswer::OK, "Ongeldig bestandsformaat !", Foutmelding);
        QCOMPARE(LoadProject(p.state()), count <= ProjectFileLimit);
        VERIFY_DIALOGS(d);
        if (count > ProjectFileLimit) {
            // A refused load leaves the records empty, as they were in the fresh ScopedProject.
            QVERIFY(p->FrameRecords.isEmpty());
            return;
        }
        const FrameRecord &last = p->FrameRecords.last();
        // Measures the item count at the level under test in the loaded project.
        const qsizetype got = level == "marks"          ? p->FrameRecords.size()
                              : level == "compartments" ? last.Compartments.size()
                              : level == "parts"        ? last.Compartments[0].Parts.size()
                                                        : last.Description.size();
        QCOMPARE(got, qsizetype(count));
    }

    // 32767 must save, and 32768 must be refused with a message that names the mark and the
    // 1-based compartment.
    void limitsOnWriting_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("problem"); // "" for a save that goes through
        for (int count : {32767, 32768}) {
            const bool over = count > 32767;
            const QByteArray n = " " + QByteArray::number(count);
            QTest::newRow("compartments" + n) << "compartments" << count
                                              << (over ? "Merk \"A\" heeft meer dan 32767 vakken." : "");
            QTest::newRow("parts" + n) << "parts" << count << (over ? "Vak 1 van merk \"A\" heeft meer dan 32767 delen." : "");
            QTest::newRow("remark" + n) << "remark" << count
                                        << (over ? "Merk \"A\" heeft een tekst van meer dan 32767 tekens." : "");
            QTest::newRow("grille code" + n) << "grille" << count
                                             << (over ? "Vak 1 van merk \"A\" heeft een tekst van meer dan 32767 tekens." : "");
            QTest::newRow("personal field" + n) << "personal" << count
                                                << (over ? "Een van uw persoonlijke gegevens is langer dan 32767 tekens." : "");
        }
    }
    // Raises one list or text of the small project to `count` and then tries a save-as.
    void limitsOnWriting()
    {
        QFETCH(QString, level);
        QFETCH(int, count);
        QFETCH(QString, problem);
        TestFolder folder(false);
        ScopedProject p;
        PersonalData &fields = p->Personal;
        fillSmallProject(p.state());
        FrameRecord &m = p->FrameRecords[0];
        if (level == "compartments") m.Compartments = QList<CompartmentRecord>(count, m.Compartments[0]);
        if (level == "parts") m.Compartments[0].Parts = QList<CompartmentPartRecord>(count, m.Compartments[0].Parts[0]);
        if (level == "remark") m.Remark = QString(count - 1, 'r') + QString::fromUtf8("😀"); // one stored character
        if (level == "grille") m.Compartments[0].Parts[0].GrilleCode = QString(count, 'g');
        // Field 12 is the last personal field.
        if (level == "personal") fields.setField(12, QString(count, 's'));
        p->ProjectDirty = true;
        ScriptedDialogs d;
        // Save as: a refused project is refused before the save dialog is shown.
        if (problem.isEmpty())
            d.answerSave(folder.file("groot.tof")).answer(MsgAnswer::OK);
        else
            d.answer(MsgAnswer::OK, "De tekeningen zijn niet opgeslagen !\r\n\r\n" + problem, Foutmelding);
        // A refused save returns false with the project left as it was; an accepted one returns
        // true.
        QCOMPARE(SaveProject(p.state(), true), problem.isEmpty());
        VERIFY_DIALOGS(d);
        if (!problem.isEmpty()) {
            QCOMPARE(d.shown[0].style, 16);
            // On refusal, no file is written and the project stays dirty.
            QVERIFY(QDir().entryList(QDir::Files).isEmpty());
            QVERIFY(p->ProjectDirty);
            return;
        }
        ScopedProject loaded;
        loaded->ProjectFileName = "groot.tof";
        PersonalData &loadedFields = loaded->Personal;
        // Reads the accepted file back to show that every item at the limit survives the load.
        QVERIFY(LoadProject(loaded.state()));
        QCOMPARE(loaded->FrameRecords[0].Compartments.size(), m.Compartments.size());
        QCOMPARE(loaded->FrameRecords[0].Compartments[0].Parts.size(), m.Compartments[0].Parts.size());
        QCOMPARE(loaded->FrameRecords[0].Remark.size(), level == "remark" ? qsizetype(count) : m.Remark.size());
        QCOMPARE(loadedFields.field(12), fields.field(12));
    }

    // A save that fails says so, leaves the old file whole and no temporary file, and keeps the
    // project dirty; for a small project and for one larger than any write buffer.
    void failedSaveIsReportedAndKeepsTheOldFile_data()
    {
        // Each fault pairs a friendly text with the system's error text in parentheses.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("reason");
        // 5 and 300 copies of the mark give about 1.6 KB and 100 KB of file.
        for (int marks : {5, 300}) { // about 1.6 KB and 100 KB
            const QByteArray n = " " + QByteArray::number(marks);
            QTest::newRow("file-size limit" + n) << "limit" << marks << "De schijf is vol.\r\n(File too large)";
            QTest::newRow("read-only folder" + n)
                << "read-only" << marks << "U heeft geen toestemming om hier te schrijven.\r\n(Operation not permitted)";
            QTest::newRow("vanished folder" + n)
                << "vanished" << marks << "De map bestaat niet (meer).\r\n(No such file or directory)";
            QTest::newRow("target is a folder" + n)
                << "folder" << marks << "Het bestand kan niet worden geschreven.\r\n(Is a directory)";
            QTest::newRow("write EIO" + n)
                << "write" << marks << "Het bestand kan niet worden geschreven.\r\n(Input/output error)";
            // A write that returns 0 without setting errno is reported as an input/output error.
            QTest::newRow("write gives 0 without errno" + n)
                << "write nothing" << marks << "Het bestand kan niet worden geschreven.\r\n(Input/output error)";
            // A failed sync is reported as a full disk.
            QTest::newRow("sync EIO" + n) << "sync" << marks << "De schijf is vol.\r\n(No space left on device)";
        }
    }
    void failedSaveIsReportedAndKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(int, marks);
        QFETCH(QString, reason);
        TestFolder folder(false);
        const QByteArray old = fileOf(SmallProjectLines);
        // For the "folder" fault, the target path is a directory with a subdirectory, so the file
        // cannot replace it.
        if (fault == "folder")
            QDir().mkpath("vast/project.tof/binnen");
        else
            folder.write("vast/project.tof", old);
        // The vanished case saves into "weg", a folder that is never made.
        const QString target = folder.file(fault == "vanished" ? "weg/project.tof" : "vast/project.tof");
        ScopedProject p;
        fillSmallProject(p.state());
        // Copies the first mark until there are `marks` records, and sets MarkCount to match.
        for (int i = 1; i < marks; ++i) p->FrameRecords << p->FrameRecords[0];
        p->MarkCount = int16(marks);
        p->ProjectDirty = true;
        ScriptedDialogs d;
        d.answerSave(target);
        // The error box repeats the target and adds the reason after a blank line.
        d.answer(MsgAnswer::OK, "De tekeningen zijn niet opgeslagen !\r\n\r\n" + target + "\r\n\r\n" + reason, Foutmelding);
        bool saved = true;
        {
            // The fault holds only inside this scope. Where it cannot be set up, the test is
            // skipped rather than failed.
            WriteFault made(fault, folder.file("vast"));
            if (!made.active()) QSKIP("this fault cannot be made here");
            saved = SaveProject(p.state(), true);
        }
        QVERIFY(!saved);
        VERIFY_DIALOGS(d);
        // shown[0] is the save dialog and shown[1] the error box, whose style is 16.
        QCOMPARE(d.shown[1].style, 16);
        if (fault == "folder")
            QVERIFY(QFileInfo(folder.file("vast/project.tof/binnen")).isDir());
        else
            QCOMPARE(folder.read("vast/project.tof"), old);
        // Hidden entries are listed too, so no temporary file may be left next to the old one.
        QCOMPARE(QDir("vast").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList("project.tof"));
        QVERIFY(p->ProjectDirty);
        // A failed save takes no snapshot and leaves the project dirty.
        QVERIFY(p->SavedFrameRecords.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"
