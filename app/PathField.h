// A one-line field for a file path, onto which a file can be dropped.
#pragma once

#include "app/OneLineField.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace zrk {

/// A OneLineField that takes a file dropped from the desktop's file manager: the file's local
/// path replaces the text. Other drops (text, addresses that are no local file) behave as in
/// any text field.
class PathField : public OneLineField {
public:
    explicit PathField(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// Accepts a drag that carries a local file as a copy; tells whether it did.
    static bool acceptPathDrag(QDragMoveEvent* event);
    /// The local path of the first file in `data`; empty when it names no local file.
    static QString droppedPath(const QMimeData* data);
};

}  // namespace zrk
