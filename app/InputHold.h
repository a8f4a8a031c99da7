// Holds every window of the program against input while a synchronous call waits.
#pragma once

#include <QObject>

class QEvent;

namespace zrk {

/// While it exists, every window of the program repaints as usual but takes no input: keys,
/// mouse, wheel, touch, drops and close requests are thrown away. The waiting call that holds
/// one runs the event loop only for painting, timers and its own signals.
class InputHold : public QObject {
public:
    /// Starts holding the windows of the running application.
    InputHold();
    /// Lets the windows take input again.
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zrk
