// The modal message boxes of the commands.
#pragma once

#include <QString>

#include "commands/ClientWindow.h"

class QWidget;

namespace zrk {

/// Shows `text` titled `title` in a modal box over `parent` with an OK button only, and the
/// error (stop) icon for MessageIcon::Stop or no icon; returns when the user has closed it.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title, MessageIcon icon);

}  // namespace zrk
