// The options window's rules without the window: what it offers per fill type and code, and the
// step on to the next compartment after "O.K." (and after a panel's code in the drawing window).
#include "drawing/CompartmentOptions.h"
#include "drawing/options/CompartmentSelection.h"
#include "model/FillCodes.h"

#include <QTest>

Q_DECLARE_METATYPE(CompartmentOptions::Offered)

namespace {
// A compartment-number field with no window: it reports a fixed range and records each number set
// and each redraw, so a test can read back the number selectNextCompartment picked.
class Numbers : public CompartmentSelection {
public:
    bool hasCompartmentNumber() const override { return true; }
    int compartmentNumber() const override { return number; }
    int compartmentNumberMinimum() const override { return minimum; }
    int compartmentNumberMaximum() const override { return maximum; }
    void setCompartmentNumber(int n) override { set << n; number = n; }
    void ReDrawVak() override { ++redraws; }

    // The defaults describe a field with a single compartment that shows 1.
    int number = 1, minimum = 1, maximum = 1, redraws = 0;
    QList<int> set;
};
}

class TestCompartmentOptions : public QObject {
    Q_OBJECT
private slots:
    void offeredPerFillCode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("enabled"); // s side, p placement, b breast wall, h toughened glass, r screen
        // DE offers only the breast wall and screen; D2 and B2 add bar placement, while DU and SD
        // add the grille side instead.
        QTest::newRow("DE") << "DEUR" << "DE" << "br";
        QTest::newRow("D2") << "DEUR" << "D2" << "pbr";
        QTest::newRow("B2") << "DEUR" << "B2" << "pbr";
        QTest::newRow("DU") << "DEUR" << "DU" << "sbr";
        QTest::newRow("SD") << "DEUR" << "SD" << "sbr";
        QTest::newRow("RA") << "RAAM" << "RA" << "hr";
        QTest::newRow("SU") << "RAAM" << "SU" << "shr";
        // SV belongs to the window type but has no side list, so it gets the same options as RA.
        QTest::newRow("SV, no side list") << "RAAM" << "SV" << "hr";
        QTest::newRow("glazing") << "GLASVAK" << "GL_BU" << "b";
        QTest::newRow("inside glazing") << "GLASVAK" << "GL_BI" << "b";
        QTest::newRow("panel") << "PANEEL" << "PRA" << "br";
        // With neither a type nor a code, only the breast wall and the screen stay enabled.
        QTest::newRow("no compartment") << "" << "" << "br";
        // The window type alone enables toughened glass and the screen, as RA does; the grille
        // side needs a code such as SU.
        QTest::newRow("a window's type, no code") << "RAAM" << "" << "hr";
    }

    void offeredPerFillCode()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, enabled);
        // Each flag is compared on its own, so a failing row names the one option that differs.
        const CompartmentOptions::Offered o = CompartmentOptions::offered(type, code);
        QCOMPARE(o.grilleSide, enabled.contains('s'));
        QCOMPARE(o.barPlacement, enabled.contains('p'));
        QCOMPARE(o.breastWall, enabled.contains('b'));
        QCOMPARE(o.toughenedGlass, enabled.contains('h'));
        QCOMPARE(o.screen, enabled.contains('r'));
    }

    // On to the next number within the field's range; after the last (or beyond it), the first.
    void nextCompartmentWraps_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("next");
        QTest::newRow("first of three") << 1 << 1 << 3 << 2;
        QTest::newRow("second of three") << 2 << 1 << 3 << 3;
        QTest::newRow("last of three") << 3 << 1 << 3 << 1;
        QTest::newRow("the only one") << 1 << 1 << 1 << 1;
        // 0 lies below the minimum of 1, and the step goes to the minimum rather than to 0 plus 1.
        QTest::newRow("an empty field reads 0") << 0 << 1 << 3 << 1;
        // 5 lies past the maximum of 3, so the step wraps to the minimum, 1, just as it does after
        // 3.
        QTest::newRow("beyond the last") << 5 << 1 << 3 << 1;
    }

    void nextCompartmentWraps()
    {
        QFETCH(int, number);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, next);
        Numbers n;
        n.number = number;
        n.minimum = minimum;
        n.maximum = maximum;
        n.selectNextCompartment();
        // Exactly one set call is expected, and it carries the wrapped number.
        QCOMPARE(n.set, QList<int>{next});
        // The step only sets the number; it never asks for a redraw itself.
        QCOMPARE(n.redraws, 0);
    }

    // The direction groups number their buttons one after another: each group's firstButton equals
    // the number of choices in all the groups before it. For example, if group 0 has four choices,
    // group 1 starts at 4. The total must equal DirectionButtonCount.
    void okFollowsTheDirectionButtons()
    {
        int buttons = 0;
        for (int g = 0; g < CompartmentOptions::GroupCount; ++g) {
            const CompartmentOptions::DirectionGroup &group = CompartmentOptions::directionGroup(g);
            QCOMPARE(group.firstButton, buttons);
            buttons += int(group.choices.size());
        }
        QCOMPARE(buttons, CompartmentOptions::DirectionButtonCount);
        // The button one past the last has no direction.
        QVERIFY(!CompartmentOptions::directionOfButton(CompartmentOptions::DirectionButtonCount));
    }
};

QTEST_GUILESS_MAIN(TestCompartmentOptions)
#include "tst_compartmentoptions.moc"
