#include "dialogs/TWorkingHoursBox.h"

#include "dialogs/DateTimeEditAccessible.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

constexpr int MinutesPerDay = 24 * 60;
constexpr int StepMinutes = 15;

// Check box texts (with their mnemonics), names for screen readers and the
// short names of the default's line, Monday first; translated where shown.
constexpr std::array<const char*, 7> DayTexts = {
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "&Mon"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "&Tue"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "&Wed"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "T&hu"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "&Fri"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "S&at"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "S&un")};
constexpr std::array<const char*, 7> DayNames = {
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Monday"),   QT_TRANSLATE_NOOP("TWorkingHoursBox", "Tuesday"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Wednesday"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "Thursday"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Friday"),   QT_TRANSLATE_NOOP("TWorkingHoursBox", "Saturday"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Sunday")};
// The days in the default's line ("Mon–Fri"); the file's day names are data and stay English.
constexpr std::array<const char*, 7> ShortDayNames = {
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Mon"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "Tue"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Wed"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "Thu"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Fri"), QT_TRANSLATE_NOOP("TWorkingHoursBox", "Sat"),
    QT_TRANSLATE_NOOP("TWorkingHoursBox", "Sun")};

QString ListSeparator()
{
    //: Between the days or runs of days in the default's line ("Sun–Thu, Sat").
    return QCoreApplication::translate("TWorkingHoursBox", ", ");
}

int WeekDay(int Day) { return (Day - 1 + 7 * 2) % 7 + 1; } // any day number onto 1..7

QString MinuteText(int Minute)
{
    return QTime(Minute / 60, Minute % 60).toString(QStringLiteral("HH:mm"));
}

int MinuteOf(const QTime& Time) { return Time.hour() * 60 + Time.minute(); }

// A time field whose minutes step by quarter hours (to the next quarter in
// the step's direction: 09:07 goes up to 09:15), carrying into the hours and
// round midnight. Any minute can still be typed, also where the field would
// refuse it: a digit typed into a full section (after a click put the cursor
// there, or with more than one section selected) types over that section.
class TQuarterHourEdit : public QTimeEdit {
public:
    using QTimeEdit::QTimeEdit;

    void keyPressEvent(QKeyEvent* Event) override
    {
        const QString Typed = Event->text();
        if (Typed.size() == 1 && Typed.front().isDigit()
            && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            SelectSectionToTypeOver();
        QTimeEdit::keyPressEvent(Event);
    }

    void stepBy(int Steps) override
    {
        if (currentSection() != MinuteSection) {
            QTimeEdit::stepBy(Steps);
            return;
        }
        const int Minute = MinuteOf(time());
        const int Quarter = Steps > 0 ? Minute / StepMinutes : (Minute + StepMinutes - 1) / StepMinutes;
        const int Target = ((Quarter + Steps) * StepMinutes % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
        setTime(QTime(Target / 60, Target % 60));
    }

private:
    // The section where the typing starts (the first of a selection, else the
    // one at the cursor) is selected unless it is half typed: the second digit
    // of a section goes on after the first.
    void SelectSectionToTypeOver()
    {
        QLineEdit* Line = lineEdit();
        if (Line->hasSelectedText()) {
            if (Line->selectedText() == sectionText(currentSection()))
                return; // one section selected: typing replaces it already
            Line->setCursorPosition(Line->selectionStart());
        } else if (sectionText(currentSection()).size() < 2) {
            return;
        }
        setSelectedSection(currentSection());
    }
};

} // namespace

TWorkingHoursBox::TWorkingHoursBox(QWidget* Parent)
    : QDialog(Parent)
{
    TDateTimeEditAccessible::Install();
    setWindowTitle(tr("Working Hours"));
    // The font and colours of the dialog that opens it.
    setAttribute(Qt::WA_WindowPropagation);
    CreateControls();
    PlaceControls();
    connect(UseDefaultBox, &QCheckBox::toggled, this, &TWorkingHoursBox::UseDefaultToggled);
    connect(StartEdit, &QTimeEdit::timeChanged, this, &TWorkingHoursBox::UpdateState);
    connect(EndEdit, &QTimeEdit::timeChanged, this, &TWorkingHoursBox::UpdateState);
    for (QCheckBox* Day : DayBoxes)
        connect(Day, &QCheckBox::toggled, this, &TWorkingHoursBox::UpdateState);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Load(std::nullopt, Default_, QString(), 1);
}

void TWorkingHoursBox::CreateControls()
{
    UseDefaultBox = new QCheckBox(tr("Use the region's &default"), this);
    DefaultLabel = new QLabel(this);
    StartEdit = new TQuarterHourEdit(this);
    EndEdit = new TQuarterHourEdit(this);
    for (QTimeEdit* Edit : {StartEdit, EndEdit}) {
        Edit->setDisplayFormat(QStringLiteral("HH:mm"));
        Edit->setWrapping(true);
    }
    StartEdit->setAccessibleName(tr("Start of working hours"));
    EndEdit->setAccessibleName(tr("End of working hours"));
    for (std::size_t Day = 0; Day < DayBoxes.size(); ++Day) {
        DayBoxes[Day] = new QCheckBox(tr(DayTexts[Day]), this);
        DayBoxes[Day]->setAccessibleName(tr(DayNames[Day]));
    }
    NoteLabel = new QLabel(this);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
}

void TWorkingHoursBox::PlaceControls()
{
    auto* Grid = new QGridLayout(this);
    Grid->addWidget(UseDefaultBox, 0, 0, 1, 5);
    Grid->addWidget(DefaultLabel, 1, 1, 1, 4);
    //: The time the working hours start.
    auto* StartLabel = new QLabel(tr("&Start"), this);
    StartLabel->setBuddy(StartEdit);
    //: The time the working hours end.
    auto* EndLabel = new QLabel(tr("&End"), this);
    EndLabel->setBuddy(EndEdit);
    Grid->addWidget(StartLabel, 2, 0);
    Grid->addWidget(StartEdit, 2, 1);
    Grid->addWidget(EndLabel, 2, 2, Qt::AlignRight);
    Grid->addWidget(EndEdit, 2, 3);
    //: The working days of the week.
    Grid->addWidget(new QLabel(tr("Days"), this), 3, 0);
    DaysRow = new QHBoxLayout;
    for (QCheckBox* Day : DayBoxes)
        DaysRow->addWidget(Day);
    Grid->addLayout(DaysRow, 3, 1, 1, 4);
    Grid->addWidget(NoteLabel, 4, 0, 1, 5);
    Grid->addWidget(Buttons, 5, 0, 1, 5);
    Grid->setColumnStretch(4, 1);
    Grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TWorkingHoursBox::Load(const std::optional<TWorkingHours>& Own, const TWorkingHours& Default,
                            const QString& Region, int FirstDayOfWeek)
{
    Default_ = Default;
    Edited_ = Own.value_or(Default);
    const QLocale::Territory Territory = QLocale::codeToTerritory(Region);
    //: Inserted into "Default%1: ..."; %1 is the country's or region's name.
    const QString Place = Territory == QLocale::AnyTerritory
        ? QString()
        : tr(" for %1").arg(QLocale::territoryToString(Territory));
    //: The region's default working hours. %1 is empty or " for" and the region, %2 and %3 the start and end
    //: (HH:mm), %4 the days ("Mon–Fri", "every day").
    DefaultLabel->setText(tr("Default%1: %2–%3, %4")
                              .arg(Place, MinuteText(Default.StartMinute), MinuteText(Default.EndMinute),
                                   DaysText(Default.Days, FirstDayOfWeek)));

    // The boxes in the week order of the clock's locale, and Tab follows them.
    QWidget* Previous = EndEdit;
    for (int Offset = 0; Offset < 7; ++Offset) {
        QCheckBox* Day = DayBoxes[std::size_t(WeekDay(FirstDayOfWeek + Offset) - 1)];
        DaysRow->removeWidget(Day);
        DaysRow->addWidget(Day);
        setTabOrder(Previous, Day);
        Previous = Day;
    }
    setTabOrder(Previous, Buttons);

    const QSignalBlocker Blocker(UseDefaultBox);
    UseDefaultBox->setChecked(!Own);
    ShowHours(Own ? *Own : Default_);
    UseDefaultBox->setFocus();
}

std::optional<TWorkingHours> TWorkingHoursBox::Chosen() const
{
    if (UseDefaultBox->isChecked())
        return std::nullopt;
    return FieldHours();
}

void TWorkingHoursBox::ShowHours(const TWorkingHours& Hours)
{
    StartEdit->setTime(QTime(Hours.StartMinute / 60, Hours.StartMinute % 60));
    EndEdit->setTime(QTime(Hours.EndMinute / 60, Hours.EndMinute % 60));
    for (int Day = 1; Day <= 7; ++Day)
        DayBoxes[std::size_t(Day - 1)]->setChecked(Hours.Days & DayBit(Day));
    const bool Own = !UseDefaultBox->isChecked();
    StartEdit->setEnabled(Own);
    EndEdit->setEnabled(Own);
    for (QCheckBox* Day : DayBoxes)
        Day->setEnabled(Own);
    UpdateState();
}

TWorkingHours TWorkingHoursBox::FieldHours() const
{
    TWorkingHours Hours{MinuteOf(StartEdit->time()), MinuteOf(EndEdit->time()), 0};
    for (int Day = 1; Day <= 7; ++Day)
        if (DayBoxes[std::size_t(Day - 1)]->isChecked())
            Hours.Days |= DayBit(Day);
    return Hours;
}

void TWorkingHoursBox::UseDefaultToggled(bool On)
{
    // The user's own hours come back when the default is left again.
    if (On)
        Edited_ = FieldHours();
    ShowHours(On ? Default_ : Edited_);
}

void TWorkingHoursBox::UpdateState()
{
    const TWorkingHours Hours = UseDefaultBox->isChecked() ? Default_ : FieldHours();
    const bool NoDay = Hours.Days == 0;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(!NoDay);
    if (NoDay)
        NoteLabel->setText(tr("Choose at least one working day."));
    else if (Hours.EndMinute <= Hours.StartMinute)
        NoteLabel->setText(tr("The hours end on the next day."));
    else
        NoteLabel->clear();
}

QString TWorkingHoursBox::DaysText(quint8 Days, int FirstDayOfWeek)
{
    Days &= AllWeekDays;
    if (Days == AllWeekDays)
        //: The working days when every day of the week is one.
        return tr("every day");
    if (Days == 0)
        //: The working days when no day is one.
        return tr("no day");
    const auto Worked = [Days](int Day) { return (Days & DayBit(WeekDay(Day))) != 0; };
    // Start at a worked day after a day off, so that no run is cut in two.
    int Start = FirstDayOfWeek;
    while (!(Worked(Start) && !Worked(Start - 1)))
        ++Start;
    QStringList Runs;
    for (int Day = Start; Day < Start + 7;) {
        if (!Worked(Day)) {
            ++Day;
            continue;
        }
        int Last = Day;
        while (Last + 1 < Start + 7 && Worked(Last + 1))
            ++Last;
        const QString First = tr(ShortDayNames[std::size_t(WeekDay(Day) - 1)]);
        const QString End = tr(ShortDayNames[std::size_t(WeekDay(Last) - 1)]);
        if (Last == Day)
            Runs.append(First);
        else if (Last == Day + 1)
            Runs.append(First + ListSeparator() + End);
        else
            //: A run of days, first to last ("Mon–Fri").
            Runs.append(tr("%1–%2").arg(First, End));
        Day = Last + 1;
    }
    return Runs.join(ListSeparator());
}
