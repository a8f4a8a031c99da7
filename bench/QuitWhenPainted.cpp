// Ends a start-up probe as soon as its window has been painted for the first time.
#include "bench/QuitWhenPainted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace zrk::bench {

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Once this paint has been drawn and handed to the window system.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

void QuitWhenPainted(QWidget& window) {
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace zrk::bench
