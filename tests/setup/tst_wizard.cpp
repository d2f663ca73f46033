/*
 * Drives the setup wizard through its pages by keys, mouse clicks and the helpers' next and back
 * calls, and checks the step, the visible page, focus, files in the sandbox, registry values and
 * the message boxes shown. Each test builds its own Wizard with a fresh sandbox and a source
 * folder from makeSource, and queues every expected box answer in z.dialogs before the action that
 * raises it. VERIFY_DIALOGS is then called to check the boxes against those answers. Installs run
 * through install or startInstall with waitForInstall, and a finished window is destroyed by
 * flushing deferred deletes. cleanup clears the faked system version after every test so it cannot
 * reach the next one.
 */
#include "OtherUser.h"
#include "SmallPackage.h"
#include "WizardFixture.h"
#include "WorkerProbes.h"
#include "setup/Installed.h"
#include "setup/ComponentRegistration.h"
#include "setup/RegistryStore.h"
#include "setup/SetupFiles.h"
#include "setup/SystemInfo.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <csignal>
#include <sys/stat.h>

namespace {
// The exact question asked when setup is left unfinished, with its CR LF separators; the cancel
// and Escape tests match it word for word, so any change to the wizard's wording must be made here
// too.
const QString ExitQuestion = "Setup is niet voltooid. Als u nu afsluit, wordt het programma niet geïnstalleerd.\r\n\r\n"
                             "U kunt Setup later opnieuw uitvoeren om de installatie te voltooien.\r\n\r\nSetup afsluiten ?";

// A small source folder: ZanTof.zip with two programs, a catalogue file and the given SYS files.
QString makeSource(const Sandbox &box, QList<Item> sys = {}, QList<Item> extra = {})
{
    // The folder sits under the sandbox root, so each Wizard gets a source of its own.
    const QString folder = box.root() + "/source";
    QDir().mkpath(folder);
    // An empty sys list means the normal shared runtime; a given list replaces it, as the runtime
    // that does not register passes {{"SYS/libztshare.so", "no library"}}. extra is added on top,
    // as the unsafe archive's "../buiten.txt".
    makeArchive(folder + "/ZanTof.zip", programs() + (sys.isEmpty() ? sharedRuntime() : sys) + extra);
    return folder;
}

// The Start-menu page's refusal of the menu folder that holds the entries of the installation in `other`.
QString menuFolderTaken(const QString &other)
{
    // The other installation's folder follows on its own indented line, the way the page words it.
    return "In de menu Start map \"Zandrel Tofmaar\" staan de snelkoppelingen van de installatie in:\r\n      " + other
         + "\r\n\r\nKies een andere menu Start map.";
}

// Types `value` into the field of the page the wizard is on and presses "Volgende >": the page says
// why it refuses it, in an exclamation titled "Fout", and stays, with the field as typed.
void refusedOnThePage(Wizard &z, const QString &value, const QString &message)
{
    // Only steps 2 and 3 have a field: step 2 maps to Text1[0], the target, and step 3 to
    // Text1[1], the Start-menu name.
    const int step = z.s().CurrentStep;
    QLineEdit *field = z.s().Text1[step - 2];
    field->setText(value);
    // Queued before the press, since the box appears during next.
    z.dialogs.answer(MsgAnswer::OK, message, "Fout");
    z.next();
    VERIFY_DIALOGS(z.dialogs);
    QCOMPARE(z.dialogs.shown[0].style, 48);
    QCOMPARE(z.s().CurrentStep, step);
    // Pages count from zero, so step 2 is page 1.
    QCOMPARE(z.page(), step - 1);
    QCOMPARE(field->text(), value);
}
}

class TestWizard : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, so the Windows 95 version that refusedAtStart fakes reaches no later
    // test.
    void cleanup() { setSystemVersionSource(nullptr); }

    // "@" in a message stands for the sandbox root and is filled in at run time.
    void refusedAtStart_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("message");
        QTest::newRow("no archive") << "noarchive" << "\"ZanTof.zip\" niet gevonden.";
        QTest::newRow("old family") << "win95" << "Dit programma is helaas niet geschikt voor Windows 95/98/ME.";
        QTest::newRow("folder missing") << "nofolder" << "De map \"@/nergens\" kan niet geopend worden.";
        QTest::newRow("no rights") << "rights"
                                   << "U kunt dit programma alleen correct installeren als beheerder-rechten "
                                      "(Administrator-rights) heeft.";
    }
    // Each row breaks one precondition of the start and expects start to fail with one box titled
    // "FOUTMELDING" and end once.
    void refusedAtStart()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, message);
        Wizard z;
        QString source = makeSource(z.box);
        if (trouble == "noarchive") QFile::remove(source + "/ZanTof.zip");
        // A faked system version of 1.4.10 puts the run on the old family that the start refuses.
        if (trouble == "win95") setSystemVersionSource([] { return SystemVersion{1, 4, 10}; });
        if (trouble == "nofolder") source = z.box.root() + "/nergens";
        if (trouble == "rights") {
            QDir().mkpath(z.box.config());
            // Where the folder cannot be made unwritable, for instance when the test runs with
            // rights that write anyway, the row is skipped rather than failed.
            if (!setFolderWritable(z.box.config(), false)) QSKIP("cannot make a folder refuse entries here");
        }
        z.dialogs.answer(MsgAnswer::OK, message.replace("@", z.box.root()), "FOUTMELDING");
        const bool loaded = z.start(source);
        // Write access comes back before any check, because a failing QVERIFY returns at once and
        // would leave a read-only folder behind.
        if (trouble == "rights") setFolderWritable(z.box.config(), true);
        QVERIFY(!loaded);
        QCOMPARE(z.ended, 1);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 16);
        // A source folder that does not open leaves the working directory where it was.
        if (trouble == "nofolder") QCOMPARE(QDir::currentPath(), z.startFolder);
    }

    // Walks forward through the four pages and back again, checking which of "< Vorige", "Volgende
    // >" and "Installeren" each one shows; "Annuleren" is always visible and "Voltooien" never is
    // before the install.
    void buttonsPerStep()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        QCOMPARE(z.s().windowTitle(), QString("Setup - Zandrel Tofmaar"));
        QCOMPARE(z.s().Text1[0]->text(), z.target());
        QCOMPARE(z.s().Text1[1]->text(), QString("Zandrel Tofmaar"));
        // step: page, "< Vorige", "Volgende >", "Installeren"
        struct Row {
            int step, page;
            bool back, next, install;
        };
        // Only step 4 hides "Volgende >" and shows "Installeren" instead.
        const QList<Row> forward = {{1, 0, false, true, false}, {2, 1, true, true, false}, {3, 2, true, true, false},
                                    {4, 3, true, false, true}};
        const QStringList shots = {"setup-1-welkom", "setup-2-doelmap", "setup-3-menu-start", "setup-4-gereed"};
        auto check = [&](const Row &r) {
            QCOMPARE(z.s().CurrentStep, r.step);
            QCOMPARE(z.page(), r.page);
            QCOMPARE(z.s().Command1[0]->isVisible(), r.back);
            QCOMPARE(z.s().Command1[1]->isVisible(), r.next);
            QCOMPARE(z.s().CmdInstall->isVisible(), r.install);
            QVERIFY(z.s().Command1[2]->isVisible());
            QVERIFY(!z.s().CmdFinish->isVisible());
        };
        for (const Row &r : forward) {
            check(r);
            saveShot(&z.s(), shots[r.step - 1]);
            // Step 4 is the last page reachable without installing, so the loop stops there.
            if (r.step < 4) z.next();
        }
        // The window may not be active under the test runner, in which case no widget has focus at
        // all.
        QVERIFY(z.s().CmdInstall->hasFocus() || !QApplication::focusWidget());
        // Back from step 4 runs through rows 2, 1 and 0, that is steps 3, 2 and 1.
        for (int i = 2; i >= 0; --i) {
            z.back();
            check(forward[i]);
        }
        VERIFY_DIALOGS(z.dialogs);

        // The progress page as the installation shows it.
        for (QPushButton *b : {z.s().Command1[0], z.s().Command1[1]}) b->hide();
        z.s().Frame1[0]->hide();
        z.s().Frame1[4]->show();
        z.s().ProgressBar1->setValue(40);
        saveShot(&z.s(), "setup-5-bezig");
    }

    void summaryShowsTheFieldsAsAccepted()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        z.next();
        // A trailing backslash is typed on purpose; the page accepts the name without it.
        z.s().Text1[1]->setText("Kantoor\\Zandrel Tofmaar\\");
        z.next();
        QCOMPARE(z.s().CurrentStep, 4);
        QCOMPARE(z.s().Text1[1]->text(), QString("Kantoor\\Zandrel Tofmaar"));
        // The summary lists the target and then the menu name, each on an indented line below its
        // label.
        const QString summary = "Doelmap: \r\n      " + z.target() + "\r\n\r\nMenu Start map: \r\n      Kantoor\\Zandrel Tofmaar";
        QCOMPARE(z.s().MessageText, summary);
        // The summary widget shows the same text with plain newlines in place of CR LF.
        QCOMPARE(z.s().Summary->toPlainText(), QString(summary).replace("\r\n", "\n"));

        // A refused name keeps the page, and the summary still follows the fields.
        z.back();
        // After going back, a name with a slash is refused, yet MessageText already holds that
        // name, so the summary follows the field even when the page stays.
        z.s().Text1[1]->setText("Kantoor/Zandrel");
        z.dialogs.answer(MsgAnswer::OK, "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |", "Fout");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        QVERIFY(z.s().MessageText.endsWith("Menu Start map: \r\n      Kantoor/Zandrel"));
        VERIFY_DIALOGS(z.dialogs);
    }

    void aRefusedTargetKeepsThePage()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        // A relative path is refused on the target page; the answer is queued with no message text
        // and only the "Fout" title.
        z.s().Text1[0]->setText("relatief");
        z.dialogs.answer(MsgAnswer::OK, QString(), "Fout");
        z.next();
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(z.page(), 1);
        VERIFY_DIALOGS(z.dialogs);
    }

    // Targets that can never be a program folder stay on the target page, with nothing made or unpacked.
    void targetsThatCanNeverBeAProgramFolder_data()
    {
        QTest::addColumn<QString>("path"); // "~" the sandbox home, "@" the sandbox
        QTest::addColumn<QString>("message");
        QTest::newRow("the home folder") << "~/"
                                         << "De persoonlijke map zelf kan niet gekozen worden:\r\n      ~\r\n\r\n"
                                            "Kies een map daarin, bijv.:\r\n      ~/Zandrel Tofmaar";
        QTest::newRow("the root") << "/" << "U moet een volledig pad vanaf de hoofdmap opgeven bijv.: \r\n"
                                            "/home/gebruiker/APP\r\n\r\nDe hoofdmap / zelf kan niet gekozen worden.";
        const QString notWritable = "U heeft geen toestemming om te schrijven in de map:\r\n      @/gedeeld\r\n\r\n"
                                    "Kies een andere map.";
        QTest::newRow("read-only, holding files") << "@/gedeeld" << notWritable;
        QTest::newRow("new, in a read-only folder") << "@/gedeeld/Zandrel Tofmaar" << notWritable;
        QTest::newRow("a star in a name") << "~/Zandrel*" << "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n"
                                                              "/ : * ? \" < > |";
        QTest::newRow("a control character") << "~/Zandrel\x7fTofmaar"
                                             << "Mapnamen mogen geen stuurtekens bevatten, zoals een regeleinde of een tab.";
    }
    void targetsThatCanNeverBeAProgramFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        // Rows under the sandbox root rely on a read-only folder, which only holds against a user
        // without extra rights.
        if (path.startsWith("@")) RUN_AS_UNPRIVILEGED_USER(wizardFiles());
        Wizard z;
        const QString source = makeSource(z.box);
        const QString shared = z.box.root() + "/gedeeld";
        writeFile(shared + "/Basis.TXT", "iemand anders");
        // Mode 0555 makes the folder readable but not writable, while it still holds a file of
        // someone else.
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0555) == 0);
        QVERIFY(z.start(source));
        z.next();
        // Paths and messages are filled in per sandbox, "~" for its home and "@" for its root.
        path.replace("~", z.box.home()).replace("@", z.box.root());
        message.replace("~", z.box.home()).replace("@", z.box.root());
        // A listing of the whole sandbox before the press; it must be the same after, since a
        // refused target may make or unpack nothing.
        const QStringList before = z.box.everything();
        refusedOnThePage(z, path, message);
        // A failed check inside the helper returns from it only, so the test must stop here by
        // itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(z.box.everything(), before);
        // The shot is named from the row tag's part before any comma, with blanks as dashes:
        // "read-only, holding files" becomes "setup-box-doelmap-read-only".
        saveBoxShots(z.dialogs, "setup-box-doelmap-" + QString(QTest::currentDataTag()).section(',', 0, 0).replace(' ', '-'));
        ::chmod(QFile::encodeName(shared).constData(), 0755);
    }

    // A file where a folder of the path must come: the page says so in one error message of its
    // own, and stays.
    void aTargetThatCannotBeMadeKeepsThePage()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        // A plain file stands where the path needs a folder, so making the target fails on that
        // path element.
        writeFile(z.box.home() + "/bestand", "x");
        const QString path = z.box.home() + "/bestand/Zandrel Tofmaar";
        z.s().Text1[0]->setText(path);
        z.dialogs.answer(MsgAnswer::OK, "Kan directory " + path + " niet aanmaken...\r\n(Error: 20 - Not a directory)",
                         "FOUTMELDING");
        z.next();
        VERIFY_DIALOGS(z.dialogs);
        // Exactly one box: the page gives its own error and no second one follows.
        QCOMPARE(z.dialogs.shown.size(), 1);
        QCOMPARE(z.dialogs.shown[0].style, 48);
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(z.s().Text1[0]->text(), path);
    }

    // A Start-menu name the page refuses keeps the page, with the reason.
    void aRefusedStartMenuNameKeepsThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("a slash") << "Kantoor/Zandrel"
                                 << "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |";
        QTest::newRow("a control character") << "Kantoor\\Zandrel\x7f"
                                             << "Mapnamen mogen geen stuurtekens bevatten, zoals een regeleinde of een tab.";
        // The double backslash leaves an empty folder name between the two parts.
        QTest::newRow("an empty folder") << "Kantoor\\\\Zandrel"
                                         << "De naam van de menu Start map mag niet leeg zijn en geen map . of .. bevatten.";
        QTest::newRow("dot dot") << ".." << "De naam van de menu Start map mag niet leeg zijn en geen map . of .. bevatten.";
    }
    // Both next calls are needed to reach step 3, where refusedOnThePage uses Text1[1].
    void aRefusedStartMenuNameKeepsThePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        z.next();
        refusedOnThePage(z, name, message);
    }

    // A target that holds files of the user's is asked for: No keeps the page, Yes goes on.
    void aTargetHoldingFilesIsAskedFor()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        // The user's file is put in the default target before the page is reached, so that target
        // is no longer empty.
        writeFile(z.target() + "/eigen.doc", "mine");
        z.next();
        const QString question = "De opgegeven map is niet leeg !\r\n\r\nWilt u deze map toch gebruiken ?";
        // No must keep step 2; the same question is then answered Yes and must move on.
        z.dialogs.answer(MsgAnswer::No, question, "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(z.page(), 1);
        z.dialogs.answer(MsgAnswer::Yes, question, "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 52);
        QCOMPARE(z.dialogs.shown[1].style, 52);
        // Going on with a non-empty folder does not touch the file already in it.
        QCOMPARE(readFile(z.target() + "/eigen.doc"), QByteArray("mine"));
    }

    // Setup run again into another folder names the installation the uninstall entry knows and asks
    // first. Either way that installation keeps its files, its file list and its menu entries.
    void anotherInstallationIsNamedAndAskedFor()
    {
        Wizard z;
        const QString source = makeSource(z.box);
        QVERIFY(z.start(source));
        // A first full install into the default target, finished and destroyed, so the second
        // start finds its uninstall entry.
        QVERIFY(z.install());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        z.s().CmdFinish->click();
        // The finished window is removed with deleteLater, which runs only when deferred deletes
        // are flushed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString first = z.target(), second = z.box.home() + "/Tweede map";
        const QString firstMenu = z.box.applications() + "/Zandrel Tofmaar";
        const QByteArray firstList = readFile(first + "/uninst.lst");
        const QByteArray firstEntry = readFile(firstMenu + "/Verwijder Zandrel tofmaar.desktop");
        // The first installation's uninstall shortcut points at its own uninst program; the end of
        // the test checks it is unchanged.
        QVERIFY(firstEntry.contains(first.toUtf8() + "/uninst"));

        // The same source starts a new Wizard run in the same sandbox, now with an installation
        // already registered.
        QVERIFY(z.start(source));
        z.next();
        z.s().Text1[0]->setText(second);
        const QString question = otherInstallationQuestion(first, second);
        // No: back on the target page, and the new folder is not made.
        z.dialogs.answer(MsgAnswer::No, question, "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(z.page(), 1);
        QVERIFY(!QFileInfo::exists(second));
        QCOMPARE(z.dialogs.shown[0].style, 292); // question, Yes and No, No the default
        z.dialogs.answer(MsgAnswer::Yes, question, "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        // After Yes the plan remembers the first folder as the other installation.
        QCOMPARE(z.s().plan().otherInstallation(), first);
        // The first installation's menu folder holds its entries: this one goes elsewhere.
        z.dialogs.answer(MsgAnswer::OK, menuFolderTaken(first), "Fout");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        z.s().Text1[1]->setText("Tweede");
        z.next();
        QCOMPARE(z.s().CurrentStep, 4);
        z.s().CmdInstall->click();
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        VERIFY_DIALOGS(z.dialogs);
        saveBoxShots(z.dialogs, "setup-box-andere-installatie");

        // The entry names the new installation, with its four values.
        const QList<RegValue> values = regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey);
        QCOMPARE(values.size(), 4);
        const QStringList data{"Zandrel Tofmaar 2.0", second + "/uninst", second, z.box.applications() + "/Tweede"};
        for (int i = 0; i < 4; ++i) QCOMPARE(values[i].data, data[i]);
        // The first installation is as it was; the second has a list and menu entries of its own.
        QCOMPARE(readFile(first + "/uninst.lst"), firstList);
        QCOMPARE(readFile(firstMenu + "/Verwijder Zandrel tofmaar.desktop"), firstEntry);
        // Same archive, same files, so the second file list equals the first byte for byte.
        QCOMPARE(readFile(second + "/uninst.lst"), firstList);
        QVERIFY(readFile(z.box.applications() + "/Tweede/Verwijder Zandrel tofmaar.desktop").contains(second.toUtf8() + "/uninst"));
        z.s().CmdFinish->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Into the folder the entry names, and past an entry whose folder holds no installation any
        // more, setup asks nothing of the kind.
        QVERIFY(z.start(source));
        z.next();
        z.s().Text1[0]->setText(second + "/");
        z.dialogs.answer(MsgAnswer::Yes, "De opgegeven map is niet leeg !\r\n\r\nWilt u deze map toch gebruiken ?", "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        QCOMPARE(z.s().plan().otherInstallation(), QString());
        // With the registered folder removed, the entry names nothing real, and a new target goes
        // on with no box at all, since no answer is queued.
        z.back();
        QVERIFY(QDir(second).removeRecursively());
        z.s().Text1[0]->setText(z.box.home() + "/Derde map");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        VERIFY_DIALOGS(z.dialogs);
    }

    // Back from the Start-menu page to the folder of the installation the entry names: that one is no
    // other installation any more, so its own menu folder is this one's again.
    void goingBackToTheOtherInstallationForgetsIt()
    {
        Wizard z;
        const QString first = z.target(), second = z.box.home() + "/Tweede map";
        const QString menu = z.box.applications() + "/Zandrel Tofmaar";
        // A first installation is made by hand: a program, its file list, a menu shortcut and the
        // two registry values setup reads back.
        writeFile(first + "/ZanTof", "#!/bin/sh\n");
        (void)writeFileList(first + "/uninst.lst", {"ZanTof"});
        writeFile(menu + "/" + Installed::ProgramLink, "[Desktop Entry]\n");
        (void)RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath", RegType::String, first);
        (void)RegWriteValue(HKEY_CURRENT_USER, Installed::UninstallKey, "ShellLnkPath", RegType::String, menu);
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        z.s().Text1[0]->setText(second);
        z.dialogs.answer(MsgAnswer::Yes, otherInstallationQuestion(first, second), "Setup");
        z.next();
        z.dialogs.answer(MsgAnswer::OK, menuFolderTaken(first), "Fout");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        // Going back to the registered folder itself asks only the non-empty question and clears
        // the other installation.
        z.back();
        z.s().Text1[0]->setText(first);
        z.dialogs.answer(MsgAnswer::Yes, "De opgegeven map is niet leeg !\r\n\r\nWilt u deze map toch gebruiken ?", "Setup");
        z.next();
        QCOMPARE(z.s().CurrentStep, 3);
        QCOMPARE(z.s().plan().otherInstallation(), QString());
        z.next();
        // The menu name refused before is accepted now, because it is this installation's own menu
        // folder.
        QCOMPARE(z.s().CurrentStep, 4);
        VERIFY_DIALOGS(z.dialogs);
    }

    // A refused field has the keyboard again, also after a click on "Volgende >", so that the user
    // mends the value at once.
    void aRefusedFieldHasTheKeyboardAgain_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("target folder") << 2 << "relatief"
                                       << "U moet een volledig pad vanaf de hoofdmap opgeven bijv.: \r\n"
                                          "/home/gebruiker/APP\r\n\r\nDe hoofdmap / zelf kan niet gekozen worden.";
        QTest::newRow("Start-menu folder") << 3 << "Kantoor/Zandrel"
                                           << "Mapnamen mogen geen van de volgende tekens bevatten:\r\n\r\n/ : * ? \" < > |";
    }
    void aRefusedFieldHasTheKeyboardAgain()
    {
        QFETCH(int, step);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        // The window is made active so that focus changes are recorded while the test runs.
        QApplication::setActiveWindow(&z.s());
        while (z.s().CurrentStep < step) z.next();
        QLineEdit *field = z.s().Text1[step - 2];
        field->setText(value);
        z.dialogs.answer(MsgAnswer::OK, message, "Fout");
        // A real mouse click moves the keyboard to the button, so the field getting it back is
        // what the row proves.
        QTest::mouseClick(z.s().Command1[1], Qt::LeftButton);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, step);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Enter presses the page's default button, a focused button itself; Esc is "Annuleren".
    void enterAndEscape()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        // keyClick sends the key to the given widget, so the target decides which button Enter
        // presses.
        auto key = [&](QWidget *at, Qt::Key k) { QTest::keyClick(at, k); };
        key(&z.s(), Qt::Key_Return);
        QCOMPARE(z.s().CurrentStep, 2);
        key(z.s().Text1[0], Qt::Key_Enter); // the keypad's Enter
        QCOMPARE(z.s().CurrentStep, 3);
        // Leaving the target page with Enter has already made the target folder.
        QVERIFY(QFileInfo(z.target()).isDir());
        // With "< Vorige" focused, Return presses that button instead of the default one.
        key(z.s().Command1[0], Qt::Key_Return); // "< Vorige" has the focus: it goes back
        QCOMPARE(z.s().CurrentStep, 2);
        z.dialogs.answer(MsgAnswer::No, ExitQuestion, "Setup afsluiten");
        // Escape asks the exit question; No keeps step 2.
        key(z.s().Text1[0], Qt::Key_Escape);
        QCOMPARE(z.s().CurrentStep, 2);
        // Return in the target field and then in the menu field moves two steps, to the ready
        // page.
        key(z.s().Text1[0], Qt::Key_Return);
        key(z.s().Text1[1], Qt::Key_Return);
        QCOMPARE(z.s().CurrentStep, 4);
        QVERIFY(z.s().CmdInstall->isDefault());
        key(z.s().Summary, Qt::Key_Return); // "Installeren"
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        QVERIFY(regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
        // After the install, Escape shows no box and the window stays.
        key(&z.s(), Qt::Key_Escape); // nothing to cancel any more
        QVERIFY(z.w);
        VERIFY_DIALOGS(z.dialogs);
        QVERIFY(z.s().CmdFinish->isDefault());
        // No answer is queued for the exit question, so VERIFY_DIALOGS confirms that "Voltooien"
        // closes without one.
        key(&z.s(), Qt::Key_Return); // "Voltooien": no exit question
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!z.w);
        VERIFY_DIALOGS(z.dialogs);
    }

    // On the ready page "Volgende >" is hidden: no key reaches it, so the progress page never comes
    // without the installation.
    void theReadyPageHasNoWayToTheHiddenVolgende()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        z.next();
        z.next();
        QCOMPARE(z.s().CurrentStep, 4);
        QApplication::setActiveWindow(&z.s());
        QList<QWidget *> reached;
        // Twelve Tab presses are enough to cycle through every focusable widget; each one reached
        // is recorded.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &z.s(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QVERIFY(reached.contains(z.s().CmdInstall));
        QVERIFY(!reached.contains(z.s().Command1[1]));
        // Alt and Ctrl variants and Shift+Return must none of them move the page or start the
        // install.
        for (const QKeyCombination key : {Qt::ALT | Qt::Key_V, Qt::ALT | Qt::Key_N, Qt::ALT | Qt::Key_Return,
                                          Qt::CTRL | Qt::Key_Return, Qt::SHIFT | Qt::Key_Return})
            QTest::keyClick(&z.s(), key.key(), key.keyboardModifiers());
        QCOMPARE(z.s().CurrentStep, 4);
        QCOMPARE(z.page(), 3);
        QVERIFY(!z.s().installing());
        VERIFY_DIALOGS(z.dialogs);
    }

    // A double click on "Volgende >" goes one page on: its second click does not press the button that
    // took its place ("Installeren" on the ready page), nor skip a page.
    void aDoubleClickPressesOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("welcome") << 1;
        QTest::newRow("Start-menu page") << 3;
    }
    void aDoubleClickPressesOnce()
    {
        QFETCH(int, from);
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        while (z.s().CurrentStep < from) z.next();
        QPushButton *next = z.s().Command1[1];
        // The double click is sent to the window at the centre of "Volgende >", mapped into window
        // coordinates, so its second click lands on whatever button now shows there.
        QTest::mouseDClick(z.s().windowHandle(), Qt::LeftButton, {}, next->mapTo(&z.s(), next->rect().center()));
        // From step 3 the second click would land on "Installeren", which must not start.
        QCOMPARE(z.s().CurrentStep, from + 1);
        QVERIFY(!z.s().installing());
        VERIFY_DIALOGS(z.dialogs);
    }

    void cancelAsksFirstAndTheCommandLineFolderComesBack()
    {
        Wizard z;
        const QString source = makeSource(z.box);
        QVERIFY(z.start(source));
        // The start moves the working directory into the source folder and records the one it
        // left.
        QCOMPARE(QDir::currentPath(), source);
        QCOMPARE(z.s().plan().formerDirectory(), z.startFolder);
        z.next();
        z.dialogs.answer(MsgAnswer::No, ExitQuestion, "Setup afsluiten");
        z.s().Command1[2]->click();
        QVERIFY(z.w);
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(z.page(), 1);
        QCOMPARE(QDir::currentPath(), source); // No: the wizard stays where it was
        z.dialogs.answer(MsgAnswer::Yes, ExitQuestion, "Setup afsluiten");
        z.s().Command1[2]->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!z.w);
        // Yes ends the wizard and restores the directory it started in.
        QCOMPARE(QDir::currentPath(), z.startFolder);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 36);
    }

    void browsing()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.s().Text1[0]->setText("/opt/getypt/");
        // An empty folder answer stands for a cancelled browser.
        z.dialogs.answerFolder("");
        z.s().CmdBrowse[0]->click();
        QCOMPARE(z.s().Text1[0]->text(), QString("/opt/getypt/")); // cancelled: what was typed stays
        // The browser opens on the typed path without its trailing slash.
        QCOMPARE(z.dialogs.shown[0].folderRequest.startFolder, QString("/opt/getypt"));
        z.dialogs.answerFolder("/opt/gekozen");
        z.s().CmdBrowse[0]->click();
        QCOMPARE(z.s().Text1[0]->text(), QString("/opt/gekozen"));

        const QString apps = z.box.applications();
        // Each pair is the folder answered and the name expected: the menu root gives the plain
        // name, a subfolder gives its path in backslashes before the name, and an empty answer
        // gives the plain name again.
        const QList<QPair<QString, QString>> menu = {
            {apps, "Zandrel Tofmaar"},
            {apps + "/Kantoor/Tekenen", "Kantoor\\Tekenen\\Zandrel Tofmaar"},
            {"", "Zandrel Tofmaar"},
        };
        for (const auto &[chosen, name] : menu) {
            z.dialogs.answerFolder(chosen);
            z.s().CmdBrowse[1]->click();
            QCOMPARE(z.s().Text1[1]->text(), name);
            // The menu browser is always rooted at the sandbox applications folder, whatever the
            // field holds.
            QCOMPARE(z.dialogs.shown.last().folderRequest.root, apps);
            QCOMPARE(z.dialogs.shown.last().title, QString("Selecteer een map in de onderstaande lijst en klik daarna op OK."));
        }
        VERIFY_DIALOGS(z.dialogs);
    }

    // The menu browser opens in the applications folder, made when a new user has none yet. A folder
    // outside it cannot hold menu entries: it is refused and the field keeps what it had.
    void menuBrowsingStaysInTheMenu()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        const QString apps = z.box.applications();
        QVERIFY(!QFileInfo::exists(apps));
        // The check runs when the next box is shown, so the applications folder must exist by the
        // time the browser opens.
        z.dialogs.onNext([&] { QVERIFY(QFileInfo(apps).isDir()); }).answerFolder(apps + "/Kantoor");
        z.s().CmdBrowse[1]->click();
        QCOMPARE(z.dialogs.shown[0].folderRequest.root, apps);
        QCOMPARE(z.s().Text1[1]->text(), QString("Kantoor\\Zandrel Tofmaar"));

        // "@" is replaced per row by the refused folder.
        const QString outside = "De snelkoppelingen kunnen alleen in een map van het menu Start staan:\r\n      " + apps
                              + "\r\n\r\nDe gekozen map ligt daarbuiten:\r\n      @\r\n\r\nKies een map in het menu Start.";
        const QStringList refused = {
            z.box.root() + "/tmp/bestaand", // the road that gave "tmp\...\bestaand\Zandrel Tofmaar"
            "/opt/menu",
            apps + "2/Kantoor",                       // begins with the menu's name, but is another folder
            z.box.home() + "/.local/share/Applications", // another folder here: names differ by case
            z.box.home() + "/.local/share",           // above the menu
        };
        for (const QString &chosen : refused) {
            z.dialogs.answerFolder(chosen).answer(MsgAnswer::OK, QString(outside).replace("@", chosen), "Fout");
            z.s().CmdBrowse[1]->click();
            // A refused folder leaves the name from the first, accepted browse in the field.
            QCOMPARE(z.s().Text1[1]->text(), QString("Kantoor\\Zandrel Tofmaar"));
            QCOMPARE(z.dialogs.shown.last().style, 48);
        }
        // A menu folder reached through a link to it counts as the menu.
        QVERIFY(QFile::link(apps, z.box.root() + "/menu"));
        z.dialogs.answerFolder(z.box.root() + "/menu/Kantoor/Tekenen");
        // The folder is made after the answer is queued but before the click, so the path through
        // the link leads to a real folder.
        QDir().mkpath(apps + "/Kantoor/Tekenen");
        z.s().CmdBrowse[1]->click();
        QCOMPARE(z.s().Text1[1]->text(), QString("Kantoor\\Tekenen\\Zandrel Tofmaar"));
        VERIFY_DIALOGS(z.dialogs);
        saveBoxShots(z.dialogs, "setup-box-menu-buiten");
    }

    void installGoesOnPastAHangingComponent()
    {
        Wizard z;
        // setRegistrationWait returns the wait in force, which is put back after the install.
        const int previous = setRegistrationWait(3000);
        const QString source = makeSource(z.box, {{"SYS/libztshare.so", readFile(SHARED_RUNTIME)},
                                                   {"SYS/libztshare.so.version", "2.0.0.0"},
                                                   {"SYS/libhangs.so", readFile(COMPONENT_HANGS)},
                                                   {"SYS/README.TXT", "no component"}});
        QVERIFY(z.start(source));
        QVERIFY(z.install());
        setRegistrationWait(previous);
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(z.page(), 5);
        QVERIFY(!z.s().Command1[2]->isVisible());
        QVERIFY(z.s().CmdFinish->isVisible());
        QCOMPARE(z.s().ProgressBar1->value(), 100);
        saveShot(&z.s(), "setup-6-voltooid");
        // Each SYS file lands in the components folder, the hanging one and the README that is no
        // component as well.
        for (const QString name : {"libztshare.so", "libztshare.so.version", "libhangs.so", "README.TXT"})
            QVERIFY2(QFile::exists(z.box.components() + "/" + name), qPrintable(name));
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), z.target());
        // The file list keeps the unpack order, with the SYS files under their archive paths.
        QCOMPARE(*readFileList(z.target() + "/uninst.lst"),
                 QStringList({"ZanTof", "uninst", "Basis.TXT", "SYS/libztshare.so", "SYS/libztshare.so.version",
                              "SYS/libhangs.so", "SYS/README.TXT"}));
        z.s().CmdFinish->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // No answer is queued, so a finish that asked the exit question would fail VERIFY_DIALOGS.
        QVERIFY(!z.w); // no exit question after the finish
        QCOMPARE(QDir::currentPath(), z.startFolder);
    }

    // A component that hangs holds up the installation for the registration wait, never the window:
    // its event loop runs while the unpack is mid-file, and while the hanging entry's process is
    // alive. Annuleren then asks, and Ja ends at once, leaving nothing.
    void aHangingComponentNeverFreezesTheWindow_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("waited for") << false;
        QTest::newRow("Annuleren") << true;
    }
    void aHangingComponentNeverFreezesTheWindow()
    {
        QFETCH(bool, cancel);
        Wizard z;
        // Cancelled, the wait is one no test run reaches: ending "at once" is then far inside it.
        const int wait = cancel ? 120000 : 4000, previous = setRegistrationWait(wait);
        const QString source = makeSource(z.box, {{"SYS/libztshare.so", readFile(SHARED_RUNTIME)},
                                                   {"SYS/libztshare.so.version", "2.0.0.0"},
                                                   {"SYS/libhangs.so", readFile(COMPONENT_HANGS)}});
        // The sandbox as it was before the start, for the cancel row's check that nothing is left
        // behind.
        const QStringList before = z.box.everything();
        QVERIFY(z.start(source));
        LiveWhileUnpacking live;
        HangMark mark;
        QElapsedTimer clock;
        // startInstall returns without waiting for the install, so the window's event loop can be
        // probed meanwhile.
        QVERIFY(z.startInstall());
        clock.start();
        if (cancel) {
            // The predicate keeps the wait going only while the window exists and still installs;
            // a pid above zero means the hanging entry was seen running.
            const pid_t entry = mark.waitForEntry([&] { return z.w && z.s().installing(); });
            QVERIFY2(entry > 0, "the hanging entry did not run while the window handled events");
            QVERIFY(z.s().installing());
            // Signal 0 only checks that the process exists, proving the window handled events
            // before the registration ended.
            QVERIFY2(::kill(entry, 0) == 0, "the window handled events only after the registration");
            z.dialogs.answer(MsgAnswer::Yes, ExitQuestion, "Setup afsluiten");
            QElapsedTimer answered;
            answered.start();
            z.s().Command1[2]->click();
            const qint64 ending = answered.elapsed();
            setRegistrationWait(previous);
            VERIFY_DIALOGS(z.dialogs);
            // The time from the click to the end, shown on failure.
            QVERIFY2(ending < wait / 2, qPrintable(QString::number(ending)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!z.w);
            QCOMPARE(z.box.everything(), before);
            QCOMPARE(live.state(), LiveWhileUnpacking::Live);
            return;
        }
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        const qint64 took = clock.elapsed();
        setRegistrationWait(previous);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5); // the wait's outcome: the installation goes on past it
        // The install cannot finish before the whole registration wait of 4000 ms has passed.
        QVERIFY2(took >= wait, qPrintable(QString::number(took)));
        QCOMPARE(live.state(), LiveWhileUnpacking::Live);
        QVERIFY(QFile::exists(z.box.components() + "/libhangs.so"));
    }

    void anOlderComponentIsReplacedANewerOneStays()
    {
        Wizard z;
        const QString source = makeSource(z.box);
        writeFile(z.box.components() + "/libztshare.so", readFile(SHARED_RUNTIME));
        writeFile(z.box.components() + "/libztshare.so.version", "3.0.0.0");
        // The installations that use them: this folder, installed before, stays listed once.
        const QByteArray users = ("/elders/Zandrel Tofmaar\n" + z.target() + "/\n").toUtf8();
        writeFile(z.box.components() + "/installations.lst", users);
        QVERIFY(z.start(source));
        QVERIFY(z.install());
        QCOMPARE(readFile(z.box.components() + "/libztshare.so.version"), QByteArray("3.0.0.0"));
        QCOMPARE(readFile(z.box.components() + "/installations.lst"), users);
        VERIFY_DIALOGS(z.dialogs);
    }

    void failuresThatEndTheInstallation_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");
        // An unsafe archive is refused at start, before the pages; a component that does not register
        // stops the installation after the unpack, which offers to remove what it wrote.
        QTest::newRow("unsafe archive") << "unsafe"
                                        << "Het installatiebestand ZanTof.zip is onveilig: het onderdeel \"../buiten.txt\" "
                                           "zou buiten de doelmap terechtkomen."
                                        << "FOUTMELDING" << 16;
        QTest::newRow("runtime does not register")
            << "runtime"
            << "De installatie is gestopt, want het onderdeel \"SYS/libztshare.so\" kan niet worden geregistreerd.\r\n"
               "Het onderdeel kan niet worden geladen: het is geen bibliotheek voor dit systeem. (@/libztshare.so)\r\n\r\nWilt u verwijderen wat Setup tot nu toe heeft geïnstalleerd ?"
            << "Setup" << 20;
    }
    void failuresThatEndTheInstallation()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, style);
        Wizard z;
        // The unsafe row adds an entry that leads out of the target, the other replaces the
        // runtime with a file that is no library.
        const QString source = trouble == "unsafe"
                                 ? makeSource(z.box, {}, {{"../buiten.txt", "x"}})
                                 : makeSource(z.box, {{"SYS/libztshare.so", "no library"}});
        // OK closes the start error; Yes accepts removing what was written.
        z.dialogs.answer(trouble == "unsafe" ? MsgAnswer::OK : MsgAnswer::Yes, message.replace("@", z.box.components()), title);
        if (trouble == "unsafe") {
            QVERIFY(!z.start(source));
        } else {
            QVERIFY(z.start(source));
            QVERIFY(z.install());
            QVERIFY(!QFileInfo::exists(z.target())); // Ja: what it wrote is gone, the folder it made too
        }
        // Both rows end the wizard once and leave no uninstall key, no menu folder and nothing
        // outside the target.
        QCOMPARE(z.ended, 1);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, style);
        QVERIFY(!regKeyExists(HKEY_CURRENT_USER, Installed::UninstallKey));
        QVERIFY(!QFileInfo::exists(z.box.applications()));
        QVERIFY(!QFileInfo::exists(z.box.home() + "/buiten.txt"));
    }

    // Each page opens with the keyboard on its field, or on its default button where it has none, so
    // that Enter always goes on: never back through "< Vorige".
    void eachPageOpensOnItsFirstField()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        QApplication::setActiveWindow(&z.s());
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto enter = [&] { QTest::keyClick(focused() ? focused() : &z.s(), Qt::Key_Return); };
        // The welcome page has no field, so its default button "Volgende >" has the keyboard.
        QCOMPARE(focused(), z.s().Command1[1]);
        enter();
        QCOMPARE(z.s().CurrentStep, 2);
        QCOMPARE(focused(), z.s().Text1[0]);
        enter();
        QCOMPARE(z.s().CurrentStep, 3);
        QCOMPARE(focused(), z.s().Text1[1]);
        enter();
        QCOMPARE(z.s().CurrentStep, 4);
        QCOMPARE(focused(), z.s().CmdInstall);
        // Back from step 4 gives the menu field, then the target field, then "Volgende >" on the
        // welcome page.
        for (const auto &[step, field] : {std::pair<int, QWidget *>{3, z.s().Text1[1]}, {2, z.s().Text1[0]}, {1, z.s().Command1[1]}}) {
            z.back();
            QCOMPARE(z.s().CurrentStep, step);
            QCOMPARE(focused(), field);
        }
        // Three presses of Enter from step 1 lead to step 4 again.
        for (int step = 2; step <= 4; ++step) enter();
        QCOMPARE(z.s().CurrentStep, 4);
        enter(); // "Installeren"
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        QCOMPARE(focused(), z.s().CmdFinish);
        VERIFY_DIALOGS(z.dialogs);
    }

    // A leading "~" on the target page is the home folder; "~" alone is the home folder itself.
    void aLeadingTildeIsTheHomeFolder_data()
    {
        QTest::addColumn<QString>("typed");
        // An empty folder means the row expects the page to refuse the input.
        QTest::addColumn<QString>("folder"); // "" when refused
        QTest::addColumn<QString>("message");
        QTest::newRow("below the home folder") << "~/Zandrel Tofmaar" << "~/Zandrel Tofmaar" << "";
        // Blanks around the text are trimmed before the tilde is expanded.
        QTest::newRow("nested, with blanks around") << "  ~/Werk/Zandrel Tofmaar " << "~/Werk/Zandrel Tofmaar" << "";
        QTest::newRow("the home folder itself") << "~" << ""
                                               << "De persoonlijke map zelf kan niet gekozen worden:\r\n      ~\r\n\r\n"
                                                  "Kies een map daarin, bijv.:\r\n      ~/Zandrel Tofmaar";
        // Only a bare leading "~" is expanded, so "~" followed by a name stays relative and gets
        // the full-path message.
        QTest::newRow("another user's home") << "~jan/Zandrel Tofmaar" << ""
                                             << "U moet een volledig pad vanaf de hoofdmap opgeven bijv.: \r\n"
                                                "/home/gebruiker/APP\r\n\r\nDe hoofdmap / zelf kan niet gekozen worden.";
    }
    void aLeadingTildeIsTheHomeFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        z.next();
        z.s().Text1[0]->setText(typed);
        folder.replace("~", z.box.home());
        // Only rows that expect a refusal queue an answer.
        if (!message.isEmpty()) z.dialogs.answer(MsgAnswer::OK, message.replace("~", z.box.home()), "Fout");
        z.next();
        VERIFY_DIALOGS(z.dialogs);
        if (folder.isEmpty()) {
            QCOMPARE(z.s().CurrentStep, 2);
            return;
        }
        QCOMPARE(z.s().CurrentStep, 3);
        QCOMPARE(z.s().Text1[0]->text(), folder);
        // The accepted target exists as a folder once the page is left.
        QVERIFY(QFileInfo(folder).isDir());
        z.next();
        QVERIFY(z.s().MessageText.startsWith("Doelmap: \r\n      " + folder + "\r\n"));
        z.s().CmdInstall->click();
        QVERIFY(z.waitForInstall());
        QVERIFY(z.alive());
        QCOMPARE(z.s().CurrentStep, 5);
        // The uninstall entry records the expanded path, not the typed one.
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "AppPath"), folder);
        QVERIFY(QFileInfo(folder + "/ZanTof").isFile());
    }

    // When the shared component cannot be put in its place, the stop names why, not the registration
    // that failed because of it, and below it the cause.
    void theFirstRealFailureIsSaid_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the components folder belongs")
            << "file"
            << "de map voor de gedeelde onderdelen kan niet worden aangemaakt.\r\nKan directory @ niet aanmaken... "
               "(Error: 20 - Not a directory). (@)";
        QTest::newRow("a components folder that takes no files")
            << "read-only"
            << "het onderdeel \"SYS/libztshare.so\" kan niet worden gekopieerd.\r\nU heeft geen toestemming om hier te "
               "schrijven. (Permission denied). (@/libztshare.so)";
    }
    void theFirstRealFailureIsSaid()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, reason);
        // The read-only row needs a user the folder's mode holds against.
        if (trouble == "read-only") RUN_AS_UNPRIVILEGED_USER(wizardFiles());
        Wizard z;
        const QString source = makeSource(z.box);
        // A plain file at the components path stops the folder from being made.
        if (trouble == "file") writeFile(z.box.components(), "in de weg");
        if (trouble == "read-only") {
            QDir().mkpath(z.box.components());
            QVERIFY(setFolderWritable(z.box.components(), false));
        }
        QVERIFY(z.start(source));
        // The message is built from the row's reason, with "@" as the components folder, and Yes
        // removes what was written.
        z.dialogs.answer(MsgAnswer::Yes,
                         "De installatie is gestopt, want " + reason.replace("@", z.box.components())
                             + "\r\n\r\nWilt u verwijderen wat Setup tot nu toe heeft geïnstalleerd ?",
                         "Setup");
        QVERIFY(z.install());
        if (trouble == "read-only") setFolderWritable(z.box.components(), true);
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.ended, 1);
        // After Yes, even the target folder that setup made is gone.
        QVERIFY(!QFileInfo::exists(z.target()));
    }

    // A component that cannot be copied over an older one that still registers: the installation goes
    // on, and the copy is listed once.
    void aFailedCopyIsListedOnce()
    {
        RUN_AS_UNPRIVILEGED_USER(wizardFiles());
        Wizard z;
        const QString source = makeSource(z.box);
        const QString components = z.box.components();
        writeFile(components + "/libztshare.so", readFile(reachable(SHARED_RUNTIME)));
        writeFile(components + "/libztshare.so.version", "1.0.0.0");
        QVERIFY(setFolderWritable(components, false));
        QVERIFY(z.start(source));
        // The end report lists each thing that failed; the copy appears once, between the two
        // lists that could not be written.
        z.dialogs.answer(MsgAnswer::OK,
                         "De installatie is voltooid, maar het volgende is niet gelukt:\r\n\r\n"
                         "De lijst " + components + "/installations.lst kan niet worden geschreven: U heeft geen "
                         "toestemming om hier te schrijven. (Permission denied)\r\n"
                         "Kopiëren naar " + components + "/libztshare.so\r\n"
                         "      U heeft geen toestemming om hier te schrijven. (Permission denied)\r\n"
                         "De lijst " + components + "/basefolders.lst kan niet worden geschreven: U heeft geen "
                         "toestemming om hier te schrijven. (Permission denied)",
                         "Setup");
        QVERIFY(z.install());
        setFolderWritable(components, true);
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.s().CurrentStep, 5);
        // The old version file is still there after the failed copy.
        QCOMPARE(readFile(components + "/libztshare.so.version"), QByteArray("1.0.0.0"));
    }

    // Qt's folder browser keeps its state in the user's QtProject.conf, also when it is cancelled;
    // setup sends it elsewhere, as its start does, and leaves nothing in the home folder.
    void theFolderBrowserLeavesNothingInTheHome()
    {
        Wizard z;
        QVERIFY(z.start(makeSource(z.box)));
        QTemporaryDir elsewhere;
        // Qt's settings go to a temporary folder, so the real browser writes its state there.
        keepQtSettingsIn(elsewhere.path());
        QtDialogs real;
        // The real Qt dialogs replace the queued answers for this test; the previous service comes
        // back after the click.
        DialogService *previous = setDialogService(&real);
        QTimer cancel;
        // Every 20 ms the active modal dialog, if any, is rejected, which cancels the browser
        // opened by the click.
        connect(&cancel, &QTimer::timeout, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) qobject_cast<QDialog *>(dialog)->reject();
        });
        cancel.start(20);
        const QStringList before = z.box.everything();
        z.s().CmdBrowse[0]->click(); // "Annuleren"
        cancel.stop();
        setDialogService(previous);
        // Settings go back to the standard config location, so later tests do not write into the
        // removed temporary folder.
        keepQtSettingsIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QCOMPARE(z.s().Text1[0]->text(), z.target());
        QCOMPARE(z.box.everything(), before);
        // The browser did write its state, only not in the sandbox home.
        QVERIFY(QFileInfo::exists(elsewhere.path() + "/QtProject.conf"));
    }

    void shortcutFailuresAreListedAndTheInstallationGoesOn()
    {
        Wizard z;
        const QString source = makeSource(z.box);
        // A plain file where the applications folder belongs makes the menu folder impossible, but
        // not the install.
        writeFile(z.box.applications(), "a file where the menu folder should be");
        QVERIFY(z.start(source));
        const QString links = z.box.applications() + "/Zandrel Tofmaar";
        // The report lists the failed folder with its error on an indented line, then each
        // shortcut that could not be made.
        z.dialogs.answer(MsgAnswer::OK,
                         "De installatie is voltooid, maar het volgende is niet gelukt:\r\n\r\n"
                         "Map aanmaken: " + links + "\r\n"
                         "      Kan directory " + links + " niet aanmaken... (Error: 20 - Not a directory)\r\n"
                         "Snelkoppeling maken: " + links + "/Zandrel tofmaar.desktop\r\n"
                         "Snelkoppeling maken: " + links + "/Verwijder Zandrel tofmaar.desktop",
                         "Setup");
        QVERIFY(z.install());
        QVERIFY(z.alive());
        VERIFY_DIALOGS(z.dialogs);
        QCOMPARE(z.dialogs.shown[0].style, 48);
        QCOMPARE(z.s().CurrentStep, 5);
        // The uninstall entry still gets its four values, and its menu folder value is the one
        // planned even though it was never made.
        QCOMPARE(regKeyValues(HKEY_CURRENT_USER, Installed::UninstallKey).size(), 4);
        QCOMPARE(RegReadString(HKEY_CURRENT_USER, Installed::UninstallKey, "ShellLnkPath"), links);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
