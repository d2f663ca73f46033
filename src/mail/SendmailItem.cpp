/*
 * Turns the item's fields into a MIME message and hands the rendered bytes to sendmail, with the
 * envelope that attachAndCheck fills as its recipient list; an empty MailFault means sendmail took
 * it.
 */
#include "SendmailItem.h"

#include "MailTransport.h"
#include "platform/Clock.h"

MailFault SendmailItem::Send(const QString &fromName, const QString &fromAddress)
{
    MimeMessage m;
    m.from = Mime::fromHeader(fromName, fromAddress);
    m.fromAddress = fromAddress;
    m.to = Mime::splitAddresses(To);
    m.cc = Mime::splitAddresses(CC);
    m.subject = Subject;
    m.body = Body;
    m.stamp(Now(), ReadReceiptRequested, To);
    m.multipart = !Attachments.isEmpty();
    if (m.multipart) m.boundaryNumber = Mime::boundaryNumber();
    QStringList envelope;
    // BCC reaches only attachAndCheck, not a header field of m; a refused check returns before
    // sendmail starts.
    if (MailFault fault = m.attachAndCheck(Attachments, Mime::splitAddresses(BCC), envelope); fault.refused()) return fault;

    SendmailTransport program;
    const TransportResult result = program.send(fromAddress, envelope, m.render(), {});
    // The transport's code and text become the fault.
    if (!result.sent) return {result.code, result.text};
    return {};
}
