// A clock's working hours in the properties dialog: through the dialog's
// value interface, the default it offers for its zone and locale, the box
// driven by the keyboard, and the button's place in the grid. Regions and
// weekends as in TestWorkingDays (zone.tab and the CLDR week data).
#include "dialogs/Form3Lists.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm3ComboBox.h"
#include "dialogs/TWorkingHoursBox.h"
#include "widgets/doubles/TForm3Doubles.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using TOptionalHours = std::optional<TWorkingHours>;
// Registers the optional type so that QFETCH can carry it as a column in the data-driven tests.
Q_DECLARE_METATYPE(TOptionalHours)

namespace {

// One bit per weekday, Monday in bit 0 and Sunday in bit 6; for example Mon|Tue|Wed|Thu|Fri is 31
// and all seven days are 0x7F.
enum : quint8 { Mon = 1, Tue = 2, Wed = 4, Thu = 8, Fri = 16, Sat = 32, Sun = 64 };

// A day count measured from the QDate in the expression, plus 10/24 of a day, which puts the fixed
// test moment at 10:00.
const TDateTime TestNow = double(QDate(1899, 12, 30).daysTo(QDate(2026, 1, 13))) + 10.0 / 24;

TClockData Tokyo(const TOptionalHours& Hours)
{
    TClockData Data;
    Data.Name = u"Tokyo"_s;
    // The offset is a fraction of a day: 9/24 is nine hours, so the clock time in OpeningOf is
    // TestNow plus nine hours, or 19:00.
    Data.OffsetTime = 9 / 24.0;
    Data.TimeZone = u"Asia/Tokyo"_s;
    Data.LocaleID = 1041;
    Data.WorkingHours = Hours;
    return Data;
}

TClockEditOpening OpeningOf(const TClockData& Data)
{
    TClockEditOpening Opening;
    Opening.Data = Data;
    Opening.Settings = TFormatSettings::Create(Data.LocaleID);
    Opening.ChildDateTime = TestNow;
    // ChildDateTime holds the base moment and ClockTime the same moment shifted by the clock's
    // offset.
    Opening.ClockTime = TestNow + Data.OffsetTime;
    return Opening;
}

// What the user does in the box once it shows.
enum class TBoxAction { Confirm, SetOwn, ChooseDefault, SetOwnThenCancel, TypeTheDefault };

// Hours of the user's own: 07:45 to 15:15 on Monday and Tuesday.
const TWorkingHours Typed{7 * 60 + 45, 15 * 60 + 15, Mon | Tue};

} // namespace

class TestWorkingHoursBox : public QObject {
    Q_OBJECT

    TForm3Doubles Doubles;
    std::unique_ptr<TForm3> Form;

    // Acts on the box once it shows modally (a button's mnemonic clicks it
    // only after a short press animation).
    void AnswerBox(const std::function<void(TWorkingHoursBox&)>& Act, int Tries = 100)
    {
        // The first try runs as soon as the event loop turns, and each later try waits 10 ms, so
        // the box gets up to 100 retries of about 10 ms each to appear.
        QTimer::singleShot(Tries == 100 ? 0 : 10, this, [this, Act, Tries] {
            auto* Box = qobject_cast<TWorkingHoursBox*>(QApplication::activeModalWidget());
            // Another try is scheduled while no box is modal yet, and only when the tries run out
            // does the QVERIFY below fail.
            if (!Box && Tries > 0)
                return AnswerBox(Act, Tries - 1);
            QVERIFY(Box);
            Act(*Box);
        });
    }

    // Sets the hours Typed in the box, as the user would.
    static void SetOwnHours(TWorkingHoursBox& Box)
    {
        Box.UseDefaultBox->setChecked(false);
        Box.StartEdit->setTime(QTime(7, 45));
        Box.EndEdit->setTime(QTime(15, 15));
        for (int Day = 0; Day < 7; ++Day)
            Box.DayBoxes[std::size_t(Day)]->setChecked(Day < 2);
    }

    static void Press(TWorkingHoursBox& Box, QDialogButtonBox::StandardButton Button)
    {
        QPushButton* Pressed = Box.Buttons->button(Button);
        // A failed QVERIFY returns only from this helper, and a disabled button is reported rather
        // than clicked in vain.
        QVERIFY(Pressed->isEnabled());
        Pressed->click();
    }

    // The box's day boxes as they stand on screen, left to right.
    static QStringList DaysOnScreen(const TWorkingHoursBox& Box)
    {
        std::vector<QCheckBox*> Days(Box.DayBoxes.begin(), Box.DayBoxes.end());
        // DayBoxes stays in weekday order, so sorting by x gives the order the locale's week puts
        // them in on screen.
        std::sort(Days.begin(), Days.end(), [](QCheckBox* A, QCheckBox* B) { return A->x() < B->x(); });
        QStringList Names;
        for (QCheckBox* Day : Days)
            Names.append(Day->accessibleName().left(3));
        return Names;
    }

private Q_SLOTS:
    // Every test function gets a new dialog whose clock double is fixed at TestNow, so the results
    // do not depend on the real time.
    void init()
    {
        Doubles.Now.Set(TestNow);
        Form = std::make_unique<TForm3>(Doubles.Services());
    }
    void cleanup() { Form.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<TOptionalHours>("in");
        QTest::addColumn<bool>("openBox");
        QTest::addColumn<int>("action");
        QTest::addColumn<TOptionalHours>("out");

        // The clock's own hours are 08:00 to 16:30, or 480 to 990 minutes, from Sunday to
        // Thursday.
        const TWorkingHours Own{8 * 60, 16 * 60 + 30, Sun | Mon | Tue | Wed | Thu};
        const TOptionalHours None;
        // Without the box, loading and then reading back must pass the hours through unchanged,
        // whether or not the clock has any.
        QTest::newRow("none in, none out") << None << false << 0 << None;
        QTest::newRow("own in, own out") << TOptionalHours(Own) << false << 0 << TOptionalHours(Own);
        QTest::newRow("the box confirmed on the default") << None << true << int(TBoxAction::Confirm) << None;
        QTest::newRow("the box confirmed on own hours")
            << TOptionalHours(Own) << true << int(TBoxAction::Confirm) << TOptionalHours(Own);
        QTest::newRow("own hours changed")
            << TOptionalHours(Own) << true << int(TBoxAction::SetOwn) << TOptionalHours(Typed);
        QTest::newRow("own hours instead of the default")
            << None << true << int(TBoxAction::SetOwn) << TOptionalHours(Typed);
        QTest::newRow("set to the default")
            << TOptionalHours(Own) << true << int(TBoxAction::ChooseDefault) << None;
        // Typed in by hand, Tokyo's own 09:00-17:00, Monday to Friday: no hours of its own.
        QTest::newRow("own hours that are the region's")
            << TOptionalHours(Own) << true << int(TBoxAction::TypeTheDefault) << None;
        // Cancelling the box throws away the hours set in it, so the loaded hours remain.
        QTest::newRow("the box cancelled")
            << TOptionalHours(Own) << true << int(TBoxAction::SetOwnThenCancel) << TOptionalHours(Own);
    }
    void roundTrip()
    {
        QFETCH(TOptionalHours, in);
        QFETCH(bool, openBox);
        QFETCH(int, action);
        QFETCH(TOptionalHours, out);
        Form->LoadClock(OpeningOf(Tokyo(in)));
        if (openBox) {
            // The answer is scheduled before the click, because the click runs the box modally and
            // returns only after the box closes.
            AnswerBox([action](TWorkingHoursBox& Box) {
                switch (TBoxAction(action)) {
                case TBoxAction::Confirm: break;
                case TBoxAction::SetOwn: SetOwnHours(Box); break;
                case TBoxAction::ChooseDefault: Box.UseDefaultBox->setChecked(true); break;
                case TBoxAction::TypeTheDefault:
                    Box.UseDefaultBox->setChecked(false);
                    Box.StartEdit->setTime(QTime(9, 0));
                    Box.EndEdit->setTime(QTime(17, 0));
                    for (int Day = 0; Day < 7; ++Day)
                        Box.DayBoxes[std::size_t(Day)]->setChecked(Day < 5);
                    break;
                case TBoxAction::SetOwnThenCancel:
                    SetOwnHours(Box);
                    Press(Box, QDialogButtonBox::Cancel);
                    // Cancel closes the box, so returning here skips the Ok press that the other
                    // actions end with.
                    return;
                }
                Press(Box, QDialogButtonBox::Ok);
            });
            Form->WorkingHoursButton->click();
        }
        const TClockEditResult Result = Form->EditedClock();
        // An empty optional means the clock has no hours of its own and follows the region's
        // default.
        QVERIFY(Result.Data.WorkingHours == out);
        // Zone and locale are compared with a freshly built Tokyo, so editing the hours leaves the
        // rest of the clock unchanged.
        TClockData Expected = Tokyo(out);
        QCOMPARE(Result.Data.TimeZone, Expected.TimeZone);
        QCOMPARE(Result.Data.LocaleID, Expected.LocaleID);
    }

    // Alt+W opens the box from the dialog; hours confirmed there and then
    // the dialog cancelled leave the clock's hours as they were.
    void cancelledDialogDiscardsTheHours()
    {
        const TWorkingHours Own{9 * 60, 18 * 60, Mon | Wed};
        // Runs once Edit's modal loop is turning, which happens only after Edit has been called
        // below.
        QTimer::singleShot(0, this, [this] {
            // The guard presses Escape whenever the lambda exits, including early through a failed
            // QVERIFY, so Edit always returns and the test cannot hang.
            auto Cancel = qScopeGuard([this] { QTest::keyClick(Form.get(), Qt::Key_Escape); });
            QVERIFY(QApplication::activeModalWidget() == Form.get());
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
            AnswerBox([](TWorkingHoursBox& Box) {
                SetOwnHours(Box);
                Press(Box, QDialogButtonBox::Ok);
            });
            // Alt+W is the button's mnemonic, as buttonMovesNoControl checks, and it is sent to
            // whatever control has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
            // QTRY waits out the mnemonic's press animation and the box's answer, until the
            // dialog's pending hours become Typed.
            QTRY_VERIFY(Form->WorkingHours_ == TOptionalHours(Typed));
        });
        // Escape cancels the dialog, so Edit returns no result.
        QVERIFY(!Form->Edit(OpeningOf(Tokyo(Own))));

        QTimer::singleShot(0, this, [this] { Form->BtnOk3->click(); });
        // A second session loaded with the same hours and closed with Ok still gives Own, so the
        // Typed hours confirmed in the cancelled session did not carry over.
        const std::optional<TClockEditResult> Again = Form->Edit(OpeningOf(Tokyo(Own)));
        QVERIFY(Again);
        QVERIFY(Again->Data.WorkingHours == TOptionalHours(Own));
    }

    // The box offers the default of the zone and locale the dialog holds at
    // the time, with the days in the locale's week order.
    void defaultFollowsTheDialog_data()
    {
        QTest::addColumn<QString>("zone"); // picked in the dialog; empty: a fixed offset
        QTest::addColumn<uint>("locale");  // the locale row picked
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("days");
        QTest::addColumn<QString>("firstBox");

        QTest::newRow("Tokyo in Japanese") << u"Asia/Tokyo"_s << 1041u
                                           << u"Default for Japan: 09:00–17:00, Mon–Fri"_s
                                           << uint(Mon | Tue | Wed | Thu | Fri) << u"Sun"_s;
        // The zone belongs to another region while the locale is kept, so the region and its
        // weekend follow the zone, while the first box, Sun, follows the locale.
        QTest::newRow("Riyadh picked") << u"Asia/Riyadh"_s << 1041u
                                       << u"Default for Saudi Arabia: 09:00–17:00, Sun–Thu"_s
                                       << uint(Sun | Mon | Tue | Wed | Thu) << u"Sun"_s;
        QTest::newRow("Tehran in Persian") << u"Asia/Tehran"_s << 1065u
                                           << u"Default for Iran: 09:00–17:00, Sat–Thu"_s
                                           << uint(Sat | Sun | Mon | Tue | Wed | Thu) << u"Sat"_s;
        QTest::newRow("Kolkata in Hindi") << u"Asia/Kolkata"_s << 1081u
                                          << u"Default for India: 09:00–17:00, Mon–Sat"_s
                                          << uint(Mon | Tue | Wed | Thu | Fri | Sat) << u"Sun"_s;
        QTest::newRow("Berlin in German") << u"Europe/Berlin"_s << 1031u
                                          << u"Default for Germany: 09:00–17:00, Mon–Fri"_s
                                          << uint(Mon | Tue | Wed | Thu | Fri) << u"Mon"_s;
        // With no zone, the region comes from the locale's country.
        QTest::newRow("fixed offset: the locale's country") << QString() << 1037u
                                                            << u"Default for Israel: 09:00–17:00, Sun–Thu"_s
                                                            << uint(Sun | Mon | Tue | Wed | Thu) << u"Sun"_s;
    }
    void defaultFollowsTheDialog()
    {
        QFETCH(QString, zone);
        QFETCH(uint, locale);
        QFETCH(QString, text);
        QFETCH(uint, days);
        QFETCH(QString, firstBox);
        // The clock has no hours of its own, so the box opens on the default.
        Form->LoadClock(OpeningOf(Tokyo(std::nullopt)));
        // The zone and locale are changed after loading, so the box must use what the dialog holds
        // now and not the loaded clock.
        Form->SetTimeZone(zone);
        Form->SelectLocaleRow(LCID(locale));
        QCOMPARE(Form->EditedLocaleID(), LCID(locale));
        AnswerBox([&](TWorkingHoursBox& Box) {
            QCOMPARE(Box.DefaultLabel->text(), text);
            QVERIFY(Box.UseDefaultBox->isChecked());
            QCOMPARE(uint(Box.FieldHours().Days), days);
            QCOMPARE(Box.StartEdit->time(), QTime(9, 0));
            QCOMPARE(Box.EndEdit->time(), QTime(17, 0));
            // While the default is chosen, the time and day fields are disabled.
            QVERIFY(!Box.StartEdit->isEnabled() && !Box.DayBoxes[0]->isEnabled());
            QCOMPARE(DaysOnScreen(Box).first(), firstBox);
            Press(Box, QDialogButtonBox::Ok);
        });
        Form->WorkingHoursButton->click();
        // Confirming the default leaves the clock with no hours of its own.
        QVERIFY(!Form->EditedClock().Data.WorkingHours);
    }

    void daysText_data()
    {
        QTest::addColumn<uint>("days");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QString>("text");
        // Sunday to Thursday is joined into one run even though, with Monday first, the run
        // crosses the end of the week.
        QTest::newRow("a run across Sunday, Monday first") << uint(Sun | Mon | Tue | Wed | Thu) << 1 << u"Sun–Thu"_s;
        // Two neighbouring days are listed apart and not joined as a run.
        QTest::newRow("two days") << uint(Sat | Sun) << 1 << u"Sat, Sun"_s;
        QTest::newRow("apart") << uint(Mon | Wed | Fri) << 7 << u"Mon, Wed, Fri"_s;
        QTest::newRow("a run and a day") << uint(Mon | Tue | Wed | Sat) << 1 << u"Mon–Wed, Sat"_s;
        QTest::newRow("one day") << uint(Thu) << 1 << u"Thu"_s;
        // 0x7F sets all seven bits.
        QTest::newRow("every day") << uint(0x7F) << 1 << u"every day"_s;
        QTest::newRow("none") << 0u << 1 << u"no day"_s;
    }
    void daysText()
    {
        QFETCH(uint, days);
        QFETCH(int, firstDay);
        QFETCH(QString, text);
        QCOMPARE(TWorkingHoursBox::DaysText(quint8(days), firstDay), text);
    }

    // The box as a keyboard user meets it.
    void theUserDrivesTheBox()
    {
        TWorkingHoursBox Box;
        // No own hours; the default is 09:00 to 17:00, Monday to Friday, for region DE with first
        // day 1, which per the next check puts Monday leftmost.
        Box.Load(std::nullopt, TWorkingHours{9 * 60, 17 * 60, Mon | Tue | Wed | Thu | Fri}, u"DE"_s, 1);
        Box.show();
        QVERIFY(QTest::qWaitForWindowActive(&Box));
        QCOMPARE(DaysOnScreen(Box), (QStringList{u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s}));

        // A mnemonic clicks its button after a short press animation.
        QTest::keyClick(&Box, Qt::Key_D, Qt::AltModifier); // leave the default
        // QTRY waits for the mnemonic's press animation before the click lands.
        QTRY_VERIFY(!Box.UseDefaultBox->isChecked());
        QVERIFY(Box.StartEdit->isEnabled());
        QTest::keyClick(&Box, Qt::Key_S, Qt::AltModifier); // the start, at its hours
        QCOMPARE(QApplication::focusWidget(), Box.StartEdit);
        // Tab moves from the hours to the minutes section within the same time edit.
        QTest::keyClick(Box.StartEdit, Qt::Key_Tab); // its minutes
        QTest::keyClick(Box.StartEdit, Qt::Key_Up);
        QTest::keyClick(Box.StartEdit, Qt::Key_Up);
        // Two steps of a quarter hour from 09:00 give 09:30.
        QCOMPARE(Box.StartEdit->time(), QTime(9, 30));
        QTest::keyClick(&Box, Qt::Key_E, Qt::AltModifier);
        // Alt+E leaves the focus on the hours section, so Down takes 17:00 to 16:00.
        QTest::keyClick(Box.EndEdit, Qt::Key_Down);
        QCOMPARE(Box.EndEdit->time(), QTime(16, 0));
        QTest::keyClick(&Box, Qt::Key_A, Qt::AltModifier); // Saturday on
        QTRY_VERIFY(Box.DayBoxes[5]->isChecked());
        QTest::keyClick(&Box, Qt::Key_M, Qt::AltModifier); // Monday off
        QTRY_VERIFY(!Box.DayBoxes[0]->isChecked());
        // 570 is 09:30 and 960 is 16:00 in minutes of the day; Saturday is added and Monday
        // removed.
        QVERIFY(Box.Chosen() == TOptionalHours(TWorkingHours{570, 960, Tue | Wed | Thu | Fri | Sat}));
        // The note stays empty while the hours are valid and end on the same day.
        QVERIFY(Box.NoteLabel->text().isEmpty());

        // Any minute can be typed; the steps go to the next quarter hour.
        QTest::keyClick(&Box, Qt::Key_S, Qt::AltModifier);
        QTest::keyClicks(Box.StartEdit, u"0807"_s);
        QCOMPARE(Box.StartEdit->time(), QTime(8, 7));
        QTest::keyClick(Box.StartEdit, Qt::Key_Up);
        // Up from 08:07 goes to the next quarter, 08:15, not to 08:22.
        QCOMPARE(Box.StartEdit->time(), QTime(8, 15));
        QTest::keyClick(Box.StartEdit, Qt::Key_Down);
        QCOMPARE(Box.StartEdit->time(), QTime(8, 0));
        QTest::keyClick(Box.StartEdit, Qt::Key_Down);
        // Down from 08:00 takes a full quarter hour, to 07:45.
        QCOMPARE(Box.StartEdit->time(), QTime(7, 45));

        // A night shift is allowed and said to end on the next day.
        Box.StartEdit->setTime(QTime(22, 0));
        // An end before the start is accepted and only produces the note.
        Box.EndEdit->setTime(QTime(6, 0));
        QCOMPARE(Box.NoteLabel->text(), u"The hours end on the next day."_s);

        // No day: nothing to confirm.
        for (QCheckBox* Day : Box.DayBoxes)
            Day->setChecked(false);
        // With every day box cleared, Ok is disabled and the note asks for a day.
        QVERIFY(!Box.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(Box.NoteLabel->text(), u"Choose at least one working day."_s);
        // Turning Thursday, index 3, back on enables Ok again.
        Box.DayBoxes[3]->setChecked(true);
        QVERIFY(Box.Buttons->button(QDialogButtonBox::Ok)->isEnabled());

        // The default shows while chosen; the own hours come back after it.
        QTest::keyClick(&Box, Qt::Key_D, Qt::AltModifier);
        // While the default is chosen the box returns no hours, and the fields show the default's
        // 09:00.
        QTRY_VERIFY(!Box.Chosen());
        QCOMPARE(Box.StartEdit->time(), QTime(9, 0));
        QVERIFY(!Box.DayBoxes[0]->isEnabled());
        QTest::keyClick(&Box, Qt::Key_D, Qt::AltModifier);
        // Leaving the default brings back the own hours from before: 22:00 to 06:00, 1320 to 360
        // minutes, on Thursday only.
        QTRY_VERIFY(Box.Chosen() == TOptionalHours(TWorkingHours{22 * 60, 6 * 60, Thu}));

        // Tab leaves the last day box for the buttons.
        Box.DayBoxes[6]->setFocus();
        QTest::keyClick(Box.DayBoxes[6], Qt::Key_Tab);
        // Focus lands on a control inside the button box, so the day boxes end the tab chain of
        // the fields.
        QVERIFY(Box.Buttons->isAncestorOf(QApplication::focusWidget()));

        QCOMPARE(Box.StartEdit->accessibleName(), u"Start of working hours"_s);
        QCOMPARE(Box.DayBoxes[3]->accessibleName(), u"Thursday"_s);
    }

    // Digits typed into a time field set it, however the field was reached:
    // a full section is typed over rather than refusing the digit.
    void typingSetsTheTime_data()
    {
        QTest::addColumn<int>("reach"); // 0 Tab, 1 a click on the hours, 2 a click past the text, 3 all selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::newRow("Tab") << 0 << u"0807"_s << QTime(8, 7);
        QTest::newRow("a click on the hours") << 1 << u"0807"_s << QTime(8, 7);
        QTest::newRow("a click past the text") << 2 << u"45"_s << QTime(17, 45);
        QTest::newRow("all selected") << 3 << u"1234"_s << QTime(12, 34);
    }
    void typingSetsTheTime()
    {
        QFETCH(int, reach);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        TWorkingHoursBox Box;
        const TWorkingHours Own{9 * 60, 17 * 60 + 30, Mon};
        // The own end, 17:30, differs from the default's 17:00, so the typed result shows which
        // section was replaced.
        Box.Load(Own, TWorkingHours{9 * 60, 17 * 60, Mon | Tue}, u"DE"_s, 1);
        Box.show();
        QVERIFY(QTest::qWaitForWindowActive(&Box));
        auto* Line = Box.EndEdit->findChild<QLineEdit*>();
        QVERIFY(Line);
        switch (reach) {
        case 0: Box.EndEdit->setFocus(Qt::TabFocusReason); break;
        // A click two pixels in lands on the hours section.
        case 1: QTest::mouseClick(Line, Qt::LeftButton, {}, QPoint(2, Line->height() / 2)); break;
        // A click near the right edge puts the cursor in the minutes section, so "45" replaces 30
        // and the hours stay at 17.
        case 2: QTest::mouseClick(Line, Qt::LeftButton, {}, QPoint(Line->width() - 2, Line->height() / 2)); break;
        // With the whole text selected, "1234" replaces both sections and gives 12:34.
        default: Box.EndEdit->setFocus(Qt::TabFocusReason); Line->selectAll(); break;
        }
        QTest::keyClicks(Box.EndEdit, typed);
        QCOMPARE(Box.EndEdit->time(), time);
        // The start field is never touched and keeps the own hours' 09:00.
        QCOMPARE(Box.StartEdit->time(), QTime(9, 0));
    }

    // A screen reader reads the fields' times, not a value of 0 in 0..0.
    void fieldsReadTheirTime()
    {
        TWorkingHoursBox Box;
        // 08:15 is 495 and 17:00 is 1020 minutes of the day.
        Box.Load(TWorkingHours{8 * 60 + 15, 17 * 60, Mon}, TWorkingHours{9 * 60, 17 * 60, Mon}, u"DE"_s, 1);
        const struct {
            QTimeEdit* Field;
            QString Name;
            QString Shown;
            double Minutes;
        } Expected[] = {{Box.StartEdit, u"Start of working hours"_s, u"08:15"_s, 495},
                        {Box.EndEdit, u"End of working hours"_s, u"17:00"_s, 1020}};
        for (const auto& [Field, Name, Shown, Minutes] : Expected) {
            QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Field);
            QCOMPARE(Accessible->text(QAccessible::Name), Name);
            QCOMPARE(Accessible->text(QAccessible::Value), Shown);
            // The value interface gives minutes of the day, from 0 up to 1439, which is 23:59.
            QCOMPARE(Accessible->valueInterface()->currentValue().toDouble(), Minutes);
            QCOMPARE(Accessible->valueInterface()->maximumValue().toDouble(), 1439.0);
        }
    }

    // The button sits in the free cell left of "Ok", shows its whole text,
    // and the grid is the same with or without it.
    void buttonMovesNoControl()
    {
        Form->LoadClock(OpeningOf(Tokyo(std::nullopt)));
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        auto* Grid = qobject_cast<QGridLayout*>(Form->layout());
        int Row = 0, Column = 0, RowSpan = 0, ColumnSpan = 0;
        Grid->getItemPosition(Grid->indexOf(Form->WorkingHoursButton), &Row, &Column, &RowSpan, &ColumnSpan);
        // The button sits alone in row 9, column 0.
        QCOMPARE(QList<int>({Row, Column, RowSpan, ColumnSpan}), QList<int>({9, 0, 1, 1}));
        QVERIFY(Form->WorkingHoursButton->width() >= Form->WorkingHoursButton->sizeHint().width());
        QVERIFY(Form->rect().contains(Form->WorkingHoursButton->geometry()));
        // Alt+W, which cancelledDialogDiscardsTheHours relies on, comes from the button text's
        // mnemonic.
        QCOMPARE(QKeySequence::mnemonic(Form->WorkingHoursButton->text()), QKeySequence(Qt::ALT | Qt::Key_W));
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Form->WorkingHoursButton);
        QCOMPARE(Accessible->text(QAccessible::Name), u"Working Hours..."_s);

        // Both pictures are taken from a grid fitted and laid out afresh.
        Form->FitGrid();
        Grid->activate();
        QList<QWidget*> Controls;
        QList<QRect> With;
        for (int i = 0; i < Grid->count(); ++i) {
            QWidget* Control = Grid->itemAt(i)->widget();
            // Every gridded control is recorded except the button, so the two pictures compare the
            // same controls.
            if (Control && Control != Form->WorkingHoursButton) {
                Controls.append(Control);
                With.append(Control->geometry());
            }
        }
        // Hiding the button and refitting must leave every other control where it was, so the
        // button takes a cell that would otherwise stay empty.
        Form->WorkingHoursButton->hide();
        Form->FitGrid();
        Grid->activate();
        QList<QRect> Without;
        for (QWidget* Control : Controls)
            Without.append(Control->geometry());
        QCOMPARE(Without, With);
    }
};

QTEST_MAIN(TestWorkingHoursBox)
#include "TestWorkingHoursBox.moc"
