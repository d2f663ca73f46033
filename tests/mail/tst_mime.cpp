// The MIME text of the quotation mail for fixed inputs, written out by hand, and the guards that keep
// user text out of the header and the multipart structure.
#include "MailServer.h"
#include "QuotationText.h"
#include "mail/MimeMessage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The fixed send moment for the quotation tests, at UTC+01:00. Its seconds since midnight are
// 9*3600 + 5*60 = 32700, which is why the message identifiers expected below start with
// "2026120732700".
const QDateTime MondayMorning(QDate(2026, 12, 7), QTime(9, 5, 0), Qt::OffsetFromUTC, 3600);

// The quotation body taken as it stands, so that quotationMessage pins down its quoted-printable
// form, including the "=20" for a line holding one blank and the "Fax:=20" for a blank at a line
// end.
const QString QuotationBody = DeVriesQuotationBody;

// Attachment bytes with CR LF line ends. The tests compare them byte for byte after base64 and
// after Python's reading, so any change here also changes the base64 lines expected in
// quotationMessage.
const QByteArray DrawingFile = "@;2.0\r\nMerk;A;Voordeur;1;0;1200;2400;EmOD-1;0;K;1;;\r\nEinde\r\n";

// The message as Python's email package reads it (see parsemail.py).
QJsonObject parsedByPython(const QByteArray &text)
{
    // The directory and the file in it are removed when the function returns, which is after the
    // parser has finished or timed out.
    QTemporaryDir dir;
    QFile f(dir.filePath("m.eml"));
    // An empty object stands for every failure: no file, no finish within 10 seconds, or output
    // that is not a JSON object. Callers that need a result check for that emptiness or for the
    // field they read.
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(text);
    f.close();
    QProcess parser;
    // The parser script is taken from the directory given by ZANTOF_TEST_COMMON_DIR at build time,
    // and it is run by the system python3.
    parser.start("/usr/bin/python3", {QString(ZANTOF_TEST_COMMON_DIR) + "/parsemail.py", f.fileName()});
    // If the process cannot start, waitForFinished returns false at once, so that failure also
    // ends as an empty object.
    if (!parser.waitForFinished(10000)) return {};
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
}

// The last twenty digits of the message identifier differ at every send: the text that is compared
// byte for byte has "<unique>" in their place, once they are found to be twenty digits.
QByteArray uniquePartMarked(const QByteArray &text)
{
    // The pattern needs the CR LF before "Message-ID:", so only the header line can match, never
    // body text. If the tail is not exactly twenty digits, nothing is replaced and the byte
    // comparison fails, which makes the digit count part of the check.
    static const QRegularExpression unique("(\r\nMessage-ID: <[0-9]{13})[0-9]{20}(_QVMail@)");
    // A Latin-1 round trip maps each byte to one character and back, so the bytes around the
    // replaced part come out unchanged.
    return QString::fromLatin1(text).replace(unique, "\\1<unique>\\2").toLatin1();
}

// The quotation message that several tests start from and then change one field of. Its boundary
// number is set, so the boundary reads "12345678901_boundary" unless the body text holds it.
MimeMessage quotation()
{
    MimeMessage m;
    m.from = Mime::fromHeader("Bouwbedrijf De Vries", "jan@devries.nl");
    m.fromAddress = "jan@devries.nl";
    m.to = {"offerte@fabriek.nl"};
    m.subject = "Offerte aanvraag";
    m.body = QuotationBody;
    // No read receipt and no receipt recipients, so the expected text has no X-Confirm-Reading-To
    // or Return-receipt-to line.
    m.stamp(MondayMorning, false, QString());
    m.multipart = true;
    m.boundaryNumber = 12345678901;
    m.attachments << MimeAttachment{"261207-0905.TEK", DrawingFile};
    return m;
}
}

// Each slot builds a MimeMessage or calls a Mime function and compares the result either with
// bytes written by hand or with what Python's email package reads back.
class TestMime : public QObject {
    Q_OBJECT
private slots:
    void quotationMessage()
    {
        // Every line ends in CR LF. The Message-ID has the date, the seconds 32700 and the
        // "<unique>" mark put in by uniquePartMarked. The text part is followed directly by the
        // next boundary line, with no empty line between them.
        const QByteArray expected = "Date: Mon, 07 Dec 2026 09:05:00 +0100\r\n"
                                    "From: \"Bouwbedrijf De Vries\"<jan@devries.nl>\r\n"
                                    "To: offerte@fabriek.nl\r\n"
                                    "Subject: Offerte aanvraag\r\n"
                                    "Message-ID: <2026120732700<unique>_QVMail@devries.nl>\r\n"
                                    "X-Mailer: Mabry\r\n"
                                    "MIME-Version: 1.0\r\n"
                                    "Content-Type: multipart/mixed; boundary=12345678901_boundary\r\n"
                                    "\r\n"
                                    "--12345678901_boundary\r\n"
                                    "Content-Type: text/plain; charset=UTF-8\r\n"
                                    "Content-Transfer-Encoding: quoted-printable\r\n"
                                    "\r\n"
                                    "Dit is een automatisch gegenereerde e-mail van een offerte aanvraag van:\r\n"
                                    "\r\n"
                                    "Bouwbedrijf De Vries\r\n"
                                    "Jan de Vries\r\n"
                                    "Dorpsstraat 1\r\n"
                                    "=20\r\n"
                                    "Tel: 0123-456789 Fax:=20\r\n"
                                    "jan@devries.nl\r\n"
                                    "\r\n"
                                    "zie bijlage voor de tekeningen\r\n"
                                    "--12345678901_boundary\r\n"
                                    "Content-Type: application/octet-stream\r\n"
                                    "Content-Transfer-Encoding: base64\r\n"
                                    "Content-Disposition: attachment; filename=\"261207-0905.TEK\"\r\n"
                                    "\r\n"
                                    "QDsyLjANCk1lcms7QTtWb29yZGV1cjsxOzA7MTIwMDsyNDAwO0VtT0QtMTswO0s7MTs7DQpFaW5k\r\n"
                                    "ZQ0K\r\n"
                                    "--12345678901_boundary--\r\n";
        // render is compared through uniquePartMarked, since the twenty trailing identifier digits
        // differ at every call.
        MimeMessage m = quotation();
        QCOMPARE(uniquePartMarked(m.render()), expected);
    }

    void plainMessageWithReadReceipt()
    {
        MimeMessage m;
        // A name with both quotes and a backslash, so that the From line shows each escaped with a
        // backslash inside the quoted name.
        m.from = Mime::fromHeader("Timmer \"De Hoek\" \\ Zn", "info@dehoek.nl");
        m.fromAddress = "info@dehoek.nl";
        m.to = {"a@fabriek.nl", "b@fabriek.nl"};
        m.cc = {"c@fabriek.nl"};
        m.subject = "Vraag";
        m.body = "Regel één\r\n.\r\nlaatste";
        // The offset is -5*3600 - 1800 = -19800 seconds, which the Date line writes as -0530. The
        // moment 23:59:59 gives 86399 seconds, the largest five-digit seconds value, as seen in
        // the expected Message-ID.
        m.stamp(QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59), Qt::OffsetFromUTC, -5 * 3600 - 1800), true,
                "a@fabriek.nl,b@fabriek.nl");
        // Several To addresses are joined with ", ". The read receipt adds X-Confirm-Reading-To
        // holding the given recipients verbatim and Return-receipt-to repeating the From value.
        // The line holding only "." is left as it is, and the body gets a closing CR LF after
        // "laatste".
        const QByteArray expected = "Date: Sat, 02 Jan 2027 23:59:59 -0530\r\n"
                                    "From: \"Timmer \\\"De Hoek\\\" \\\\ Zn\"<info@dehoek.nl>\r\n"
                                    "To: a@fabriek.nl, b@fabriek.nl\r\n"
                                    "Cc: c@fabriek.nl\r\n"
                                    "Subject: Vraag\r\n"
                                    "Message-ID: <2027010286399<unique>_QVMail@dehoek.nl>\r\n"
                                    "X-Mailer: Mabry\r\n"
                                    "X-Confirm-Reading-To: a@fabriek.nl,b@fabriek.nl\r\n"
                                    "Return-receipt-to: \"Timmer \\\"De Hoek\\\" \\\\ Zn\"<info@dehoek.nl>\r\n"
                                    "MIME-Version: 1.0\r\n"
                                    "Content-Type: text/plain; charset=UTF-8\r\n"
                                    "Content-Transfer-Encoding: quoted-printable\r\n"
                                    "\r\n"
                                    "Regel =C3=A9=C3=A9n\r\n"
                                    ".\r\n"
                                    "laatste\r\n";
        QCOMPARE(uniquePartMarked(m.render()), expected);
    }

    void quotedPrintable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        // Each row gives text and its exact encoding. A blank or tab only needs an escape at a
        // line end, and CR, LF and CR LF all come out as CR LF.
        QTest::newRow("plain") << "Dorpsstraat 1" << QByteArray("Dorpsstraat 1");
        QTest::newRow("blank line end") << "Fax: " << QByteArray("Fax:=20");
        QTest::newRow("tab line end") << "a\t\r\nb" << QByteArray("a=09\r\nb");
        QTest::newRow("lone blank") << " " << QByteArray("=20");
        QTest::newRow("equals sign") << "a=b" << QByteArray("a=3Db");
        QTest::newRow("non-ASCII") << "Müller €" << QByteArray("M=C3=BCller =E2=82=AC");
        QTest::newRow("lone LF and CR break lines") << "a\nb\rc" << QByteArray("a\r\nb\r\nc");
        // 80 letters: 75 and the soft break, then the rest.
        QTest::newRow("long line") << QString(80, 'x') << QByteArray(75, 'x') + "=\r\n" + QByteArray(5, 'x');
        // An escape is never split by a soft break.
        QTest::newRow("escape at the edge") << QString(74, 'x') + "é"
                                            << QByteArray(74, 'x') + "=\r\n=C3=A9";
    }
    void quotedPrintable()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(Mime::quotedPrintable(text), encoded);
        // Splitting at LF leaves the CR on each line but the last, so the limit checked is 77.
        for (const QByteArray &line : encoded.split('\n')) QVERIFY(line.size() <= 77); // 76 and the CR
    }

    void base64LinesOf76()
    {
        // 200 bytes are 66 full groups of three plus two bytes, so the base64 is 67*4 = 268
        // characters with one "=" of padding. Bytes of 0xff encode as "/" in every full group.
        const QByteArray data(200, '\xff');
        const QByteArray lines = Mime::base64Lines(data);
        const QList<QByteArray> split = lines.split('\n');
        // 268 = 3*76 + 40. The closing CR LF leaves an empty fifth piece after the last LF.
        QCOMPARE(split.size(), 5); // 268 characters: 76, 76, 76, 40, and the end
        QCOMPARE(split[0], QByteArray(76, '/') + "\r");
        // The last line has 40 characters and its CR.
        QCOMPARE(split[3].size(), 41);
        QVERIFY(split[4].isEmpty());
        // QByteArray::fromBase64 skips the CR LF between the lines, so the lines must decode back
        // to the 200 bytes.
        QCOMPARE(QByteArray::fromBase64(lines), data);
    }

    // Whatever the user typed stays inside its own header line.
    void headerInjection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("fromLine");
        QTest::addColumn<QByteArray>("subjectLine");
        QTest::addColumn<QByteArray>("dispositionLine");
        // CR and LF are removed, not replaced by a blank, so the injected "Bcc:" stays inside the
        // same header line as plain text.
        QTest::newRow("line breaks")
            << "Jan\r\nBcc: x@evil.nl" << "Offerte\nBcc: y@evil.nl" << "a\r\nb.TEK"
            << QByteArray("From: \"JanBcc: x@evil.nl\"<jan@devries.nl>")
            << QByteArray("Subject: OfferteBcc: y@evil.nl")
            << QByteArray("Content-Disposition: attachment; filename=\"ab.TEK\"");
        // The explicit lengths 9 and 3 keep the NUL characters that would otherwise end the
        // literal. NUL is dropped, and quotes in the name and in the file name get backslashes
        // inside their quoted strings.
        QTest::newRow("NUL and quotes") << QString::fromLatin1("Ja\0n \"x\"", 9) << QString::fromLatin1("a\0b", 3) << "\"x\".TEK"
                                        << QByteArray("From: \"Jan \\\"x\\\"\"<jan@devries.nl>")
                                        << QByteArray("Subject: ab")
                                        << QByteArray("Content-Disposition: attachment; filename=\"\\\"x\\\".TEK\"");
        // Non-ASCII text goes out as a UTF-8 B encoded-word without quotes, with a blank between
        // the name and the address. The file name stays quoted as it is.
        QTest::newRow("non-ASCII") << "Bouwbedrijf Müller" << "Offerte één" << "A.TEK"
                                   << QByteArray("From: =?UTF-8?B?Qm91d2JlZHJpamYgTcO8bGxlcg==?= <jan@devries.nl>")
                                   << QByteArray("Subject: =?UTF-8?B?T2ZmZXJ0ZSDDqcOpbg==?=")
                                   << QByteArray("Content-Disposition: attachment; filename=\"A.TEK\"");
    }
    void headerInjection()
    {
        QFETCH(QString, name);
        QFETCH(QString, subject);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, fromLine);
        QFETCH(QByteArray, subjectLine);
        QFETCH(QByteArray, dispositionLine);
        MimeMessage m = quotation();
        m.from = Mime::fromHeader(name, "jan@devries.nl");
        m.subject = subject;
        m.attachments[0].fileName = fileName;
        const QByteArray text = m.render();
        // Each expected line is looked for whole, with its CR, among the lines split at LF, so a
        // match inside a longer line does not count.
        const QList<QByteArray> lines = text.split('\n');
        QVERIFY2(lines.contains(fromLine + "\r"), text.constData());
        QVERIFY2(lines.contains(subjectLine + "\r"), text.constData());
        QVERIFY2(lines.contains(dispositionLine + "\r"), text.constData());
        // No line may start with Bcc, which would happen if a line break in the input reached the
        // output.
        QVERIFY(!text.contains("\nBcc"));
        QVERIFY(!text.contains('\0'));
        // Every line ends in CR LF.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "jan@devries.nl" << true;
        QTest::newRow("plus and dots") << "jan.de+offerte@mail.devries.nl" << true;
        QTest::newRow("no at") << "jan.devries.nl" << false;
        QTest::newRow("two at") << "jan@x@devries.nl" << false;
        QTest::newRow("nothing before") << "@devries.nl" << false;
        QTest::newRow("nothing after") << "jan@" << false;
        QTest::newRow("blank inside") << "jan de@devries.nl" << false;
        QTest::newRow("angle brackets") << "jan>@devries.nl" << false;
        // This line break would end the SMTP command if the address were put into RCPT TO, so it
        // must be refused.
        QTest::newRow("smtp injection") << "jan@devries.nl>\r\nRCPT TO:<x@evil.nl" << false;
        QTest::newRow("control") << "jan\t@devries.nl" << false;
        QTest::newRow("non-ASCII") << "jän@devries.nl" << false;
        // What SMTP takes: a path of 256 characters with its "<" and ">".
        const QString domain = "@devries.nl";
        QTest::newRow("254 characters") << QString(254 - domain.size(), 'j') + domain << true;
        QTest::newRow("255 characters") << QString(255 - domain.size(), 'j') + domain << false;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, safe);
        QCOMPARE(Mime::isSafeAddress(address), safe);
    }

    // Body text that holds the boundary gets another one, and another as long as the text holds
    // that one too; the message still reads as two parts.
    void boundaryNeverInText_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("boundary");
        // The body holds the fixed boundary, so the first number of the restarted sequence is used
        // instead.
        QTest::newRow("the given one") << "zie 12345678901_boundary\r\n--12345678901_boundary--"
                                       << "70554751157_boundary"; // the first number of the sequence
        // The body also holds the first drawn boundary, so the draw goes on to the second number.
        QTest::newRow("the given and the first drawn") << "zie 12345678901_boundary\r\nen 70554751157_boundary"
                                                       << "53342401981_boundary"; // the second
    }
    void boundaryNeverInText()
    {
        QFETCH(QString, body);
        QFETCH(QString, boundary);
        // The sequence is restarted so that the boundary drawn does not depend on which tests ran
        // before.
        Mime::restartBoundaryNumbers();
        MimeMessage m = quotation();
        m.body = body;
        const QByteArray text = m.render();
        QCOMPARE(m.boundary(), boundary);
        QVERIFY(text.contains("boundary=" + boundary.toLatin1() + "\r\n"));

        const QJsonObject parsed = parsedByPython(text);
        // An empty result means the parser did not run or gave no JSON, which is checked before
        // the fields are read.
        QVERIFY(!parsed.isEmpty());
        QCOMPARE(parsed["boundary"].toString(), boundary);
        const QJsonArray parts = parsed["parts"].toArray();
        QCOMPARE(parts.size(), 2);
        // The body reads back exactly, so the boundary lines did not cut it.
        QCOMPARE(parts[0].toObject()["text"].toString(), body);
        QCOMPARE(partData(parsed, 1), DrawingFile);
    }

    // A long sender name outside ASCII: every encoded-word at most 75 characters and whole UTF-8 on
    // its own (no character cut between two words), and the name reads back whole.
    void longNameInEncodedWords_data()
    {
        QTest::addColumn<QString>("name");
        // Each row is long enough to need more than one encoded-word, with characters of two,
        // three and four UTF-8 bytes, so a cut between words could fall inside a character.
        QTest::newRow("two-byte letters after ASCII") << "Bouwbedrijf " + QString(40, u'é');
        QTest::newRow("three-byte signs") << "ab" + QString(30, u'€');
        QTest::newRow("four-byte signs") << "x" + QString::fromUtf8("🏠").repeated(25);
        QTest::newRow("mixed") << QString::fromUtf8("Aannemersbedrijf Ĳsselmonde & Zonen — Ørsted, Çelik, Šťastný en Łódź B.V.");
    }
    void longNameInEncodedWords()
    {
        QFETCH(QString, name);
        MimeMessage m = quotation();
        m.from = Mime::fromHeader(name, "jan@devries.nl");
        const QByteArray text = m.render();
        // The 8 skips the CR LF, "From:" and its blank. The value runs up to the address, whose
        // angle brackets are not part of any word.
        const qsizetype start = text.indexOf("\r\nFrom: ") + 8;
        const QByteArray value = text.mid(start, text.indexOf("<jan@devries.nl>\r\n", start) - start);
        // simplified turns each folding CR LF plus blank into one blank, so splitting at blanks
        // yields the encoded-words.
        const QList<QByteArray> words = value.simplified().split(' '); // encoded-words hold no blank
        QVERIFY2(words.size() > 1, value.constData());
        const QRegularExpression word("^=\\?UTF-8\\?B\\?([A-Za-z0-9+/]*=*)\\?=$");
        QByteArray joined;
        for (const QByteArray &w : words) {
            QVERIFY2(w.size() <= 75, w.constData());
            const QRegularExpressionMatch match = word.match(QString::fromLatin1(w));
            QVERIFY2(match.hasMatch(), w.constData());
            const QByteArray bytes = QByteArray::fromBase64(match.captured(1).toLatin1());
            // A stateless strict decoder reports an error for a character split across two words,
            // since no bytes are carried from one decode to the next.
            QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = strict.decode(bytes);
            // A word that decodes to nothing also fails, because every word must carry part of the
            // name.
            QVERIFY2(!strict.hasError() && !decoded.isEmpty(), w.constData());
            joined += bytes;
        }
        // The concatenated bytes must rebuild the name, so no byte was lost or repeated between
        // words.
        QCOMPARE(QString::fromUtf8(joined), name);
        const QJsonObject parsed = parsedByPython(text);
        QCOMPARE(parsed["from_name_words"].toString(), name);
        QCOMPARE(parsed["from_addr"].toString(), QString("jan@devries.nl"));
    }

    // The identifier: year, month, day and the seconds since midnight zero-padded, so that no two
    // moments share them (unpadded, 12 January and 2 November at 01:00 both read "20261123600"),
    // then twenty digits that no other send of the program shares, nor one of another program in
    // the same second.
    void messageIds()
    {
        // 13 digits are the moment as yyyymmdd plus five zero-padded digits of seconds, followed
        // by 20 digits that must make the identifier unique.
        static const QRegularExpression form("^([0-9]{13})[0-9]{20}_QVMail$");
        const auto moment = [](const QString &id) {
            const QRegularExpressionMatch m = form.match(id);
            return m.hasMatch() ? m.captured(1) : "not of the form: " + id;
        };
        // These two rows are the pair from the comment above. Zero-padding to five digits gives
        // 03600 for both, and the dates differ in month and day digits.
        QCOMPARE(moment(Mime::messageId(QDateTime(QDate(2026, 1, 12), QTime(1, 0, 0)))), QString("2026011203600"));
        QCOMPARE(moment(Mime::messageId(QDateTime(QDate(2026, 11, 2), QTime(1, 0, 0)))), QString("2026110203600"));
        // Five seconds after midnight pads to 00005, and 23:59:59 gives 86399.
        QCOMPARE(moment(Mime::messageId(QDateTime(QDate(2027, 1, 2), QTime(0, 0, 5)))), QString("2027010200005"));
        QCOMPARE(moment(Mime::messageId(QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59)))), QString("2027010286399"));

        QSet<QString> ids;
        // A thousand identifiers for the same moment in one run must all differ.
        for (int i = 0; i < 1000; ++i) ids << Mime::messageId(MondayMorning);
        QCOMPARE(ids.size(), 1000);
        for (int program = 0; program < 2; ++program) {
            QProcess other;
            // MESSAGE_ID_PROGRAM is set at build time. Its output is expected to carry the moment
            // 2026120732700, so its identifiers share the seconds with the ones made here, and
            // only the twenty digits can tell them apart.
            other.start(MESSAGE_ID_PROGRAM);
            QVERIFY(other.waitForFinished(30000));
            const QString id = QString::fromLatin1(other.readAllStandardOutput()).trimmed();
            QCOMPARE(moment(id), QString("2026120732700"));
            ids << id;
        }
        // 1000 from this process plus one from each of the two other runs, with no two equal.
        QCOMPARE(ids.size(), 1002);
    }

    // Every header line of the message and of its parts passes a strict reader: folded at its
    // blanks within 78 characters (76 with an encoded-word), never over 998, an encoded-word always
    // apart from what follows it ("<" too); and what the user typed reads back whole.
    void headersPassAStrictReader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("subject");
        // The same string goes to the To header through splitAddresses and to the read-receipt
        // header as given, and both are read back.
        QTest::addColumn<QString>("recipients"); // also those the read receipt names
        QTest::addColumn<QString>("fileName");
        const QString name = "Bouwbedrijf De Vries", subject = "Offerte aanvraag", to = "offerte@fabriek.nl",
                      file = "261207-0905.TEK";
        QTest::newRow("the quotation") << name << subject << to << file;
        QTest::newRow("a name outside ASCII") << "Bouwbedrijf Müller" << subject << to << file;
        QTest::newRow("a long name outside ASCII")
            << QString::fromUtf8("Aannemersbedrijf Ĳsselmonde & Zonen — Ørsted, Çelik, Šťastný en Łódź B.V., "
                                 "Timmerfabriek en Onderhoudsbedrijf voor Kozijnen, Deuren en Ramen")
            << subject << to << file;
        QTest::newRow("a long name in ASCII")
            << "Timmer- en Onderhoudsbedrijf Gebroeders Van den Berg en Zonen, Aannemers van Bouwwerken B.V."
            << subject << to << file;
        // Rows without a blank, or far over 998 characters, check that the lines are still limited
        // when there is no blank to fold at.
        QTest::newRow("a name of 1200 characters") << QString("Timmerfabriek ").repeated(86).trimmed() << subject << to << file;
        QTest::newRow("a name of 1200 characters outside ASCII")
            << QString::fromUtf8("Bouwbedrijf Müller ").repeated(63).trimmed() << subject << to << file;
        QTest::newRow("a name of 1200 letters without a blank") << QString(1200, 'x') << subject << to << file;
        QTest::newRow("a long subject outside ASCII")
            << name << QString::fromUtf8("Offerte aanvraag voor de nieuwbouw van twaalf woningen aan de Kerkstraat, fase één en twee")
            << to << file;
        QTest::newRow("a subject of 1200 letters without a blank") << name << QString(1200, 'y') << to << file;
        // Text that reads as an encoded-word is no encoded-word inside quotes: the name goes encoded.
        QTest::newRow("a name that looks encoded") << "=?utf-8?q?x?=" << subject << to << file;
        QTest::newRow("a name with an encoded-word inside")
            << "Bouwbedrijf =?UTF-8?B?TcO8bGxlcg==?= B.V." << subject << to << file;
        QStringList many;
        for (int i = 1; i <= 80; ++i) many << QString("verkoop%1@fabriek.nl").arg(i);
        QTest::newRow("eighty recipients") << name << subject << many.join(",") << file;
        QTest::newRow("a long file name")
            << name << subject << to << "Tekeningen van de nieuwbouw aan de Kerkstraat, fase een en twee, alle kozijnen.TEK";
    }
    void headersPassAStrictReader()
    {
        QFETCH(QString, name);
        QFETCH(QString, subject);
        QFETCH(QString, recipients);
        QFETCH(QString, fileName);
        MimeMessage m;
        m.from = Mime::fromHeader(name, "jan@devries.nl");
        m.fromAddress = "jan@devries.nl";
        m.to = Mime::splitAddresses(recipients);
        m.subject = subject;
        m.body = QuotationBody;
        // Read receipt on, with the same recipients, so that X-Confirm-Reading-To and
        // Return-receipt-to are also checked by the strict reader.
        m.stamp(MondayMorning, true, recipients);
        m.multipart = true;
        m.boundaryNumber = 12345678901;
        m.attachments << MimeAttachment{fileName, DrawingFile};
        const QByteArray text = m.render();
        // The head is the text before the first empty line, shown only in the failure message.
        const QByteArray head = text.left(text.indexOf("\r\n\r\n"));

        const QString problems = strictHeaderProblems(text);
        QVERIFY2(problems.isEmpty(), qPrintable(problems + "\n" + QString::fromLatin1(head)));
        const QJsonObject parsed = parsedByPython(text);
        // from_name_words is the name rebuilt from the encoded-words and must match exactly.
        // from_name is the reader's display text, so it is compared with blanks removed.
        QCOMPARE(parsed["from_name_words"].toString(), name);
        // A reader's display name: the default policy puts a blank between two encoded-words.
        QCOMPARE(parsed["from_name"].toString().remove(' '), QString(name).remove(' '));
        QCOMPARE(parsed["from_addr"].toString(), QString("jan@devries.nl"));
        const QJsonObject headers = parsed["headers"].toObject();
        QCOMPARE(headers["Subject"].toString(), subject);
        QCOMPARE(headers["X-Confirm-Reading-To"].toString(), recipients);
        // Eighty addresses must all come back, which checks that folding the To line split no
        // address.
        QCOMPARE(parsed["to"].toArray().size(), m.to.size());
        QCOMPARE(parsed["parts"].toArray()[1].toObject()["filename"].toString(), fileName);
        QCOMPARE(partData(parsed, 1), DrawingFile);
    }

    // The strict reader holds a line with an encoded-word to 76 characters, also where no blank
    // could fold it: the writer can always make its encoded-words shorter.
    void theStrictReaderHoldsEncodedLinesTo76_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("bytes"); // encoded in the one encoded-word of the line
        QTest::addColumn<bool>("flagged");
        // "=?UTF-8?B?", four characters for every three bytes, "?=": 68 characters for 42 bytes.
        QTest::newRow("76 characters") << QByteArray("X-Note") << 42 << false;
        QTest::newRow("77 characters") << QByteArray("X-Notes") << 42 << true;
        QTest::newRow("92 characters") << QByteArray("X-Remarks-Here-Too") << 45 << true;
    }
    void theStrictReaderHoldsEncodedLinesTo76()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, bytes);
        QFETCH(bool, flagged);
        // A run of one letter gives base64 with no blank and no padding in it, so there is no
        // place where the line could be folded.
        const QByteArray line = name + ": =?UTF-8?B?" + QByteArray(bytes, 'a').toBase64() + "?=";
        const QByteArray message = "From: jan@devries.nl\r\n" + line + "\r\nMIME-Version: 1.0\r\n\r\nTekst\r\n";
        const QString problems = strictHeaderProblems(message);
        // The message of the strict reader must name the exact line length, and must do so only in
        // the rows marked flagged.
        QVERIFY2(problems.contains(QString::number(line.size()) + " characters") == flagged,
                 qPrintable(QString::number(line.size()) + ": " + problems));
        // At 76 characters nothing at all may be reported, not just the length.
        if (!flagged) QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    // Every program start draws the same numbers; each has at most 11 digits.
    void boundaryNumbers()
    {
        Mime::restartBoundaryNumbers();
        // After the restart the sequence always starts with these three values.
        QCOMPARE(Mime::boundaryNumber(), 70554751157ull);
        QCOMPARE(Mime::boundaryNumber(), 53342401981ull);
        QCOMPARE(Mime::boundaryNumber(), 57951861619ull);
        // Every number is below 10^11, which is the 11-digit limit the boundary format expects.
        for (int i = 0; i < 1000; ++i) QVERIFY(Mime::boundaryNumber() < 100000000000ull);
        Mime::restartBoundaryNumbers();
        // A second restart gives the first number again, so the sequence depends only on the
        // restarts and not on the time or the run.
        QCOMPARE(Mime::boundaryNumber(), 70554751157ull);
    }

    void bareFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bare");
        QTest::newRow("bare") << "261207-0905.TEK" << "261207-0905.TEK";
        // Both separators are stripped whatever the platform, so a Windows path read elsewhere
        // still gives the bare name.
        QTest::newRow("backslashes") << "C:\\Zandrel\\261207-0905.TEK" << "261207-0905.TEK";
        QTest::newRow("slashes") << "/home/jan/261207-0905.TEK" << "261207-0905.TEK";
        // A path ending in a separator has no name after it, and the result is empty.
        QTest::newRow("trailing separator") << "C:\\Zandrel\\" << "";
    }
    void bareFileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, bare);
        QCOMPARE(Mime::bareFileName(path), bare);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, which QProcess needs, and runs every private slot
// in order.
QTEST_GUILESS_MAIN(TestMime)
#include "tst_mime.moc"
