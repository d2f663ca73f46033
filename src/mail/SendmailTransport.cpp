#include "MailTransport.h"

#include "platform/EventWait.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {
// More than a box shows (shownPart), so that the cut is seen.
constexpr qsizetype KeptErrorBytes = 4000;

// What sendmail's exit status says went wrong (sysexits.h), in Dutch; empty for a status that is
// none of those. msmtp ends with 65, 69 or 76 whatever the server answered, so there the server's
// reply among its words decides between a refusal and a refusal for now.
QString cause(int status, const QString &words)
{
    static const QRegularExpression serverReply("(?:^|: )([45])[0-9]{2}[ -]", QRegularExpression::MultilineOption);
    if (status == 65 || status == 69 || status == 76) {
        const QRegularExpressionMatch reply = serverReply.match(words);
        if (reply.hasMatch()) return reply.captured(1) == "4" ? MailCause::RefusedForNow : MailCause::Refused;
    }
    switch (status) {
    case 64: return "Het verzendprogramma (sendmail) begrijpt de opdracht niet";
    case 65: return "Een adres of de inhoud van het bericht wordt niet aangenomen";
    case 66: return "Het verzendprogramma (sendmail) kan het bericht niet lezen";
    case 67: return "Het adres van de ontvanger is onbekend";
    case 68: return MailCause::UnknownServer;
    case 69: return "De mailserver of het verzendprogramma is niet beschikbaar";
    case 70: return "Het verzendprogramma (sendmail) heeft een interne fout";
    case 71: return "Het systeem geeft een fout bij het verzenden";
    case 72: return "Een systeembestand voor het verzenden ontbreekt of is onjuist";
    case 73: return "Het verzendprogramma (sendmail) kan een bestand niet aanmaken";
    case 74: return "Lees- of schrijffout bij het verzenden";
    case 75: return MailCause::FailedForNow;
    case 76: return "De mailserver antwoordt anders dan verwacht";
    case 77: return "Geen toestemming om te verzenden";
    case 78: return "Het verzendprogramma (sendmail) is niet ingesteld"; // msmtp without an account
    default: return {};
    }
}

}

SendmailTransport::SendmailTransport(const QString &program) : program(program) {}

QString SendmailTransport::findProgram()
{
    const QString onPath = QStandardPaths::findExecutable("sendmail");
    if (!onPath.isEmpty()) return onPath;
    // Where mail transports put it when the user's PATH leaves out the system folders.
    return QStandardPaths::findExecutable("sendmail", {"/usr/sbin", "/usr/lib"});
}

TransportResult SendmailTransport::send(const QString &sender, const QStringList &recipients,
                                        const QByteArray &message, const Progress &progress)
{
    const QString path = program.isEmpty() ? findProgram() : program;
    if (path.isEmpty()) return {false, 127, "Geen verzendprogramma (sendmail) gevonden"};

    // -i: a line holding only "." is part of the message; -f: the envelope sender.
    QStringList args{"-i", "-f", sender, "--"};
    args << recipients;
    // The program may take its time (msmtp talks to a server): the windows keep their events meanwhile.
    QProcess process;
    // Its output is no concern of ours, its error output only as far as a box can show it: both
    // are taken as they come, so that a program that writes without end fills no memory.
    process.setStandardOutputFile(QProcess::nullDevice());
    QByteArray errorOutput;
    bool errorOutputCut = false;
    const auto keepErrorOutput = [&] {
        const QByteArray more = process.readAllStandardError();
        const qsizetype room = std::max<qsizetype>(KeptErrorBytes - errorOutput.size(), 0);
        errorOutput += more.left(room);
        errorOutputCut = errorOutputCut || more.size() > room;
    };
    QObject::connect(&process, &QProcess::readyReadStandardError, keepErrorOutput);
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] { timedOut = true; });
    auto running = [&] { return process.state() != QProcess::NotRunning && !timedOut; };

    process.start(path, args);
    limit.start(mailTimeouts().connectMs);
    waitWithEvents([&] { return process.state() != QProcess::Starting || timedOut; });
    if (process.error() == QProcess::FailedToStart || process.state() == QProcess::Starting) {
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished(1000);
        return {false, 127, path + " kan niet gestart worden: " + process.errorString()};
    }
    process.write(message);
    process.closeWriteChannel();
    limit.start(mailTimeouts().submitMs);
    waitWithEvents([&] { return !running(); });
    if (timedOut) {
        // sendmail may itself be waiting for the server's answer: either may be the slow one.
        process.kill();
        process.waitForFinished(1000);
        return {false, 124, explained("De mailserver of het verzendprogramma (sendmail) antwoordt niet op tijd",
                                      path + " is gestopt")};
    }
    keepErrorOutput();
    const QString errors = shownPart(QString::fromLocal8Bit(errorOutput).trimmed(), errorOutputCut);
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, 1, path + " is afgebroken" + (errors.isEmpty() ? QString() : ": " + errors)};
    if (const int status = process.exitCode(); status != 0) {
        const QString why = cause(status, errors);
        if (why.isEmpty()) return {false, status, errors.isEmpty() ? path + " meldt een fout" : errors};
        return {false, status, explained(why, errors)};
    }
    if (progress) progress(message.size(), message.size());
    return {true, 0, QString()};
}
