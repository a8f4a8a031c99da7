// Window geometry in twips, the unit the windows are laid out in, converted to pixels.
#include "app/Twips.h"

#include <QPaintDevice>
#include <cmath>

namespace zrk {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int TwipsToPixels(int twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QRect ToPixels(const TwipsRect& rect, const QPaintDevice& device) {
    const double x = device.logicalDpiX();
    const double y = device.logicalDpiY();
    return {TwipsToPixels(rect.left, x), TwipsToPixels(rect.top, y), TwipsToPixels(rect.width, x),
            TwipsToPixels(rect.height, y)};
}

QSize ToPixels(int width, int height, const QPaintDevice& device) {
    return {TwipsToPixels(width, device.logicalDpiX()),
            TwipsToPixels(height, device.logicalDpiY())};
}

}  // namespace zrk
