/*
 * Draws a small fixed-size day or night mark: a sun while the state is up, a crescent otherwise,
 * in the set colour or the palette's window text colour. It never takes mouse events or focus.
 * SetState and SetColor repaint only when the value changes, and the tooltip and accessible name
 * follow the state. The side follows the font's height.
 */
#include "clock/TSunMark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

TSunMark::TSunMark(QWidget* Parent)
    : QWidget(Parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Sets the name and tooltip for the initial state here, because SetState returns early while
    // that state is unchanged.
    ShowState();
}

void TSunMark::SetState(bool Up)
{
    if (Up == Up_)
        return;
    Up_ = Up;
    ShowState();
    update();
}

void TSunMark::SetColor(const QColor& Color)
{
    if (Color == Color_)
        return;
    Color_ = Color;
    update();
}

void TSunMark::ShowState()
{
    setAccessibleName(Up_ ? tr("Sun up") : tr("Sun down"));
    setToolTip(Up_ ? tr("The sun is up at this clock's place") : tr("The sun is down at this clock's place"));
}

// About 14 px at the usual 9-point text, growing and shrinking with the font.
QSize TSunMark::sizeHint() const
{
    // A font 16 px high gives qRound(14.0) = 14; the floor of 8 keeps the mark visible under tiny
    // fonts.
    const int Side = std::max(8, qRound(fontMetrics().height() * 0.875));
    return {Side, Side};
}

void TSunMark::changeEvent(QEvent* Event)
{
    // Tells any layout that sizeHint changed along with the font.
    if (Event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(Event);
}

void TSunMark::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    // A default-constructed, invalid Color_ means no colour was set.
    const QColor Ink = Color_.isValid() ? Color_ : palette().color(QPalette::WindowText);
    const QPointF Centre = QRectF(rect()).center();
    const double Radius = std::min(width(), height()) / 2.0;
    if (Up_) {
        // A disc and eight short rays.
        Painter.setPen(QPen(Ink, std::max(1.0, Radius / 5), Qt::SolidLine, Qt::RoundCap));
        for (int Ray = 0; Ray < 8; ++Ray) {
            const double Angle = Ray * std::numbers::pi / 4;
            const QPointF Direction(std::cos(Angle), std::sin(Angle));
            // The rays run from 0.68 to 0.9 of the radius, clear of the disc drawn at 0.45.
            Painter.drawLine(Centre + Direction * Radius * 0.68, Centre + Direction * Radius * 0.9);
        }
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Ink);
        Painter.drawEllipse(Centre, Radius * 0.45, Radius * 0.45);
        return;
    }
    // A disc with a disc cut out of its upper right: a crescent.
    QPainterPath Moon;
    Moon.addEllipse(Centre, Radius * 0.8, Radius * 0.8);
    QPainterPath Shadow;
    // A negative y offset moves the cut-out disc upward.
    Shadow.addEllipse(Centre + QPointF(Radius * 0.45, -Radius * 0.3), Radius * 0.68, Radius * 0.68);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Ink);
    Painter.drawPath(Moon.subtracted(Shadow));
}
