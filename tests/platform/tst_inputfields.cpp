// The numeric and text fields and the choice list, as the windows rely on them.
#include "TestSupport.h"
#include "platform/widgets/ChoiceList.h"
#include "platform/widgets/NumericField.h"
#include "platform/widgets/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A window with a numeric field, a text field and a plain field after them.
struct Window {
    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(number = new NumericField);
        layout->addWidget(text = new TextField);
        layout->addWidget(other = new QLineEdit);
        widget.show();
        QApplication::setActiveWindow(&widget);
    }
    QWidget widget;
    NumericField *number;
    TextField *text;
    QLineEdit *other;
};

// A choice list that says what its closed field paints.
struct ShownChoiceList : ChoiceList {
    QString shown() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return currentIndex() >= 0 ? option.currentText : placeholderText();
    }
};

// Types any character, as a keyboard layout or an input method would deliver it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}
}

class TestInputFields : public QObject {
    Q_OBJECT
private slots:
    void aNumberFieldReadsEmptyAsZeroAndKeepsItsLimits()
    {
        NumericField f;
        QCOMPARE(f.value(), 0);
        QVERIFY(f.isEmpty());
        QSignalSpy changes(&f, &NumericField::Change);
        f.setValue(1200);
        QCOMPARE(f.text(), QString("1200"));
        f.setValue(1200); // the same value again is still a change notification
        QCOMPARE(changes.count(), 2);
        f.setValue(12000);
        QCOMPARE(f.value(), 9999);
        f.setValue(-5);
        QCOMPARE(f.value(), 0);
        f.clearValue();
        QVERIFY(f.isEmpty());
        QCOMPARE(f.value(), 0);
        QCOMPARE(changes.count(), 5);

        f.setValueText(" 68 ");
        QCOMPARE(f.value(), 68);
        f.setValueText("abc");
        QVERIFY(f.isEmpty());
    }

    void typingHoldsAtMostFourDigits()
    {
        Window w;
        w.number->setFocus();
        QTest::keyClicks(w.number, "12345x");
        QCOMPARE(w.number->text(), QString("1234"));
    }

    void aNumberFieldTakesDigitsOnly()
    {
        // typed, shown: a "." or "," would be taken as a group separator by a locale-aware field
        const QList<std::pair<QString, QString>> cases{
            {"12ab-3.5", "1235"}, {"1.5", "15"}, {".", ""}, {"7,0", "70"}, {"-4", "4"}, {"1 2", "12"},
        };
        for (const auto &[typed, shown] : cases) {
            Window w;
            w.number->setFocus();
            QTest::keyClicks(w.number, typed);
            QCOMPARE(w.number->text(), shown);
            QCOMPARE(w.number->refusalNotice(), QString()); // only a text field speaks of characters
        }
    }

    void aFieldWhoseRangeGoesBelowZeroTakesOneLeadingMinus()
    {
        const QList<std::pair<QString, QString>> cases{
            {"-4-5a", "-45"}, {"4-5", "45"}, {"--7", "-7"}, {"-", "-"}, {"+3", "3"}, {"-1234", "-12"},
        };
        for (const auto &[typed, shown] : cases) {
            Window w;
            w.number->setRange(-99, 99);
            w.number->setFocus();
            QTest::keyClicks(w.number, typed);
            QCOMPARE(w.number->text(), shown);
        }
    }

    void aCharacterTheFilesCannotHoldIsRefusedAtTheField()
    {
        Window w;
        w.text->setFocus();
        QTest::keyClicks(w.text, "Za");
        QCOMPARE(w.text->refusalNotice(), QString());

        QApplication::clipboard()->setText(QString::fromUtf8("\u0142\u00f3d\u017a")); // "łódź" pasted
        w.text->paste();
        QCOMPARE(w.text->text(), QString("Za"));
        QVERIFY(w.text->refusalNotice().contains(QString::fromUtf8("\u0142")));

        typeText(w.text, QString::fromUtf8("\u0142")); // typed
        QCOMPARE(w.text->text(), QString("Za"));

        // What Windows-1252 holds is taken as typed: accents, the euro sign, a question mark.
        const QString held = QString::fromUtf8("\u00e9\u20ac\u00eb?");
        typeText(w.text, held);
        QCOMPARE(w.text->text(), "Za" + held);
    }

    void aValueBelowTheMinimumIsRaisedWhenTheFieldIsLeft()
    {
        Window w;
        w.number->setRange(1, 9999);
        w.number->setFocus();
        QTest::keyClicks(w.number, "0");
        w.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.number->value(), 1);
    }

    void leavingAFieldIsValidatedAndARefusalKeepsTheFocusEveryTime()
    {
        Window w;
        QStringList seen;
        connect(w.number, &NumericField::Validate, [&](bool &cancel) {
            seen << "validate";
            cancel = w.number->value() < 100;
        });
        connect(w.number, &NumericField::LostFocus, [&] { seen << "lost"; });
        w.number->setFocus();
        QTest::keyClicks(w.number, "50");

        // However often the user tries, the same value is checked again and refused again.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            w.other->setFocus(Qt::TabFocusReason);
            QCOMPARE(seen, QStringList(attempt, "validate"));
            QVERIFY(w.number->hasFocus());
        }
        // A command that acts without the focus moving checks the value as leaving does.
        QVERIFY(!w.number->checkBeforeCommand());
        QVERIFY(w.number->hasFocus());
        QVERIFY(w.text->checkBeforeCommand()); // the user is not in that one

        // A new value is checked afresh.
        seen.clear();
        QTest::keyClicks(w.number, "0"); // 500
        QVERIFY(w.number->checkBeforeCommand());
        w.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(seen, (QStringList{"validate", "validate", "lost"}));
        QVERIFY(w.other->hasFocus());
        QVERIFY(w.number->checkBeforeCommand());
        QCOMPARE(seen.size(), 3); // left: nothing more to check
    }

    // A window that is not active yet moves the focus without a word to the field (a click on it
    // before the window system activates it): the next command checks the field the user was in.
    void aFocusMovedUnheardIsCheckedByTheNextCommand()
    {
        Window w;
        int checks = 0;
        connect(w.number, &NumericField::Validate, [&](bool &cancel) {
            ++checks;
            cancel = w.number->value() < 100;
        });
        w.number->setFocus();
        QTest::keyClicks(w.number, "50");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QApplication::setActiveWindow(nullptr);
            w.other->setFocus(Qt::MouseFocusReason);
            QCOMPARE(checks, attempt - 1); // unheard
            QVERIFY(!w.number->checkBeforeCommand());
            QCOMPARE(checks, attempt);
            QApplication::setActiveWindow(&w.widget);
            QVERIFY(w.number->hasFocus());
        }
        // Passed, the field is left there and then.
        QApplication::setActiveWindow(nullptr);
        w.other->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w.number, "0");
        QVERIFY(w.number->checkBeforeCommand());
        QVERIFY(w.number->checkBeforeCommand());
        QCOMPARE(checks, 3);
        QApplication::setActiveWindow(&w.widget);
        QVERIFY(w.other->hasFocus());
    }

    // The box of a refusal takes the activation and the window does not have it back yet when the
    // next command comes (a menu item, a click the window system delivers first): the field was not
    // told of the focus coming back, yet the user is still in it, and the command checks it again.
    void aRefusalWhileTheWindowIsInactiveIsCheckedAgainByTheNextCommand()
    {
        Window w;
        int checks = 0;
        connect(w.number, &NumericField::Validate, [&](bool &cancel) {
            ++checks;
            cancel = w.number->value() < 100;
            QApplication::setActiveWindow(nullptr); // the box is up
        });
        w.number->setFocus();
        QTest::keyClicks(w.number, "50");
        w.other->setFocus(Qt::TabFocusReason);
        QCOMPARE(checks, 1);
        QVERIFY(!w.number->checkBeforeCommand());
        QCOMPARE(checks, 2);
        w.number->checkBeforeClosing();
        QCOMPARE(checks, 3);
        QApplication::setActiveWindow(&w.widget);
        QVERIFY(w.number->hasFocus());
    }

    // Closing checks the field the user is in but keeps nobody: a refused value goes back to the one
    // the field held before the edit, which is what the program last put in or what last passed.
    void closingPutsARefusedValueBack()
    {
        Window w;
        connect(w.number, &NumericField::Validate, [&](bool &cancel) { cancel = w.number->value() < 100; });
        w.number->setValue(1000);
        QVERIFY(!w.number->edited());
        w.number->setFocus();
        w.number->selectAll();
        QTest::keyClicks(w.number, "50");
        QVERIFY(w.number->edited());
        QSignalSpy changes(w.number, &NumericField::Change);
        w.number->checkBeforeClosing();
        QCOMPARE(w.number->text(), QString("1000"));
        QVERIFY(!w.number->edited());
        QCOMPARE(changes.count(), 1);
        QVERIFY(w.number->hasFocus()); // should the close not go on, the user is where they were

        // A value that passed is the one to go back to.
        w.number->selectAll();
        QTest::keyClicks(w.number, "1500");
        QVERIFY(w.number->checkBeforeCommand());
        w.number->selectAll();
        QTest::keyClicks(w.number, "70");
        w.number->checkBeforeClosing();
        QCOMPARE(w.number->text(), QString("1500"));

        // A value that passes stays; a field the user is not in is not checked.
        w.number->selectAll();
        QTest::keyClicks(w.number, "800");
        w.number->checkBeforeClosing();
        QCOMPARE(w.number->text(), QString("800"));
        int textChecks = 0;
        connect(w.text, &TextField::Validate, [&](bool &cancel) { ++textChecks; cancel = true; });
        w.text->setText("x");
        w.text->checkBeforeClosing();
        QCOMPARE(textChecks, 0);
        QCOMPARE(w.text->text(), QString("x"));
    }

    // A stored value beyond the field's limits shows as near as the field can, and goes back as it
    // came until the user types over it; put back after a refused edit, it is held again.
    void aValueTheFieldCannotShowIsHeldUntilTheUserTypes()
    {
        // given, shown
        const QList<std::pair<int, QString>> cases{{-50, "0"}, {12000, "9999"}, {900, "900"}};
        for (const auto &[given, shown] : cases) {
            Window w;
            connect(w.number, &NumericField::Validate, [&](bool &cancel) { cancel = w.number->value() < 100; });
            w.number->setValue(given);
            QCOMPARE(w.number->text(), shown);
            QCOMPARE(w.number->heldValue(), given);
            w.number->setFocus();
            w.number->selectAll();
            QTest::keyClicks(w.number, "5");
            QCOMPARE(w.number->heldValue(), 5);
            w.number->checkBeforeClosing();
            QCOMPARE(w.number->text(), shown);
            QCOMPARE(w.number->heldValue(), given);
            // Typed over with the very text shown, it is the user's value.
            w.number->selectAll();
            QTest::keyClicks(w.number, shown);
            QCOMPARE(w.number->heldValue(), shown.toInt());
        }
        NumericField emptied;
        emptied.setValue(-50);
        emptied.clearValue();
        QCOMPARE(emptied.heldValue(), 0);
    }

    // The box of a refusal takes the activation; as it closes, the window gives the focus back to
    // where the user went, here a field whose check refuses too. That field was never entered: only
    // the first field's check runs, once per try, and the focus ends there.
    void aRefusedMoveDoesNotCheckTheFieldItReached()
    {
        Window w;
        QStringList seen;
        const auto refuseWithBox = [&](const char *name, bool &cancel) {
            seen << name;
            cancel = true;
            if (seen.size() > 4) return; // a check that sends the focus to and fro: stop it here
            QWidget box;
            box.show();
            QApplication::setActiveWindow(&box);
            box.hide();
            QApplication::setActiveWindow(&w.widget);
        };
        connect(w.number, &NumericField::Validate, [&](bool &cancel) { refuseWithBox("number", cancel); });
        connect(w.text, &TextField::Validate, [&](bool &cancel) { refuseWithBox("text", cancel); });
        w.number->setFocus();
        w.text->setFocus(Qt::TabFocusReason);
        QCOMPARE(seen, QStringList{"number"});
        QVERIFY(w.number->hasFocus());
        w.text->setFocus(Qt::MouseFocusReason);
        QCOMPARE(seen, (QStringList{"number", "number"}));
        QVERIFY(w.number->hasFocus());
    }

    void leavingTheWindowIsNotLeavingTheField()
    {
        Window w;
        int checks = 0, lost = 0;
        connect(w.text, &TextField::Validate, [&](bool &) { ++checks; });
        connect(w.text, &TextField::LostFocus, [&] { ++lost; });
        w.text->setFocus();
        QWidget box; // a message box, a dialog, another program
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::setActiveWindow(&w.widget);
        QCOMPARE(checks, 0);
        QCOMPARE(lost, 0);
        QVERIFY(w.text->hasFocus());
        w.other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(checks, 1);
        QCOMPARE(lost, 1);
    }

    void aClickIsNotified()
    {
        Window w;
        QSignalSpy numberClicks(w.number, &NumericField::Click), textClicks(w.text, &TextField::Click);
        QTest::mouseClick(w.number, Qt::LeftButton);
        QTest::mouseClick(w.text, Qt::LeftButton);
        QCOMPARE(numberClicks.count(), 1);
        QCOMPARE(textClicks.count(), 1);
    }

    void aChoiceListSelectsNothingWhenFilled()
    {
        ChoiceList list;
        QSignalSpy clicks(&list, &ChoiceList::Click);
        for (const char *t : {"Meranti", "Vuren", "Eiken"}) list.addEntry(t);
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.text(), QString());
        QCOMPARE(clicks.count(), 0);
    }

    void aSelectionFromCodeRunsTheClickAsTheUsersChoiceDoes()
    {
        ChoiceList list;
        for (const char *t : {"Meranti", "Vuren", "Eiken"}) list.addEntry(t);
        QSignalSpy clicks(&list, &ChoiceList::Click);
        QVERIFY(list.setListIndex(1));
        QVERIFY(list.setListIndex(1));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.last().first().toInt(), 1);
        QVERIFY(!list.setListIndex(3));
        QCOMPARE(list.listIndex(), 1);
        QVERIFY(list.setListIndex(-1));
        QCOMPARE(clicks.count(), 2);

        list.show();
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(list.text(), QString("Meranti"));
    }

    void aTextThatIsNoEntryIsShownAndReadBack()
    {
        ChoiceList list;
        for (const char *t : {"Meranti", "Vuren"}) list.addEntry(t);
        QSignalSpy clicks(&list, &ChoiceList::Click);
        list.setText("Vuren");
        QCOMPARE(list.listIndex(), 1);
        list.setText("vuren"); // exact comparison: not the entry
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.text(), QString("vuren"));
        QCOMPARE(clicks.count(), 0);
        list.setListIndex(0);
        QCOMPARE(list.text(), QString("Meranti"));
    }

    // The pixels a closed list lacks count every entry, the first one too: widened by them it shows
    // each entry whole, a pixel less and the longest is cut under the arrow.
    void aChoiceListMeasuresEveryEntry_data()
    {
        QTest::addColumn<int>("longestAt");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    void aChoiceListMeasuresEveryEntry()
    {
        QFETCH(int, longestAt);
        const QString longest = "Drempelloze onderdorpel (toegankelijk)";
        QStringList entries{"Vuren", "Eiken"};
        entries.insert(longestAt, longest);
        ChoiceList list;
        for (const QString &e : entries) list.addEntry(e);
        list.resize(110, list.sizeHint().height());
        list.show();
        QCOMPARE(entriesCut(&list), QStringList{longest});
        const int lacking = list.widthShort();
        QVERIFY(lacking > 0);
        list.resize(110 + lacking, list.height());
        QCOMPARE(entriesCut(&list), QStringList());
        QCOMPARE(list.widthShort(), 0);
        list.resize(110 + lacking - 1, list.height());
        QCOMPARE(entriesCut(&list), QStringList{longest});
        QCOMPARE(list.widthShort(), 1);
    }

    // An entry or a loose text wider than the closed list shows cut short with "…" and whole in the
    // tooltip; one that fits shows whole, without a tooltip. Reading it back gives it whole.
    void aChoiceListCutsALongTextAndShowsItWholeInItsTooltip()
    {
        const QString longest = "Hardhouten onderdorpel met waterslag, neus en rubberen aanslag voor naar buiten draaiende deuren";
        const QString loose = "Kunststenen onderdorpel uit een ouder project, niet meer in de catalogus";
        ShownChoiceList list;
        for (const QString &e : {QString("Vuren"), longest}) list.addEntry(e);
        list.resize(150, list.sizeHint().height());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QChar ellipsis(0x2026);

        QVERIFY(list.setListIndex(1));
        QCOMPARE(list.text(), longest);
        QVERIFY2(list.shown().endsWith(ellipsis) && longest.startsWith(list.shown().chopped(1)), qPrintable(list.shown()));
        QCOMPARE(entriesCut(&list), QStringList{longest});
        QTRY_COMPARE(toolTipShown(&list), longest);

        QVERIFY(list.setListIndex(0));
        QCOMPARE(list.shown(), QString("Vuren"));
        QTRY_COMPARE(toolTipShown(&list), QString());

        list.setText(loose);
        QCOMPARE(list.text(), loose);
        QVERIFY2(list.shown().endsWith(ellipsis) && loose.startsWith(list.shown().chopped(1)), qPrintable(list.shown()));
        QTRY_COMPARE(toolTipShown(&list), loose);
        list.resize(list.width() + list.fontMetrics().horizontalAdvance(loose), list.height()); // room for it now
        QCOMPARE(list.shown(), loose);
        QTRY_COMPARE(toolTipShown(&list), QString());
        saveShot(&list, "choicelist-loose-whole");

        // A tooltip of the list's own stays.
        list.resize(150, list.height());
        list.setToolTip("Onderdorpel");
        QVERIFY(list.setListIndex(1));
        QTRY_COMPARE(toolTipShown(&list), QString("Onderdorpel"));
        saveShot(&list, "choicelist-cut");
    }
};

QTEST_MAIN(TestInputFields)
#include "tst_inputfields.moc"
