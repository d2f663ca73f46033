#include "QuotationSend.h"

#include "QuotationMail.h"
#include "drawing/DrawingExport.h"
#include "model/ProjectState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Rounding.h"

QuotationSend::QuotationSend(QObject *parent) : QObject(parent)
{
    connect(&mail_, &QVMail::SendProgress, this,
            [this](float percent) { emit progress(int(roundHalfEven(double(percent)).value_or(0))); });
    connect(&mail_, &QVMail::awaitingAnswer, this, &QuotationSend::awaitingAnswer);
}

bool QuotationSend::run(FiledDocument &document, MailMethodKind method, const QString &factoryAddress)
{
    // The log keeps every attempt, also one that stopped at its drawing file.
    const Expected<QByteArray> drawing = ExportDrawings(document);
    if (!drawing) {
        MsgBox(drawing.error(), MsgStyle::Critical, ErrorTitle);
        log(document, factoryAddress, "Mislukt");
        return false;
    }
    // The bytes this program wrote go, not what the file holds by the send: another program in
    // this folder writes the same name when it sends in the same minute.
    QuotationMail::compose(document.Personal, method, factoryAddress, document.ProjectFileName, *drawing)
        .applyTo(mail_);
    const bool sent = mail_.Send();
    // Every attempt is in the log before the user hears of it: a program ended while its box is
    // open (the session's end) would otherwise leave a delivered request out, to be sent twice.
    if (sent) emit progress(100);
    log(document, factoryAddress, sent ? "Verzonden" : "Mislukt");
    tellSendFaults(mail_.faults());
    if (sent) {
        MsgBox("De tekeningen zijn verzonden naar de timmerfabriek", MsgStyle::Information, "Zandrel tofmaar");
    } else {
        MsgBox("De tekeningen zijn niet verzonden !", MsgStyle::Exclamation, "Zandrel tofmaar");
    }
    return sent;
}

void QuotationSend::log(const ProjectDocument &document, const QString &factoryAddress, const QString &status)
{
    const MailLogRecord record{document.MarkCount, factoryAddress, Now(), status};
    if (const Expected<void> written = WriteMailLog(record); !written)
        MsgBox("Het logbestand " + MailLogName + " kan niet worden bijgewerkt !\r\n\r\n" + written.error(),
               MsgStyle::Exclamation, ErrorTitle);
}

bool QuotationSend::clearLog()
{
    if (removeMailLog()) return true;
    MsgBox("Het logbestand " + MailLogName + " kan niet worden verwijderd !", MsgStyle::Exclamation, ErrorTitle);
    return false;
}

void tellSendFaults(const QList<SendFault> &faults)
{
    for (const SendFault &f : faults) MsgBox(f.text, MsgStyle::Exclamation, f.title);
}
