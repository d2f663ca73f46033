// What a mark takes from the drawing window's catalogue lists, without a window: the first entry
// when the lists are filled, then its own choice back, a choice the catalogue dropped listed after
// the catalogue's entries; an empty choice leaves the first entry shown, or the sill list on none.
#include "MarkBuilder.h"
#include "TestSupport.h"
#include "model/ListChoice.h"

#include <QtTest>

Q_DECLARE_METATYPE(EmptyChoice)

class TestListChoice : public QObject {
    Q_OBJECT
private slots:
    void whatTheMarkTakes_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("markChoice");
        QTest::addColumn<EmptyChoice>("empty");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("dropped"); // "-": none
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptIndex");
        const auto first = EmptyChoice::ShowsFirst, none = EmptyChoice::ShowsNone;
        const QStringList colours{"Wit", "Crème", "Zwart"}, sills{"", "Hardsteen", "Geen", "Hardsteen"};
        QTest::newRow("its choice listed") << colours << "Zwart" << first << "Wit" << "-" << "Zwart" << 2;
        QTest::newRow("listed twice: the first") << sills << "Hardsteen" << none << "" << "-" << "Hardsteen" << 1;
        QTest::newRow("no choice: the first entry") << colours << "" << first << "Wit" << "-" << "Wit" << 0;
        QTest::newRow("no choice, an empty first entry") << QStringList{"", "Spouwlat 18"} << "" << first << ""
                                                         << "-" << "" << 0;
        QTest::newRow("no sill: none shown") << sills << "" << none << "" << "-" << "" << -1;
        QTest::newRow("dropped by the catalogue") << colours << "Rood" << first << "Wit" << "Rood" << "Rood" << 3;
        QTest::newRow("a sill dropped") << sills << "Kunststof" << none << "" << "Kunststof" << "Kunststof" << 4;
        QTest::newRow("case matters") << colours << "wit" << first << "Wit" << "wit" << "wit" << 3;
        QTest::newRow("a blank is a choice") << sills << " " << none << "" << " " << " " << 4;
        QTest::newRow("no entries, no choice") << QStringList() << "" << first << "" << "-" << "" << -1;
        QTest::newRow("no entries, a choice") << QStringList() << "Rood" << first << "" << "Rood" << "Rood" << 0;
    }
    void whatTheMarkTakes()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, markChoice);
        QFETCH(EmptyChoice, empty);
        QFETCH(QString, first);
        QFETCH(QString, dropped);
        QFETCH(QString, kept);
        QFETCH(int, keptIndex);
        const ListChoice c = listChoice(entries, markChoice, empty);
        QCOMPARE(c.entries, entries);
        QCOMPARE(c.first(), first);
        QCOMPARE(c.dropped(), dropped == "-" ? std::optional<QString>() : std::optional(dropped));
        QCOMPARE(c.kept, kept);
        QCOMPARE(c.keptIndex, keptIndex);
    }

    // The three lists from their catalogue files, each with the mark's own choice; the sill alone
    // shows none for an empty one. Without a mark, each keeps its first entry.
    void theThreeListsOfAMark()
    {
        TestFolder folder;
        folder.write("Kleur.txt", "Wit\r\nZwart\r\n");
        folder.write("Spouwlat.txt", "Spouwlat 18\r\n");
        folder.write("EmOD.TXT", "Hardsteen\r\n  \r\nGeen\r\n");
        FrameRecord m = MarkBuilder("A");
        m.Colour = "Rood";
        m.CavityBatten = "Spouwlat 18";
        const MarkListChoices lists = markListChoices(&m);
        QCOMPARE(lists.colour.entries, (QStringList{"Wit", "Zwart"}));
        QCOMPARE(lists.colour.dropped(), std::optional<QString>("Rood"));
        QCOMPARE(lists.batten.entries, (QStringList{"", "Spouwlat 18"}));
        QCOMPARE(lists.batten.keptIndex, 1);
        QCOMPARE(lists.sill.entries, (QStringList{"", "Hardsteen", "Geen"}));
        QCOMPARE(lists.sill.keptIndex, -1);

        const MarkListChoices without = markListChoices(nullptr);
        QCOMPARE(without.colour.kept, QString("Wit"));
        QCOMPARE(without.colour.keptIndex, 0);
        QCOMPARE(without.batten.kept, QString());
        QCOMPARE(without.sill.keptIndex, -1);
    }
};

QTEST_GUILESS_MAIN(TestListChoice)
#include "tst_listchoice.moc"
