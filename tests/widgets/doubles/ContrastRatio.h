#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// WCAG 2 relative luminance and contrast ratio, worked out on their own
// terms so that the styles' colours are checked against something else.
inline double LuminanceChannel(int Value)
{
    const double c = Value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(const QColor& C)
{
    return 0.2126 * LuminanceChannel(C.red()) + 0.7152 * LuminanceChannel(C.green())
           + 0.0722 * LuminanceChannel(C.blue());
}

inline double Contrast(const QColor& A, const QColor& B)
{
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
