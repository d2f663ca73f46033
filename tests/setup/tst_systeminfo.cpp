// The system as setup sees it: its version flags, the user's base and menu folders, and whether
// this user may install.
#include "SetupSandbox.h"
#include "TestSupport.h"
#include "setup/SystemInfo.h"

class TestSystemInfo : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every data row and puts the real version source back, so
    // a row's scripted version cannot reach thisSystemCountsAsNT or the next row.
    void cleanup() { setSystemVersionSource(nullptr); }

    void versionFlags_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("flags"); // N(T), 2(000), X(P), V(ista or later)
        // N needs platform 2. On that platform 5.0 adds 2, 5.1 and 5.2 add X, and a major version
        // of 6 or more adds V. Platforms 1 and 3 get no flag, even at 6.0.
        QTest::newRow("old family") << 1 << 4 << 10 << "";
        QTest::newRow("unknown platform") << 3 << 6 << 0 << "";
        QTest::newRow("NT 4.0") << 2 << 4 << 0 << "N";
        QTest::newRow("5.0") << 2 << 5 << 0 << "N2";
        QTest::newRow("5.1") << 2 << 5 << 1 << "NX";
        QTest::newRow("5.2") << 2 << 5 << 2 << "NX";
        QTest::newRow("6.0") << 2 << 6 << 0 << "NV";
        QTest::newRow("10.0") << 2 << 10 << 0 << "NV";
    }
    void versionFlags()
    {
        QFETCH(int, platform);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, flags);
        setSystemVersionSource([=] { return SystemVersion{platform, major, minor}; });
        DetectWindowsVersion();
        const SystemInfo &i = systemInfo();
        QString got;
        if (i.IsWinNT) got += 'N';
        if (i.IsWin2000) got += '2';
        if (i.IsWinXP) got += 'X';
        if (i.IsWinVistaOrLater) got += 'V';
        QCOMPARE(got, flags);
        // WindowsVersion is major plus a tenth of minor, so 5.1 gives 5.1 and 10.0 gives 10.0; the
        // float expression matches its rounding.
        QCOMPARE(i.WindowsVersion, float(major) + float(minor) / 10);
    }

    void thisSystemCountsAsNT()
    {
        DetectWindowsVersion();
        QVERIFY(systemInfo().IsWinNT);
    }

    void foldersFollowTheUsersHome()
    {
        Sandbox box;
        InitSystemInfo();
        QCOMPARE(systemInfo().SystemDir, box.components());
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::Programs), box.applications());
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::CommonPrograms), box.applications());
        // An index that is not one of the named folders gives an empty path.
        QCOMPARE(GetSpecialFolderPath(5), QString());
        // Unset or relative base folders fall back to the home's.
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", "relative/config");
        QCOMPARE(GetSpecialFolderPath(SpecialFolder::Programs), box.home() + "/.local/share/applications");
        QCOMPARE(configHome(), box.home() + "/.config");
    }

    void userRights()
    {
        Sandbox box;
        QVERIFY(IsUserAdmin()); // the configuration folder does not exist yet: its parent counts
        QDir().mkpath(box.config());
        QVERIFY(IsUserAdmin());
        if (!setFolderWritable(box.config(), false)) QSKIP("cannot make a folder refuse entries here");
        const bool admin = IsUserAdmin();
        // Writability is restored before the check, so a failing QVERIFY does not return with the
        // folder still locked.
        setFolderWritable(box.config(), true);
        QVERIFY(!admin);
    }
};

QTEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
