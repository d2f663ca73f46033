// Start-up of the program: the catalogue check, the personal data, the timber types and the
// factory defaults; the field checks of the main screen; the frame window's menu.
#include "MarkBuilder.h"
#include "ProgramFixture.h"
#include "forms/RecordingWindowOpener.h"

#include <QDir>
#include <QFile>
#include <QWindow>
#include <QtTest>

namespace {
const QByteArray FullPersGeg = "12345\r\nBouwbedrijf De Vries\r\nJan de Vries\r\nDorpsstraat 12\r\n1234 AB\r\n"
                               "Ergenshuizen\r\n0123-111222\r\n0123-111223\r\nNieuwbouw 8 woningen\r\n"
                               "jan@devries-bouw.example\r\nsmtp.devries-bouw.example\r\n";
const QStringList FullFields{"12345",        "Bouwbedrijf De Vries", "Jan de Vries",         "Dorpsstraat 12",
                             "1234 AB",      "Ergenshuizen",         "0123-111222",          "0123-111223",
                             "Nieuwbouw 8 woningen", "jan@devries-bouw.example", "smtp.devries-bouw.example"};

// The ways a user tries to leave a field of the main screen.
const QStringList LeavingWays{"click on Overzicht", "click on Overzicht, window not active yet",
                              "click on a shape button", "click on the send button",
                              "click into another field", "Tab", "Shift+Tab", "Space on Overzicht",
                              "menu Opslaan", "menu Verzend tekeningen", "Ctrl+S", "Ctrl+O"};

// One try to leave the focused field `field` in the way named. A click's release comes while the box
// of the field's check is up, as it does when the check refuses the move the press made.
void tryToLeave(Program &p, QWidget *field, const QString &way)
{
    HoofdScherm &s = p.s();
    // The press alone makes the move that the field's check refuses; the release is queued to run
    // when the next box shows, so it arrives while the refusal's box is up rather than after it.
    const auto click = [&p](QWidget *target) {
        p.dialogs.onNext([target] { QTest::mouseRelease(target, Qt::LeftButton); });
        QTest::mousePress(target, Qt::LeftButton);
    };
    if (way == "click on Overzicht") click(s.Command1[HoofdScherm::OverviewButton]);
    // The frame loses its activation before the click, and the click itself is what brings it
    // back, so the command is checked while the window is not yet active.
    if (way == "click on Overzicht, window not active yet") {
        // Without a window manager nothing gives the window its activation back after the box; the
        // window system activates it for the click only once the click is in.
        QApplication::setActiveWindow(nullptr);
        // A full click: press and release come together here, with no box between them.
        QTest::mouseClick(s.Command1[HoofdScherm::OverviewButton], Qt::LeftButton);
        // The frame is made active again so that the next try in the loop starts from an active
        // window.
        QApplication::setActiveWindow(p.frame);
    }
    if (way == "click on a shape button") click(s.Command2[1]);
    if (way == "click on the send button") click(s.Command3[HoofdScherm::SendButton]);
    if (way == "click into another field") click(s.Text1[HoofdScherm::DescriptionField]);
    if (way == "Tab") QTest::keyClick(field, Qt::Key_Tab);
    if (way == "Shift+Tab") QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    // The keyboard presses the button while the focus stays in the field, as a button's own key does.
    if (way == "Space on Overzicht") QTest::keyClick(s.Command1[HoofdScherm::OverviewButton], Qt::Key_Space);
    if (way == "menu Opslaan") p.frame->Save->trigger();
    if (way == "menu Verzend tekeningen") p.frame->Send->trigger();
    // Ctrl+S and Ctrl+O reach the field as keystrokes; they are the shortcuts of Opslaan and
    // Openen that theFrameWindowMenu checks.
    if (way == "Ctrl+S") QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    if (way == "Ctrl+O") QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
}

// Text1[2] to Text1[12] are the eleven personal fields, in the order of the eleven lines of
// PersGeg.Txt; the e-mail address is Text1[11], the tenth line.
QStringList personalFields(HoofdScherm &s)
{
    QStringList out;
    for (int i = 2; i <= 12; ++i) out << s.Text1[i]->text();
    return out;
}
}

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void aMissingCatalogueItemEndsTheProgram_data()
    {
        // The name in the message keeps its own spelling: removing "Kozhout.TXT" names
        // "KozHout.txt", and removing "Basis.TXT" names "Basis.txt".
        QTest::addColumn<QStringList>("remove"); // paths in the program folder; "Vormen/*" empties the folder
        QTest::addColumn<QString>("shown");
        QTest::newRow("ICO") << QStringList{"ICO"} << "De map ICO";
        QTest::newRow("ICO empty") << QStringList{"ICO/*"} << "De map ICO";
        QTest::newRow("Vormen") << QStringList{"Vormen"} << "De map Vormen";
        QTest::newRow("Vormen empty") << QStringList{"Vormen/*"} << "De map Vormen";
        QTest::newRow("Basis") << QStringList{"Basis.TXT"} << "Basis.txt";
        QTest::newRow("BorstW") << QStringList{"BorstW.txt"} << "BorstW.txt";
        QTest::newRow("EmOD") << QStringList{"EmOD.TXT"} << "EmOD.txt";
        QTest::newRow("Kleur") << QStringList{"Kleur.txt"} << "Kleur.txt";
        QTest::newRow("Kozhout") << QStringList{"Kozhout.TXT"} << "KozHout.txt";
        QTest::newRow("Spouwlat") << QStringList{"Spouwlat.txt"} << "Spouwlat.txt";
        // With three items gone, only one answer is queued and the message names "De map Vormen",
        // so Vormen is checked before Basis.TXT and Kleur.txt and the first missing item ends the
        // start.
        QTest::newRow("first one named") << QStringList{"Kleur.txt", "Vormen", "Basis.TXT"} << "De map Vormen";
    }
    void aMissingCatalogueItemEndsTheProgram()
    {
        QFETCH(QStringList, remove);
        QFETCH(QString, shown);
        TestFolder folder;
        for (const QString &r : remove) {
            if (r.endsWith("/*")) {
                const QDir dir(folder.file(r.chopped(2)));
                for (const QString &f : dir.entryList(QDir::Files)) QFile::remove(dir.filePath(f));
            } else {
                folder.remove(r);
            }
        }
        Program p;
        p.dialogs.answer(MsgAnswer::OK, shown + " niet gevonden !\r\n\r\nVraag uw timmerbedrijf voor dit bestand.",
                         "FOUTMELDING");
        // A failed start reports false and ends with code 1 (-1 stands for still running and 0 for
        // a normal end), leaves no form loaded and FormLevel at 0, and ends before PersGeg.Txt is
        // written.
        QVERIFY(!p.start());
        QCOMPARE(p.dialogs.shown.first().style, MsgStyle::Critical);
        QCOMPARE(p.ended, 1);
        QVERIFY(Form::loadedForms().isEmpty());
        QCOMPARE(p.state().FormLevel, int16(0));
        QVERIFY(!QFile::exists(folder.file("PersGeg.Txt")));
        VERIFY_DIALOGS(p.dialogs);
    }

    void theWholeCatalogueStartsTheMainScreen()
    {
        TestFolder folder;
        // The start must succeed without HORREN.TXT.
        QFile::remove(folder.file("HORREN.TXT")); // not among the files the start asks for
        // The blank middle line gives Combo1[0] three entries rather than two.
        folder.write("Kozhout.TXT", "Meranti\r\n\r\nEiken\r\n");
        Program p;
        QVERIFY(p.start());
        // -1 in ended means the program is still running.
        QCOMPARE(p.ended, -1);
        QCOMPARE(p.s().levelTag(), QString("0"));
        QCOMPARE(p.state().FormLevel, int16(1));
        QCOMPARE(p.state().MarkCount, int16(0));
        QVERIFY(!p.state().ProjectDirty);
        QCOMPARE(p.s().windowTitle(), QString("Velbrant Automatisering"));
        QCOMPARE(p.frame->windowTitle(), QString("Zandrel Tofmaar"));
        // Every timber line is an entry, the empty one too, in file order.
        QCOMPARE(p.s().Combo1[0]->entryCount(), 3);
        QCOMPARE(p.s().Combo1[0]->entry(1), QString());
        QCOMPARE(p.s().Combo1[0]->entry(2), QString("Eiken"));
        QCOMPARE(p.s().Combo1[1]->entryCount(), 3);
        // Combo1[1] is the list of send methods; its index is stored as the twelfth line of
        // PersGeg.Txt (see personalData).
        QCOMPARE(p.s().Combo1[1]->entry(1), QString("WinSock"));
        for (int k = 0; k < 10; ++k) QVERIFY(!p.s().Command2[k]->icon().isNull());
        VERIFY_DIALOGS(p.dialogs);
    }

    void aMissingShapePictureLeavesItsButtonBare()
    {
        TestFolder folder;
        // One picture is missing and one is unreadable; the two buttons for them come up with no
        // icon, Command2[6] keeps its icon and the start still succeeds, unlike an emptied Vormen
        // folder.
        QFile::remove(folder.file("Vormen/LMM.bmp"));
        folder.write("Vormen/MM.bmp", "not a picture");
        Program p;
        QVERIFY(p.start());
        QVERIFY(p.s().Command2[4]->icon().isNull());
        QVERIFY(p.s().Command2[5]->icon().isNull());
        QVERIFY(!p.s().Command2[6]->icon().isNull());
    }

    void factoryDefaults_data()
    {
        // Basis.TXT lines as built by the lambda below: web site, e-mail, timber, thickness, frame
        // width, resistance class flag, factory name and telephone.
        QTest::addColumn<QByteArray>("basis");
        QTest::addColumn<QString>("timber");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("wk2");
        QTest::addColumn<QStringList>("factory"); // web site, e-mail, name, telephone
        const QStringList all{"www.hout.example", "info@hout.example", "Houtbouw B.V.", "012-3456"};
        auto basis = [](const QByteArray &l3, const QByteArray &l4, const QByteArray &l5, const QByteArray &l6) {
            return "www.hout.example\r\ninfo@hout.example\r\n" + l3 + "\r\n" + l4 + "\r\n" + l5 + "\r\n" + l6
                   + "\r\nHoutbouw B.V.\r\n012-3456\r\n";
        };
        // Kozhout.TXT holds Vuren, Meranti, Eiken.
        QTest::newRow("all given") << basis("Meranti", "67", "114", "0") << "Meranti" << 67 << 114 << false << all;
        // A class flag of 1 checks WK2.
        QTest::newRow("resistance class") << basis("Eiken", "56", "90", "1") << "Eiken" << 56 << 90 << true << all;
        // A timber not in Kozhout.TXT falls back to the first entry, Vuren.
        QTest::newRow("unknown timber: the first") << basis("Teak", "67", "114", "0") << "Vuren" << 67 << 114 << false << all;
        QTest::newRow("timber case matters") << basis("meranti", "67", "114", "0") << "Vuren" << 67 << 114 << false << all;
        QTest::newRow("blanks around numbers") << basis("Meranti", " 67 ", "114 ", " 1") << "Meranti" << 67 << 114 << true << all;
        // Halves round to even: 66.5 gives 66, 114.5 gives 114 and 0.5 gives 0, so WK2 stays
        // clear.
        QTest::newRow("fractions round half to even") << basis("Meranti", "66.5", "114.5", "0.5") << "Meranti" << 66 << 114 << false << all;
        // 67.5 rounds to the even 68, 113.6 to 114, and 0.6 to 1, which checks WK2.
        QTest::newRow("fractions round to nearest") << basis("Meranti", "67.5", "113.6", "0.6") << "Meranti" << 68 << 114 << true << all;
        // Text that is no number reads as 0 for both sizes and for the flag.
        QTest::newRow("no number reads as 0") << basis("Meranti", "dik", "", "ja") << "Meranti" << 0 << 0 << false << all;
        // 99999 and -5 both read as 0, and a flag of 2 leaves WK2 clear; in these rows only a flag
        // that rounds to 1 checks it.
        QTest::newRow("beyond the field reads as 0") << basis("Meranti", "99999", "-5", "2") << "Meranti" << 0 << 0 << false << all;
        // Three lines only: timber Eiken is taken, the numbers read as 0, and the factory name and
        // telephone stay empty, yet the start still succeeds.
        QTest::newRow("short file keeps what it read")
            << QByteArray("www.hout.example\r\ninfo@hout.example\r\nEiken\r\n") << "Eiken" << 0 << 0 << false
            << QStringList{"www.hout.example", "info@hout.example", "", ""};
        QTest::newRow("lines after the eighth ignored")
            << basis("Meranti", "67", "114", "0") + "meer\r\nnog meer\r\n" << "Meranti" << 67 << 114 << false << all;
    }
    void factoryDefaults()
    {
        QFETCH(QByteArray, basis);
        QFETCH(QString, timber);
        QFETCH(int, thickness);
        QFETCH(int, frameWidth);
        QFETCH(bool, wk2);
        QFETCH(QStringList, factory);
        TestFolder folder;
        folder.write("Basis.TXT", basis);
        // Vuren comes first here so that the fallback to the first timber can be seen.
        folder.write("Kozhout.TXT", "Vuren\r\nMeranti\r\nEiken\r\n");
        Program p;
        QVERIFY(p.start());
        const ProjectState &s = p.state();
        QCOMPARE(p.s().Combo1[0]->text(), timber);
        QCOMPARE(s.DefaultTimberType, timber);
        // One thickness from Basis.TXT fills Num1[4], Num1[6] and Num1[7] and the three defaults
        // for frame, mullion and transom; the frame width goes to Num1[5].
        for (int i : {4, 6, 7}) QCOMPARE(p.s().Num1[i]->value(), thickness);
        QCOMPARE(int(s.DefaultFrameThickness), thickness);
        QCOMPARE(int(s.DefaultMullionThickness), thickness);
        QCOMPARE(int(s.DefaultTransomThickness), thickness);
        QCOMPARE(p.s().Num1[5]->value(), frameWidth);
        QCOMPARE(int(s.DefaultFrameWidth), frameWidth);
        QCOMPARE(p.s().WK2->isChecked(), wk2);
        QCOMPARE((QStringList{s.FactoryWebSite, s.FactoryEMail, s.FactoryName, s.FactoryPhone}), factory);
        VERIFY_DIALOGS(p.dialogs);
    }

    void anEmptyTimberListGivesAnEmptyDefault()
    {
        TestFolder folder;
        // An empty Kozhout.TXT still lets the program start.
        folder.write("Kozhout.TXT", "");
        Program p;
        QVERIFY(p.start());
        QCOMPARE(p.state().DefaultTimberType, QString());
        QCOMPARE(p.s().Combo1[0]->text(), QString());
    }

    void personalData_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no PersGeg.Txt
        QTest::addColumn<QStringList>("fields");
        // The expected index of Combo1[1]; -1 means no entry selected.
        QTest::addColumn<int>("method");
        QStringList empty;
        for (int i = 0; i < 11; ++i) empty << QString();
        // Without a file the eleven fields are empty and the method index is 0.
        QTest::newRow("no file") << QByteArray() << empty << 0;
        QTest::newRow("Outlook") << FullPersGeg + " 2\r\n" << FullFields << 2;
        // The twelfth line reads with or without a leading blank.
        QTest::newRow("WinSock without blank") << FullPersGeg + "1\r\n" << FullFields << 1;
        // A stored -1 comes up as index 0.
        QTest::newRow("none selected when written") << FullPersGeg + "-1\r\n" << FullFields << 0;
        QTest::newRow("eleven lines") << FullPersGeg << FullFields << -1;
        QTest::newRow("line 12 no number") << FullPersGeg + "abc\r\n" << FullFields << -1;
        // 5 matches no entry of the list, so nothing is selected.
        QTest::newRow("line 12 no entry") << FullPersGeg + " 5\r\n" << FullFields << -1;
        QStringList five = FullFields.mid(0, 5);
        for (int i = 0; i < 6; ++i) five << QString();
        // LF-only lines are read too; the six lines that are not there leave their fields empty
        // and no method is selected.
        QTest::newRow("five lines") << QByteArray("12345\nBouwbedrijf De Vries\nJan de Vries\nDorpsstraat 12\n1234 AB\n")
                                    << five << -1;
        QStringList accents = FullFields;
        accents[1] = "Bouwbedrijf Hélène & Zoë";
        QByteArray cp = FullPersGeg;
        // The file is Windows-1252: the bytes 0xE9, 0xE8 and 0xEB must come up as é, è and ë.
        cp.replace("Bouwbedrijf De Vries", "Bouwbedrijf H\xe9l\xe8ne & Zo\xeb");
        QTest::newRow("Windows-1252") << cp + " 0\r\n" << accents << 0;
    }
    void personalData()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, fields);
        QFETCH(int, method);
        TestFolder folder;
        if (!file.isEmpty()) folder.write("PersGeg.Txt", file);
        Program p;
        QVERIFY(p.start());
        QCOMPARE(personalFields(p.s()), fields);
        QCOMPARE(p.s().Combo1[1]->listIndex(), method);
        VERIFY_DIALOGS(p.dialogs);
    }

    void personalDataIsWrittenBackAtClose_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("unchanged") << FullPersGeg + " 1\r\n" << FullPersGeg + " 1\r\n";
        // LF lines come back with CR LF, and the method 2 is written as " 2" with a leading blank.
        QTest::newRow("LF lines") << QByteArray(FullPersGeg).replace("\r\n", "\n") + "2" << FullPersGeg + " 2\r\n";
        // Without a twelfth line, the unselected index is written as "-1", with no leading blank.
        QTest::newRow("eleven lines") << FullPersGeg << FullPersGeg + "-1\r\n";
        // No file: eleven empty lines and the index 0.
        QTest::newRow("no file") << QByteArray() << QByteArray("\r\n").repeated(11) + " 0\r\n";
        // Accented bytes are written back as the same Windows-1252 bytes.
        const QByteArray cp = QByteArray(FullPersGeg).replace("De Vries", "Zo\xeb & Ren\xe9" "e") + " 2\r\n";
        QTest::newRow("Windows-1252") << cp << cp;
    }
    void personalDataIsWrittenBackAtClose()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        TestFolder folder;
        if (!file.isEmpty()) folder.write("PersGeg.Txt", file);
        Program p;
        QVERIFY(p.start());
        // Unloading the main screen ends the program normally, and the end writes PersGeg.Txt.
        QVERIFY(p.s().unload());
        QCOMPARE(p.ended, 0);
        QCOMPARE(folder.read("PersGeg.Txt"), written);
        VERIFY_DIALOGS(p.dialogs);
    }

    void aLineBreakInAFieldIsWrittenAsABlank()
    {
        TestFolder folder;
        folder.write("PersGeg.Txt", FullPersGeg + " 0\r\n");
        Program p;
        QVERIFY(p.start());
        // Text1[5] is the fourth line (street); Text1[6] the fifth (postcode).
        p.s().Text1[5]->setText("Dorpsstraat 12\r\nAchterom"); // as a project file may bring it
        p.s().Text1[6]->setText("1234\nAB");
        QVERIFY(p.s().unload());
        QByteArray expected = FullPersGeg + " 0\r\n";
        // "\r\n" inside the street becomes one blank, and the "\n" inside the postcode gives "1234
        // AB".
        expected.replace("Dorpsstraat 12\r\n1234 AB", "Dorpsstraat 12 Achterom\r\n1234 AB");
        const QByteArray got = folder.read("PersGeg.Txt");
        // Twelve CR LF in all, eleven fields and the method line, so no line break from a field
        // survives.
        QCOMPARE(got.count("\r\n"), 12);
        // Only the first five lines, up to "Ergenshuizen", are compared.
        QVERIFY2(got.startsWith(expected.left(expected.indexOf("Ergenshuizen"))), got.constData());
    }

    void fieldChecksOnLeavingAField_data()
    {
        QTest::addColumn<int>("num");       // the numeric field checked, or -1 for the e-mail field
        QTest::addColumn<QString>("shown"); // what the field held before the user typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // "" when the value passes
        QTest::addColumn<QString>("title");
        // The sample factory's thickness is 67: twice that is the least width and height.
        QTest::newRow("width one less") << 0 << "" << "133" << "Ongeldige breedte opgegeven !" << "FOUTMELDING";
        // 134 is exactly twice 67 and passes.
        QTest::newRow("width twice the thickness") << 0 << "" << "134" << "" << "";
        QTest::newRow("width empty") << 0 << "" << "" << "Ongeldige breedte opgegeven !" << "FOUTMELDING";
        QTest::newRow("height one less") << 1 << "" << "133" << "Ongeldige hoogte opgegeven !" << "FOUTMELDING";
        QTest::newRow("height enough") << 1 << "" << "2400" << "" << "";
        QTest::newRow("mail without dot") << -1 << "" << "jan@devries" << "Ongeldig e-mail adres !" << "Foutmelding";
        QTest::newRow("mail without at") << -1 << "" << "jan.devries.example" << "Ongeldig e-mail adres !" << "Foutmelding";
        // Empty and not typed in, the address may wait: the send asks for it.
        QTest::newRow("mail empty, not typed in") << -1 << "" << "" << "" << "";
        // An address that was there and is emptied is refused, unlike an empty one never typed in.
        QTest::newRow("mail emptied") << -1 << "jan@devries.example" << "" << "Ongeldig e-mail adres !" << "Foutmelding";
        // Set by the program, not typed, yet still refused on leaving: the check runs whether or
        // not the user edited the field.
        QTest::newRow("mail without dot, not typed in") << -1 << "jan@devries" << "jan@devries"
                                                        << "Ongeldig e-mail adres !" << "Foutmelding";
        // An @ and a dot are needed, as the rows show, but not in any particular order.
        QTest::newRow("mail any order") << -1 << "" << "a.b@c" << "" << "";
    }
    void fieldChecksOnLeavingAField()
    {
        QFETCH(int, num);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        TextField *field = p.checkedField(num);
        p.declineFirstMark();
        // setText puts the value there as the program would, with no keystrokes.
        field->setText(shown);
        field->setFocus(Qt::MouseFocusReason);
        // The field is only typed into when the row's typed value differs, so the "not typed in"
        // rows leave the set value as it stands.
        if (typed != shown) {
            field->clear();
            QTest::keyClicks(field, typed);
        }
        if (!message.isEmpty()) p.dialogs.answer(MsgAnswer::OK, message, title);
        // A focus move with TabFocusReason stands in for leaving the field.
        p.s().Text1[1]->setFocus(Qt::TabFocusReason);
        if (message.isEmpty()) {
            QVERIFY(p.s().Text1[1]->hasFocus());
        } else {
            QCOMPARE(p.dialogs.shown.last().style, MsgStyle::Exclamation);
            QVERIFY(field->hasFocus()); // the move is refused ...
            // A second answer is queued, since the same value is refused again on the second try.
            p.dialogs.answer(MsgAnswer::OK, message, title);
            p.s().Text1[1]->setFocus(Qt::TabFocusReason);
            QVERIFY(field->hasFocus()); // ... again for the same value
        }
        VERIFY_DIALOGS(p.dialogs);
    }

    void leavingTheWindowChecksNoField()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        p.declineFirstMark();
        p.s().Num1[0]->setFocus(Qt::MouseFocusReason);
        // 10 is below the least width of 134, so leaving the field would refuse it; moving between
        // windows must not.
        p.s().Num1[0]->setText("10");
        QWidget other; // a dialog or another program
        other.show();
        QApplication::setActiveWindow(&other);
        // The frame's activation returns with the focus still in the field and with no box shown.
        QApplication::setActiveWindow(p.frame);
        QVERIFY(p.s().Num1[0]->hasFocus());
        VERIFY_DIALOGS(p.dialogs); // no message was shown
    }

    // A value the check refused keeps the focus in its field for as long as it stands, however often
    // and however the user tries to leave: every try shows the message again, and nothing the try
    // would have done happens, so the value never reaches the mark, a file or the send.
    void aRefusedValueHoldsTheFocusAtEveryTry_data()
    {
        QTest::addColumn<RefusedValue>("refused");
        QTest::addColumn<QString>("way");
        // Every refused value is tried against every leaving way in LeavingWays.
        for (const RefusedValue &f : RefusedValues)
            for (const QString &way : LeavingWays)
                QTest::addRow("%s, %s", f.name, qPrintable(way)) << f << way;
    }
    void aRefusedValueHoldsTheFocusAtEveryTry()
    {
        QFETCH(RefusedValue, refused);
        QFETCH(QString, way);
        TestFolder folder;
        Program p;
        // The opener records every window the program would open; it must stay empty throughout.
        RecordingWindowOpener opener;
        QVERIFY(p.start());
        HoofdScherm &s = p.s();
        p.newMark("A", 1000, 2000);
        // The mark is made sendable, so that only the refusal can stop the send.
        makeSendable(p.state().FrameRecords[0]);
        const QString address = "jan@devries.example";
        s.Text1[11]->setText(address);
        s.Text1[12]->setText("smtp.devries.example");
        // The sizes and the address are taken into the state before the refused edit; the checks
        // after the loop compare against them.
        QVERIFY(s.takeScreenEdits());

        TextField *field = p.checkedField(refused.num);
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, refused.typed);
        // Three tries, each with its own queued answer, to show that the refusal repeats every
        // time.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const QString at = QString("try %1").arg(attempt);
            // For the send, its question comes before the refusal, so Yes is queued ahead of the
            // refusal's answer.
            if (way == "menu Verzend tekeningen")
                p.dialogs.answer(MsgAnswer::Yes, "Wilt u de tekening(en) nu verzenden naar de timmerfabiek ?");
            p.dialogs.answer(MsgAnswer::OK, refused.message, refused.title);
            tryToLeave(p, field, way);
            // Both queued answers were used, so the message did show on this try.
            QVERIFY2(p.dialogs.pending() == 0, qPrintable(at + ": no message"));
            QCOMPARE(p.dialogs.shown.last().style, MsgStyle::Exclamation);
            QVERIFY2(field->hasFocus(), qPrintable(at + ": the focus left"));
            QCOMPARE(field->text(), refused.typed);
            QVERIFY2(opener.opened.isEmpty(), qPrintable(at + ": a window opened"));
            // No button is left pressed down by a press whose move was refused.
            for (const QPushButton *b : s.findChildren<QPushButton *>()) QVERIFY(!b->isDown());
        }
        QCOMPARE(p.state().FrameRecords[0].Width, int16(1000));
        QCOMPARE(p.state().FrameRecords[0].Height, int16(2000));
        QCOMPARE(p.state().Personal.EMail, address);
        // No project file and no .TEK file reached the current folder.
        QCOMPARE(QDir().entryList({"*.tof", "*.TEK"}, QDir::Files), QStringList());
        QVERIFY(p.screen && p.screen->isLoaded());
        QCOMPARE(p.ended, -1);
        VERIFY_DIALOGS(p.dialogs);
    }

    // The box of a refusal takes the activation; a command that comes before the window has it back
    // finds the user still in the field (the field heard of no focus coming back) and checks it again.
    void aCommandBeforeTheWindowIsActiveAgainChecksTheFieldAgain_data()
    {
        QTest::addColumn<RefusedValue>("refused");
        for (const RefusedValue &f : RefusedValues) QTest::newRow(f.name) << f;
    }
    void aCommandBeforeTheWindowIsActiveAgainChecksTheFieldAgain()
    {
        QFETCH(RefusedValue, refused);
        TestFolder folder;
        folder.write("PersGeg.Txt", FullPersGeg + " 0\r\n");
        Program p;
        QVERIFY(p.start());
        p.newMark("A", 1000, 2000);
        TextField *field = p.checkedField(refused.num);
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, refused.typed);
        // As the Tab refusal's box shows, the frame loses its activation, the way a real box takes
        // it.
        p.dialogs.onNext([] { QApplication::setActiveWindow(nullptr); }).answer(MsgAnswer::OK, refused.message, refused.title);
        QTest::keyClick(field, Qt::Key_Tab);
        // The Save that comes while the window is still inactive finds the field refused again, so
        // a second answer is queued.
        p.dialogs.answer(MsgAnswer::OK, refused.message, refused.title);
        p.frame->Save->trigger();
        QCOMPARE(p.dialogs.pending(), 0);
        // The refused Save wrote no file.
        QCOMPARE(QDir().entryList({"*.tof"}, QDir::Files), QStringList());
        // When the activation comes back, the focus is still in the field.
        QApplication::setActiveWindow(p.frame);
        QVERIFY(field->hasFocus());
        VERIFY_DIALOGS(p.dialogs);
    }

    void theFrameWindowMenu()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        ZanTof &f = *p.frame;
        QStringList captions;
        // Separators are listed as "-".
        for (QAction *a : f.Menu->actions()) captions << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(captions, (QStringList{"Nieuw...", "Openen...", "-", "Opslaan", "Opslaan als...", "-",
                                        "Verzend tekeningen", "Afsluiten"}));
        // The & marks the letter that opens the menu from the keyboard.
        QCOMPARE(f.Menu->title(), QString("&Menu"));
        QCOMPARE(f.Info->title(), QString("&Info"));
        QCOMPARE(f.QVHelp->text(), QString("Help"));
        QCOMPARE(f.About->text(), QString("Over..."));
        QCOMPARE(f.Nieuw->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(f.Openen->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(f.Save->shortcut(), QKeySequence("Ctrl+S"));
        QVERIFY(f.QVHelp->isEnabled() && f.About->isEnabled());
        QVERIFY(f.Nieuw->isEnabled() && f.Openen->isEnabled() && f.Afsluiten->isEnabled());
    }

    // However small the user makes the frame (the window manager gets its least size too), it shows
    // the whole main screen: the shape buttons and the send button stay within reach.
    void theFrameNeverCutsTheMainScreen()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        ZanTof &f = *p.frame;
        // Far below what the main screen needs.
        f.resize(500, 350);
        // True when the widget's rectangle, mapped into the frame's coordinates, lies wholly
        // within the frame.
        const auto shown = [&f](const QWidget *w) { return f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())); };
        QVERIFY(shown(p.screen));
        for (const QPushButton *b : p.s().Command2) QVERIFY2(shown(b), qPrintable(b->objectName()));
        for (const QPushButton *b : p.s().Command3) QVERIFY2(shown(b), qPrintable(b->objectName()));
        QVERIFY(f.windowHandle());
        const QSize least = f.windowHandle()->minimumSize();
        // The least width is at least the screen's width, and the least height is strictly greater
        // than the screen's height.
        QVERIFY(least.width() >= p.screen->width() && least.height() > p.screen->height());
        saveShot(&f, "mainwindow-smallest");
    }

    void nieuwIsAnEnterKeystroke()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        p.declineFirstMark();
        p.s().Text1[3]->setFocus();
        int entered = 0;
        // Nieuw must reach the focused field as exactly one Return press.
        connect(p.s().Text1[3], &QLineEdit::returnPressed, [&] { ++entered; });
        p.frame->Nieuw->trigger();
        QCOMPARE(entered, 1);
        // In a field, Nieuw adds no mark.
        QCOMPARE(p.state().MarkCount, int16(0));
        VERIFY_DIALOGS(p.dialogs);
    }

    // "Nieuw" is an Enter keystroke: on a focused button it presses the button, as Enter itself does.
    void nieuwPressesTheFocusedButton()
    {
        TestFolder folder;
        Program p;
        RecordingWindowOpener opener;
        QVERIFY(p.start());
        p.newMark("A");
        HoofdScherm &s = p.s();
        s.Command1[HoofdScherm::NewMark]->setFocus(Qt::TabFocusReason);
        // The NewMark button asks after the next mark, "B"; Yes adds it.
        p.dialogs.answer(MsgAnswer::Yes, "Merk \"B\" niet gevonden.\r\n\r\nWilt u een nieuw merk aanmaken ?",
                         "Nieuwe kozijn tekening");
        p.frame->Nieuw->trigger();
        QCOMPARE(p.marks(), (QStringList{"A", "B"}));

        // The sizes of B are set before its shape button is pressed.
        s.Num1[0]->setValue(1200);
        s.Num1[1]->setValue(1500);
        s.Command2[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.Command2[0], Qt::Key_Return);
        // Return on a focused shape button opens exactly one shape window, as Nieuw would.
        QCOMPARE(opener.openedFrom(WindowKind::Shape).size(), 1);
        VERIFY_DIALOGS(p.dialogs);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
