/*
 * Builds the time strip: a slider of quarter-hour steps around a base moment, a shading band under
 * it, a date field, a read-out and Now and Copy buttons. An empty Base_ means the strip follows
 * the current time. A slider move fixes Base_ at the current quarter hour, picking a day fixes it
 * on that day, and ResumeNow or the Home key clears it. Each change goes through Show, which sets
 * the controls with their signals blocked, and MomentChanged then tells the owner the moment
 * chosen, or nullopt for now.
 */
#include "app/TTimeStrip.h"

#include "app/TMomentSlider.h"
#include "dialogs/DateTimeEditAccessible.h"

#include "datetime/ChosenMoment.h"
#include "datetime/INowSource.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

namespace {

using namespace ChosenMoment;

// The slider runs from -StepsEachWay to +StepsEachWay with zero included. For example, a
// StepsEachWay of 4 gives 9 positions.
constexpr int Steps = 2 * StepsEachWay + 1;

// The shading of the slider's track, a quarter hour a column, drawn under
// the slider so that each column sits below the handle's place for it:
// every clock at work solid in the highlight colour, every clock awake in a
// half-tone of it, otherwise hatched in the text colour. Density and pattern
// tell them apart, not hue, and each reads on a light or a dark ground.
class TShadeBand final : public QWidget {
public:
    TShadeBand(const QSlider& Slider, const std::vector<TShade>& Shades, QWidget* Parent)
        : QWidget(Parent), Slider_(Slider), Shades_(Shades)
    {
        // The band is half a text line plus 2 pixels high: a 16-pixel font gives a 10-pixel band.
        setFixedHeight(fontMetrics().height() / 2 + 2);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        //: What a screen reader says for the band of shading under the time slider
        setAccessibleName(QCoreApplication::translate(
            "TTimeStrip", "Working hours: solid, all at work; half-tone, all awake; hatched, otherwise"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Shading whose count does not match the slider is not drawn, so no column can land at the
        // wrong step.
        if (Shades_.size() != std::size_t(Steps))
            return;
        QStyleOptionSlider option;
        option.initFrom(&Slider_);
        option.orientation = Qt::Horizontal;
        const int handle = Slider_.style()->pixelMetric(QStyle::PM_SliderLength, &option, &Slider_);
        const int span = Slider_.width() - handle;
        // The handle's centre travels from handle/2 to the slider's width minus handle/2. This
        // line puts that start into the band's coordinates.
        const int left = Slider_.geometry().left() - geometry().left() + handle / 2;
        // This maps a step index (slider value plus StepsEachWay) to x. For example, a span of 280
        // with 9 steps puts one step every 35 pixels.
        const auto x = [&](double Step) { return left + Step * span / (Steps - 1); };
        QPainter painter(this);
        const QColor work = palette().color(QPalette::Highlight);
        const QBrush awake(work, Qt::Dense4Pattern);
        const QBrush other(palette().color(QPalette::WindowText), Qt::BDiagPattern);
        for (int i = 0; i < Steps; ++i) {
            // Each column reaches half a step to either side of its step's x, so neighbouring
            // columns meet without a gap.
            const QRectF column(QPointF(x(i - 0.5), 0), QPointF(x(i + 0.5), height()));
            switch (Shades_[std::size_t(i)]) {
            case TShade::AllWorking: painter.fillRect(column, work); break;
            case TShade::AllAwake: painter.fillRect(column, awake); break;
            case TShade::Other: painter.fillRect(column, other); break;
            }
        }
    }

private:
    const QSlider& Slider_;
    // The band holds a reference to the strip's ShadeSteps_, so RefreshShading only has to call
    // update().
    const std::vector<TShade>& Shades_;
};

} // namespace

TTimeStrip::TTimeStrip(const INowSource& Pc, TShadeSource Shades, QWidget* Parent)
    : QWidget(Parent), Pc_(Pc), Shades_(std::move(Shades))
{
    setObjectName(QStringLiteral("TimeStrip"));
    Slider_ = new TMomentSlider(this);
    Slider_->setObjectName(QStringLiteral("TimeSlider"));
    Slider_->setAccessibleName(tr("Time slider"));
    // Value 0 is the base moment. A page step of 4 quarter hours moves one hour.
    Slider_->setRange(-StepsEachWay, StepsEachWay);
    Slider_->setSingleStep(1);
    Slider_->setPageStep(4);
    Slider_->setValue(0);
    // The filter takes over the Home key; see eventFilter.
    Slider_->installEventFilter(this);
    Band_ = new TShadeBand(*Slider_, ShadeSteps_, this);

    TDateTimeEditAccessible::Install(); // the day reads as the date it shows
    Day_ = new QDateEdit(this);
    Day_->setObjectName(QStringLiteral("TimeSliderDay"));
    //: The time slider's date field, as a screen reader names it
    Day_->setAccessibleName(tr("Day"));
    Day_->setCalendarPopup(true);
    Day_->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    Day_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    ReadOut_ = new QLabel(this);
    ReadOut_->setObjectName(QStringLiteral("TimeSliderReadOut"));
    ReadOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Now_ = new QPushButton(tr("&Now"), this);
    Now_->setObjectName(QStringLiteral("TimeSliderNow"));
    Copy_ = new QPushButton(tr("&Copy"), this);
    Copy_->setObjectName(QStringLiteral("TimeSliderCopy"));
    Copy_->setToolTip(tr("Copy the shown times as text (Ctrl+Shift+C)"));

    auto* track = new QVBoxLayout;
    track->setSpacing(0);
    track->addWidget(Slider_);
    track->addWidget(Band_);
    auto* row = new QHBoxLayout;
    row->addWidget(Day_);
    row->addWidget(ReadOut_, 1);
    row->addWidget(Now_);
    row->addWidget(Copy_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    layout->addLayout(track);
    layout->addLayout(row);

    connect(Slider_, &QSlider::valueChanged, this, &TTimeStrip::SliderMoved);
    connect(Day_, &QDateEdit::userDateChanged, this, &TTimeStrip::DayPicked);
    connect(Now_, &QPushButton::clicked, this, &TTimeStrip::ResumeNow);
    connect(Copy_, &QPushButton::clicked, this, &TTimeStrip::CopyRequested);
    // The strip starts by following now, and Show fetches the first shading.
    Show(std::nullopt);
}

std::optional<qint64> TTimeStrip::Moment() const
{
    // While following now, Moment is nullopt rather than the current time.
    if (!Base_)
        return std::nullopt;
    return Shifted(*Base_, Slider_->value());
}

void TTimeStrip::ResumeNow()
{
    // MomentChanged is emitted only when a fixed moment is left, so pressing Now while following
    // now emits nothing.
    const bool wasMoment = Base_.has_value();
    Base_.reset();
    Show(std::nullopt);
    if (wasMoment)
        Q_EMIT MomentChanged(std::nullopt);
}

void TTimeStrip::FocusSlider()
{
    Slider_->setFocus(Qt::ShortcutFocusReason);
}

// Lets the window enter the strip from either end: forward at the slider, backward at Copy.
void TTimeStrip::FocusEnd(bool First)
{
    (First ? static_cast<QWidget*>(Slider_) : Copy_)->setFocus(First ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TTimeStrip::focusNextPrevChild(bool Next)
{
    // The strip's own order, then out to the clocks: the window's focus chain
    // runs through the clock windows, which pass the focus back.
    QList<QWidget*> controls;
    // Disabled or hidden controls are skipped, such as Now while following the current time.
    for (QWidget* control : {static_cast<QWidget*>(Slider_), static_cast<QWidget*>(Day_),
                             static_cast<QWidget*>(Now_), static_cast<QWidget*>(Copy_)})
        if (control->isEnabled() && control->isVisible())
            controls.append(control);
    const qsizetype at = controls.indexOf(focusWidget());
    const qsizetype next = at + (Next ? 1 : -1);
    // When focus is outside the list or would move past either end, it is handed out through
    // FocusLeft. True is returned in every case, so Qt's own chain is never followed from here.
    if (at < 0 || next < 0 || next >= controls.size()) {
        Q_EMIT FocusLeft(Next);
        return true;
    }
    controls[next]->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TTimeStrip::RefreshShading()
{
    // The first column lies StepsEachWay steps before the base. While following now, the base is
    // the current quarter hour.
    const qint64 first = Shifted(Base_ ? *Base_ : BaseNow(), -StepsEachWay);
    // Without a shade source the list stays empty, and the band draws nothing.
    ShadeSteps_ = Shades_ ? Shades_(first, Steps) : std::vector<TShade>();
    // Kept so that MinutePassed can tell when the current quarter hour has moved on.
    ShadedFrom_ = first;
    Band_->update();
}

void TTimeStrip::MinutePassed()
{
    // A fixed moment is shown again so its distance from now stays current. While following now,
    // the strip is redrawn only when the first shaded quarter hour changes.
    if (Base_)
        Show(Moment());
    else if (Shifted(BaseNow(), -StepsEachWay) != ShadedFrom_)
        Show(std::nullopt);
}

bool TTimeStrip::eventFilter(QObject* Watched, QEvent* Event)
{
    // Home returns to following now, instead of QSlider's jump to its minimum.
    if (Watched == Slider_ && Event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Home) {
        ResumeNow();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TTimeStrip::changeEvent(QEvent* Event)
{
    // The shading is fetched again each time the window becomes active while visible.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        RefreshShading();
    QWidget::changeEvent(Event);
}

qint64 TTimeStrip::BaseNow() const
{
    return QuarterHourFloor(Pc_.Read());
}

void TTimeStrip::SliderMoved(int)
{
    // The first move away from now fixes the base at the current quarter hour. Later moves count
    // from that point even as time passes, and the shading is fetched again for it once.
    const bool leavingNow = !Base_;
    if (leavingNow)
        Base_ = BaseNow();
    Show(Moment());
    if (leavingNow)
        RefreshShading();
    Q_EMIT MomentChanged(Moment());
}

void TTimeStrip::DayPicked(QDate Day)
{
    // The picked day keeps the local time of day currently shown, or the current quarter hour's
    // time when following now.
    const qint64 shown = Moment().value_or(BaseNow());
    Base_ = LocalDayTime(Day, LocalMinuteOfDay(shown, Pc_), Pc_);
    {
        const QSignalBlocker blocker(Slider_);
        // Blocked so that SliderMoved does not run and fix a base of its own.
        Slider_->setValue(0); // the slider moves around the picked day
    }
    Show(Base_);
    RefreshShading();
    Q_EMIT MomentChanged(Base_);
}

// Puts every control in line with the moment, without their signals.
void TTimeStrip::Show(std::optional<qint64> Moment)
{
    // Following now puts the slider back at zero without running SliderMoved.
    if (!Moment) {
        const QSignalBlocker blocker(Slider_);
        Slider_->setValue(0);
    }
    const qint64 now = Pc_.Read().UtcMs;
    const TNowReading shown = Pc_.ReadAt(Moment.value_or(now));
    {
        const QSignalBlocker blocker(Day_);
        // The local offset is added to the UTC instant and the result is read as UTC, which gives
        // the local calendar date.
        Day_->setDate(QDateTime::fromMSecsSinceEpoch(shown.UtcMs + shown.LocalOffsetSeconds * 1000LL, Qt::UTC).date());
    }
    const QString local = Moment ? LocalText(shown) : QString();
    const QString distance = Moment ? DistanceText(*Moment, now) : QString();
    //: The time slider's read-out. %1: the moment shown; %2: its distance from now, such as "in 2 h 47 min"
    ReadOut_->setText(Moment ? tr("%1 · %2").arg(local, distance) : tr("Now"));
    Slider_->SetValueText(Moment ? tr("%1, %2", "the moment shown, its distance from now").arg(local, distance)
                                 : tr("Now"));
    // Now is enabled only while a moment is fixed.
    Now_->setEnabled(Moment.has_value());
    // While following now, the shading is fetched at each Show. With a fixed base, the callers
    // that change the base fetch it themselves.
    if (!Moment)
        RefreshShading();
}
