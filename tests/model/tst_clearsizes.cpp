// The clear-size row check, and the clear sizes that every mark keeps through a save and a load.
#include "MarkBuilder.h"
#include "TestSupport.h"
#include "model/ClearSizes.h"
#include "model/ProjectCommands.h"
#include "model/ProjectState.h"

#include <QTest>

// Lets QList<int> serve as a test data column for the input and result rows.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Every refusal that has a message starts with this heading and a blank line; the no-inputs
// refusal has no message at all.
const QString Invalid = "Ongeldige dagmaten opgegeven !\r\n\r\n";

QString sumMessage(int sum, int max)
{
    return Invalid + QString("De totale opgegeven dagmaat (%1) is groter dan de maximale dagmaat (%2)").arg(sum).arg(max);
}

QString noRoom(int max)
{
    return Invalid + QString("De maten van het kozijn laten geen ruimte over voor de dagmaten (maximale dagmaat %1)").arg(max);
}

// Builds the expected file bytes: each line is converted to Latin-1, passed through scrambled, and
// ended with CR LF, so the save output can be compared byte for byte.
QByteArray fileOf(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines) out += scrambled(l.toLatin1()) + "\r\n";
    return out;
}

// Groups four, five, six and two values in that order; the save writes them as 17 values in the
// same order.
ClearSizeSet sizes(std::array<int16, 4> l, std::array<int16, 5> b, std::array<int16, 6> r, std::array<int16, 2> m)
{
    return ClearSizeSet{l, b, r, m};
}
}

class TestClearSizes : public QObject {
    Q_OBJECT
private slots:
    void checkRow_data();
    void checkRow();
    void refusalIsGivenAndLeavesTheRow();
    void perMarkSizesSurviveSaveAndLoad();
};

// Each empty size takes the remaining room divided by the empties left, rounded down. For 1500
// with 400 given, 1100 remains: 1100/3 gives 366, then 734/2 gives 367 and 367. With no empties
// the last size becomes the maximum minus the others: 2000-500-600 gives 900.
void TestClearSizes::checkRow_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("result");
    QTest::addColumn<QString>("message");
    auto ok = [](const char *name, int max, QList<int> in, QList<int> out) {
        QTest::newRow(name) << max << in << true << out << QString();
    };
    auto refused = [](const char *name, int max, QList<int> in, const QString &message) {
        // A refused row expects the input unchanged, so a refusal must never write into the row.
        QTest::newRow(name) << max << in << false << in << message;
    };
    ok("all empty share the rest", 1000, {0, 0, 0}, {333, 333, 334});
    ok("one empty takes the rest", 2000, {500, 0, 700}, {500, 800, 700});
    ok("none empty: last recomputed", 2000, {500, 600, 700}, {500, 600, 900});
    ok("adds up exactly", 1800, {500, 600, 700}, {500, 600, 700});
    ok("adds up exactly with an empty size", 1000, {1000, 0}, {1000, 0});
    ok("less than one each", 2, {0, 0, 0}, {0, 1, 1});
    ok("single empty", 1500, {0}, {1500});
    ok("single given", 1500, {1200}, {1500});
    ok("rounded down but the last", 1001, {0, 0}, {500, 501});
    ok("remainder to the last", 1500, {0, 400, 0, 0}, {366, 400, 367, 367});
    refused("sum above the maximum", 1800, {600, 600, 700}, sumMessage(1900, 1800));
    // The expected sum 39996 is above the int16 range, so the sum must be held in a wider type to
    // be reported whole.
    refused("four of 9999 do not overflow", 32767, {9999, 9999, 9999, 9999}, sumMessage(39996, 32767));
    refused("five of 9999", 30000, {9999, 9999, 9999, 9999, 9999}, sumMessage(49995, 30000));
    // A maximum of 0 or below gets the no-room message instead of the sum message.
    refused("maximum 0", 0, {100}, noRoom(0));
    refused("negative maximum", -101, {0, 0}, noRoom(-101));
    refused("no inputs", 1000, {}, QString());
}

void TestClearSizes::checkRow()
{
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(bool, valid);
    QFETCH(QList<int>, result);
    QFETCH(QString, message);
    QList<int> row = values;
    const Refusal refusal = CheckClearSizes(row, maximum);
    QCOMPARE(!refusal.refused(), valid);
    QCOMPARE(row, result);
    QCOMPARE(refusal.message(), message);
}

void TestClearSizes::refusalIsGivenAndLeavesTheRow()
{
    // No answers are scripted, and VERIFY_DIALOGS at the end then proves CheckClearSizes opened no
    // dialog itself.
    ScriptedDialogs dialogs; // no box: the window shows the refusal
    QList<int> row{600, 600, 700};
    Refusal refusal = CheckClearSizes(row, 1800);
    QVERIFY(refusal.refused());
    QCOMPARE(row, (QList<int>{600, 600, 700}));
    QCOMPARE(refusal.message(), sumMessage(1900, 1800));

    QList<int> empty;
    refusal = CheckClearSizes(empty, 1000);
    QVERIFY(refusal.refused());
    QCOMPARE(refusal.message(), QString()); // nothing to show

    row = {0, 0, 0};
    QVERIFY(!CheckClearSizes(row, 1000).refused());
    QCOMPARE(row, (QList<int>{333, 333, 334}));
    VERIFY_DIALOGS(dialogs);
}

// Marks A and C keep sizes of their own, B has none and writes the project-wide arrays.
void TestClearSizes::perMarkSizesSurviveSaveAndLoad()
{
    TestFolder folder;
    ScriptedDialogs dialogs;
    ScopedProject project;
    project->Personal.setField(3, "Bouw BV");
    const ClearSizeSet a = sizes({601, 602, 0, 0}, {811, 812, 813, 0, 0}, {921, 922, 0, 0, 0, 0}, {0, 0});
    const ClearSizeSet c = sizes({0, 0, 0, 0}, {1001, 1002, 0, 0, 0}, {1101, 0, 0, 0, 0, 7}, {31, 32});
    const ClearSizeSet wide = sizes({1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15}, {16, 17});
    // The project-wide set is stored first; B, which has no sizes of its own, writes these values
    // in the file.
    setProjectClearSizes(project.state(), wide);
    for (const char *label : {"A", "B", "C"}) {
        project->FrameRecords
            << MarkBuilder(label).counts(1).size(2000, 2100).shape("K;;1;S").distinctMembers().frameWidth(114).build();
    }
    project->FrameRecords[0].ClearSizes = a;
    project->FrameRecords[2].ClearSizes = c;
    CompartmentRecord only;
    only.FillType = "GLASVAK";
    only.FillCode = "GL";
    only.ClearWidth = 811;
    only.ClearHeight = 1966;
    project->FrameRecords[0].Compartments = {only};
    project->MarkCount = 3;

    const QString path = folder.file("sizes.tof");
    dialogs.answerSave(path);
    dialogs.answer(MsgAnswer::OK);
    // The scripted answers supply the save path and confirm the OK message box shown during the
    // save.
    QVERIFY(SaveProject(project.state(), true));

    const QStringList head{"#QV ZANDREL-TOFMAAR#", "", "Bouw BV", "", "", "", "", "", "", "", "", "", "2"};
    auto markLines = [](const char *label) {
        return QStringList{label, "", "1", "0", "2000", "2100", "", "0", "K;;1;S", "", "", "",
                           "67", "114", "56", "44", "0", ""};
    };
    QStringList expected = head;
    // The value after the mark lines is 0 for A, which has one compartment line, and -1 for B and
    // C, which have none. Each mark then ends with its 17 clear sizes.
    expected << markLines("A") << "0"
             << QStringList{"GLASVAK", "GL", "0", "0", "0", "0", "0", "0", "811", "1966", "", "0", "", "-1"}
             << QStringList{"601", "602", "0", "0", "811", "812", "813", "0", "0", "921", "922", "0", "0", "0", "0", "0", "0"};
    expected << markLines("B") << "-1"
             << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};
    expected << markLines("C") << "-1"
             << QStringList{"0", "0", "0", "0", "1001", "1002", "0", "0", "0", "1101", "0", "0", "0", "0", "7", "31", "32"};
    QCOMPARE(folder.read("sizes.tof"), fileOf(expected));

    ScopedProject loaded;
    loaded->ProjectFileName = path;
    QVERIFY(LoadProject(loaded.state()));
    QCOMPARE(loaded->FrameRecords.size(), 3);
    QCOMPARE(loaded->FrameRecords[0].ClearSizes, std::optional<ClearSizeSet>(a));
    QCOMPARE(loaded->FrameRecords[1].ClearSizes, std::optional<ClearSizeSet>(wide));
    QCOMPARE(loaded->FrameRecords[2].ClearSizes, std::optional<ClearSizeSet>(c));
    // After loading, the project-wide set equals C's, the last mark read.
    QCOMPARE(projectClearSizes(loaded.state()), c); // the last mark's stay project-wide

    // A mark's clear sizes are part of what is compared for the save question.
    QVERIFY(!ProjectChanged(loaded.state()));
    // Changing one value of B's loaded sizes must count as a change for the save question.
    loaded->FrameRecords[1].ClearSizes->B[0] = 6;
    QVERIFY(ProjectChanged(loaded.state()));
    VERIFY_DIALOGS(dialogs);
}

QTEST_GUILESS_MAIN(TestClearSizes)
#include "tst_clearsizes.moc"
