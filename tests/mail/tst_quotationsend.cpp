// The send of the quotation request without a window, against the real SMTP server and the real
// sendmail: it sends over the project's mail method with the project's personal data, logs every
// attempt before it tells its fault or its outcome, reports
// 100% only once the server took the request, stops at a drawing file it cannot write; and "Log wissen".
#include "MailServer.h"
#include "MarkBuilder.h"
#include "QuotationText.h"
#include "SenderProject.h"
#include "TestSupport.h"
#include "drawing/DrawingExport.h"
#include "mail/QuotationMail.h"
#include "mail/QuotationSend.h"
#include "model/ProjectState.h"
#include "platform/Clock.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
const QString Factory = "offerte@fabriek.nl";
const QString Drawing = "261207-0905.TEK";
const QString Sent = "De tekeningen zijn verzonden naar de timmerfabriek";
const QString NotSent = "De tekeningen zijn niet verzonden !";
const QString Lost = "Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + Factory;

QByteArray logLine(const QString &status) { return ("1;" + Factory + ";07-12-2026;09:05;" + status + "\r\n").toLatin1(); }

// One mark, the factory's address, and the customer with his mail method.
void project(ProjectState &s, const PersonalData &personal, int method)
{
    s.FrameRecords << MarkBuilder("A").counts(1);
    s.MarkCount = 1;
    s.FactoryEMail = Factory;
    s.Personal = personal;
    s.MailMethod = mailMethodAt(method);
}

// What the log held at each box, and at each progress report with its percent.
struct Moments {
    QList<QByteArray> logAtBox;
    QList<int> progress;
    QList<QByteArray> logAtProgress;

    Moments(ScriptedDialogs &boxes, QuotationSend &send, const TestFolder &folder)
    {
        atEveryBox = [this, &boxes, &folder] {
            logAtBox << folder.read("EMail.log");
            boxes.onNext(atEveryBox);
        };
        boxes.onNext(atEveryBox);
        QObject::connect(&send, &QuotationSend::progress, [this, &folder](int percent) {
            progress << percent;
            logAtProgress << folder.read("EMail.log");
        });
    }
    std::function<void()> atEveryBox;
};
}

class TestQuotationSend : public QObject {
    Q_OBJECT
    std::unique_ptr<MailServer> server;

private slots:
    void initTestCase()
    {
        server = std::make_unique<MailServer>();
        QVERIFY2(server->isRunning(), "the test SMTP server did not start (python3-aiosmtpd)");
    }
    void init()
    {
        server->clear();
        setFixedNow(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 0), Qt::OffsetFromUTC, 3600));
    }
    void cleanup() { setFixedNow(QDateTime()); }

    // The personal fields' table marks the fields the request uses: each of those reaches it (as
    // sender, address, server or in the text), no other field does.
    void theRequestTakesTheFieldsMarkedForTheMail()
    {
        ScopedProject p;
        project(p.state(), PersonalData(), 0);
        for (const PersonalField &f : PersonalFields) {
            const QString value = QString("<%1>").arg(f.label);
            p->Personal = PersonalData();
            p->Personal.*f.member = value;
            const QuotationMail m =
                QuotationMail::compose(p->Personal, p->MailMethod, p->FactoryEMail, Drawing, QByteArray());
            const QString request = QStringList{m.From, m.EMailAddress, m.Host, m.RecipAddress, m.Subject, m.NoteText,
                                                m.Attachment}
                                        .join('\n');
            QVERIFY2(request.contains(value) == f.goesTo.mail, f.label);
        }
    }

    // The project's mail method picks the path: "Outlook" hands the request to sendmail, which
    // relays it, even where the mail-server field names a port nobody listens on. The request is
    // made of the project's personal data, its attachment is the drawing file just written, and
    // the bar reaches 100% last, then the log line "Verzonden" is written, then the box shows.
    void sendsOverTheProjectsMailMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("serverInTheField");
        QTest::newRow("Standaard") << 0 << true;
        QTest::newRow("WinSock") << 1 << true;
        QTest::newRow("Outlook, no server in the field") << 2 << false;
    }
    void sendsOverTheProjectsMailMethod()
    {
        QFETCH(int, method);
        QFETCH(bool, serverInTheField);
        TestFolder folder(false);
        ScopedProject p;
        const QString field = serverInTheField ? server->address() : QString("127.0.0.1:%1").arg(MailServer::closedPort());
        project(p.state(), devries(field), method);
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK, Sent, "Zandrel tofmaar");
        QuotationSend send;
        Moments at(boxes, send, folder);

        QVERIFY(send.run(p.state(), p->MailMethod, p->FactoryEMail));
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown[0].style, int(MsgStyle::Information));
        QCOMPARE(at.logAtBox, QList<QByteArray>{logLine("Verzonden")});
        QCOMPARE(folder.read("EMail.log"), logLine("Verzonden"));

        // The facade's whole and the send's own 100% once accepted; the log has no line yet.
        QVERIFY(!at.progress.isEmpty());
        QCOMPARE(at.progress.last(), 100);
        QVERIFY(std::is_sorted(at.progress.begin(), at.progress.end()));
        QCOMPARE(at.logAtProgress.count(QByteArray()), at.logAtProgress.size());

        QCOMPARE(p->ProjectFileName, Drawing);
        QCOMPARE(server->count(), 1);
        QCOMPARE(server->envelope(0)["rcpt_tos"].toArray(), QJsonArray({Factory}));
        const QJsonObject m = server->parsed(0);
        QCOMPARE(m["from_name"].toString(), QString("Bouwbedrijf De Vries"));
        QCOMPARE(m["from_addr"].toString(), QString("jan@devries.nl"));
        const QJsonArray parts = m["parts"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].toObject()["text"].toString(), DeVriesQuotationBody);
        QCOMPARE(parts[1].toObject()["filename"].toString(), Drawing);
        QCOMPARE(partData(m, 1), folder.read(Drawing));
    }

    // A failed attempt is logged first; then what went wrong is told, with its own title, then
    // "niet verzonden". The bar never reaches 100%.
    void aFailureIsLoggedBeforeItsFaultAndTheOutcome_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("ownAddress");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::newRow("Standaard, nothing listening") << 0 << "jan@devries.nl" << Lost + "\r(Foutcode: 7 " << ErrorTitle;
        QTest::newRow("WinSock, nothing listening") << 1 << "jan@devries.nl" << Lost + "\rFoutcode: 7 " << ErrorTitle;
        QTest::newRow("own address without @")
            << 2 << "jan.devries.nl" << "U heeft geen of een ongeldig eigen e-mail adres opgegeven !\r\n" << "Foutmelding";
    }
    void aFailureIsLoggedBeforeItsFaultAndTheOutcome()
    {
        QFETCH(int, method);
        QFETCH(QString, ownAddress);
        QFETCH(QString, fault);
        QFETCH(QString, title);
        TestFolder folder(false);
        ScopedProject p;
        PersonalData who = devries(QString("127.0.0.1:%1").arg(MailServer::closedPort()));
        who.EMail = ownAddress;
        project(p.state(), who, method);
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK, QString(), title).answer(MsgAnswer::OK, NotSent, "Zandrel tofmaar");
        QuotationSend send;
        Moments at(boxes, send, folder);

        QVERIFY(!send.run(p.state(), p->MailMethod, p->FactoryEMail));
        VERIFY_DIALOGS(boxes);
        QVERIFY2(boxes.shown[0].prompt.startsWith(fault), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(boxes.shown[0].style, int(MsgStyle::Exclamation));
        QCOMPARE(boxes.shown[1].style, int(MsgStyle::Exclamation));
        QCOMPARE(at.logAtBox, (QList<QByteArray>{logLine("Mislukt"), logLine("Mislukt")}));
        QCOMPARE(folder.read("EMail.log"), logLine("Mislukt"));
        QVERIFY(!at.progress.contains(100));
        QCOMPARE(server->count(), 0);
    }

    // The answer to the request's final "." comes late. Within its limit it is waited for, however
    // short the limit of every other answer: the request is sent, delivered once, and said so. Past
    // it the send gives up and drops the connection without QUIT (on the "Outlook" road sendmail is
    // stopped at its own limit), so that the server discards the request: what the user is told and
    // what the log says agree with what the server kept.
    void aLateFinalAnswer_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("limitSeconds"); // the final answer's; on the "Outlook" road sendmail's
        QTest::addColumn<QString>("fault");    // none: sent
        const QString late = "28 De mailserver antwoordt niet op tijd (geen antwoord binnen 2 seconden)";
        QTest::newRow("Standaard, within the limit") << 0 << 2500 << 30 << QString();
        QTest::newRow("WinSock, within the limit") << 1 << 2500 << 30 << QString();
        QTest::newRow("Outlook, within the limit") << 2 << 2500 << 30 << QString();
        QTest::newRow("Standaard, past the limit") << 0 << 8000 << 2 << Lost + "\r(Foutcode: " + late + ")";
        QTest::newRow("WinSock, past the limit") << 1 << 8000 << 2 << Lost + "\rFoutcode: " + late;
        QTest::newRow("Outlook, past the limit")
            << 2 << 8000 << 2
            << "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory
                   + "\r\n(Foutcode: 124: De mailserver of het verzendprogramma (sendmail) antwoordt niet op tijd "
                     "(<sendmail> is gestopt))";
    }
    void aLateFinalAnswer()
    {
        QFETCH(int, method);
        QFETCH(int, holdMs);
        QFETCH(int, limitSeconds);
        QFETCH(QString, fault);
        const bool sent = fault.isEmpty();
        TestFolder folder(false);
        ScopedProject p;
        project(p.state(), devries(server->address()), method);
        SendmailSetup sendmail(server->port());
        fault.replace("<sendmail>", SendmailTransport::findProgram());
        server->setRule(MailServer::Step::Message, holdMs);
        ShortTimeouts limits(30000, 1, limitSeconds);
        mailTimeouts().submitMs = limitSeconds * 1000;
        ScriptedDialogs boxes;
        if (sent)
            boxes.answer(MsgAnswer::OK, Sent, "Zandrel tofmaar");
        else
            boxes.answer(MsgAnswer::OK, fault, ErrorTitle).answer(MsgAnswer::OK, NotSent, "Zandrel tofmaar");
        QuotationSend send;
        Moments at(boxes, send, folder);

        QCOMPARE(send.run(p.state(), p->MailMethod, p->FactoryEMail), sent);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(folder.read("EMail.log"), logLine(sent ? "Verzonden" : "Mislukt"));
        QCOMPARE(at.progress.contains(100), sent);
        // What the server made of the request once its hold is over: kept, or dropped with the
        // connection; and QUIT only after a request it kept.
        QTRY_COMPARE_WITH_TIMEOUT(server->count() + server->droppedCount(), 1, holdMs + 15000);
        QCOMPARE(server->count(), sent ? 1 : 0);
        QCOMPARE(server->droppedCount(), sent ? 0 : 1);
        if (sent) {
            QCOMPARE(partData(server->parsed(0), 1), folder.read(Drawing));
            QTRY_COMPARE(server->quitCount(), 1);
        } else {
            QCOMPARE(server->quitCount(), 0);
        }
    }

    // The drawing file of this minute is read-only: the export's message is shown as a critical
    // error before the attempt is logged "Mislukt"; nothing goes out, no outcome box follows, and
    // the file and the project's file name stay as they were.
    void aDrawingFileThatCannotBeWrittenStopsTheSend()
    {
        TestFolder folder(false);
        ScopedProject p;
        project(p.state(), devries(server->address()), 0);
        p->ProjectFileName = "project.tof";
        folder.write(Drawing, "oud");
        QVERIFY(QFile::setPermissions(folder.file(Drawing), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QuotationSend send;
        Moments at(boxes, send, folder);

        QVERIFY(!send.run(p.state(), p->MailMethod, p->FactoryEMail));
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown.size(), 1);
        const QString start = "Het tekeningenbestand kan niet worden geschreven !\r\n\r\n"
                              + QFileInfo(folder.file(Drawing)).absoluteFilePath() + "\r\n";
        QVERIFY2(boxes.shown[0].prompt.startsWith(start) && boxes.shown[0].prompt.size() > start.size(),
                 qPrintable(boxes.shown[0].prompt));
        QCOMPARE(boxes.shown[0].style, 16);
        QCOMPARE(boxes.shown[0].title, QString("FOUTMELDING"));
        QCOMPARE(at.logAtBox, QList<QByteArray>{QByteArray()});
        QCOMPARE(folder.read("EMail.log"), logLine("Mislukt"));
        QVERIFY(at.progress.isEmpty());
        QCOMPARE(folder.read(Drawing), QByteArray("oud"));
        QCOMPARE(p->ProjectFileName, QString("project.tof"));
        QCOMPARE(server->count(), 0);
    }

    // Two programs with a project each send from one folder in the same minute, round after round
    // at the same moment: both write the drawing file of that minute, and each request carries the
    // drawing of its own project, whichever program wrote the file last.
    void twoProgramsSendTheirOwnDrawings()
    {
        TestFolder folder(false);
        const QStringList names{"A", "B"};
        QMap<QString, QByteArray> drawings;
        for (const QString &name : names) {
            ScopedProject p;
            senderProject(p.state(), name, server->address());
            drawings[name] = toCp1252(drawingExportText(p.state()));
        }
        QVERIFY(drawings["A"] != drawings["B"]);
        QProcess senders[2];
        for (int i = 0; i < 2; ++i) {
            senders[i].setWorkingDirectory(folder.path());
            senders[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            senders[i].start(QUOTATION_SENDER, {names[i], server->address()});
            QVERIFY(senders[i].waitForStarted(60000));
        }
        constexpr int Rounds = 10;
        for (int round = 0; round < Rounds; ++round) {
            for (QProcess &s : senders) s.write("go\n");
            for (QProcess &s : senders) {
                while (!s.canReadLine()) QVERIFY2(s.waitForReadyRead(120000), "a sender did not answer");
                QCOMPARE(s.readLine(), QByteArray("sent\n"));
            }
        }
        for (QProcess &s : senders) {
            s.closeWriteChannel();
            QVERIFY(s.waitForFinished(60000));
            QCOMPARE(s.exitCode(), 0);
        }
        QCOMPARE(server->count(), 2 * Rounds);
        QMap<QString, int> sent;
        for (int i = 0; i < server->count(); ++i) {
            const QJsonObject m = server->parsed(i);
            const QString name = m["from_name"].toString().section(' ', 1);
            QVERIFY2(names.contains(name), qPrintable(m["from_name"].toString()));
            QCOMPARE(m["parts"].toArray()[1].toObject()["filename"].toString(), Drawing);
            QVERIFY2(partData(m, 1) == drawings[name], qPrintable("message " + QString::number(i) + " of " + name));
            ++sent[name];
        }
        QCOMPARE(sent["A"], Rounds);
        QCOMPARE(sent["B"], Rounds);
        QVERIFY(folder.read(Drawing) == drawings["A"] || folder.read(Drawing) == drawings["B"]);
    }

    // Another program in the folder writes the drawing file of this minute over and over, as its
    // sends do: every request of this one carries this project's drawing all the same.
    void aDrawingWrittenOverMeanwhileIsNotWhatGoes()
    {
        TestFolder folder(false);
        QProcess other;
        other.setWorkingDirectory(folder.path());
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QUOTATION_SENDER, {"B", server->address(), "export"});
        while (!other.canReadLine()) QVERIFY2(other.waitForReadyRead(120000), "the other program did not start writing");
        QCOMPARE(other.readLine(), QByteArray("exporting\n"));
        ScopedProject p;
        senderProject(p.state(), "A", server->address());
        const QByteArray ours = toCp1252(drawingExportText(p.state()));
        constexpr int Sends = 20;
        for (int i = 0; i < Sends; ++i) {
            ScriptedDialogs boxes;
            boxes.answer(MsgAnswer::OK, Sent, "Zandrel tofmaar");
            QuotationSend send;
            QVERIFY(send.run(p.state(), p->MailMethod, p->FactoryEMail));
            VERIFY_DIALOGS(boxes);
        }
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(server->count(), Sends);
        for (int i = 0; i < Sends; ++i) QVERIFY2(partData(server->parsed(i), 1) == ours, qPrintable(QString::number(i)));
    }

    // The program ends (SIGTERM, as at logout) while the box that says the request went out is
    // open: the log holds the request all the same, so that nobody sends it twice.
    void aProgramEndedAtTheSentBoxHasLoggedTheRequest()
    {
        TestFolder folder(false);
        QProcess sender;
        sender.setWorkingDirectory(folder.path());
        sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sender.start(QUOTATION_SENDER, {"A", server->address(), "hold"});
        QVERIFY(sender.waitForStarted(60000));
        sender.write("go\n");
        while (!sender.canReadLine()) QVERIFY2(sender.waitForReadyRead(120000), "the sender did not reach its box");
        QCOMPARE(sender.readLine(), QByteArray("box\n"));
        QCOMPARE(::kill(pid_t(sender.processId()), SIGTERM), 0);
        QVERIFY(sender.waitForFinished(60000));
        QCOMPARE(sender.exitStatus(), QProcess::CrashExit);
        QCOMPARE(server->count(), 1);
        QCOMPARE(folder.read("EMail.log"), logLine("Verzonden"));
    }

    // "Log wissen": true when the log is gone (or never was), silently; false with its box when it
    // stays.
    void clearLog_data()
    {
        QTest::addColumn<bool>("logThere");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("no log") << false << true << true;
        QTest::newRow("a log") << true << true << true;
        QTest::newRow("a log in a read-only folder") << true << false << false;
    }
    void clearLog()
    {
        QFETCH(bool, logThere);
        QFETCH(bool, folderWritable);
        QFETCH(bool, cleared);
        TestFolder folder(false);
        if (logThere) folder.write("EMail.log", logLine("Verzonden"));
        if (!folderWritable && !setFolderWritable(folder.path(), false)) QSKIP("this file system cannot refuse a deletion");
        ScriptedDialogs boxes;
        if (!cleared) boxes.answer(MsgAnswer::OK, "Het logbestand EMail.log kan niet worden verwijderd !", ErrorTitle);
        const bool result = QuotationSend::clearLog();
        setFolderWritable(folder.path(), true);
        QCOMPARE(result, cleared);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown.size(), cleared ? 0 : 1);
        if (!cleared) QCOMPARE(boxes.shown[0].style, int(MsgStyle::Exclamation));
        QCOMPARE(QFile::exists(folder.file("EMail.log")), !cleared);
    }
};

QTEST_GUILESS_MAIN(TestQuotationSend)
#include "tst_quotationsend.moc"
