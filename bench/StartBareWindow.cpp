// The start-up baseline: a Qt Widgets program that shows an empty window of the client's size
// and ends once it has been painted.
#include <QApplication>
#include <QWidget>

#include "bench/QuitWhenPainted.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(312, 433);
    zrk::bench::QuitWhenPainted(window);
    window.show();
    return QApplication::exec();
}
