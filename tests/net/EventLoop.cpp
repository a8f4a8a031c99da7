// The Qt event loop for the network tests: the application object and a wait that runs it.
#include "tests/net/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace zrk::testing {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "zrk-net-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

bool SpinUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    if (condition()) {
        return true;
    }
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired()) {
            loop.quit();
        }
    });
    check.start(1);
    loop.exec();
    return condition();
}

}  // namespace zrk::testing
