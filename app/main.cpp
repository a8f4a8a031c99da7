// zrk-client: the desktop client, started in the folder that holds its settings and sounds.
#include <QApplication>
#include <QPointer>

#include "app/frmClient.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program ends once none of its windows is on the screen; Exit ends it at once.
    const QPointer<zrk::frmClient> window = zrk::OpenMainWindow();
    const int status = QApplication::exec();
    delete window.data();
    return status;
}
