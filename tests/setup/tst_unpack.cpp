#include "Archive.h"
#include "NotAFile.h"
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "TreeState.h"
#include "setup/SetupFiles.h"
#include "setup/Unpack.h"
#include "platform/WriteHooks.h"

#include <QSemaphore>
#include <QProcess>
#include <QTest>
#include <thread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QList<Item> Good = {
    {"Basis.TXT", "Timmerfabriek\r\n"},
    {"ICO/", {}, S_IFDIR | 0755},
    {"ICO/ZanTof.ico", "icon"},
    {"ZanTof", "#!/bin/sh\n", S_IFREG | 0755},
    {"SYS/libztshare.so", "lib", S_IFREG | 0644, false}, // from a system that keeps no modes
    {"Vormen/diep/K.bmp", "bmp"},                         // folders only implied
};
}

class TestUnpack : public QObject {
    Q_OBJECT
private slots:
    void unpacksEverythingWithItsModes()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/Zandrel Tofmaar";
        QVERIFY(makeArchive(archive, Good));
        QDir().mkpath(target);
        writeFile(target + "/ZanTof", "old program"); // an earlier installation is replaced
        QList<int> progress;
        const UnpackOutcome out = unpackArchive(archive, target, [&](int p) { progress << p; });
        QCOMPARE(int(out.problem), int(UnpackProblem::None));
        QCOMPARE(out.files, QStringList({"Basis.TXT", "ICO/ZanTof.ico", "ZanTof", "SYS/libztshare.so", "Vormen/diep/K.bmp"}));
        // The program was there already: it is replaced, not made.
        QCOMPARE(out.created, QStringList({"Basis.TXT", "ICO/ZanTof.ico", "SYS/libztshare.so", "Vormen/diep/K.bmp"}));
        QCOMPARE(out.createdFolders,
                 QStringList({target + "/ICO", target + "/SYS", target + "/Vormen", target + "/Vormen/diep"}));
        QCOMPARE(progress, QList<int>({16, 33, 50, 66, 83, 100}));
        QCOMPARE(readFile(target + "/Basis.TXT"), QByteArray("Timmerfabriek\r\n"));
        QCOMPARE(readFile(target + "/ZanTof"), QByteArray("#!/bin/sh\n"));
        QCOMPARE(readFile(target + "/Vormen/diep/K.bmp"), QByteArray("bmp"));
        QVERIFY(QFileInfo(target + "/ZanTof").isExecutable());
        QVERIFY(!QFileInfo(target + "/Basis.TXT").isExecutable());
        QVERIFY(!QFileInfo(target + "/SYS/libztshare.so").isExecutable());
        QVERIFY(QFileInfo(target + "/SYS/libztshare.so").isReadable());
    }

    void hostileArchivesWriteNothing_data()
    {
        QTest::addColumn<Item>("bad");
        QTest::newRow("parent folder") << Item{"../evil.txt", "x"};
        QTest::newRow("parent deeper") << Item{"ICO/../../evil.txt", "x"};
        QTest::newRow("absolute") << Item{"/tmp/evil.txt", "x"};
        QTest::newRow("backslash") << Item{"..\\evil.txt", "x"};
        QTest::newRow("symbolic link") << Item{"link", "../../..", S_IFLNK | 0777};
        QTest::newRow("device") << Item{"dev", "", S_IFCHR | 0666};
        QTest::newRow("fifo") << Item{"fifo", "", S_IFIFO | 0666};
        // Each would be a line or two of the file list that does not name it.
        QTest::newRow("line break") << Item{"Projecten\nPersGeg.Txt", "x"};
        QTest::newRow("carriage return") << Item{"ICO/a\r", "x"};
        QTest::newRow("tab") << Item{"a\tb.txt", "x"};
        QTest::newRow("delete") << Item{"a\x7f.txt", "x"};
        // Setup's list over its own, and the user's data.
        QTest::newRow("setup's list") << Item{"uninst.lst", "PersGeg.Txt\n"};
        QTest::newRow("the user's personal data") << Item{"PersGeg.Txt", "x"};
    }
    void hostileArchivesWriteNothing()
    {
        QFETCH(Item, bad);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/t/Zandrel Tofmaar";
        QList<Item> items = Good;
        items.insert(2, bad); // after entries that would already have been written
        QVERIFY(makeArchive(archive, items));
        QDir().mkpath(target);
        const QStringList before = box.everything();
        const UnpackOutcome out = unpackArchive(archive, target);
        QVERIFY(!out.done());
        QCOMPARE(box.everything(), before);
        QVERIFY(out.files.isEmpty());
    }

    void aLinkAlreadyInTheTargetIsNotFollowed()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/t";
        QVERIFY(makeArchive(archive, Good));
        QDir().mkpath(target);
        QDir().mkpath(box.root() + "/elders");
        QVERIFY(QFile::link(box.root() + "/elders", target + "/ICO"));
        QCOMPARE(int(unpackArchive(archive, target).problem), int(UnpackProblem::LinkInTarget));
        QVERIFY(QDir(box.root() + "/elders").isEmpty());
        QVERIFY(!QFile::exists(target + "/Basis.TXT"));
    }

    void aDamagedEntryIsFound()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip";
        const QByteArray content = "Dit is de inhoud van een catalogusbestand, groot genoeg om te vinden.";
        QVERIFY(makeArchive(archive, {{"Basis.TXT", content}}));
        QByteArray bytes = readFile(archive);
        const qsizetype at = bytes.indexOf(content);
        QVERIFY(at > 0);
        bytes[at + 10] = 'X'; // the stored bytes no longer match their CRC
        writeFile(archive, bytes);
        QCOMPARE(int(unpackArchive(archive, box.home() + "/t").problem), int(UnpackProblem::DamagedEntry));
    }

    void whatIsNoArchive()
    {
        Sandbox box;
        writeFile(box.root() + "/text.zip", "no archive");
        QCOMPARE(int(unpackArchive(box.root() + "/text.zip", box.home()).problem), int(UnpackProblem::NoArchive));
        QCOMPARE(int(unpackArchive(box.root() + "/missing.zip", box.home()).problem), int(UnpackProblem::NoArchive));
    }

    void aTargetThatRefusesFiles()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip";
        QVERIFY(makeArchive(archive, Good));
        writeFile(box.home() + "/plainfile", "x");
        QCOMPARE(int(unpackArchive(archive, box.home() + "/plainfile/t").problem), int(UnpackProblem::WriteFailed));
    }

    // An existing link where an entry goes, or a name Qt would read as a resource path: refused before
    // anything is written, and nothing anywhere changes, the current folder included.
    void neverWritesOutsideTheTarget_data()
    {
        QTest::addColumn<QString>("link");  // what the target holds beforehand
        QTest::addColumn<QString>("extra"); // an entry added to a good archive
        QTest::addColumn<QString>("entry"); // the entry named in the refusal
        QTest::addColumn<int>("problem");
        const int inTarget = int(UnpackProblem::LinkInTarget), outside = int(UnpackProblem::OutsidePath);
        QTest::newRow("a file link to a file elsewhere") << "file" << "" << "Basis.TXT" << inTarget;
        QTest::newRow("a dangling link") << "dangling" << "" << "ZanTof" << inTarget;
        QTest::newRow(":evil.txt") << "" << ":evil.txt" << ":evil.txt" << outside;
        QTest::newRow(":dir/inner.txt") << "" << ":dir/inner.txt" << ":dir/inner.txt" << outside;
        QTest::newRow(":/outside.txt") << "" << ":/outside.txt" << ":/outside.txt" << outside;
    }
    void neverWritesOutsideTheTarget()
    {
        QFETCH(QString, link);
        QFETCH(QString, extra);
        QFETCH(QString, entry);
        QFETCH(int, problem);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/t";
        QList<Item> items = Good;
        if (!extra.isEmpty()) items.insert(3, Item{extra, "kwaad"});
        QVERIFY(makeArchive(archive, items));
        QDir().mkpath(target);
        writeFile(box.root() + "/elders/victim.txt", "van de gebruiker");
        if (link == "file") QVERIFY(QFile::link(box.root() + "/elders/victim.txt", target + "/Basis.TXT"));
        if (link == "dangling") QVERIFY(QFile::link("../planted", target + "/ZanTof"));
        const QString cwd = box.root() + "/cwd", previous = QDir::currentPath();
        QDir().mkpath(cwd);
        QVERIFY(QDir::setCurrent(cwd));
        const TreeState before = treeState(box.root());

        const UnpackOutcome checked = checkArchive(archive);
        const UnpackOutcome out = unpackArchive(archive, target);
        QDir::setCurrent(previous);
        // Only the link depends on the target: the name is refused by the archive check already.
        QCOMPARE(checked.done(), !link.isEmpty());
        QCOMPARE(out.entry, entry);
        QCOMPARE(int(out.problem), problem);
        QVERIFY(out.files.isEmpty());
        QCOMPARE(treeState(box.root()), before);
        QVERIFY(QDir(cwd).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        QVERIFY(!QFileInfo::exists(box.home() + "/planted"));
        QCOMPARE(readFile(box.root() + "/elders/victim.txt"), QByteArray("van de gebruiker"));
        QVERIFY(!QFileInfo(box.root() + "/elders/victim.txt").isExecutable());
    }

    // The check at start reads every entry back and names the first one that fails, with the reason.
    void theCheckNamesTheEntryAndTheReason_data()
    {
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<QString>("damage"); // stored bytes to spoil, so that their CRC fails
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("text");
        const QByteArray long1 = "Kozijnhout, meranti, 67 x 114, de standaard voor dit werk.";
        QTest::newRow("whole") << Good << "" << true << "";
        QTest::newRow("damaged") << QList<Item>{{"Basis.TXT", "Timmerfabriek"}, {"ICO/Kozhout.TXT", long1}} << QString(long1)
                                 << false << "het onderdeel \"ICO/Kozhout.TXT\" kan niet worden gelezen";
        QTest::newRow("parent folder") << QList<Item>{{"Basis.TXT", "x"}, {"../buiten.txt", "x"}} << "" << false
                                       << "het onderdeel \"../buiten.txt\" zou buiten de doelmap terechtkomen";
        QTest::newRow("link") << QList<Item>{{"ICO", "/etc", S_IFLNK | 0777}} << "" << false
                              << "het onderdeel \"ICO\" is een symbolische koppeling";
        QTest::newRow("device") << QList<Item>{{"dev", "", S_IFBLK | 0666}} << "" << false
                                << "het onderdeel \"dev\" is geen gewoon bestand of map";
        QTest::newRow("no archive") << QList<Item>{} << "" << false << "het is geen zip-archief of het kan niet worden gelezen";
        QTest::newRow("line break") << QList<Item>{{"Basis.TXT", "x"}, {"Projecten\nPersGeg.Txt", "x"}} << "" << false
                                    << "het onderdeel \"Projecten?PersGeg.Txt\" heeft een stuurteken (zoals een regeleinde) in zijn naam";
        // Setup's own names, in the program folder and beside the components (where SYS goes), and
        // its staged files' pattern anywhere; a name found without regard to case counts too.
        const QString setups = "\" heeft een naam die Setup zelf gebruikt";
        for (const char *name : {"uninst.lst", "UNINST.LST", "uninst.dir", ".zantof.lock", "uninst.lst/Basis.TXT",
                                 "IMG/.zantof-Ab12Cd", ".zantof-000000/x", "SYS/installations.lst", "SYS/basefolders.lst"})
            QTest::newRow(qPrintable(QString("setup's ") + name))
                << QList<Item>{{"Basis.TXT", "x"}, {name, "x"}} << "" << false << "het onderdeel \"" + QString(name) + setups;
        // What the program writes for the user in its folder.
        const QString users = "\" heeft de naam van een bestand dat het programma voor de gebruiker schrijft";
        for (const char *name : {"PersGeg.Txt", "persgeg.txt", "EMail.log", "EMail.log.lock", "Projecten/b.tof", "Projecten/B.TOF",
                                 "250101-1200.TEK", "250101-1200.tek"})
            QTest::newRow(qPrintable(QString("the user's ") + name))
                << QList<Item>{{"Basis.TXT", "x"}, {name, "x"}} << "" << false << "het onderdeel \"" + QString(name) + users;
        // Names that only look like them are the package's own.
        QTest::newRow("names alike") << QList<Item>{{"ICO/uninst.lst", "x"}, {"SYS/uninst.dir", "x"}, {"zantof-Ab12Cd", "x"},
                                                    {"ICO/.zantof-Ab12Cd7", "x"}, {"installations.lst", "x"},
                                                    {"Projecten.tof/a.txt", "x"}, {"PersGeg.Txt.bak", "x"}}
                                     << "" << true << "";
    }
    void theCheckNamesTheEntryAndTheReason()
    {
        QFETCH(QList<Item>, items);
        QFETCH(QString, damage);
        QFETCH(bool, done);
        QFETCH(QString, text);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip";
        if (items.isEmpty()) writeFile(archive, "PK\x03\x04 but no archive");
        else QVERIFY(makeArchive(archive, items));
        if (!damage.isEmpty()) {
            QByteArray bytes = readFile(archive);
            const qsizetype at = bytes.indexOf(damage.toUtf8());
            QVERIFY(at > 0);
            bytes[at + 5] = '#';
            writeFile(archive, bytes);
        }
        const TreeState before = treeState(box.root());
        const UnpackOutcome checked = checkArchive(archive);
        QCOMPARE(checked.done(), done);
        QCOMPARE(unpackProblemText(checked), text);
        QCOMPARE(treeState(box.root()), before); // a check writes nothing
    }

    // Two entries of one name (libzip's own check only says the archive is inconsistent): the check
    // names the entry, and so does the unpack, before anything is written.
    void twoEntriesOfOneNameAreNamed_data()
    {
        QTest::addColumn<QString>("first"); // the entry written as "Basis.TX#" and renamed to "Basis.TXT"
        QTest::addColumn<QString>("named");
        QTest::newRow("a file twice") << "Basis.TXT" << "Basis.TXT";
        QTest::newRow("a folder, then a file of its name") << "Basis.TXT/" << "Basis.TXT";
        QTest::newRow("a folder twice") << "Basis.TXT/" << "Basis.TXT/";
    }
    void twoEntriesOfOneNameAreNamed()
    {
        QFETCH(QString, first);
        QFETCH(QString, named);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/t";
        const Item renamed = first.endsWith('/') ? Item{"Basis.TX#/", {}, S_IFDIR | 0755} : Item{"Basis.TX#", "eerste"};
        const Item second = named.endsWith('/') ? Item{"Basis.TXT/", {}, S_IFDIR | 0755} : Item{"Basis.TXT", "tweede"};
        QVERIFY(makeArchive(archive, {{"ZanTof", "#!/bin/sh\n", S_IFREG | 0755}, renamed, second}));
        QVERIFY(renameInArchive(archive, "Basis.TX#", "Basis.TXT"));
        QCOMPARE(archiveNames(archive), QStringList({"ZanTof", first, named}));
        const UnpackOutcome checked = checkArchive(archive);
        QCOMPARE(int(checked.problem), int(UnpackProblem::DuplicateEntry));
        QCOMPARE(unpackProblemText(checked), "het onderdeel \"" + named + "\" staat meer dan eens in het archief");
        QDir().mkpath(target);
        const UnpackOutcome out = unpackArchive(archive, target);
        QCOMPARE(int(out.problem), int(UnpackProblem::DuplicateEntry));
        QCOMPARE(out.entry, named);
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // What is in the way in the target stops the unpack at that entry; what came before stays listed,
    // and no half-written file is left.
    void whatIsInTheWayStopsAtItsEntry_data()
    {
        QTest::addColumn<QString>("inTheWay");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("a file where a folder belongs")
            << "ICO" << "ICO/" << "het onderdeel \"ICO/\" kan niet worden geschreven: op de plaats van een map staat een bestand"
            << QStringList{"Basis.TXT"};
        QTest::newRow("a folder where a file belongs")
            << "ZanTof/" << "ZanTof"
            << "het onderdeel \"ZanTof\" kan niet worden geschreven: op de plaats van het bestand staat een map"
            << QStringList{"Basis.TXT", "ICO/ZanTof.ico"};
        // What is no file or folder (a FIFO, marked "|") where a later entry lands, or on the way to
        // one, refuses the archive before any file is written; nothing opens it.
        const QString other = "\" kan niet worden geschreven: op zijn plaats staat iets anders dan een bestand of map";
        QTest::newRow("a FIFO at a file's name") << "ZanTof|" << "ZanTof" << "het onderdeel \"ZanTof" + other << QStringList{};
        QTest::newRow("a FIFO at a folder's name") << "ICO|" << "ICO/" << "het onderdeel \"ICO/" + other << QStringList{};
        QTest::newRow("a FIFO where a folder goes")
            << "Vormen|" << "Vormen/diep/K.bmp" << "het onderdeel \"Vormen/diep/K.bmp" + other << QStringList{};
    }
    void whatIsInTheWayStopsAtItsEntry()
    {
        QFETCH(QString, inTheWay);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QStringList, written);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/nieuw/t";
        QVERIFY(makeArchive(archive, Good));
        if (inTheWay.endsWith('/')) QDir().mkpath(target + "/" + inTheWay);
        else if (inTheWay.endsWith('|')) QVERIFY(QDir().mkpath(target) && makeOddFile(target + "/" + inTheWay.chopped(1), "fifo"));
        else writeFile(target + "/" + inTheWay, "in de weg");
        const UnpackOutcome out = unpackArchive(archive, target);
        QVERIFY(!out.done());
        QCOMPARE(out.entry, entry);
        QCOMPARE(unpackProblemText(out), text);
        QCOMPARE(out.files, written);
        QCOMPARE(out.created, written);
        QStringList present{QString(inTheWay).remove('/').remove('|')};
        for (const QString &name : written) present << name.section('/', 0, 0);
        present.removeDuplicates();
        present.sort();
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name), present);
    }

    // A paused unpack writes nothing until it resumes; a stopped one ends between files and leaves
    // what it wrote on its list, and no part of a file.
    void pauseAndStop()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/t";
        QVERIFY(makeArchive(archive, Good));
        QDir().mkpath(target);
        UnpackControl paused;
        paused.pause();
        UnpackOutcome out;
        // The worker says when the pause holds it; no file is synced while it is held (a wait that is
        // cut short by a busy machine can only miss a fault, never invent one).
        QSemaphore held, synced;
        setUnpackHeldHook([&] { held.release(); });
        setWriteSyncHook([&](const QString &, int) { synced.release(); });
        std::thread worker([&] { out = unpackArchive(archive, target, {}, &paused); });
        const bool wasHeld = held.tryAcquire(1, 60000);
        const bool syncedWhileHeld = synced.tryAcquire(1, 200);
        const bool empty = QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        paused.resume();
        worker.join();
        setUnpackHeldHook(nullptr);
        setWriteSyncHook(nullptr);
        QVERIFY(wasHeld);
        QVERIFY(!syncedWhileHeld);
        QVERIFY(empty);
        QCOMPARE(int(out.problem), int(UnpackProblem::None));
        QCOMPARE(out.files.size(), 5);

        const QString second = box.home() + "/t2";
        UnpackControl control;
        QStringList told;
        out = unpackArchive(archive, second, {}, &control, [&](const QString &name) {
            told << name;
            if (told.size() == 2) control.stop();
        });
        QCOMPARE(int(out.problem), int(UnpackProblem::Stopped));
        QCOMPARE(out.files, QStringList({"Basis.TXT", "ICO/ZanTof.ico"}));
        QCOMPARE(told, out.files);
        QCOMPARE(out.createdFolders, QStringList({second, second + "/ICO"}));
        QCOMPARE(QDir(second).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 QStringList({"Basis.TXT", "ICO"}));
    }

    // A FIFO, a link to /dev/zero or a file over the bound where the archive should be: no archive,
    // at once.
    void whatIsNoRegularFileIsNotReadAndNothingWaits_data() { addOddFileRows(); }
    void whatIsNoRegularFileIsNotReadAndNothingWaits()
    {
        QFETCH(QString, what);
        Sandbox box;
        const QString archive = box.home() + "/ZanTof.zip";
        putInTheWay(archive, what);
        int checked = -1, unpacked = -1;
        QVERIFY(endsWithin(1000, [&] {
            checked = int(checkArchive(archive).problem);
            unpacked = int(unpackArchive(archive, box.home() + "/doel").problem);
        }));
        QCOMPARE(checked, int(UnpackProblem::NoArchive));
        QCOMPARE(unpacked, int(UnpackProblem::NoArchive));
    }

    // Every unpacked file's data reaches the disk before it is renamed into place: one sync each.
    void everyUnpackedFileIsSynced()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/doel";
        QVERIFY(makeArchive(archive, Good));
        QStringList synced;
        setWriteSyncHook([&](const QString &, int fd) {
            char link[4096];
            const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link);
            synced << QFileInfo(QString::fromLocal8Bit(link, int(qMax(ssize_t(0), n)))).fileName();
        });
        const UnpackOutcome out = unpackArchive(archive, target);
        setWriteSyncHook(nullptr);
        QCOMPARE(int(out.problem), int(UnpackProblem::None));
        QCOMPARE(synced.size(), out.files.size());
        for (const QString &name : synced) QVERIFY2(isSetupTemporary(name), qPrintable(name)); // before the rename
    }

    // A disk that fails under the unpack, at a write or only at the sync, stops it at that entry with
    // the system's error; nothing half-written stays, and the file that was there stays whole.
    void aFailingDiskStopsTheUnpackAtItsEntry_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        QTest::newRow("write EIO") << "write" << EIO;
        QTest::newRow("write nothing") << "write nothing" << EIO;
        QTest::newRow("sync ENOSPC") << "sync" << ENOSPC;
    }
    void aFailingDiskStopsTheUnpackAtItsEntry()
    {
        QFETCH(QString, fault);
        QFETCH(int, error);
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/doel";
        QVERIFY(makeArchive(archive, Good));
        writeFile(target + "/Basis.TXT", "oud");
        UnpackOutcome out;
        {
            WriteFault failing(fault, target);
            out = unpackArchive(archive, target);
        }
        QCOMPARE(int(out.problem), int(UnpackProblem::WriteFailed));
        QCOMPARE(out.entry, QString("Basis.TXT"));
        QCOMPARE(out.error, error);
        QCOMPARE(readFile(target + "/Basis.TXT"), QByteArray("oud"));
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Basis.TXT"});
    }

    // A setup killed (SIGKILL) as it syncs an entry leaves its temporary file; the next unpack into that
    // folder removes it, and only that.
    void aKilledUnpackLeavesNothingAfterTheNext()
    {
        Sandbox box;
        const QString archive = box.root() + "/ZanTof.zip", target = box.home() + "/doel";
        QVERIFY(makeArchive(archive, {{"Basis.TXT", "x"}, {"IMG/groot.ico", QByteArray(300000, 'i')}}));
        writeFile(target + "/IMG/eigen.ico", "mine");
        QProcess setup;
        setup.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setup.start(UNPACK_PAUSED, {archive, target});
        QVERIFY(setup.waitForStarted(10000));
        // It says when it stops for good, its temporary file in place.
        QVERIFY(setup.waitForReadyRead(60000));
        QCOMPARE(setup.readLine().trimmed(), QByteArray("held"));
        const QStringList left = QDir(target + "/IMG").entryList({".zantof-*"}, QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        ::kill(pid_t(setup.processId()), SIGKILL);
        QVERIFY(setup.waitForFinished(10000));
        QCOMPARE(setup.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(target + "/IMG/" + left[0]));
        QVERIFY(isSetupTemporary(left[0]));

        const UnpackOutcome again = unpackArchive(archive, target);
        QCOMPARE(int(again.problem), int(UnpackProblem::None));
        QCOMPARE(QDir(target + "/IMG").entryList(QDir::Files | QDir::Hidden), QStringList({"eigen.ico", "groot.ico"}));
    }
};

QTEST_MAIN(TestUnpack)
#include "tst_unpack.moc"
