#pragma once
// What a test puts where setup or uninst reads a file of its own, and a wait for a call that must not hang.
#include "TestSupport.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

// Runs `call` on a thread of its own and says whether it ended within `ms`; a call that hangs is left
// behind, and the test fails on it.
inline bool endsWithin(int ms, std::function<void()> call)
{
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> future = ended->get_future();
    std::thread([call = std::move(call), ended] {
        call();
        ended->set_value();
    }).detach();
    return future.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
}

// In place of the file at `path`: one of makeOddFile's kinds.
inline void putInTheWay(const QString &path, const QString &what)
{
    QFile::remove(path);
    QVERIFY(makeOddFile(path, what));
}

// The rows of a test over those kinds, in its column "what".
inline void addOddFileRows()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("over the bound") << "oversize";
}
