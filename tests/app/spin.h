#pragma once
// Lets the event loop run in a test until a condition holds or a time limit has passed.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace karvolint::testing {

template <typename Condition>
bool SpinUntil(Condition condition, int limitMs = 1000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

}  // namespace karvolint::testing
