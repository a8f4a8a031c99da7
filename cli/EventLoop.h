// The Qt event loop of a zrk-stats run that talks to a server: the application object and a
// wait that runs the loop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QCoreApplication;

namespace zrk {

/// Makes sure a Qt application object exists while this lives: creates one when there is
/// none (the program), and uses the one that exists otherwise (tests that run the tool
/// in-process with their own).
class EventLoopApplication {
public:
    EventLoopApplication();
    ~EventLoopApplication();
    EventLoopApplication(const EventLoopApplication&) = delete;
    EventLoopApplication& operator=(const EventLoopApplication&) = delete;

private:
    // The application keeps a reference to its argument count and list for its whole life.
    int m_argc = 1;
    char m_name[10] = "zrk-stats";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

/// Runs the Qt event loop until `done` holds, looking after each batch of events, or until
/// `limit` has passed; tells whether `done` holds. It sleeps while no event comes, so it costs
/// nothing while it waits.
bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace zrk
