// zrk-client-screenshot: renders the main window after a search to a PNG file.
//
// Started in a working folder that holds FileInfo.zrk and the files it names, as the client
// would be; the window restores its fields from there, runs one search through its own
// procedure, and is grabbed once the search has ended.
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdio>

#include "app/frmClient.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zrk-client-screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QPointer<zrk::frmClient> window = zrk::OpenMainWindow();

    // The search ends in a message box; it is closed as soon as it shows, and a failure ends
    // the program without a picture.
    bool completed = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&completed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        completed = box->text() == QStringLiteral("Search Completed!");
        if (!completed) {
            std::fprintf(stderr, "zrk-client-screenshot: the search failed: %s: %s\n",
                         qPrintable(box->windowTitle()), qPrintable(box->text()));
        }
        box->accept();
    });

    QTimer::singleShot(0, window, [&] {
        closer.start();
        window->cmdsearch_Click();
        closer.stop();
        if (!completed) {
            QCoreApplication::exit(1);
            return;
        }
        if (!window->grab().save(output, "PNG")) {
            std::fprintf(stderr, "zrk-client-screenshot: cannot write %s\n", qPrintable(output));
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
    const int status = QApplication::exec();
    delete window.data();
    return status;
}
