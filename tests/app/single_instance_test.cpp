#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include "app/shell/single_instance.h"

namespace karvolint {
namespace {

// Lets the event loop run until the condition holds or a second has passed.
template <typename Condition>
bool SpinUntil(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(SingleInstanceTest, SecondCopyHandsItsRequestToTheFirstAndStandsDown)
{
    const QString name =
        QStringLiteral("Karvolint test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance first(name);
    ASSERT_TRUE(first.Claim(1));
    int received = -1;
    QObject::connect(&first, &SingleInstance::RestoreRequested, [&](int mode) { received = mode; });

    SingleInstance second(name);
    // The second copy's Claim blocks while it connects, so the first answers from this loop.
    EXPECT_FALSE(second.Claim(2));
    EXPECT_TRUE(SpinUntil([&] { return received == 2; }));
}

TEST(SingleInstanceTest, RequestsOutsideTheFourModesAreIgnored)
{
    const QString name =
        QStringLiteral("Karvolint test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance first(name);
    ASSERT_TRUE(first.Claim(0));
    int calls = 0;
    QObject::connect(&first, &SingleInstance::RestoreRequested, [&](int) { ++calls; });
    SingleInstance other(name);
    EXPECT_TRUE(other.HandOver(7));
    EXPECT_TRUE(other.HandOver(3));
    EXPECT_TRUE(SpinUntil([&] { return calls == 1; }));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace karvolint
