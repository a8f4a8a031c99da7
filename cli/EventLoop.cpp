// The Qt event loop of a zrk-stats run that talks to a server: the application object and a
// wait that runs the loop.
#include "cli/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace zrk {

EventLoopApplication::EventLoopApplication() {
    if (QCoreApplication::instance() == nullptr) {
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
}

EventLoopApplication::~EventLoopApplication() = default;

bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    // Wakes the wait for events at the deadline when nothing else comes.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace zrk
