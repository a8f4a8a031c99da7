// The entry point of the submission module: Qt's event loop and TCP client, loaded by zrk-stats
// only for --send, so that a search alone starts without Qt.
#include "cli/EventLoop.h"
#include "cli/StatsSubmission.h"
#include "cli/SubmissionRequest.h"
#include "commands/InMemoryWindow.h"
#include "net/QtTcpClient.h"

extern "C" int zrk_submit_page(const zrk::SubmissionRequest& request) {
    using zrk::TextField;
    const zrk::EventLoopApplication application;
    zrk::QtTcpClient client;
    // A window over the Qt client that holds what the search left, as the real window would.
    zrk::InMemoryWindow window(client);
    for (const TextField field :
         {TextField::txtfile, TextField::txthtml1, TextField::txtalias, TextField::txthtmlinfo}) {
        window.setText(field, request.searched.text(field));
    }
    window.setSummaryRow(request.searched.sSummaryRow());
    window.setText(TextField::txtip, request.host);
    window.setText(TextField::txtpwd, request.password);
    return zrk::SubmitPage(window, client, request.options, request.err);
}
