/*
 * Gathers one message's fields and parts; send() turns them into a MimeMessage, checks and renders
 * it, and hands it to a fresh SMTP transport, raising the callbacks on the way. newMessage clears
 * the message between sends, and makeMultipart and the part methods shape it before send.
 */
#include "MailControl.h"

#include "platform/Clock.h"

#include "MailTransport.h"
#include "MimeMessage.h"

void MailControl::newMessage()
{
    // The server, the login and the connection stay; the message starts empty.
    Recipient.clear();
    BlindCopy.clear();
    Copy.clear();
    Subject.clear();
    FromHeader.clear();
    SenderAddress.clear();
    MessageId.clear();
    ExtraHeaders.clear();
    Body.clear();
    ContentType = "text";
    BoundaryNumber = 0;
    Parts.clear();
}

void MailControl::makeMultipart(quint64 number)
{
    ContentType = "multipart";
    BoundaryNumber = number;
}

void MailControl::addFilePart(const FileToAttach &file) { Parts << Part{false, QString(), file}; }

void MailControl::insertTextPart(int index, const QString &text)
{
    // The index is clamped: -3 inserts at the front, and 9 with two parts appends after them.
    Parts.insert(std::clamp<qsizetype>(index, 0, Parts.size()), Part{true, text, {}});
}

void MailControl::send()
{
    auto fail = [this](int code, const QString &text) {
        if (onError) onError(code, text);
    };
    MimeMessage m;
    m.from = FromHeader;
    m.fromAddress = SenderAddress;
    m.to = Mime::splitAddresses(Recipient);
    m.cc = Mime::splitAddresses(Copy);
    m.subject = Subject;
    m.extraHeaders = ExtraHeaders;
    m.messageId = MessageId;
    m.date = Now();
    m.multipart = ContentType == "multipart";
    m.boundaryNumber = BoundaryNumber;
    m.body = Body;
    QList<FileToAttach> files;
    // Text parts put their body in place of Body, in part order; file parts are gathered as
    // attachments.
    for (const Part &p : Parts) {
        if (p.text)
            m.body = p.body;
        else
            files << p.file;
    }
    QStringList envelope;
    // Blind copies go only to the check, which fills envelope with the addresses the transport
    // sends to; a refusal returns before anything is rendered.
    if (const MailFault fault = m.attachAndCheck(files, Mime::splitAddresses(BlindCopy), envelope); fault.refused())
        return fail(fault.number, fault.message());

    const QByteArray message = m.render();
    // Rendering may settle the boundary number, so the control keeps the one used.
    BoundaryNumber = m.boundaryNumber;
    SmtpTransport smtp(Host, LoginName, Password);
    smtp.onAwaitingAnswer([this] {
        if (onAwaitingAnswer) onAwaitingAnswer();
    });
    const TransportResult result = smtp.send(SenderAddress, envelope, message, [this](qint64 sent, qint64 total) {
        if (onProgress) onProgress(qint32(sent), qint32(total));
    });
    if (!result.sent) return fail(result.code, result.text);
    if (onDone) onDone();
}
