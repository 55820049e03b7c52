/*
 * Shrinks a line's font until its text fits a room. FittedFont estimates one scale factor from the
 * measured width and height and clamps it between Floor and 1. It then steps the factor down by
 * 0.02 while the text still overflows, stopping at Floor.
 */
#include "clock/LineFit.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

QFont Scaled(const QFont& Base, double Factor)
{
    QFont font = Base;
    // A pixel-sized font has no point size, so its pixel size is scaled instead, never below 1.
    if (Base.pointSizeF() > 0)
        font.setPointSizeF(Base.pointSizeF() * Factor);
    else
        font.setPixelSize(std::max(1, qRound(Base.pixelSize() * Factor)));
    return font;
}

bool Fits(const QFont& Font, const QString& Text, QSize Room, const QPaintDevice* Device)
{
    const QFontMetricsF metrics(Font, Device);
    return metrics.horizontalAdvance(Text) <= Room.width() && metrics.height() <= Room.height();
}

} // namespace

QFont FittedFont(const QFont& Base, const QString& Text, QSize Room, const QPaintDevice* Device, double Floor)
{
    if (Text.isEmpty() || Room.isEmpty() || Fits(Base, Text, Room, Device))
        return Base;
    const QFontMetricsF metrics(Base, Device);
    // Widths and heights scale nearly in proportion; hinting may need a step or two more.
    double factor = std::min(Room.width() / metrics.horizontalAdvance(Text), Room.height() / metrics.height());
    // Example: text 400 wide in a room 200 wide gives 0.5, which is raised to the default Floor of
    // 0.6. The clamp at 1 keeps the font from ever growing.
    factor = std::clamp(factor, Floor, 1.0);
    QFont font = Scaled(Base, factor);
    while (factor > Floor && !Fits(font, Text, Room, Device)) {
        factor = std::max(Floor, factor - 0.02);
        font = Scaled(Base, factor);
    }
    return font;
}
