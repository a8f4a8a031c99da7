// Ends a start-up probe as soon as its window has been painted for the first time.
#pragma once

class QWidget;

namespace zrk::bench {

/// Quits the application's event loop once `window` has been painted for the first time, so
/// that the process's run time is its start up to the window on the screen.
void QuitWhenPainted(QWidget& window);

}  // namespace zrk::bench
