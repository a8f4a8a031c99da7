// Window geometry in twips, the unit the windows are laid out in, converted to pixels.
#pragma once

#include <QRect>
#include <QSize>

class QPaintDevice;

namespace zrk {

/// A rectangle in twips (1/1440 inch) from the top-left corner of a client area.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

/// The pixels that `twips` make at `dotsPerInch`: 15 twips a pixel at 96 dots per inch.
int TwipsToPixels(int twips, double dotsPerInch);

/// `rect` in pixels at the logical dots per inch of `device` (a widget: of its screen).
QRect ToPixels(const TwipsRect& rect, const QPaintDevice& device);

/// A size of `width` by `height` twips in pixels at the logical dots per inch of `device`.
QSize ToPixels(int width, int height, const QPaintDevice& device);

}  // namespace zrk
