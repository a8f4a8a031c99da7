// The look both windows share: their fonts and their fixed border.
#include "app/WindowLook.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace zrk {

namespace {

/// "MS Sans Serif" at `points`. Where it is missing, faces of about its width come first, so
/// that the captions still fit the widths the layout gives them ("Suicides:" in 1095 twips),
/// and then the machine's own sans-serif face of the same size.
QFont MsSansSerif(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont WindowFont() {
    return MsSansSerif(12.0, true);
}

QFont ControlFont() {
    return MsSansSerif(8.25, false);
}

QFont PageFont() {
    QFont font = ControlFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void SetFixedBorder(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace zrk
