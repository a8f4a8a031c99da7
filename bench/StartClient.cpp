// zrk-client's start up to its main window on the screen: the same start as the program's, and
// the end once the window has been painted.
#include <QApplication>
#include <QPointer>

#include "app/frmClient.h"
#include "bench/QuitWhenPainted.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Quitting closes the window, which then destroys itself.
    const QPointer<zrk::frmClient> window = zrk::OpenMainWindow();
    zrk::bench::QuitWhenPainted(*window);
    const int status = QApplication::exec();
    delete window.data();
    return status;
}
