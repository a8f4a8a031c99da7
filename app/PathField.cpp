// A one-line field for a file path, onto which a file can be dropped.
#include "app/PathField.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>

namespace zrk {

// Lets a local file dropped on a one-line field become its text. The enter, move and drop handlers
// all ask droppedPath, so a drag is accepted under the same condition as the drop that follows; an
// empty path hands the event to the base class.
PathField::PathField(QWidget* parent) : OneLineField(parent) {
    setAcceptDrops(true);
}

void PathField::dragEnterEvent(QDragEnterEvent* event) {
    if (!acceptPathDrag(event)) {
        OneLineField::dragEnterEvent(event);
    }
}

void PathField::dragMoveEvent(QDragMoveEvent* event) {
    if (!acceptPathDrag(event)) {
        OneLineField::dragMoveEvent(event);
    }
}

bool PathField::acceptPathDrag(QDragMoveEvent* event) {
    if (droppedPath(event->mimeData()).isEmpty()) {
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void PathField::dropEvent(QDropEvent* event) {
    const QString path = droppedPath(event->mimeData());
    if (path.isEmpty()) {
        OneLineField::dropEvent(event);
        return;
    }
    setText(path);
    // Reports a copy even if the drag proposed a move, since a source may delete its original
    // after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

QString PathField::droppedPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

}  // namespace zrk
