// The look both windows share: their fonts and their fixed border.
#pragma once

#include <QFont>

class QWidget;

namespace zrk {

/// The main window's font, in which its labels show: "MS Sans Serif" 12 point bold, or a
/// sans-serif face of that size where the machine has no such face.
QFont WindowFont();

/// The font of the text fields, the buttons and the About window: "MS Sans Serif" 8.25 point,
/// or a sans-serif face of that size.
QFont ControlFont();

/// The font of the page field: ControlFont without the shaping of scripts that do not need it
/// (kerning, ligatures). The page is laid out one paragraph at a time, and a page after a
/// large search is one paragraph of megabytes, so shaping is most of the time it takes.
QFont PageFont();

/// Gives `window` a fixed single border: a title bar with its system menu and its close
/// control, no minimise and no maximise button. The size is fixed by the caller.
void SetFixedBorder(QWidget& window);

}  // namespace zrk
