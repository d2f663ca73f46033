// The defaults a mark starts with, without a window: those of the lines Basis.TXT held, its frame
// thickness also the mullion's and the transom's, and the project as the program starts it. (A new
// mark of them: tst_marklist.)
#include "TestSupport.h"
#include "model/MarkDefaults.h"

#include <QtTest>

namespace {
template <class T> QString shown(const std::optional<T> &v)
{
    if (!v) return "-";
    if constexpr (std::is_same_v<T, QString>)
        return *v;
    else
        return QString::number(int(*v));
}
}

class TestMarkDefaults : public QObject {
    Q_OBJECT
private slots:
    void eachDefaultOnlyWhereItsLineIsHeld_data()
    {
        QTest::addColumn<QByteArray>("basis");
        QTest::addColumn<QString>("expected"); // timber | frame thickness | width | mullion | transom | WK2; "-" not given
        const QByteArray head = "www.f.example\r\ninfo@f.example\r\n";
        QTest::newRow("whole file") << head + "Eiken\r\n67\r\n114\r\n1\r\nFabriek\r\n0101\r\n" << "Eiken|67|114|67|67|1";
        QTest::newRow("up to resistance class") << head + "Eiken\r\n56\r\n90\r\n0\r\n" << "Eiken|56|90|56|56|0";
        QTest::newRow("up to frame width") << head + "Eiken\r\n56\r\n90\r\n" << "Eiken|56|90|56|56|-";
        QTest::newRow("up to thickness") << head + "Eiken\r\n56\r\n" << "Eiken|56|-|56|56|-";
        QTest::newRow("up to timber") << head + "Teak\r\n" << "Meranti|-|-|-|-|-";
        QTest::newRow("factory only") << head << "-|-|-|-|-|-";
        QTest::newRow("empty file") << QByteArray() << "-|-|-|-|-|-";
        QTest::newRow("no size reads as 0") << head + "Eiken\r\ndik\r\n\r\n" << "Eiken|0|0|0|0|-";
    }
    void eachDefaultOnlyWhereItsLineIsHeld()
    {
        QFETCH(QByteArray, basis);
        QFETCH(QString, expected);
        TestFolder folder;
        folder.write("Basis.TXT", basis);
        const MarkDefaults d = markDefaults(Catalogue::factoryDefaults({"Meranti", "Eiken"}));
        const QString got = QStringList{shown(d.timberType),       shown(d.frameThickness),   shown(d.frameWidth),
                                        shown(d.mullionThickness), shown(d.transomThickness), shown(d.resistanceClass2)}
                                .join('|');
        QCOMPARE(got, expected);
    }

    // The start reads the timber list from the catalogue and the defaults against it; the project
    // takes them, holds no mark and counts as unchanged. A default Basis.TXT lacks stays as it was.
    void theProjectAsTheProgramStartsIt()
    {
        TestFolder folder;
        folder.write("Kozhout.TXT", "Vuren\r\nMeranti\r\nEiken\r\n");
        folder.write("Basis.TXT", "www.f.example\r\ninfo@f.example\r\nEiken\r\n56\r\n");
        ProjectState s;
        s.FrameRecords = {FrameRecord(), FrameRecord()};
        s.MarkCount = 2;
        s.CurrentMarkIndex = 1;
        s.ProjectDirty = true;
        s.ShapeChanged = true;
        s.NewShapePending = true;
        s.DefaultFrameWidth = 90;
        s.FactoryName = "Eerder";

        const StartDefaults start = startProject(s);
        QCOMPARE(start.timberTypes, (QStringList{"Vuren", "Meranti", "Eiken"}));
        QCOMPARE(start.mark.timberType, std::optional<QString>("Eiken"));
        QCOMPARE(start.mark.frameThickness, std::optional<int16>(56));
        QCOMPARE(start.mark.frameWidth, std::optional<int16>());
        QCOMPARE(s.DefaultTimberType, QString("Eiken"));
        QCOMPARE(s.DefaultTransomThickness, int16(56));
        QCOMPARE(s.DefaultFrameWidth, int16(90));
        QCOMPARE(s.FactoryEMail, QString("info@f.example"));
        QCOMPARE(s.FactoryName, QString("Eerder"));
        QCOMPARE(s.MarkCount, int16(0));
        QCOMPARE(s.CurrentMarkIndex, int16(0));
        QVERIFY(!s.ProjectDirty);
        QVERIFY(!s.ShapeChanged);
        QVERIFY(s.NewShapePending); // left to the first shape
        QCOMPARE(s.FrameRecords.size(), 2);

        // A timber type the list lacks gives the list's first.
        folder.write("Basis.TXT", "www.f.example\r\ninfo@f.example\r\nTeak\r\n");
        QCOMPARE(startProject(s).mark.timberType, std::optional<QString>("Vuren"));
        QCOMPARE(s.DefaultTimberType, QString("Vuren"));
    }
};

QTEST_GUILESS_MAIN(TestMarkDefaults)
#include "tst_markdefaults.moc"
