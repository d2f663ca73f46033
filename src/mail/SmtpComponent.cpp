/*
 * Builds a MIME message from the component's settings and sends it over SMTP, answering through
 * its callbacks before Send returns: Progress in percent, AwaitingAnswer once the server holds the
 * message, then SendFailed or SendSuccesful. A callback that is not set is skipped.
 */
#include "SmtpComponent.h"

#include "MailTransport.h"
#include "MimeMessage.h"
#include "platform/Clock.h"

namespace {
// An empty separator splits at ";"; items are trimmed and blank ones dropped, so "a@x; ;b@y;"
// gives two addresses.
QStringList splitList(const QString &list, const QString &separator)
{
    QStringList out;
    for (const QString &item : list.split(separator.isEmpty() ? QString(";") : separator))
        if (!item.trimmed().isEmpty()) out << item.trimmed();
    return out;
}
}

void SmtpComponent::Send()
{
    MimeMessage m;
    m.from = Mime::fromHeader(SenderName, SenderAddress);
    m.fromAddress = SenderAddress;
    m.to = splitList(Recipients, ListSeparator);
    m.cc = splitList(Copies, ListSeparator);
    m.subject = Subject;
    m.body = Body;
    m.stamp(Now(), ReadReceipt, Recipients);
    m.multipart = !Attachments.isEmpty();
    if (m.multipart) m.boundaryNumber = Mime::boundaryNumber();
    QStringList envelope;
    // A refused check is told and ends the send before any connection is made.
    if (const MailFault fault = m.attachAndCheck(Attachments, splitList(BlindCopies, ListSeparator), envelope); fault.refused()) {
        if (SendFailed) SendFailed(fault.message());
        return;
    }

    SmtpTransport smtp(MailServer, LoginName, Password);
    smtp.onAwaitingAnswer([this] {
        if (AwaitingAnswer) AwaitingAnswer();
    });
    const TransportResult result = smtp.send(SenderAddress, envelope, m.render(), [this](qint64 sent, qint64 total) {
        // The total > 0 test keeps the division safe; 512 of 2048 bytes gives 25.
        if (Progress && total > 0) Progress(qint32(sent * 100 / total));
    });
    if (!result.sent) {
        // The code leads the text, a server reply such as 550 or a curl code.
        if (SendFailed) SendFailed(QString::number(result.code) + " " + result.text);
        return;
    }
    if (SendSuccesful) SendSuccesful();
}
