// The program as ./run starts it without a display: asked for it, it writes a PNG of its main screen
// once that is up and prints the path, runs on, and Ctrl+C ends it.
#include "TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

#include <csignal>

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void picturesItsMainScreenWhenAsked()
    {
        TestFolder folder; // the catalogue, as in ./run's demo folder
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ZANTOF_SCREEN_PNG", "hoofdscherm.png");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QByteArray said;
        connect(&program, &QProcess::readyReadStandardOutput, [&] { said += program.readAllStandardOutput(); });
        program.start(ZANTOF_PROGRAM, QStringList());
        QVERIFY(program.waitForStarted());
        auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });

        QTRY_VERIFY_WITH_TIMEOUT(said.endsWith('\n') || program.state() == QProcess::NotRunning, 120000);
        const QString png = folder.path() + "/hoofdscherm.png";
        QCOMPARE(QString::fromLocal8Bit(said), "ZanTof is running: its main screen is pictured in " + png + "\n");
        QCOMPARE(program.state(), QProcess::Running);
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        QVERIFY2(picture.width() >= 640 && picture.height() >= 480, "not the main screen's size");
        // The frame with its menu and the main screen's fields, not one plain colour.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) colours << picture.pixel(x, y);
        QVERIFY(colours.size() > 10);

        ::kill(program.processId(), SIGINT); // Ctrl+C
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit); // ended by the signal
        stop.dismiss();
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
