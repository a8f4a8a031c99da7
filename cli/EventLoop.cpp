// The Qt event loop of a zrk-stats run that talks to a server: the application object and a
// wait that runs the loop.
#include "cli/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace zrk {

EventLoopApplication::EventLoopApplication() {
    if (QCoreApplication::instance() == nullptr) {
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
}

EventLoopApplication::~EventLoopApplication() = default;

bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    // Wakes the wait for events at the deadline when nothing else comes. A timer may fire a
    // little before the deadline, so it is set anew for the time left before each wait.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        alarm.start(std::max(
            std::chrono::milliseconds(1),
            std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace zrk
