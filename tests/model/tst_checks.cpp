/*
 * Exercises the project checks in model/Checks against hand-built project states, with no window
 * involved. The helpers build a "complete" mark whose every field passes, and each test row spoils
 * exactly one thing, so the expected message pins down both which check fires and the order the
 * checks run in. Most tests work on a fresh ScopedProject; the send and field checks use a bare
 * ProjectState. shown() turns every Refusal into one comparable string, so a single QCOMPARE
 * covers both the pass/refuse outcome and the wording.
 */
#include "MarkBuilder.h"
#include "TestSupport.h"

#include "model/Checks.h"

#include <functional>

namespace {
// Builds a compartment that counts as filled. The firstEmptyCompartment test shows that clearing
// FillCode empties it, even when FillType is kept.
CompartmentRecord filled(const QString &code)
{
    CompartmentRecord c;
    c.FillType = "RAAM";
    c.FillCode = code;
    // Starting from exactly one part gives the "part added" and "fill cleared" rows a known list
    // to grow or empty.
    c.Parts = {CompartmentPartRecord{1, 2, 3, 4, "1", 0, 0}};
    return c;
}

// Builds a mark with a count, width 1000, height 2000, a shape and filled compartments. The
// default of 3 compartments keeps Compartments[2] valid for the rows that edit or empty it.
FrameRecord completeMark(const QString &label, int compartments = 3)
{
    return MarkBuilder(label).counts(1).size(1000, 2000).shape("K;;2;S").compartments(compartments, filled("RA"));
}

// Keeps MarkCount equal to the list size. checkProjectLooksOnlyAtMarksInUse shows that MarkCount,
// not the list, decides which marks are in use, so code that bypasses this helper must set it by
// hand.
void setMarks(ProjectState &s, const QList<FrameRecord> &marks)
{
    s.FrameRecords = marks;
    s.MarkCount = int16(marks.size());
}

// What the user is shown: "" when the check passes, else the refusal's message; a refusal that
// would show nothing never compares equal to a pass.
QString shown(const Refusal &refusal)
{
    if (!refusal.refused()) return QString();
    return refusal.message().isEmpty() ? QStringLiteral("<refused without a message>") : refusal.message();
}
}

using Edit = std::function<void(ProjectState &)>;
// Registering the std::function alias lets each data row carry its own edit as a QTest column.
Q_DECLARE_METATYPE(Edit)

class ChecksTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is compared against a saved copy. "label case" shows the comparison is
    // case-sensitive. IsComplete and the step widths are left out of it, so editing them alone
    // reports no change.
    void projectChanged_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << Edit([](ProjectState &) {}) << false;
        QTest::newRow("remark") << Edit([](ProjectState &s) { s.FrameRecords[1].Remark = "nieuw"; }) << true;
        QTest::newRow("label case") << Edit([](ProjectState &s) { s.FrameRecords[0].Mark = "a"; }) << true;
        QTest::newRow("direction") << Edit([](ProjectState &s) { s.FrameRecords[1].Compartments[2].Direction = 2; }) << true;
        QTest::newRow("bars") << Edit([](ProjectState &s) { s.FrameRecords[0].Compartments[0].Parts[0].BarsVertical = 1; }) << true;
        QTest::newRow("flag") << Edit([](ProjectState &s) { s.FrameRecords[0].ResistanceClass2 = true; }) << true;
        QTest::newRow("screen name") << Edit([](ProjectState &s) { s.FrameRecords[0].Compartments[1].ScreenName = "Hor"; }) << true;
        QTest::newRow("is complete") << Edit([](ProjectState &s) { s.FrameRecords[0].IsComplete = true; }) << false;
        QTest::newRow("step widths") << Edit([](ProjectState &s) {
            s.FrameRecords[0].StepWidthLeft = 10;
            s.FrameRecords[1].StepWidthRight = 20;
        }) << false;
        QTest::newRow("last mark deleted") << Edit([](ProjectState &s) {
            s.FrameRecords.removeLast();
            s.MarkCount = 1;
        }) << true;
        QTest::newRow("mark added") << Edit([](ProjectState &s) {
            s.FrameRecords << completeMark("C");
            s.MarkCount = 3;
        }) << true;
        QTest::newRow("compartment added") << Edit([](ProjectState &s) { s.FrameRecords[0].Compartments << CompartmentRecord{}; }) << true;
        QTest::newRow("part added") << Edit([](ProjectState &s) { s.FrameRecords[1].Compartments[0].Parts << CompartmentPartRecord{}; }) << true;
        QTest::newRow("fill cleared") << Edit([](ProjectState &s) { s.FrameRecords[1].Compartments[0].Parts.clear(); }) << true;
    }
    // The baseline is two complete marks, saved by copying FrameRecords into SavedFrameRecords
    // before the edit. The add and delete rows also move MarkCount so the edited state stays
    // consistent.
    void projectChanged()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, changed);
        ScopedProject p;
        setMarks(p.state(), {completeMark("A"), completeMark("B")});
        p->SavedFrameRecords = p->FrameRecords;
        edit(p.state());
        QCOMPARE(ProjectChanged(p.state()), changed);
    }

    // A fresh project reports no change. Once a mark is added while SavedFrameRecords is still
    // empty, the difference counts as a change.
    void marksBeforeTheFirstSaveCountAsChanged()
    {
        ScopedProject p;
        QVERIFY(!ProjectChanged(p.state()));
        setMarks(p.state(), {completeMark("A")});
        QVERIFY(ProjectChanged(p.state()));
    }

    // Only the mark at CurrentMarkIndex is searched. With compartments 0 and 2 both emptied the
    // result is 0, the lowest empty index.
    void firstEmptyCompartment()
    {
        ScopedProject p;
        QCOMPARE(FirstEmptyCompartment(p.state()), int16(-1)); // no marks at all
        FrameRecord m = completeMark("A", 4);
        setMarks(p.state(), {completeMark("X"), m});
        p->CurrentMarkIndex = 1;
        // Mark 1 is on screen and all four of its compartments are filled, so nothing is found.
        QCOMPARE(FirstEmptyCompartment(p.state()), int16(-1));
        p->FrameRecords[1].Compartments[2].FillCode.clear();
        p->FrameRecords[1].Compartments[0].FillCode.clear();
        p->FrameRecords[1].Compartments[0].FillType = "DEUR"; // a type alone does not fill it
        QCOMPARE(FirstEmptyCompartment(p.state()), int16(0));
        // Mark 0 has no empty compartment, so the empties left in mark 1 are not reported.
        p->CurrentMarkIndex = 0; // another mark is on screen
        QCOMPARE(FirstEmptyCompartment(p.state()), int16(-1));
    }

    // The rows fix the order within a mark: count, then width, height, shape, compartments. Across
    // marks, the first hard failure by index wins. A later mark with an empty compartment replaces
    // an earlier one's message. Any later hard failure replaces an empty-compartment message.
    void checkProject_data()
    {
        QTest::addColumn<QList<FrameRecord>>("marks");
        QTest::addColumn<QString>("message");
        // Starting from a complete mark means each row fails for the one change it makes.
        auto with = [](const QString &label, const std::function<void(FrameRecord &)> &f) {
            FrameRecord m = completeMark(label);
            f(m);
            return m;
        };
        // The message numbers compartments from one: clearing index 1 yields "vak: 2" and index 2
        // yields "vak: 3".
        auto emptyAt = [&](const QString &label, int j) {
            return with(label, [j](FrameRecord &m) { m.Compartments[j].FillCode.clear(); });
        };
        QTest::newRow("no marks") << QList<FrameRecord>{} << "";
        QTest::newRow("all complete") << QList<FrameRecord>{completeMark("A"), completeMark("B")} << "";
        // Both the count and the width are zeroed; expecting the count message shows the count is
        // checked first.
        QTest::newRow("count drawn before width")
            << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.CountDrawn = 0; m.Width = 0; })}
            << "Aantal kozijnen onbekend bij merk A";
        // Mirrored frames alone do not satisfy the count: CountDrawn 0 with CountMirrored 2 is
        // still refused.
        QTest::newRow("only mirrored frames")
            << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.CountDrawn = 0; m.CountMirrored = 2; })}
            << "Aantal kozijnen onbekend bij merk A";
        QTest::newRow("negative width") << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.Width = -5; })}
                                        << "Kozijnbreedte onbekend bij merk A";
        QTest::newRow("height") << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.Height = 0; })}
                                << "Kozijnhoogte onbekend bij merk A";
        QTest::newRow("shape") << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.ShapeCode.clear(); })}
                               << "Vorm kozijn onbekend bij merk A";
        QTest::newRow("no compartments") << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.Compartments.clear(); })}
                                         << "Geen vakken bekend voor merk A";
        // With an empty label the message keeps its trailing space, with nothing appended after
        // it.
        QTest::newRow("empty label appended as it is")
            << QList<FrameRecord>{with("", [](FrameRecord &m) { m.Height = 0; })} << "Kozijnhoogte onbekend bij merk ";
        QTest::newRow("first empty compartment of A") << QList<FrameRecord>{emptyAt("A", 1), completeMark("B")}
                                                      << "Geen vakvulling opgegeven voor vak: 2 van merk A";
        QTest::newRow("the last mark with an empty compartment wins")
            << QList<FrameRecord>{emptyAt("A", 0), emptyAt("B", 2), completeMark("C")}
            << "Geen vakvulling opgegeven voor vak: 3 van merk B";
        QTest::newRow("a later hard failure wins over an empty compartment")
            << QList<FrameRecord>{emptyAt("A", 0), with("B", [](FrameRecord &m) { m.Height = 0; })}
            << "Kozijnhoogte onbekend bij merk B";
        QTest::newRow("the first hard failure by index")
            << QList<FrameRecord>{with("A", [](FrameRecord &m) { m.ShapeCode.clear(); }),
                                  with("B", [](FrameRecord &m) { m.CountDrawn = 0; })}
            << "Vorm kozijn onbekend bij merk A";
    }
    void checkProject()
    {
        QFETCH(QList<FrameRecord>, marks);
        QFETCH(QString, message);
        ScopedProject p;
        setMarks(p.state(), marks);
        // Comparing through shown() means a refusal with no message cannot match the expected
        // empty string of a pass.
        QCOMPARE(shown(CheckProject(p.state())), message);
    }

    // The main screen's rule for the width and height holds for every mark the send checks, also one
    // that never passed the screen (a project file): at once, naming the mark, as the other sizes.
    void checkProjectHoldsTheMainScreensSizeRule_data()
    {
        QTest::addColumn<int>("thickness"); // the factory's frame thickness; 0 without Basis.TXT
        QTest::addColumn<QList<FrameRecord>>("marks");
        QTest::addColumn<QString>("message");
        // Rebuilds a complete mark through MarkBuilder with only its width and height replaced.
        auto sized = [](const QString &label, int width, int height) {
            return FrameRecord(MarkBuilder(completeMark(label)).size(width, height));
        };
        // Gives a correctly sized mark whose first compartment has no fill code.
        auto emptyAt0 = [&](const QString &label) {
            FrameRecord m = sized(label, 1000, 2000);
            m.Compartments[0].FillCode.clear();
            return m;
        };
        // With thickness 67 the limit is twice that, 134. Widths of 50 or 133 are refused with
        // "ongeldig", while 134 by 134 passes.
        QTest::newRow("width 50") << 67 << QList<FrameRecord>{sized("A", 50, 2100)} << "Kozijnbreedte ongeldig bij merk A";
        QTest::newRow("width one less than twice")
            << 67 << QList<FrameRecord>{sized("A", 133, 2100)} << "Kozijnbreedte ongeldig bij merk A";
        QTest::newRow("twice the thickness passes") << 67 << QList<FrameRecord>{sized("A", 134, 134)} << "";
        QTest::newRow("height one less than twice")
            << 67 << QList<FrameRecord>{sized("A", 900, 133)} << "Kozijnhoogte ongeldig bij merk A";
        // Width 50 with height 0 names the width, so the width rule is applied before any height
        // check.
        QTest::newRow("the width before the height")
            << 67 << QList<FrameRecord>{sized("A", 50, 0)} << "Kozijnbreedte ongeldig bij merk A";
        QTest::newRow("the later mark named") << 67 << QList<FrameRecord>{sized("A", 900, 2100), sized("B", 900, 60)}
                                              << "Kozijnhoogte ongeldig bij merk B";
        // The size rule is a hard failure: it beats an empty compartment whether that compartment
        // is in a later or an earlier mark.
        QTest::newRow("before a later empty compartment")
            << 67 << QList<FrameRecord>{sized("A", 50, 2100), emptyAt0("B")} << "Kozijnbreedte ongeldig bij merk A";
        QTest::newRow("over an earlier empty compartment")
            << 67 << QList<FrameRecord>{emptyAt0("A"), sized("B", 50, 2100)} << "Kozijnbreedte ongeldig bij merk B";
        // A negative width still gets "onbekend" rather than "ongeldig", so the unknown-size check
        // runs before the thickness rule.
        QTest::newRow("negative is still unknown")
            << 67 << QList<FrameRecord>{sized("A", -50, 2100)} << "Kozijnbreedte onbekend bij merk A";
        // With thickness 0 the limit is 0, so a 1 by 1 mark passes.
        QTest::newRow("no factory thickness") << 0 << QList<FrameRecord>{sized("A", 1, 1)} << "";
    }
    void checkProjectHoldsTheMainScreensSizeRule()
    {
        QFETCH(int, thickness);
        QFETCH(QList<FrameRecord>, marks);
        QFETCH(QString, message);
        ScopedProject p;
        // The thickness is set before the marks; CheckProject reads it from the state at check
        // time.
        p->DefaultFrameThickness = int16(thickness);
        setMarks(p.state(), marks);
        QCOMPARE(shown(CheckProject(p.state())), message);
    }

    // FrameRecords holds a bare MarkBuilder() record while MarkCount is 0, and the check must
    // pass, so only the first MarkCount records are checked.
    void checkProjectLooksOnlyAtMarksInUse()
    {
        ScopedProject p;
        p->FrameRecords = {MarkBuilder()}; // left after the last mark was deleted
        p->MarkCount = 0;
        QCOMPARE(shown(CheckProject(p.state())), QString());
    }

    // The send checks run in order: marks, then address, then server. An address of two blanks is
    // refused as empty. The incomplete row also leaves address and server empty, yet expects only
    // the marks heading, so the marks are checked first.
    void sendChecks_data()
    {
        QTest::addColumn<bool>("markComplete");
        QTest::addColumn<QString>("eMail");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("message");
        QTest::newRow("ready") << true << "a@b.nl" << "smtp.b.nl" << "";
        QTest::newRow("the marks come first") << false << "" << "" << "De tekening(en) kunnen niet verzonden worden !\r\n\r\n";
        QTest::newRow("no address") << true << "  " << "smtp.b.nl" << "U heeft uw e-mail adres niet ingevuld !";
        QTest::newRow("no server")
            << true << "a@b.nl" << ""
            << "U heeft geen uitgaande mailserver (smtp) opgegeven !\r\n\r\nRaadpleeg uw provider gegevens of kijk bij "
               "uw account gegevens in uw e-mail programma (Bijv. Outlook)";
    }
    void sendChecks()
    {
        QFETCH(bool, markComplete);
        QFETCH(QString, eMail);
        QFETCH(QString, server);
        QFETCH(QString, message);
        ProjectState s;
        FrameRecord m = completeMark("A");
        // Clearing the fill code of compartment 1 makes the only mark incomplete.
        if (!markComplete) m.Compartments[1].FillCode.clear();
        setMarks(s, {m});
        s.Personal.setField(11, eMail);
        s.Personal.setField(12, server);
        // When the marks fail, the send message is the heading followed directly by CheckProject's
        // own text. The QVERIFY below makes sure that text is not empty, so the comparison cannot
        // pass on the heading alone.
        const QString got = shown(checkSend(s));
        // The marks' own problem follows the heading; CheckProject words it.
        if (!markComplete)
            QCOMPARE(got, message + shown(CheckProject(s)));
        else
            QCOMPARE(got, message);
        QVERIFY(markComplete || !shown(CheckProject(s)).isEmpty());
    }

    // No window: the send check reads the personal data from the project state alone.
    void checkSendReadsThePersonalDataOfTheState()
    {
        ScopedProject p;
        setMarks(p.state(), {completeMark("A")});
        const QStringList values = {"K123", "Bouwbedrijf De Vries", "J. de Vries", "Dorpsstraat 1", "1234 AB", "Zwolle",
                                    "038-1234567", "038-7654321", "Nieuwbouw school", "info@devries.example",
                                    "smtp.devries.example"};
        // Fields 2 through 12 are filled in order from the list. The lines below then edit
        // Personal's MailServer and EMail members directly and see the result change.
        for (int i = 0; i < values.size(); ++i) p->Personal.setField(i + 2, values[i]);
        QCOMPARE(shown(checkSend(p.state())), QString());
        p->Personal.MailServer = " ";
        // A mail server of a single blank is refused like an empty one.
        QVERIFY(shown(checkSend(p.state())).startsWith("U heeft geen uitgaande mailserver (smtp) opgegeven !"));
        p->Personal.EMail.clear();
        // With both address and server missing only the address message appears, so the address
        // check comes first and stops there.
        QCOMPARE(shown(checkSend(p.state())), QString("U heeft uw e-mail adres niet ingevuld !"));
    }

    // The main screen's width and height as the field is left, against the factory's thickness.
    void frameSizeField_data()
    {
        // The limit is twice this thickness: with 67, a value of 133 is refused and 134 passes.
        // Zero is refused too.
        QTest::addColumn<int>("thickness"); // DefaultFrameThickness; 0 without Basis.TXT
        QTest::addColumn<bool>("height");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("width one less than twice") << 67 << false << 133 << "Ongeldige breedte opgegeven !";
        QTest::newRow("width twice the thickness") << 67 << false << 134 << "";
        QTest::newRow("empty width") << 67 << false << 0 << "Ongeldige breedte opgegeven !";
        QTest::newRow("height one less than twice") << 67 << true << 133 << "Ongeldige hoogte opgegeven !";
        QTest::newRow("height well over") << 67 << true << 2400 << "";
        // Without a factory thickness the limit is 0, so 0 passes while -1 is still refused.
        QTest::newRow("no factory thickness, 0") << 0 << false << 0 << "";
        QTest::newRow("no factory thickness, negative") << 0 << true << -1 << "Ongeldige hoogte opgegeven !";
    }
    void frameSizeField()
    {
        QFETCH(int, thickness);
        QFETCH(bool, height);
        QFETCH(int, value);
        QFETCH(QString, message);
        ProjectState s;
        s.DefaultFrameThickness = int16(thickness);
        QCOMPARE(shown(checkFrameSize(s, height ? FrameSize::Height : FrameSize::Width, value)), message);
    }

    // A shape button needs both sizes: the width is asked for first.
    void sizesForAShape_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("field"); // -1: no problem, 0 width, 1 height
        QTest::addColumn<QString>("message");
        QTest::newRow("both 0") << 0 << 0 << 0 << "Ongeldige breedte van het kozijn !";
        QTest::newRow("width 0") << 0 << 1500 << 0 << "Ongeldige breedte van het kozijn !";
        QTest::newRow("height 0") << 1200 << 0 << 1 << "Ongeldige hoogte van het kozijn !";
        QTest::newRow("below the field minimum still passes") << 10 << 10 << -1 << "";
        QTest::newRow("negative passes") << -5 << 1500 << -1 << "";
    }
    void sizesForAShape()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, field);
        QFETCH(QString, message);
        const FrameSizeRefusal got = checkSizesForShape(width, height);
        QCOMPARE(got.refused(), field >= 0);
        if (!got.refused()) return;
        // size names the field to return to; it is only compared when the check refused.
        QCOMPARE(got.size, field == 0 ? FrameSize::Width : FrameSize::Height);
        QCOMPARE(got.message(), message);
    }

    // The user's own address as the field is left: a "." and the address rule the mail uses.
    void eMailField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plain") << "jan@devries.example" << true;
        QTest::newRow("dot before the at") << "a.b@c" << true;
        QTest::newRow("blanks around") << "  jan@devries.example " << true;
        QTest::newRow("no dot") << "jan@devries" << false;
        QTest::newRow("no at") << "jan.devries.example" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nothing before the at") << "@devries.nl" << false;
        QTest::newRow("two at") << "jan@x@devries.nl" << false;
        QTest::newRow("blank inside") << "jan de@devries.nl" << false;
        QTest::newRow("header break") << "jan@devries.nl\r\nBcc: x@y.nl" << false;
    }
    void eMailField()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(shown(checkEMailField(text)), passes ? QString() : QString("Ongeldig e-mail adres !"));
    }
};

// Runs without a GUI application; none of these checks needs a window.
QTEST_GUILESS_MAIN(ChecksTest)
#include "tst_checks.moc"
