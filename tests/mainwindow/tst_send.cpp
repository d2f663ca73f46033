// The send command: its confirmation, the mark on screen stored, then the project and the mail
// fields checked in that order, each failure with its own message.
#include "LoadedForm.h"
#include "MarkBuilder.h"
#include "SendingFixture.h"
#include "mail/window/EMail.h"

#include <QDir>
#include <QtTest>

namespace {
const QString Confirm = QStringLiteral("Wilt u de tekening(en) nu verzenden naar de timmerfabiek ?");
const QString NoAddress = QStringLiteral("U heeft uw e-mail adres niet ingevuld !");
const QString NoServer = QStringLiteral(
    "U heeft geen uitgaande mailserver (smtp) opgegeven !\r\n\r\nRaadpleeg uw provider gegevens of kijk bij uw "
    "account gegevens in uw e-mail programma (Bijv. Outlook)");

// The menu's send, answered Yes, goes out: one message at the server, and the drawing file holds the
// mark's line of sizes `sizes`.
void sendGoesOut(SendingProgram &run, const QByteArray &sizes)
{
    Program &p = run.p;
    p.dialogs.answer(MsgAnswer::Yes, Confirm)
        .answer(MsgAnswer::OK, "De tekeningen zijn verzonden naar de timmerfabriek", "Zandrel tofmaar");
    p.frame->Send->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(p.dialogs.pending() == 0 && !loaded<EMail>(), 20000);
    VERIFY_DIALOGS(p.dialogs);
    QCOMPARE(run.server.count(), 1);
    const QByteArray drawing = run.folder.read("261207-0905.TEK");
    QVERIFY2(drawing.contains("\r\n" + sizes + "\r\n"), drawing.constData());
    p.settle();
}

// A project file written by hand: one mark "K1" of the width and height given, otherwise ready to
// send (the plain frame "K", one glazed compartment of one part), and the user's mail data.
QByteArray projectOfOneMark(const QString &width, const QString &height, const QString &server)
{
    QStringList lines{"#QV ZANDREL-TOFMAAR#", "", "Bouwbedrijf De Vries", "Jan de Vries", "", "", "", "", "", "",
                      "jan@devries.example", server, "0"};
    lines << QStringList{"K1", "Achterdeur", "1", "0", width, height, "", "0", "K", "", "", "Meranti",
                         "67", "114", "67", "67", "0", "", "0"};
    lines << QStringList{"GLASVAK", "GL_BU", "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "", "0"};
    lines << QStringList{"0", "0", "0", "0", "", "0", "0"};
    for (int i = 0; i < 17; ++i) lines << "0";
    QByteArray out;
    for (const QString &l : lines) out += scrambled(l.toLatin1()) + "\r\n";
    return out;
}
}

class TestSend : public QObject {
    Q_OBJECT
private slots:
    void theChecksRunInOrder_data()
    {
        QTest::addColumn<bool>("shaped");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("message"); // "" when every check passes
        QTest::newRow("mark without shape")
            << false << "" << "" << "De tekening(en) kunnen niet verzonden worden !\r\n\r\nVorm kozijn onbekend bij merk A";
        QTest::newRow("no address, no server") << true << "" << "" << NoAddress;
        QTest::newRow("no server") << true << "jan@devries.example" << "" << NoServer;
        QTest::newRow("blank server") << true << "jan@devries.example" << "   " << NoServer;
        QTest::newRow("all there") << true << "jan@devries.example" << "smtp.devries.example" << "";
    }
    void theChecksRunInOrder()
    {
        QFETCH(bool, shaped);
        QFETCH(QString, address);
        QFETCH(QString, server);
        QFETCH(QString, message);
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        p.newMark("A", 1200, 2100);
        if (shaped) makeSendable(p.state().FrameRecords[0]);
        p.s().Text1[11]->setText(address);
        p.s().Text1[12]->setText(server);
        p.s().Command3[1]->setFocus();
        p.dialogs.answer(MsgAnswer::Yes, Confirm, "Verzenden");
        if (!message.isEmpty()) p.dialogs.answer(MsgAnswer::OK, message, "FOUTMELDING");
        p.s().Command3[1]->click();
        QCOMPARE(p.dialogs.shown.last().style, message.isEmpty() ? MsgStyle::YesNo + MsgStyle::Information
                                                                  : int(MsgStyle::Exclamation));
        VERIFY_DIALOGS(p.dialogs);
    }

    void theSendCommandStoresTheScreenOnlyAfterYes()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        p.newMark("A", 1200, 2100);
        p.s().Num1[0]->setValue(0);
        p.dialogs.answer(MsgAnswer::No, Confirm);
        p.frame->Send->trigger();
        QCOMPARE(p.state().FrameRecords[0].Width, int16(1200)); // No stores nothing

        p.dialogs.answer(MsgAnswer::Yes, Confirm)
            .answer(MsgAnswer::OK, "De tekening(en) kunnen niet verzonden worden !\r\n\r\nKozijnbreedte onbekend bij merk A");
        p.frame->Send->trigger();
        QCOMPARE(p.state().FrameRecords[0].Width, int16(0));
        VERIFY_DIALOGS(p.dialogs);
    }

    // A complete mark 1000 wide, 50 typed into "Breedte": the send button and the menu's send are
    // refused as often as they are tried; no drawing file is written and nothing goes out. Once the
    // field holds a width the check lets pass, the drawing file carries that one.
    void aRefusedWidthNeverReachesTheDrawingFile()
    {
        SendingProgram run;
        QVERIFY2(run.server.isRunning(), "the test SMTP server did not start (python3-aiosmtpd)");
        Program &p = run.p;
        QVERIFY(p.start());
        HoofdScherm &s = p.s();
        p.newMark("A", 1000, 2000);
        makeSendable(p.state().FrameRecords[0]);
        s.Text1[11]->setText("jan@devries.example");
        s.Text1[12]->setText(run.server.address());
        s.Combo1[1]->setListIndex(0); // "Standaard"

        NumericField *width = s.Num1[0];
        width->setFocus(Qt::MouseFocusReason);
        width->clear();
        QTest::keyClicks(width, "50");
        const QString refused = "Ongeldige breedte opgegeven !";
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QPushButton *send = s.Command3[HoofdScherm::SendButton];
            p.dialogs.answer(MsgAnswer::OK, refused, "FOUTMELDING");
            p.dialogs.onNext([send] { QTest::mouseRelease(send, Qt::LeftButton); });
            QTest::mousePress(send, Qt::LeftButton);
            p.dialogs.answer(MsgAnswer::Yes, Confirm).answer(MsgAnswer::OK, refused, "FOUTMELDING");
            p.frame->Send->trigger();
            QCOMPARE(p.dialogs.pending(), 0);
            QVERIFY(width->hasFocus());
        }
        QCOMPARE(QDir().entryList({"*.TEK"}, QDir::Files), QStringList());
        QCOMPARE(run.server.count(), 0);
        QCOMPARE(p.state().FrameRecords[0].Width, int16(1000));

        width->clear();
        QTest::keyClicks(width, "900");
        sendGoesOut(run, ";900;2000");
    }

    // A size the main screen refuses, read from a project file (older than the factory's catalogue,
    // or made elsewhere), is refused by the send command as well, naming the mark; nothing goes out.
    // Shown in the field, it stays as it came (a negative width shows as 0). Once the user types a
    // size the field lets pass, the drawing file carries that one.
    void aSizeTheScreenRefusesIsNotSentFromAProjectFile_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("field"); // the field the user mends
        QTest::addColumn<QString>("mended");
        QTest::newRow("width 50") << "50" << "2100" << "Kozijnbreedte ongeldig bij merk K1" << 0 << "900";
        QTest::newRow("height 50") << "900" << "50" << "Kozijnhoogte ongeldig bij merk K1" << 1 << "2100";
        QTest::newRow("negative width") << "-50" << "2100" << "Kozijnbreedte onbekend bij merk K1" << 0 << "900";
    }
    void aSizeTheScreenRefusesIsNotSentFromAProjectFile()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, problem);
        QFETCH(int, field);
        QFETCH(QString, mended);
        SendingProgram run;
        QVERIFY2(run.server.isRunning(), "the test SMTP server did not start (python3-aiosmtpd)");
        run.folder.write("Woning.tof", projectOfOneMark(width, height, run.server.address()));
        Program &p = run.p;
        QVERIFY(p.start());
        p.openThroughMenu(run.folder.file("Woning.tof"));
        QCOMPARE(p.s().Num1[0]->text(), width.startsWith('-') ? QString("0") : width);

        p.dialogs.answer(MsgAnswer::Yes, Confirm)
            .answer(MsgAnswer::OK, "De tekening(en) kunnen niet verzonden worden !\r\n\r\n" + problem, "FOUTMELDING");
        p.frame->Send->trigger();
        QCOMPARE(p.dialogs.pending(), 0);
        QVERIFY(!loaded<EMail>());
        QCOMPARE(QDir().entryList({"*.TEK"}, QDir::Files), QStringList());
        QCOMPARE(run.server.count(), 0);
        QCOMPARE(p.state().FrameRecords[0].Width, int16(width.toInt()));
        QCOMPARE(p.state().FrameRecords[0].Height, int16(height.toInt()));

        NumericField *size = p.s().Num1[field];
        size->setFocus(Qt::MouseFocusReason);
        size->selectAll();
        QTest::keyClicks(size, mended);
        sendGoesOut(run, ";900;2100");
    }

    void theMainScreenIsTheFirstLevelAndClosesWhatIsAbove()
    {
        TestFolder folder;
        Program p;
        QVERIFY(p.start());
        class Above : public Form {
        protected:
            void Form_Load() override { RegisterFormLevel(); }
        };
        QPointer<Above> above = new Above;
        above->load();
        above->show();
        QApplication::setActiveWindow(above);
        QCOMPARE(p.state().FormLevel, int16(2));
        QApplication::setActiveWindow(p.frame); // back to the main screen
        QVERIFY(!above->isLoaded());
        QCOMPARE(p.state().FormLevel, int16(1));
        p.settle();
        QVERIFY(!above);
    }
};

QTEST_MAIN(TestSend)
#include "tst_send.moc"
