// The mail facade on its three paths, against a real SMTP server (aiosmtpd on a loopback port) and
// the real sendmail of msmtp-mta relaying into it.
#include "MailServer.h"
#include "TestSupport.h"
#include "mail/MailTransport.h"
#include "mail/QVMail.h"
#include "mail/QuotationSend.h"
#include "platform/Clock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstring>

#include <dlfcn.h>
#include <netdb.h>

// A server name with two addresses, as a name of both families has: "::1" first, then 127.0.0.1.
// The system's resolver knows no such name here, so this program answers it itself, in place of
// the system's getaddrinfo for that name alone (libcurl resolves through it).
constexpr char TwoAddressName[] = "twee-adressen.test";

extern "C" int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **result)
{
    using Resolve = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto system = reinterpret_cast<Resolve>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!node || std::strcmp(node, TwoAddressName) != 0) return system(node, service, hints, result);
    addrinfo numeric = hints ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    numeric.ai_family = AF_INET6;
    addrinfo *first = nullptr, *second = nullptr;
    if (const int rc = system("::1", service, &numeric, &first); rc != 0) return rc;
    numeric.ai_family = AF_INET;
    if (const int rc = system("127.0.0.1", service, &numeric, &second); rc != 0) {
        ::freeaddrinfo(first);
        return rc;
    }
    addrinfo *last = first;
    while (last->ai_next) last = last->ai_next;
    last->ai_next = second;
    *result = first;
    return 0;
}

namespace {
enum Method { Standaard = 0, WinSock = 1, Outlook = 2 };
const QString Sender = "jan@devries.nl";
const QString Factory = "offerte@fabriek.nl";
const QString Drawing = "261207-0905.TEK";
const QByteArray DrawingBytes = "@;2.0\r\nMerk;A;Voordeur;1;0;1200;2400;EmOD-1;0;K;1;;\r\nEinde\r\n";
const QString OwnAddressBox = "U heeft geen of een ongeldig eigen e-mail adres opgegeven !\r\n"
                              "(zie VU Durivavozuz, [D] Invoer vaste gegevens)";

// The facade set up as the send window sets it up.
void compose(QVMail &mail, int method, const QString &host, const QString &sender = Sender,
             const QString &recipient = Factory, const QStringList &files = {Drawing},
             const QString &body = "Regel 1\r\nRegel 2")
{
    mail.UseWinsock = method == WinSock;
    mail.UseOutlook = method == Outlook;
    mail.NewMessage();
    mail.setFrom("Bouwbedrijf De Vries");
    mail.setEMailAddress(sender);
    mail.setHost(host);
    mail.setRecipAddress(recipient);
    mail.setSubject("Offerte aanvraag");
    mail.setNoteText(body);
    for (const QString &f : files) mail.Attachment(f);
}


struct Outcome {
    bool result = false;
    int errors = 0, ready = 0;
    QList<float> progress;
};

// Sends, counting the facade's events and keeping its progress reports; its faults are told as the
// send of the quotation tells them.
Outcome send(QVMail &mail)
{
    Outcome out;
    QObject::connect(&mail, &QVMail::EMailError, [&] { ++out.errors; });
    QObject::connect(&mail, &QVMail::Ready, [&] { ++out.ready; });
    QObject::connect(&mail, &QVMail::SendProgress, [&](float p) { out.progress << p; });
    out.result = mail.Send();
    tellSendFaults(mail.faults());
    mail.disconnect();
    return out;
}

// The two roads that speak SMTP themselves, as rows of a column "method".
void addSmtpRoadRows()
{
    QTest::addColumn<int>("method");
    QTest::newRow("Standaard") << int(Standaard);
    QTest::newRow("WinSock") << int(WinSock);
}

// The two SMTP roads and sendmail's.
void addEveryRoadRows()
{
    addSmtpRoadRows();
    QTest::newRow("Outlook") << int(Outlook);
}

// A send that must fail at a limit: one box, whose prompt starts with the words of the failure and
// then `reason`, after at least `fromMs` and before `toMs`.
void expectTimedFailure(QVMail &mail, ScriptedDialogs &boxes, const QString &reason, qint64 fromMs, qint64 toMs)
{
    QElapsedTimer clock;
    clock.start();
    const Outcome out = send(mail);
    const qint64 took = clock.elapsed();
    VERIFY_DIALOGS(boxes);
    QVERIFY(!out.result);
    QCOMPARE(out.errors, 1);
    QVERIFY2(took >= fromMs && took < toMs, qPrintable(QString::number(took) + " ms"));
    const QString start = "Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + Factory + reason;
    QVERIFY2(boxes.shown[0].prompt.startsWith(start), qPrintable(boxes.shown[0].prompt));
}

}

class TestQVMail : public QObject {
    Q_OBJECT
    std::unique_ptr<MailServer> server;
    std::unique_ptr<TestFolder> folder;
    QByteArray binary;

private slots:
    void initTestCase()
    {
        server = std::make_unique<MailServer>();
        QVERIFY2(server->isRunning(), "the test SMTP server did not start (python3-aiosmtpd)");
        setFixedNow(QDateTime(QDate(2026, 12, 7), QTime(9, 5, 0), Qt::OffsetFromUTC, 3600));
        folder = std::make_unique<TestFolder>(false);
        folder->write(Drawing, DrawingBytes);
        // Every byte value, and enough of them for the upload to take more than one step.
        for (int i = 0; i < 300000; ++i) binary += char((i * 7 + i / 256) & 0xff);
        folder->write("foto.bin", binary);
    }
    void init() { server->clear(); }
    void cleanupTestCase() { setFixedNow(QDateTime()); }

    // The program does not pay for libcurl (and the libraries it brings) before its first SMTP
    // send; this test runs before any other send.
    void libcurlComesWithTheFirstSend()
    {
        QVERIFY(!isMapped("libcurl"));
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, Standaard, server->address());
        QVERIFY(send(mail).result);
        VERIFY_DIALOGS(boxes);
        QVERIFY(isMapped("libcurl"));
        QCOMPARE(server->count(), 1);
    }

    // The whole message as the server got it: header, body, both attachments byte for byte, envelope.
    void sendsOverSmtp_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("Standaard") << int(Standaard);
        QTest::newRow("WinSock") << int(WinSock);
    }
    void sendsOverSmtp()
    {
        QFETCH(int, method);
        ScriptedDialogs boxes;
        QVMail mail;
        // A line of one dot would end the DATA of an SMTP session if it were not stuffed.
        const QString body = "Regel 1\r\n.\r\n..twee punten\r\nlaatste";
        compose(mail, method, server->address(), Sender, "offerte@fabriek.nl,verkoop@fabriek.nl",
                {Drawing, "foto.bin"}, body);
        if (method == WinSock)
            QCOMPARE(mail.smtpComponent()->Recipients, QString("offerte@fabriek.nl;verkoop@fabriek.nl"));
        else
            QCOMPARE(mail.mailControl().Recipient, QString("offerte@fabriek.nl,verkoop@fabriek.nl"));
        const Outcome out = send(mail);

        QVERIFY(out.result);
        QCOMPARE(out.errors, 0);
        QCOMPARE(out.ready, 1);
        QCOMPARE(mail.ErrorCount, qint16(0));
        QVERIFY(!out.progress.isEmpty());
        QCOMPARE(out.progress.last(), 100.0f);
        QVERIFY(std::is_sorted(out.progress.begin(), out.progress.end()));
        // The message goes up in several chunks: the bar moves during the upload, not only at its end.
        QVERIFY2(std::any_of(out.progress.begin(), out.progress.end(), [](float p) { return p > 0 && p < 100; }),
                 qPrintable(QString::number(out.progress.size()) + " reports"));
        QVERIFY(!mail.serverConnected());
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown.size(), 0);

        QCOMPARE(server->count(), 1);
        QCOMPARE(server->quitCount(), 1); // the session was closed
        const QJsonObject envelope = server->envelope(0);
        QCOMPARE(envelope["mail_from"].toString(), Sender);
        QCOMPARE(envelope["rcpt_tos"].toArray(), QJsonArray({"offerte@fabriek.nl", "verkoop@fabriek.nl"}));

        const QByteArray raw = server->raw(0);
        QVERIFY(raw.contains("\r\nFrom: \"Bouwbedrijf De Vries\"<jan@devries.nl>\r\n"));
        QVERIFY(raw.contains("\r\nX-Mailer: Mabry\r\n"));
        QVERIFY(QRegularExpression("\r\nMessage-ID: <2026120732700[0-9]{20}_QVMail@devries.nl>\r\n").match(QString::fromLatin1(raw)).hasMatch());
        QVERIFY(raw.startsWith("Date: Mon, 07 Dec 2026 09:05:00 +0100\r\n"));
        const QJsonObject m = server->parsed(0);
        QCOMPARE(m["defects"].toArray().size(), 0);
        QCOMPARE(m["from_name"].toString(), QString("Bouwbedrijf De Vries"));
        QCOMPARE(m["to"].toArray(), QJsonArray({"offerte@fabriek.nl", "verkoop@fabriek.nl"}));
        QCOMPARE(m["headers"].toObject()["Subject"].toString(), QString("Offerte aanvraag"));
        QCOMPARE(m["content_type"].toString(), QString("multipart/mixed"));
        QVERIFY(QRegularExpression("^[0-9]{1,11}_boundary$").match(m["boundary"].toString()).hasMatch());
        const QJsonArray parts = m["parts"].toArray();
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].toObject()["content_type"].toString(), QString("text/plain"));
        QCOMPARE(parts[0].toObject()["text"].toString(), body);
        for (int i : {1, 2}) {
            QCOMPARE(parts[i].toObject()["content_type"].toString(), QString("application/octet-stream"));
            QCOMPARE(parts[i].toObject()["disposition"].toString(), QString("attachment"));
            QCOMPARE(parts[i].toObject()["defects"].toArray().size(), 0);
        }
        QCOMPARE(parts[1].toObject()["filename"].toString(), Drawing);
        QCOMPARE(partData(m, 1), DrawingBytes);
        QCOMPARE(parts[2].toObject()["filename"].toString(), QString("foto.bin"));
        QCOMPARE(partData(m, 2), binary);
    }

    // The message as the server got it on each road, with a long company name outside ASCII and a
    // read receipt, passes a strict reader in every header line, and the name reads back whole.
    void headersOnEveryRoadPassAStrictReader_data() { addEveryRoadRows(); }
    void headersOnEveryRoadPassAStrictReader()
    {
        QFETCH(int, method);
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address());
        const QString name = QString::fromUtf8("Aannemersbedrijf Ĳsselmonde & Zonen — Ørsted, Çelik, Šťastný en Łódź B.V., "
                                               "Timmerfabriek en Onderhoudsbedrijf voor Kozijnen, Deuren en Ramen");
        mail.setFrom(name);
        mail.setConfirm(true);
        QVERIFY(send(mail).result);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(server->count(), 1);
        const QString problems = strictHeaderProblems(server->raw(0));
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(server->parsed(0)["from_name_words"].toString(), name);
    }

    // What the user sees when the server or the network fails, on both SMTP paths.
    void serverFaults_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("reason"); // the box's text after the recipient, up to a varying tail
        QTest::addColumn<int>("errorCount");
        const QString control = "\r(Foutcode: ", component = "\rFoutcode: ";
        // The common causes in Dutch, the server's or the library's own words after it in brackets.
        const QString refuses = "De mailserver weigert het bericht (";
        const QString forNow = "De mailserver neemt het bericht nu niet aan; verzend het later opnieuw (";
        const QString noConnection = "Geen verbinding met de mailserver (";
        const QString noAnswer = "De mailserver antwoordt niet op tijd (";
        QTest::newRow("Standaard, sender refused")
            << int(Standaard) << "refused@devries.nl" << Factory << true << control + "550 " + refuses + "5.7.1 Sender refused))" << 0;
        QTest::newRow("Standaard, recipient refused")
            << int(Standaard) << Sender << "refused@fabriek.nl" << true << control + "550 " + refuses + "5.1.1 Recipient refused))" << 0;
        // A refusal for now says so: the same request may go later.
        QTest::newRow("Standaard, recipient greylisted")
            << int(Standaard) << Sender << "greylisted@fabriek.nl" << true
            << control + "451 " + forNow + "4.7.1 Greylisted, try again later))" << 0;
        QTest::newRow("Standaard, nothing listening") << int(Standaard) << Sender << Factory << false << control + "7 " + noConnection << 0;
        QTest::newRow("Standaard, server stops answering")
            << int(Standaard) << "stall@devries.nl" << Factory << true << control + "28 " + noAnswer << 0;
        QTest::newRow("WinSock, sender refused")
            << int(WinSock) << "refused@devries.nl" << Factory << true << component + "550 " + refuses + "5.7.1 Sender refused)" << 1;
        QTest::newRow("WinSock, recipient refused")
            << int(WinSock) << Sender << "refused@fabriek.nl" << true << component + "550 " + refuses + "5.1.1 Recipient refused)" << 1;
        QTest::newRow("WinSock, recipient greylisted")
            << int(WinSock) << Sender << "greylisted@fabriek.nl" << true
            << component + "451 " + forNow + "4.7.1 Greylisted, try again later)" << 1;
        QTest::newRow("WinSock, nothing listening") << int(WinSock) << Sender << Factory << false << component + "7 " + noConnection << 1;
        QTest::newRow("WinSock, server stops answering")
            << int(WinSock) << "stall@devries.nl" << Factory << true << component + "28 " + noAnswer << 1;
    }
    void serverFaults()
    {
        QFETCH(int, method);
        QFETCH(QString, sender);
        QFETCH(QString, recipient);
        QFETCH(bool, listening);
        QFETCH(QString, reason);
        QFETCH(int, errorCount);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        const QString host = listening ? server->address() : QString("127.0.0.1:%1").arg(MailServer::closedPort());
        compose(mail, method, host, sender, recipient);
        // Only the stalled server waits for the timeout; shortened, it ends the send in a second.
        const bool stalls = sender.startsWith("stall");
        std::optional<ShortTimeouts> limits;
        if (stalls) limits.emplace(MailTimeouts().connectMs, 1);
        QElapsedTimer clock;
        clock.start();
        const Outcome out = send(mail);
        limits.reset();
        if (stalls) QVERIFY(clock.elapsed() < 10000);

        QVERIFY(!out.result);
        QVERIFY(!mail.SendOk);
        QCOMPARE(out.errors, 1);
        QCOMPARE(out.ready, 0);
        QCOMPARE(mail.ErrorCount, qint16(errorCount));
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown.size(), 1);
        const QString expectedStart = "Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + recipient + reason;
        QVERIFY2(boxes.shown[0].prompt.startsWith(expectedStart), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(boxes.shown[0].style, int(MsgStyle::Exclamation));
        QCOMPARE(boxes.shown[0].title, QString("FOUTMELDING"));
        QCOMPARE(server->count(), 0);
        if (listening && !stalls) QCOMPARE(server->quitCount(), 1); // a refused session is closed too
    }

    // A server that never takes the connection: the send gives up after the connect limit, in
    // milliseconds. Should the limit be taken for seconds, the port closes after 5 s and the send
    // ends refused instead.
    void connectTimeoutInMilliseconds_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Standaard") << int(Standaard) << "\r(Foutcode: 28 De mailserver antwoordt niet op tijd (";
        QTest::newRow("WinSock") << int(WinSock) << "\rFoutcode: 28 De mailserver antwoordt niet op tijd (";
    }
    void connectTimeoutInMilliseconds()
    {
        QFETCH(int, method);
        QFETCH(QString, reason);
        QuietPort port(QuietPort::NeverAccepts);
        QVERIFY(port.isListening());
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, port.address());
        ShortTimeouts limits(400, 60);
        QTimer closing; // with the test, not after it
        closing.setSingleShot(true);
        connect(&closing, &QTimer::timeout, [&] { port.close(); });
        closing.start(5000);
        expectTimedFailure(mail, boxes, reason, 350, 4800); // before the port closes
    }

    // A server that stops answering, after MAIL FROM or after the data, is waited for one timeout
    // (after the data the final answer's, shortened here to the response timeout), not a second
    // one for a QUIT.
    void stalledServerWaitsOneTimeout_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("reason");
        for (int method : {int(Standaard), int(WinSock)}) {
            const QByteArray path = method == Standaard ? "Standaard" : "WinSock";
            const QString reason = method == Standaard ? "\r(Foutcode: 28 " : "\rFoutcode: 28 ";
            QTest::newRow(path + ", after MAIL FROM") << method << "stallfrom@devries.nl" << reason;
            QTest::newRow(path + ", after the data") << method << "stall@devries.nl" << reason;
        }
    }
    void stalledServerWaitsOneTimeout()
    {
        QFETCH(int, method);
        QFETCH(QString, sender);
        QFETCH(QString, reason);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, server->address(), sender);
        // One wait is 3 s, a second would end it after 6 s: the bound between them leaves a busy
        // machine its slack.
        ShortTimeouts limits(30000, 3);
        expectTimedFailure(mail, boxes, reason, 2000, 5800);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(server->count(), 0);
    }

    // A server name that no one knows is told so, in Dutch.
    void unknownServerName_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Standaard") << int(Standaard) << "\r(Foutcode: 6 De naam van de mailserver is onbekend (";
        QTest::newRow("WinSock") << int(WinSock) << "\rFoutcode: 6 De naam van de mailserver is onbekend (";
    }
    void unknownServerName()
    {
        QFETCH(int, method);
        QFETCH(QString, reason);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, "geen-mailserver.invalid");
        expectTimedFailure(mail, boxes, reason, 0, 60000);
    }

    // A server that stops reading before the message's last bytes: libcurl has read the end from us
    // but holds it unsent, so the send still waits on the server's reading and gives up at the
    // response limit, not at the far longer limit of the final answer.
    void aStallInTheLastBufferEndsAtTheResponseLimit()
    {
        ShortTimeouts limits(30000, 1, 30);
        // A small window and segments: the system takes libcurl's writes in part, and libcurl keeps the rest.
        MailServer narrow(4096);
        QVERIFY(narrow.isRunning());
        // Where an upload to a server that reads nothing stalls: what the system's buffers take.
        qint64 taken = 0;
        {
            SmtpTransport smtp(narrow.address());
            const TransportResult r = smtp.send("stopread@devries.nl", {Factory}, QByteArray(16 << 20, 'x'),
                                                [&](qint64 sent, qint64) { taken = std::max(taken, sent); });
            QCOMPARE(r.code, 28);
        }
        // A message that ends past that point but within the same 64 KiB of libcurl's upload buffer:
        // libcurl has read its end, and the stall holds its last bytes.
        const qint64 room = 65536 - taken % 65536;
        QVERIFY2(room < 65536, "the system took libcurl's last write whole");
        const QByteArray message(taken + room / 2, 'x');
        SmtpTransport smtp(narrow.address());
        qint64 sent = 0;
        bool awaited = false;
        smtp.onAwaitingAnswer([&] { awaited = true; });
        QElapsedTimer clock;
        clock.start();
        const TransportResult r = smtp.send("stopread@devries.nl", {Factory}, message,
                                            [&](qint64 s, qint64) { sent = std::max(sent, s); });
        QVERIFY2(sent < message.size() - 1, qPrintable(QString::number(sent))); // the stall came before the end
        QVERIFY(!r.sent);
        QCOMPARE(r.code, 28);
        QVERIFY2(r.text.contains("geen antwoord binnen 1 seconden"), qPrintable(r.text));
        QVERIFY(!awaited);
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    // A server that takes DATA and then reads no more: the upload stalls and the send gives up at
    // the response limit, as it does when an answer does not come.
    void aServerThatStopsReadingEndsTheSend()
    {
        ShortTimeouts limits(30000, 1);
        SmtpTransport smtp(server->address());
        QElapsedTimer clock;
        clock.start();
        const TransportResult r = smtp.send("stopread@devries.nl", {Factory}, QByteArray(16 << 20, 'x'), {});
        QVERIFY(!r.sent);
        QCOMPARE(r.code, 28);
        QVERIFY2(r.text.startsWith("De mailserver antwoordt niet op tijd ("), qPrintable(r.text));
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    // An attachment given with the bytes its program wrote goes with those, whatever the file of
    // that name holds by the send (another program in the folder wrote it since); the file stays.
    void keptBytesGoAsTheAttachment_data() { addEveryRoadRows(); }
    void keptBytesGoAsTheAttachment()
    {
        QFETCH(int, method);
        SendmailSetup sendmail(server->port());
        const QString name = "261207-0906.TEK";
        const QByteArray ours = "@;2.0\r\nMerk;A;ons project\r\n", theirs = "@;2.0\r\nMerk;B;het andere\r\n";
        folder->write(name, theirs);
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address(), Sender, Factory, {});
        mail.Attachment(name, ours);
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(server->count(), 1);
        const QJsonObject m = server->parsed(0);
        QCOMPARE(m["parts"].toArray()[1].toObject()["filename"].toString(), name);
        QCOMPARE(partData(m, 1), ours);
        QCOMPARE(folder->read(name), theirs);
    }

    // What the server field holds when it is no server: nothing, or an IPv6 address without its
    // brackets, which the box says go around it.
    void serverFieldFaults_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("fault");
        const QString hint = " (een IPv6-adres staat tussen rechte haken, zoals [::1] of [::1]:25)";
        for (int method : {int(Standaard), int(WinSock)}) {
            const QByteArray road = method == Standaard ? "Standaard" : "WinSock";
            const QString code = method == Standaard ? "\r(Foutcode: 3 " : "\rFoutcode: 3 ";
            const QString end = method == Standaard ? ")" : "";
            QTest::newRow(road + ", empty") << method << "" << code + "Er is geen mailserver opgegeven" + end;
            QTest::newRow(road + ", blanks") << method << "  " << code + "Er is geen mailserver opgegeven" + end;
            QTest::newRow(road + ", ::1") << method << "::1" << code + "Ongeldige mailserver: ::1" + hint + end;
            QTest::newRow(road + ", fe80::1:25") << method << "fe80::1:25" << code + "Ongeldige mailserver: fe80::1:25" + hint + end;
            QTest::newRow(road + ", a blank inside") << method << "smtp devries.nl" << code + "Ongeldige mailserver: smtp devries.nl" + end;
        }
    }
    void serverFieldFaults()
    {
        QFETCH(int, method);
        QFETCH(QString, field);
        QFETCH(QString, fault);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, field);
        QVERIFY(!send(mail).result);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown[0].prompt, "Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + Factory + fault);
    }

    // The connection broken off by the server, in the middle of the data or where the answer to
    // the final "." belongs: said in Dutch (not sent), libcurl's words after it in brackets.
    void aConnectionBrokenOff_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QByteArray>("finalReply");
        for (int method : {int(Standaard), int(WinSock)}) {
            const QByteArray road = method == Standaard ? "Standaard" : "WinSock";
            QTest::newRow(road + ", reset in the data") << method << "breakdata@devries.nl" << QByteArray();
            QTest::newRow(road + ", reset after the final dot") << method << Sender << QByteArray("RESET");
            QTest::newRow(road + ", closed after the final dot") << method << Sender << QByteArray("CLOSE");
        }
    }
    void aConnectionBrokenOff()
    {
        QFETCH(int, method);
        QFETCH(QString, sender);
        QFETCH(QByteArray, finalReply);
        if (!finalReply.isEmpty()) server->setRule(MailServer::Step::Message, 0, finalReply);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, server->address(), sender, Factory, {"foto.bin"});
        QVERIFY(!send(mail).result);
        VERIFY_DIALOGS(boxes);
        static const QRegularExpression told(
            "^Er is een fout opgetreden tijdens het versturen van de E-Mail naar offerte@fabriek\\.nl\r\\(?Foutcode: 5[56] "
            "De verbinding met de mailserver is verbroken; het bericht is niet verzonden \\(.+\\)\\)?$");
        QVERIFY2(told.match(boxes.shown[0].prompt).hasMatch(), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(server->count(), 0);
    }

    // A refusal of many words is cut where a box can show it, as sendmail's words are.
    void aLongRefusalIsCut_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        for (int method : {int(Standaard), int(WinSock)}) {
            const QByteArray road = method == Standaard ? "Standaard" : "WinSock";
            QTest::newRow(road + ", 600 characters") << method << 600 << 600;
            QTest::newRow(road + ", 1000 characters") << method << 1000 << 1000;
            QTest::newRow(road + ", 3000 characters") << method << 3000 << 1000;
        }
    }
    void aLongRefusalIsCut()
    {
        QFETCH(int, method);
        QFETCH(int, length);
        QFETCH(int, shown);
        server->setRule(MailServer::Step::Rcpt, 0, "550 " + QByteArray(length, 'w'));
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, server->address());
        QVERIFY(!send(mail).result);
        VERIFY_DIALOGS(boxes);
        const QString words = QString(shown, 'w') + (shown < length ? "..." : "");
        const QString control = method == Standaard ? "\r(Foutcode: " : "\rFoutcode: ";
        QCOMPARE(boxes.shown[0].prompt, "Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + Factory + control
                                            + "550 De mailserver weigert het bericht (" + words + ")"
                                            + (method == Standaard ? ")" : ""));
    }

    // The answer to the final "." begins just before its limit and ends after it: the server has
    // decided, and the answer is read to its end. The request is sent, and said so.
    void aFinalAnswerBegunBeforeTheLimitIsReadToItsEnd_data() { addSmtpRoadRows(); }
    void aFinalAnswerBegunBeforeTheLimitIsReadToItsEnd()
    {
        QFETCH(int, method);
        // "25" as soon as the "." is in; "0 Message accepted" only once the session has looked at
        // its clock four times past its limit since: one that gives up at the limit has done so by
        // then (it looks at least once a second, and it reads "25" in between). Until the answer
        // has begun its clock stands still, so no load can carry it past the limit before.
        server->splitFinalReply(2);
        ShortTimeouts limits(30000, 30, 3);
        std::atomic<int> looksPastTheLimit = 0;
        setSteadyClockSource([&]() -> qint64 {
            if (!server->finalReplyBegun()) return 0;
            const int look = ++looksPastTheLimit;
            if (look == 4) QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { server->releaseRest(); }, Qt::QueuedConnection);
            return look * 4000; // each look a limit and more after the one before
        });
        const auto realClock = qScopeGuard([] { setSteadyClockSource({}); });
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address());
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(out.errors, 0);
        QCOMPARE(server->count(), 1);
        QCOMPARE(server->droppedCount(), 0);
    }

    // Every answer and every command starts the response limit afresh: a server that takes its
    // time at each step, each within the limit, but longer than the limit all together, is slow,
    // not gone.
    void eachAnswerStartsTheLimitAfresh_data() { addSmtpRoadRows(); }
    void eachAnswerStartsTheLimitAfresh()
    {
        QFETCH(int, method);
        // 1.5 s at each of four steps: 6 s in all against a limit of 4 for each.
        for (MailServer::Step step : {MailServer::Step::Ehlo, MailServer::Step::Mail, MailServer::Step::Rcpt,
                                      MailServer::Step::Data})
            server->setRule(step, 1500);
        ShortTimeouts limits(30000, 4);
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address());
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(server->count(), 1);
    }

    // The server's name has two addresses and the first does not take the connection in time: the
    // session connects through the second, and the first attempt's socket, closed, is no longer
    // the session's. Were it still looked at, a closed socket would read as an answer waiting, and
    // the limit of the final answer would never come.
    void aClosedFirstAttemptIsNoAnswerWaiting_data() { addSmtpRoadRows(); }
    void aClosedFirstAttemptIsNoAnswerWaiting()
    {
        QFETCH(int, method);
        addrinfo *resolved = nullptr;
        QCOMPARE(::getaddrinfo(TwoAddressName, "25", nullptr, &resolved), 0);
        QCOMPARE(resolved->ai_family, AF_INET6);
        ::freeaddrinfo(resolved);
        // The first address never answers the handshake: libcurl tries the second meanwhile.
        QuietPort first(QuietPort::NeverAccepts, "::1", server->port());
        if (!first.isListening()) QSKIP("no IPv6 loopback here, or its port is taken");
        server->setRule(MailServer::Step::Message, 8000);
        ShortTimeouts limits(30000, 30, 2);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, QString("%1:%2").arg(TwoAddressName).arg(server->port()));
        expectTimedFailure(mail, boxes, method == Standaard ? "\r(Foutcode: 28 " : "\rFoutcode: 28 ", 1500, 7000);
        QTRY_COMPARE_WITH_TIMEOUT(server->droppedCount(), 1, 20000);
        QCOMPARE(server->count(), 0);
    }

    // Once the server took the message, the answer to QUIT is not waited for: a server silent
    // after QUIT does not hold the send (libcurl's own limit would be a minute and more here).
    void theAnswerToQuitIsNotAwaited_data() { addSmtpRoadRows(); }
    void theAnswerToQuitIsNotAwaited()
    {
        QFETCH(int, method);
        server->setRule(MailServer::Step::Quit, 600000);
        ShortTimeouts limits(30000, 2);
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address());
        QElapsedTimer clock;
        clock.start();
        const Outcome out = send(mail);
        const qint64 took = clock.elapsed();
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(server->count(), 1);
        QTRY_COMPARE(server->quitCount(), 1);
        QVERIFY2(took < 30000, qPrintable(QString::number(took) + " ms"));
    }

    // The progress reports of every send reach the caller before send returns; the whole is
    // reported only once the server took the message, and last.
    void everyReportArrivesBeforeTheSendReturns()
    {
        const QByteArray message = "Subject: x\r\n\r\n" + QByteArray(76, 'y').append("\r\n").repeated(3000);
        // The caller's thread is busy meanwhile, as a program that paints is: the session may end
        // while it handles something else.
        QTimer busy;
        connect(&busy, &QTimer::timeout, [] {
            QElapsedTimer t;
            t.start();
            while (t.nsecsElapsed() < 500000) {}
        });
        busy.start(0);
        for (int i = 0; i < 50; ++i) {
            SmtpTransport smtp(server->address());
            QList<qint64> reports;
            const TransportResult r = smtp.send(Sender, {Factory}, message, [&](qint64 sent, qint64 total) {
                QCOMPARE(total, qint64(message.size()));
                reports << sent;
            });
            QVERIFY2(r.sent, qPrintable(r.text));
            QVERIFY(!reports.isEmpty());
            // The last of the upload, just short of the whole, then the whole once accepted.
            QVERIFY(reports.size() >= 2);
            QCOMPARE(reports[reports.size() - 2], qint64(message.size() - 1));
            QCOMPARE(reports.last(), qint64(message.size()));
            QCOMPARE(reports.count(qint64(message.size())), 1);
            QVERIFY(std::is_sorted(reports.begin(), reports.end()));
        }
    }

    // Blind copies reach the server as recipients of the envelope and nowhere in the message.
    void blindCopiesInTheEnvelope_data() { addEveryRoadRows(); }
    void blindCopiesInTheEnvelope()
    {
        QFETCH(int, method);
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, method, server->address());
        mail.setBCC("geheim@fabriek.nl");
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(server->count(), 1);
        QCOMPARE(server->envelope(0)["rcpt_tos"].toArray(), QJsonArray({Factory, "geheim@fabriek.nl"}));
        QVERIFY(!server->raw(0).contains("geheim"));
    }

    // sendmail is told that a line of one "." is text (-i), who sends (-f) and, after
    // "--", every recipient of the envelope.
    void sendmailArguments()
    {
        SendmailSetup sendmail(server->port());
        sendmail.recordingSendmail();
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl", Sender, Factory, {Drawing}, "Regel 1\r\n.\r\nRegel 3");
        mail.setBCC("geheim@fabriek.nl");
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QFile arguments(sendmail.arguments());
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(), QByteArray("-i\n-f\njan@devries.nl\n--\nofferte@fabriek.nl\ngeheim@fabriek.nl\n"));
        QFile message(sendmail.message());
        QVERIFY(message.open(QIODevice::ReadOnly));
        QVERIFY(message.readAll().contains("Subject: Offerte aanvraag"));
        QCOMPARE(server->count(), 0); // the stand-in kept it
    }

    // The first attempt keeps quiet only because a second server follows.
    void winsockRetriesOnHost2_data()
    {
        QTest::addColumn<bool>("secondListens");
        QTest::newRow("second server takes it") << true;
        QTest::newRow("second server fails too") << false;
    }
    void winsockRetriesOnHost2()
    {
        QFETCH(bool, secondListens);
        ScriptedDialogs boxes;
        if (!secondListens) boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, WinSock, QString("127.0.0.1:%1").arg(MailServer::closedPort()));
        mail.setHost2(secondListens ? server->address() : QString("127.0.0.1:%1").arg(MailServer::closedPort()));
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(out.result, secondListens);
        QCOMPARE(out.errors, secondListens ? 0 : 1);
        QCOMPARE(mail.ErrorCount, qint16(secondListens ? 0 : 1));
        QCOMPARE(boxes.shown.size(), secondListens ? 0 : 1);
        QCOMPARE(server->count(), secondListens ? 1 : 0);
    }

    void bothFlagsGoToWinsock()
    {
        ScriptedDialogs boxes;
        QVMail mail;
        mail.UseWinsock = mail.UseOutlook = true;
        mail.NewMessage();
        mail.setRecipAddress("a@fabriek.nl,b@fabriek.nl");
        QVERIFY(mail.smtpComponent());
        QVERIFY(!mail.sendmailItem());
        QCOMPARE(mail.smtpComponent()->Recipients, QString("a@fabriek.nl;b@fabriek.nl"));
    }

    // Nothing goes out, on any path, with a bad own address, without its drawings, or to an address
    // that would not stay one address.
    void nothingLeavesOnBadInput_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("errors");     // EMailError events
        QTest::addColumn<int>("errorCount");
        for (int method : {int(Standaard), int(WinSock), int(Outlook)}) {
            const QByteArray path = method == Standaard ? "Standaard" : method == WinSock ? "WinSock" : "Outlook";
            for (const QString &bad : {QString(), QString("   "), QString("jan.devries.nl"), QString("jan de@devries.nl"),
                                       QString("jan>@devries.nl")})
                QTest::newRow(path + ", own address '" + bad.toLatin1() + "'")
                    << method << bad << Factory << Drawing << OwnAddressBox << 0 << 1;
            const QString missing = "Bestand niet gevonden: ontbreekt.TEK";
            const QString badRecipient = "Ongeldig e-mail adres: offerte@fabriek.nl>RCPT TO:<x@evil.nl";
            const QString to = "E-Mail naar " + Factory;
            if (method == Standaard) {
                QTest::newRow("Standaard, attachment missing") << method << Sender << Factory << "ontbreekt.TEK"
                    << "Er is een fout opgetreden tijdens het versturen van de " + to + "\r(Foutcode: 53 " + missing + ")" << 1 << 0;
                QTest::newRow("Standaard, recipient injection") << method << Sender << "offerte@fabriek.nl>\r\nRCPT TO:<x@evil.nl"
                    << Drawing << "Er is een fout opgetreden tijdens het versturen van de E-Mail naar offerte@fabriek.nl>\r\nRCPT TO:<x@evil.nl\r(Foutcode: 5 " + badRecipient + ")" << 1 << 0;
            } else if (method == WinSock) {
                QTest::newRow("WinSock, attachment missing") << method << Sender << Factory << "ontbreekt.TEK"
                    << "Er is een fout opgetreden tijdens het versturen van de " + to + "\rFoutcode: " + missing << 1 << 1;
            } else {
                QTest::newRow("Outlook, attachment missing") << method << Sender << Factory << "ontbreekt.TEK"
                    << "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory + "\r\n(Foutcode: 53: " + missing + ")" << 1 << 1;
            }
        }
    }
    void nothingLeavesOnBadInput()
    {
        QFETCH(int, method);
        QFETCH(QString, sender);
        QFETCH(QString, recipient);
        QFETCH(QString, attachment);
        QFETCH(QString, box);
        QFETCH(int, errors);
        QFETCH(int, errorCount);
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK, box);
        QVMail mail;
        compose(mail, method, server->address(), sender, recipient, {attachment});
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        QCOMPARE(out.errors, errors);
        QCOMPARE(mail.ErrorCount, qint16(errorCount));
        QCOMPARE(boxes.shown[0].style, int(MsgStyle::Exclamation));
        QCOMPARE(server->count(), 0);
    }

    void sendWithoutMessage_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("WinSock") << int(WinSock);
        QTest::newRow("Outlook") << int(Outlook);
    }
    void sendWithoutMessage()
    {
        QFETCH(int, method);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK, "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory
                                        + "\r\n(Foutcode: 91: Geen bericht aangemaakt)", "FOUTMELDING");
        QVMail mail;
        mail.UseWinsock = method == WinSock;
        mail.UseOutlook = method == Outlook;
        mail.setEMailAddress(Sender);
        mail.setRecipAddress(Factory.toUpper()); // the box writes it in lower case
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        QCOMPARE(out.errors, 1);
        QCOMPARE(mail.ErrorCount, qint16(1));
    }

    // Outlook's place is taken by the system's sendmail: msmtp relaying into the test server.
    void outlookThroughSendmail()
    {
        SendmailSetup sendmail(server->port());
        ScriptedDialogs boxes;
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl", Sender, Factory, {Drawing}, "Regel 1\r\nRegel 2");
        QVERIFY(mail.sendmailItem());
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(out.result);
        QCOMPARE(out.errors, 0);
        QCOMPARE(out.ready, 0); // this path raises no events
        QVERIFY(out.progress.isEmpty());
        QVERIFY(!mail.sendmailItem()); // released with the send

        QCOMPARE(server->count(), 1);
        QCOMPARE(server->envelope(0)["mail_from"].toString(), Sender);
        QCOMPARE(server->envelope(0)["rcpt_tos"].toArray(), QJsonArray({Factory}));
        QVERIFY(server->raw(0).contains("\r\nFrom: \"Bouwbedrijf De Vries\"<jan@devries.nl>\r\n"));
        const QJsonObject m = server->parsed(0);
        QCOMPARE(m["headers"].toObject()["Subject"].toString(), QString("Offerte aanvraag"));
        QCOMPARE(m["parts"].toArray()[0].toObject()["text"].toString(), QString("Regel 1\r\nRegel 2"));
        QCOMPARE(m["parts"].toArray()[1].toObject()["filename"].toString(), Drawing);
        QCOMPARE(partData(m, 1), DrawingBytes);
    }

    void outlookSendmailFails_data()
    {
        QTest::addColumn<bool>("ownScript");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a sendmail that fails")
            << true << "(Foutcode: 75: Het verzenden is nu niet gelukt; verzend het later opnieuw (sendmail: cannot reach mail hub))";
        QTest::newRow("msmtp with no server") << false << "(Foutcode: ";
    }

    // sendmail that nobody set up: said in Dutch, with its own words after it.
    void outlookSendmailNotSetUp()
    {
        SendmailSetup sendmail(MailServer::closedPort());
        sendmail.noConfiguration();
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl");
        QVERIFY(!send(mail).result);
        VERIFY_DIALOGS(boxes);
        const QString start = "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory
                              + "\r\n(Foutcode: 78: Het verzendprogramma (sendmail) is niet ingesteld (sendmail: ";
        QVERIFY2(boxes.shown[0].prompt.startsWith(start), qPrintable(boxes.shown[0].prompt));
        QVERIFY2(boxes.shown[0].prompt.endsWith("))"), qPrintable(boxes.shown[0].prompt));
    }

    // What a failing sendmail tells: at most its first ten lines, then "..."; a sendmail that kills
    // itself is "afgebroken", one that does not end is stopped at the limit.
    void sendmailFailures_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("submitMs");
        QTest::addColumn<QString>("reason"); // the box's text after "(Foutcode: "
        const QString forNow = "75: Het verzenden is nu niet gelukt; verzend het later opnieuw (";
        QTest::newRow("ten lines and more")
            << QByteArray("#!/bin/sh\ncat >/dev/null\nseq -f 'fout %g' 1 1000000 >&2\nexit 75\n")
            << 120000 << forNow + "fout 1\nfout 2\nfout 3\nfout 4\nfout 5\nfout 6\nfout 7\nfout 8\nfout 9\nfout 10...))";
        QTest::newRow("one long line")
            << QByteArray("#!/bin/sh\ncat >/dev/null\nhead -c 5000 /dev/zero | tr '\\0' x >&2\nexit 75\n")
            << 120000 << forNow + QString(1000, 'x') + "...))";
        QTest::newRow("it kills itself") << QByteArray("#!/bin/sh\ncat >/dev/null\nkill -9 $$\n") << 120000
                                         << "1: <sendmail> is afgebroken)";
        QTest::newRow("it never ends") << QByteArray("#!/bin/sh\ncat >/dev/null\nexec sleep 30\n") << 200
                                       << "124: De mailserver of het verzendprogramma (sendmail) antwoordt niet op tijd "
                                          "(<sendmail> is gestopt))";
    }
    void sendmailFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, submitMs);
        QFETCH(QString, reason);
        SendmailSetup sendmail(MailServer::closedPort());
        sendmail.ownSendmail(script);
        reason.replace("<sendmail>", QStandardPaths::findExecutable("sendmail")); // ours, first on PATH
        const MailTimeouts saved = mailTimeouts();
        mailTimeouts().submitMs = submitMs;
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl");
        QElapsedTimer clock;
        clock.start();
        const Outcome out = send(mail);
        mailTimeouts() = saved;
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        if (submitMs < 1000) QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QCOMPARE(boxes.shown[0].prompt, "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory
                                            + "\r\n(Foutcode: " + reason);
    }

    // The exit statuses of sendmail that name a fault of the call, a missing permission or a
    // read or write error: each in Dutch before sendmail's words, none told as a failure for now.
    void sendmailExitStatusInDutch_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cause");
        QTest::newRow("64, a wrong call") << 64 << "Het verzendprogramma (sendmail) begrijpt de opdracht niet";
        QTest::newRow("74, a read or write error") << 74 << "Lees- of schrijffout bij het verzenden";
        QTest::newRow("77, no permission") << 77 << "Geen toestemming om te verzenden";
    }
    void sendmailExitStatusInDutch()
    {
        QFETCH(int, status);
        QFETCH(QString, cause);
        SendmailSetup sendmail(MailServer::closedPort());
        sendmail.ownSendmail("#!/bin/sh\ncat >/dev/null\necho 'sendmail: fout' >&2\nexit " + QByteArray::number(status) + "\n");
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl");
        QVERIFY(!send(mail).result);
        VERIFY_DIALOGS(boxes);
        QCOMPARE(boxes.shown[0].prompt, "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory
                                            + "\r\n(Foutcode: " + QString::number(status) + ": " + cause
                                            + " (sendmail: fout))");
    }

    // The limits of a send unless a test shortens them: 30 s to reach the server and be greeted,
    // 60 s for each other answer, ten minutes for the answer to the final "."; sendmail, which talks
    // to the server as the SMTP roads do, at least all of that.
    void defaultLimits()
    {
        const MailTimeouts limits;
        QCOMPARE(limits.connectMs, 30000);
        QCOMPARE(limits.responseSeconds, 60);
        QCOMPARE(limits.finalReplySeconds, 600);
        QVERIFY(limits.submitMs >= limits.connectMs + (4 * limits.responseSeconds + limits.finalReplySeconds) * 1000);
        // What a send gets when no test has shortened them.
        QCOMPARE(mailTimeouts().finalReplySeconds, 600);
    }
    // The real sendmail (msmtp) against a server that refuses, is down or is not known: the cause
    // in Dutch by sendmail's exit status, a server's reply among its words telling a refusal for now
    // from a refusal, and its own words after it in brackets.
    void sendmailCausesInDutch_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<int>("step");         // the server's rule at this step (-1: none)
        QTest::addColumn<QByteArray>("reply"); // what it answers there
        QTest::addColumn<int>("sizeLimit");    // the largest message the server takes (0: its own)
        QTest::addColumn<QString>("host");     // "": the test server; else a closed port of this host
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("words"); // the first line of sendmail's own
        using Step = MailServer::Step;
        const QString refused = "De mailserver weigert het bericht";
        const QString forNow = "De mailserver neemt het bericht nu niet aan; verzend het later opnieuw";
        const QString notAccepted = "sendmail: the server did not accept the mail";
        const QString testServer;
        QTest::newRow("recipient refused") << "refused@fabriek.nl" << -1 << QByteArray() << 0 << testServer << 65 << refused
                                           << "sendmail: recipient address refused@fabriek.nl not accepted by the server";
        QTest::newRow("recipient greylisted") << "greylisted@fabriek.nl" << -1 << QByteArray() << 0 << testServer << 69 << forNow
                                              << "sendmail: recipient address greylisted@fabriek.nl not accepted by the server";
        QTest::newRow("over the size limit") << Factory << -1 << QByteArray() << 100 << testServer << 69 << refused << notAccepted;
        QTest::newRow("message refused for now") << Factory << int(Step::Message) << QByteArray("451 4.3.0 Try again later")
                                                 << 0 << testServer << 69 << forNow << notAccepted;
        QTest::newRow("greeting refused") << Factory << int(Step::Greeting) << QByteArray("554 5.3.2 No service") << 0
                                          << testServer << 76 << refused << "sendmail: cannot get initial OK message from server";
        QTest::newRow("server down") << Factory << -1 << QByteArray() << 0 << "127.0.0.1" << 75
                                     << "Het verzenden is nu niet gelukt; verzend het later opnieuw"
                                     << "sendmail: cannot connect to 127.0.0.1, port <port>: Connection refused";
        QTest::newRow("server unknown") << Factory << -1 << QByteArray() << 0 << "geen-mailserver.invalid" << 68
                                        << "De naam van de mailserver is onbekend"
                                        << "sendmail: cannot locate host geen-mailserver.invalid: ";
    }
    void sendmailCausesInDutch()
    {
        QFETCH(QString, recipient);
        QFETCH(int, step);
        QFETCH(QByteArray, reply);
        QFETCH(int, sizeLimit);
        QFETCH(QString, host);
        QFETCH(int, status);
        QFETCH(QString, cause);
        QFETCH(QString, words);
        const int port = host.isEmpty() ? server->port() : MailServer::closedPort();
        SendmailSetup sendmail(port, host.isEmpty() ? QString("127.0.0.1") : host);
        if (sizeLimit > 0) server->setSizeLimit(sizeLimit);
        if (step >= 0) server->setRule(MailServer::Step(step), 0, reply);
        words.replace("<port>", QString::number(port));
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl", Sender, recipient);
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        QCOMPARE(out.errors, 1);
        const QString start = "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + recipient
                              + "\r\n(Foutcode: " + QString::number(status) + ": " + cause + " (" + words;
        QVERIFY2(boxes.shown[0].prompt.startsWith(start), qPrintable(boxes.shown[0].prompt));
        QVERIFY2(boxes.shown[0].prompt.endsWith("))"), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(server->count(), 0);
    }

    // A refusal for now, at whichever step, says on every road that the request may go later.
    void refusalsForNowOnEveryRoad_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("reply");
        using Step = MailServer::Step;
        for (int method : {int(Standaard), int(WinSock), int(Outlook)}) {
            const QByteArray road = method == Standaard ? "Standaard" : method == WinSock ? "WinSock" : "Outlook";
            QTest::newRow(road + ", greeting") << method << int(Step::Greeting) << QByteArray("421 4.3.2 Busy");
            QTest::newRow(road + ", recipient") << method << int(Step::Rcpt) << QByteArray("450 4.2.1 Mailbox busy");
            QTest::newRow(road + ", the message") << method << int(Step::Message) << QByteArray("451 4.3.0 Try again later");
        }
    }
    void refusalsForNowOnEveryRoad()
    {
        QFETCH(int, method);
        QFETCH(int, step);
        QFETCH(QByteArray, reply);
        SendmailSetup sendmail(server->port());
        server->setRule(MailServer::Step(step), 0, reply);
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, method, server->address());
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        const QString forNow = "De mailserver neemt het bericht nu niet aan; verzend het later opnieuw (";
        QVERIFY2(boxes.shown[0].prompt.contains(forNow), qPrintable(boxes.shown[0].prompt));
        QVERIFY2(boxes.shown[0].prompt.contains(reply.mid(4)), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(server->count(), 0);
    }

    void outlookSendmailFails()
    {
        QFETCH(bool, ownScript);
        QFETCH(QString, reason);
        SendmailSetup sendmail(MailServer::closedPort());
        if (ownScript) sendmail.failingSendmail();
        ScriptedDialogs boxes;
        boxes.answer(MsgAnswer::OK);
        QVMail mail;
        compose(mail, Outlook, "smtp.devries.nl");
        const Outcome out = send(mail);
        VERIFY_DIALOGS(boxes);
        QVERIFY(!out.result);
        QCOMPARE(out.errors, 1);
        QCOMPARE(mail.ErrorCount, qint16(1));
        QCOMPARE(boxes.shown.size(), 1);
        const QString start = "Er is een fout opgetreden tijdens het versturen van de e-mail naar " + Factory + "\r\n" + reason;
        QVERIFY2(boxes.shown[0].prompt.startsWith(start), qPrintable(boxes.shown[0].prompt));
        QCOMPARE(boxes.shown[0].title, QString("FOUTMELDING"));
    }
};

QTEST_GUILESS_MAIN(TestQVMail)
#include "tst_qvmail.moc"
