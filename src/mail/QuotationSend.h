#pragma once
// The send of the quotation request as the send window runs it: the drawing file, the request made
// of the project's personal data and mail method, the send, its line in "EMail.log" and the outcome
// told to the user; and "Log wissen" of the mail-log overview. No widgets: the boxes go through the
// platform's dialogs, and the bar that shows the progress is the window's.
#include "QVMail.h"
#include "model/PersonalData.h"

#include <QObject>

struct ProjectDocument;
struct FiledDocument;

class QuotationSend : public QObject {
    Q_OBJECT
public:
    explicit QuotationSend(QObject *parent = nullptr);

    // Writes the drawing file, sends it with the request to the factory's address, logs the attempt
    // and then tells the user how it went; every box is shown before it returns. Nothing goes out
    // without its drawing file, and that attempt is logged too. True when the server took the request.
    // The drawing file's name is left in the document's ProjectFileName.
    bool run(FiledDocument &document, MailMethodKind method, const QString &factoryAddress);

    // "Log wissen": deletes "EMail.log". False when it is still there: the user has been told.
    static bool clearLog();

signals:
    // The send's progress in whole percent as it comes; 100 once the server has taken the request,
    // before the box and the log line.
    void progress(int percent);
    // The request is with the mail server, whose answer is awaited (not on the sendmail road).
    void awaitingAnswer();

private:
    void log(const ProjectDocument &document, const QString &factoryAddress, const QString &status);

    QVMail mail_;
};

// One box for each fault of a send, in their order.
void tellSendFaults(const QList<SendFault> &faults);
