/*
 * Implements the mail facade. Every setter passes its value through route() to whichever back end
 * the UseWinsock and UseOutlook flags select at that moment, so flipping a flag mid-message sends
 * later values elsewhere. Send checks the sender's own address, then hands off to one of three
 * send methods. The back ends report through callbacks bound in the constructor and in NewMessage.
 * Those handlers clear SendOk and append faults, which the send methods read once the back end's
 * send returns. SilentFirstTry links sendWinsock to the failure handlers and holds back the first
 * attempt's faults while Host2 can still retry.
 */
#include "QVMail.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h" // ErrorTitle

#include <QGuiApplication>

#include <algorithm>

// The mail control's callbacks are bound once here because mMail1 lives as long as the facade; the
// component's callbacks are bound in NewMessage because each message gets a new component.
QVMail::QVMail(QObject *parent) : QObject(parent)
{
    mMail1.onError = [this](int code, const QString &text) { OnMailControlError(code, text); };
    mMail1.onProgress = [this](qint32 sent, qint32 total) { OnMailControlProgress(sent, total); };
    mMail1.onDone = [this] { OnMailControlDone(); };
    mMail1.onAwaitingAnswer = [this] { emit awaitingAnswer(); };
}

QVMail::~QVMail() = default;

// A property goes to the path the flags select now. On the Outlook path the settings that Outlook has
// no use for (login, password, server) go to the mail control; without a message on the selected
// path a property has nowhere to go, which Send then reports.
void QVMail::route(const QString &value, QString SmtpComponent::*component, QString SendmailItem::*item,
                   QString MailControl::*control)
{
    // A null item means the sendmail item has no such field, so that case breaks and the value
    // lands on the mail control. setNoteText passes no control member, but its value never reaches
    // that line because it routes only off the mail-control path. On the WinSock path without a
    // component the value is dropped.
    switch (path()) {
    case Path::WinSock:
        if (QVMailWS) (*QVMailWS).*component = value;
        return;
    case Path::Sendmail:
        if (!item) break;
        if (OutlookItem) (*OutlookItem).*item = value;
        return;
    case Path::MailControl: break;
    }
    mMail1.*control = value;
}

void QVMail::setLoginName(const QString &value)
{
    route(value, &SmtpComponent::LoginName, nullptr, &MailControl::LoginName);
}

void QVMail::setPassword(const QString &value) { route(value, &SmtpComponent::Password, nullptr, &MailControl::Password); }

void QVMail::setHost(const QString &value) { route(value, &SmtpComponent::MailServer, nullptr, &MailControl::Host); }

void QVMail::setRecipAddress(const QString &value)
{
    RecipAddress = value;
    // The component separates its lists with ";".
    if (path() == Path::WinSock && QVMailWS) QVMailWS->Recipients = QString(value).replace(',', ';');
    else route(value, &SmtpComponent::Recipients, &SendmailItem::To, &MailControl::Recipient);
}

void QVMail::setBCC(const QString &value) { route(value, &SmtpComponent::BlindCopies, &SendmailItem::BCC, &MailControl::BlindCopy); }

void QVMail::setCC(const QString &value) { route(value, &SmtpComponent::Copies, &SendmailItem::CC, &MailControl::Copy); }

void QVMail::setSubject(const QString &value) { route(value, &SmtpComponent::Subject, &SendmailItem::Subject, &MailControl::Subject); }

void QVMail::setNoteText(const QString &value)
{
    // The text is held back until sendMailControl, which decides whether it becomes the first part
    // of a multipart message or the plain body.
    if (path() == Path::MailControl)
        NoteText = value; // becomes the body at Send
    else
        route(value, &SmtpComponent::Body, &SendmailItem::Body, nullptr);
}

void QVMail::Attachment(const QString &FileName, const std::optional<QByteArray> &bytes)
{
    const FileToAttach file{FileName, bytes};
    switch (path()) {
    case Path::WinSock:
        if (QVMailWS) QVMailWS->Attachments << file;
        break;
    case Path::Sendmail:
        if (OutlookItem) OutlookItem->Attachments << file;
        break;
    case Path::MailControl:
        // A boundary number is drawn only while ContentType is not yet "multipart".
        if (mMail1.ContentType != "multipart") mMail1.makeMultipart(Mime::boundaryNumber());
        mMail1.addFilePart(file);
        break;
    }
}

void QVMail::NewMessage()
{
    switch (path()) {
    case Path::WinSock:
        // Replacing the component drops every property and attachment set on the previous one, so
        // a message's properties must follow NewMessage.
        QVMailWS = std::make_unique<SmtpComponent>();
        QVMailWS->Progress = [this](qint32 percent) { QVMailWS_Progress(percent); };
        QVMailWS->SendFailed = [this](const QString &why) { QVMailWS_SendFailed(why); };
        QVMailWS->SendSuccesful = [this] { QVMailWS_SendSuccesful(); };
        QVMailWS->AwaitingAnswer = [this] { emit awaitingAnswer(); };
        QVMailWS->Setting1 = 0;
        QVMailWS->Setting2 = 1;
        QVMailWS->ListSeparator = ";";
        break;
    case Path::Sendmail:
        OutlookApp = true;
        OutlookItem = std::make_unique<SendmailItem>();
        break;
    case Path::MailControl: mMail1.newMessage(); break;
    }
}

void QVMail::ServerConnect()
{
    // ServerConnected makes repeated calls connect only once.
    if (ServerConnected) return;
    mMail1.connect();
    ServerConnected = true;
}

void QVMail::ServerDisconnect()
{
    if (!ServerConnected) return;
    mMail1.disconnect();
    ServerConnected = false;
}

void QVMail::addFault(const QString &text, const QString &title) { faults_ << SendFault{text, title}; }

bool QVMail::Send()
{
    // SendOk starts true and only a failure handler clears it, so at return it holds this call's
    // outcome.
    SendOk = true;
    faults_.clear();
    // The address goes into the header and the SMTP envelope: it must be one plain address.
    const QString address = EMailAddress.trimmed();
    // This fault counts in ErrorCount but, unlike sendErrorHandler, raises no EMailError.
    if (!Mime::isSafeAddress(address)) {
        addFault("U heeft geen of een ongeldig eigen e-mail adres opgegeven !\r\n(zie VU Durivavozuz, [D] Invoer vaste "
              "gegevens)",
              "Foutmelding");
        ++ErrorCount;
        return false;
    }
    switch (path()) {
    case Path::WinSock: return sendWinsock(address);
    case Path::Sendmail: return sendThroughSendmail(address);
    case Path::MailControl: break;
    }
    return sendMailControl(address);
}

bool QVMail::sendWinsock(const QString &address)
{
    if (!QVMailWS) return sendErrorHandler({MailFaults::NoMessage, "Geen bericht aangemaakt"});
    QVMailWS->SenderAddress = address;
    QVMailWS->SenderName = From;
    QVMailWS->ReadReceipt = Confirm;
    // The first attempt keeps quiet only when a second server can still take the message.
    SilentFirstTry = !Host2.isEmpty();
    QVMailWS->Send();
    const bool silent = SilentFirstTry;
    SilentFirstTry = false;
    if (SendOk) return true;
    if (silent) {
        SendOk = true;
        QVMailWS->MailServer = Host2;
        QVMailWS->Send();
    }
    if (!SendOk) {
        ++ErrorCount;
        return false;
    }
    return true;
}

bool QVMail::sendThroughSendmail(const QString &address)
{
    if (!OutlookItem) return sendErrorHandler({MailFaults::NoMessage, "Geen bericht aangemaakt"});
    OutlookItem->ReadReceiptRequested = Confirm;
    const MailFault fault = OutlookItem->Send(From, address);
    // The program ends with every message; QuitOutlook has nothing left to close.
    OutlookItem.reset();
    OutlookApp = false;
    if (fault.refused()) return sendErrorHandler(fault);
    return SendOk;
}

bool QVMail::sendMailControl(const QString &address)
{
    mMail1.FromHeader = Mime::fromHeader(From, address);
    mMail1.SenderAddress = address;
    mMail1.ExtraHeaders << Mime::XMailerHeader;
    if (Confirm) {
        mMail1.ExtraHeaders << "X-Confirm-Reading-To: " + mMail1.Recipient;
        mMail1.ExtraHeaders << "Return-receipt-to: " + mMail1.FromHeader;
    }
    mMail1.MessageId = Mime::messageId(Now());
    // The note becomes part 0 only when attachments have already made the message multipart and
    // the note is not empty; otherwise it is the plain body, even if empty.
    if (!mMail1.Parts.isEmpty() && !NoteText.isEmpty())
        mMail1.insertTextPart(0, NoteText);
    else
        mMail1.Body = NoteText;
    // Connects if needed and always disconnects afterwards, including a connection the host opened
    // with ServerConnect.
    if (!ServerConnected) ServerConnect();
    mMail1.send();
    if (ServerConnected) ServerDisconnect();
    // A failure here was reported by the control's error event; it does not count in ErrorCount.
    return SendOk;
}

bool QVMail::sendErrorHandler(const MailFault &fault)
{
    SendOk = false;
    ++ErrorCount;
    emit EMailError();
    // For example, fault {57, "Bestand kan niet gelezen worden: a.txt"} reads "(Foutcode: 57:
    // Bestand kan niet gelezen worden: a.txt)".
    addFault("Er is een fout opgetreden tijdens het versturen van de e-mail naar " + RecipAddress.toLower()
                    + "\r\n(Foutcode: " + QString::number(fault.number) + ": " + fault.message() + ")",
                ErrorTitle);
    return false;
}

void QVMail::ReportMailControlError(int code, const QString &text)
{
    emit EMailError();
    SendOk = false;
    // Casting to qint16 prints codes above 32767 as negative numbers, so 65535 shows as -1.
    if (!SilentFirstTry)
        addFault("Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + RecipAddress + "\r(Foutcode: "
                  + QString::number(qint16(code)) + " " + text + ")",
              ErrorTitle);
}

void QVMail::QVMailWS_Progress(qint32 Percent) { emit SendProgress(float(Percent)); }

void QVMail::QVMailWS_SendFailed(const QString &Explanation)
{
    // During a first try that Host2 may retry, the failure only clears SendOk; it raises no signal
    // and records no fault.
    if (!SilentFirstTry) {
        emit EMailError();
        addFault("Er is een fout opgetreden tijdens het versturen van de E-Mail naar " + RecipAddress + "\rFoutcode: "
                  + Explanation,
              ErrorTitle);
    }
    SendOk = false;
}

void QVMail::QVMailWS_SendSuccesful() { emit Ready(); }

void QVMail::OnMailControlError(int code, const QString &text) { ReportMailControlError(code, text); }

void QVMail::OnMailControlProgress(qint32 sent, qint32 total)
{
    // A total of zero sends no progress at all instead of dividing by zero.
    if (total == 0) return;
    // 99.6% would show as 100% before the server has said yes; only the whole is 100.
    const double percent = double(sent) / double(total) * 100.0;
    // For example, 996 of 1000 gives 99.6, which is capped to 99; only sent >= total reports the
    // computed value.
    emit SendProgress(float(sent < total ? std::min(percent, 99.0) : percent));
}

void QVMail::OnMailControlDone()
{
    // The cursor is restored only under a GUI application that currently has an override cursor; a
    // console run has none to pop.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    emit Ready();
}
