/*
 * Tests the clock settings dialog TForm3 against fake services: a settable clock, a scripted font
 * chooser, a window system, a help opener and, on request, a locale database the test fills in.
 * Before each test, init builds fresh fakes with the clock at TestNow and a new dialog; cleanup
 * destroys the dialog. Each test drives the dialog the way a user would, with keys, wheel notches
 * and clicks. It then checks the locale list, the hour and minute boxes, the date and time format
 * lists with their rendered samples, the font buttons, modal results, tab order, accessible names
 * and the layout. MakeForm must run only after Doubles and Locales exist, because the services it
 * builds refer to them.
 */
#include "datetime/RenderDateTime.h"
#include "dialogs/Form3Lists.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm3ComboBox.h"
#include "dialogs/TForm3NumberBox.h"
#include "dialogs/TZoneSearchField.h"
#include "platform/locale/ILocaleDatabase.h"
#include "unit/doubles/TFakeLocaleDatabase.h"
#include "widgets/doubles/TFakeWindowSystem.h"
#include "widgets/doubles/TForm3Doubles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 2026-01-13 10:20:30, a Tuesday.
TDateTime Moment(int Year, int Month, int Day, int Hour, int Minute, int Second)
{
    // Whole days from the fixed base date plus the elapsed share of the day; for 10:20:30 the
    // share is (36000 + 1200 + 30) / 86400 = 37230 / 86400, about 0.4309.
    return double(QDate(1899, 12, 30).daysTo(QDate(Year, Month, Day)))
           + (Hour * 3600 + Minute * 60 + Second) / 86400.0;
}
// init sets the fake clock to this value, so every sample renders from it; tests that add 0.5 or
// 1.0 to it check that the dialog reads the clock again rather than keeping an earlier time.
const TDateTime TestNow = Moment(2026, 1, 13, 10, 20, 30);

// Linear search of the locale table for an exact row text; it returns -2, not -1, when nothing
// matches, because -1 is what SelectLocaleRow gives for "no row", so a typo in a test row fails
// loudly.
int RowOf(QStringView Text)
{
    for (std::size_t i = 0; i < Form3Lists::LocaleRows.size(); ++i) {
        if (Form3Lists::LocaleRows[i] == Text)
            return int(i);
    }
    return -2;
}

// Same search over the fixed date-format table, giving the list line of a format such as
// yyyy-mm-dd, or -2 when the table lacks it.
int DateLineOf(QStringView Format)
{
    for (std::size_t i = 0; i < Form3Lists::DateFormats.size(); ++i) {
        if (Form3Lists::DateFormats[i] == Format)
            return int(i);
    }
    return -2;
}

// Each service of the dialog, and how to leave it out of a set.
const struct {
    // Used as the data row's tag in aServiceMissingIsRefused.
    const char* Name;
    // Clears one member of a service set; the capture-free lambdas below convert to this plain
    // function pointer.
    void (*Remove)(TForm3Services&);
} DialogServices[] = {
    {"Now", [](TForm3Services& S) { S.Now = nullptr; }},
    {"Conventions", [](TForm3Services& S) { S.Conventions = nullptr; }},
    {"FontChooser", [](TForm3Services& S) { S.FontChooser = nullptr; }},
    {"WindowSystem", [](TForm3Services& S) { S.WindowSystem = nullptr; }},
    {"OpenHelp", [](TForm3Services& S) { S.OpenHelp = nullptr; }},
    {"Zones", [](TForm3Services& S) { S.Zones = nullptr; }},
};

} // namespace

// Keeps one dialog per test; cleanup resets Form before the next init replaces Doubles, so a
// dialog never outlives the services it was built with.
class TestForm3 : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm3Doubles> Doubles;
    // Read only through the services MakeForm(true) builds; tests fill it before calling MakeForm
    // so the new dialog sees the seeded items.
    std::unique_ptr<TFakeLocaleDatabase> Locales;
    // Held by pointer so MakeForm can replace the dialog that init built with one on other
    // services.
    std::unique_ptr<TForm3> Form;

    // A dialog on the process locale database, or on Locales when asked.
    void MakeForm(bool FakeLocales = false)
    {
        // A full set of services; init shows that this set constructs without throwing.
        TForm3Services Services = Doubles->Services();
        if (FakeLocales) {
            // Captures this, so the settings are built from whatever Locales holds at the moment
            // the dialog asks, not at capture time.
            Services.Conventions = [this](LCID Locale) { return TFormatSettings::Create(Locale, *Locales); };
            // The time zones are taken from the same fake database, so zones and formats agree.
            Services.Zones = TForm3Doubles::ZonesIn(*Locales);
        }
        // Assigning destroys the previous dialog before the new one takes its place.
        Form = std::make_unique<TForm3>(Services);
    }

    // What the user does: focus the locale list and move to Row with the keyboard.
    void PickLocaleRow(int Row)
    {
        // Starts one row off so a single arrow key lands on Row: row 5 starts at 4 and takes Down;
        // row 0 starts at 1 and takes Up. The key goes through the box's own handling, which the
        // dialog treats as the user's pick.
        Form->ComboBoxLang3->setCurrentIndex(Row == 0 ? 1 : Row - 1);
        QTest::keyClick(Form->ComboBoxLang3, Row == 0 ? Qt::Key_Up : Qt::Key_Down);
        // Confirms that the arrow moved exactly one row, onto the intended row.
        QCOMPARE(Form->ComboBoxLang3->currentIndex(), Row);
    }

private Q_SLOTS:
    // Runs before every test, so no test sees another's clock, help pages or font answers.
    void init()
    {
        Doubles = std::make_unique<TForm3Doubles>();
        // The clock stays at TestNow until a test moves it.
        Doubles->Now.Set(TestNow);
        Locales = std::make_unique<TFakeLocaleDatabase>();
        // Uses the process locale database; tests that need seeded items call MakeForm(true)
        // again.
        MakeForm();
    }
    // Destroying the dialog here keeps it from outliving Doubles when init replaces them.
    void cleanup() { Form.reset(); }

    // Columns: the id passed in, the row expected to be selected (empty for none) and the id
    // SelectedLocaleID must then report.
    void selectLocaleRow_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("row");
        QTest::addColumn<uint>("storedId");
        QTest::newRow("Japanese") << 1041u << "日本語Japanese (日本Japan),1041" << 1041u;
        QTest::newRow("2058 is Mexico, the first of its two rows")
            << 2058u << "スペイン語Spahish (メキシコMexico),2058" << 2058u;
        QTest::newRow("1025 is Saudi Arabia, the first of its two rows")
            << 1025u << "アラビア語Arabic (サウジアラビアSaudiArabia),1025" << 1025u;
        QTest::newRow("five digits") << 10266u << "セルビア語Serbian (キリルCyrillic セルビアSerbia),10266" << 10266u;
        // 102 matches no row exactly, so the first row whose id starts with those digits wins, and
        // the stored id is that row's full id.
        QTest::newRow("a prefix of an id finds the first row it starts")
            << 102u << "カタロニア語Catalan (スペインSpain),1027" << 1027u;
        // An empty row means the selection must become -1 and the stored id 0.
        QTest::newRow("no row carries it") << 4242u << QString() << 0u;
    }
    void selectLocaleRow()
    {
        QFETCH(uint, id);
        QFETCH(QString, row);
        QFETCH(uint, storedId);
        // -1 stands for "no row"; -2 from RowOf means the row text is not in the table.
        const int Expected = row.isEmpty() ? -1 : RowOf(row);
        QVERIFY(Expected != -2);
        // Starting on row 3 proves that a miss actively clears the selection rather than leaving
        // the old row.
        Form->ComboBoxLang3->setCurrentIndex(3);
        const TFormatSettings Before = Form->MyFS3;
        QCOMPARE(Form->SelectLocaleRow(id), Expected);
        QCOMPARE(Form->ComboBoxLang3->currentIndex(), Expected);
        QCOMPARE(Form->SelectedLocaleID(), storedId);
        // A selection by the program is not the user's pick: nothing is rebuilt.
        QCOMPARE(Form->ComboBoxDate3->count(), 0);
        // The settings compare equal to the copy taken before, so selecting by program did not
        // rebuild them.
        QVERIFY(Form->MyFS3 == Before);
    }

    // The row after the last five-digit entry is the next group header, which fixes the table's
    // order there.
    void lastEastEuropeRowIsFollowedByEastAsia()
    {
        const int Row = Form->SelectLocaleRow(10266);
        QCOMPARE(Form->ComboBoxLang3->itemText(Row + 1), QStringLiteral("[東アジア EastAsia]"));
    }

    // Two ways of leaving no locale picked: picking a header row, or changing hours while no row
    // is selected.
    void samplesFallBackTo1041_data()
    {
        QTest::addColumn<bool>("pickHeader");
        QTest::newRow("a group header picked") << true;
        QTest::newRow("no row selected, hours changed") << false;
    }
    void samplesFallBackTo1041()
    {
        // The samples render in 1041, but the id the round trip stores is 0.
        QFETCH(bool, pickHeader);
        // A header row carries no id, so picking it must still give usable samples.
        if (pickHeader) {
            PickLocaleRow(RowOf(u"[東欧 EastEurope]"));
        } else {
            // A miss leaves the list empty; the hours key then forces a rebuild with no locale
            // chosen.
            QCOMPARE(Form->SelectLocaleRow(4242), -1);
            QTest::keyClick(Form->NumberBoxHH3, Qt::Key_Up);
        }
        QCOMPARE(Form->MyLCID3, 1041);
        QVERIFY(Form->MyFS3 == TFormatSettings::Create(1041));
        QCOMPARE(Form->MemoDate3[0], TFormatSettings::Create(1041).ShortDateFormat);
        // The id kept for the round trip stays 0, so the fallback is never stored as if the user
        // had chosen it.
        QCOMPARE(Form->SelectedLocaleID(), 0u);
    }

    // The row text ends in ",10266"; the dialog must read all five digits, not only the first
    // four.
    void pickedRowGivesAllDigitsOfItsId()
    {
        PickLocaleRow(RowOf(u"セルビア語Serbian (キリルCyrillic セルビアSerbia),10266"));
        QCOMPARE(Form->MyLCID3, 10266);
        QVERIFY(Form->MyFS3 == TFormatSettings::Create(10266));
    }

    // Hours step by 1 within -23..+23 and show a sign unless zero; minutes step by 15 within 0..45
    // and show two digits. At either end a step leaves the value as it is, and Page keys move one
    // step, not ten.
    void stepping_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // No wrap: Up at the top stays at +23.
        QTest::newRow("hours up from 23") << true << 23 << int(Qt::Key_Up) << 23 << "+23";
        QTest::newRow("hours down from -23") << true << -23 << int(Qt::Key_Down) << -23 << "-23";
        QTest::newRow("hours 1 to 0") << true << 1 << int(Qt::Key_Down) << 0 << "0";
        QTest::newRow("hours 8 to 9") << true << 8 << int(Qt::Key_Up) << 9 << "+9";
        QTest::newRow("hours -4 to -5") << true << -4 << int(Qt::Key_Down) << -5 << "-5";
        QTest::newRow("hours page up is one step") << true << 2 << int(Qt::Key_PageUp) << 3 << "+3";
        // 45 is the largest minute value, so Up leaves it there.
        QTest::newRow("minutes up from 45") << false << 45 << int(Qt::Key_Up) << 45 << "45";
        QTest::newRow("minutes down from 0") << false << 0 << int(Qt::Key_Down) << 0 << "00";
        QTest::newRow("minutes 0 to 15") << false << 0 << int(Qt::Key_Up) << 15 << "15";
        QTest::newRow("minutes 30 to 15") << false << 30 << int(Qt::Key_Down) << 15 << "15";
        QTest::newRow("minutes page down is one step") << false << 45 << int(Qt::Key_PageDown) << 30 << "30";
    }
    void stepping()
    {
        QFETCH(bool, hours);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, value);
        QFETCH(QString, text);
        TForm3NumberBox* Box = hours ? Form->NumberBoxHH3 : Form->NumberBoxMM3;
        Box->setValue(start);
        // One key press through the box's own key handling.
        QTest::keyClick(Box, Qt::Key(key));
        QCOMPARE(Box->value(), value);
        QCOMPARE(Box->text(), text);
    }

    // Values set by the program are clamped to the box's range, not wrapped or rejected.
    void assignedValuesAreClamped_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("hours 30") << true << 30 << 23 << "+23";
        QTest::newRow("hours -40") << true << -40 << -23 << "-23";
        // 59 lies above the range and clamps to the largest value, 45; it is not rounded to the
        // nearest step.
        QTest::newRow("minutes 59 from a file") << false << 59 << 45 << "45";
        QTest::newRow("minutes -5") << false << -5 << 0 << "00";
    }
    void assignedValuesAreClamped()
    {
        QFETCH(bool, hours);
        QFETCH(int, assigned);
        QFETCH(int, value);
        QFETCH(QString, text);
        TForm3NumberBox* Box = hours ? Form->NumberBoxHH3 : Form->NumberBoxMM3;
        Box->setValue(assigned);
        QCOMPARE(Box->value(), value);
        QCOMPARE(Box->text(), text);
    }

    // For each box: a digit, both signs and both erase keys, each pressed three times.
    void typedCharactersChangeNothing_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        for (bool Hours : {true, false}) {
            const char* Box = Hours ? "hours" : "minutes";
            QTest::addRow("%s 7", Box) << Hours << int(Qt::Key_7) << "7";
            QTest::addRow("%s minus", Box) << Hours << int(Qt::Key_Minus) << "-";
            QTest::addRow("%s plus", Box) << Hours << int(Qt::Key_Plus) << "+";
            QTest::addRow("%s backspace", Box) << Hours << int(Qt::Key_Backspace) << QString();
            QTest::addRow("%s delete", Box) << Hours << int(Qt::Key_Delete) << QString();
        }
    }
    void typedCharactersChangeNothing()
    {
        QFETCH(bool, hours);
        QFETCH(int, key);
        QFETCH(QString, typed);
        TForm3NumberBox* Box = hours ? Form->NumberBoxHH3 : Form->NumberBoxMM3;
        // 15 is a value valid in both boxes, so neither clamps it.
        Box->setValue(15);
        const int Value = Box->value();
        const QString Text = Box->text();
        // Records any valueChanged emission, so even a change and its undo would fail the test.
        QSignalSpy Changes(Box, &QSpinBox::valueChanged);
        // Three presses of the key, then its text typed and Enter to commit: none of them may
        // alter the value or the shown text.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(Box, Qt::Key(key), Qt::NoModifier);
        QTest::keyClicks(Box, typed);
        QTest::keyClick(Box, Qt::Key_Enter);
        QCOMPARE(Box->value(), Value);
        QCOMPARE(Box->text(), Text);
        QCOMPARE(Changes.count(), 0);
    }

    // Ctrl is included because the box must still move only one step with it held.
    void wheelStepsOnce_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int(Qt::NoModifier);
        QTest::newRow("with Ctrl") << int(Qt::ControlModifier);
    }
    void wheelStepsOnce()
    {
        QFETCH(int, modifiers);
        TForm3NumberBox* Box = Form->NumberBoxMM3;
        // The wheel events are aimed at the box's centre in local and global coordinates.
        const QPointF Where(Box->width() / 2.0, Box->height() / 2.0);
        // One full notch up, DefaultDeltasPerStep of vertical delta, takes minutes from 0 to 15.
        QWheelEvent Notch(Where, Box->mapToGlobal(Where), QPoint(), QPoint(0, QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QApplication::sendEvent(Box, &Notch);
        QCOMPARE(Box->value(), 15);
        // Half notches add up to one step.
        QWheelEvent Half(Where, Box->mapToGlobal(Where), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep / 2),
                         Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        // A half notch down alone must not move the value; the second half completes the notch and
        // steps 15 back to 0.
        QApplication::sendEvent(Box, &Half);
        QCOMPARE(Box->value(), 15);
        QApplication::sendEvent(Box, &Half);
        QCOMPARE(Box->value(), 0);
    }

    // The offset takes the hours' sign: -5 and 30 give -(5 * 60 + 30) = -330 minutes; 0 and 30
    // give +30.
    void childTime_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("offsetMinutes");
        QTest::newRow("nine ahead") << 9 << 0 << 540;
        QTest::newRow("five and a half behind") << -5 << 30 << -330;
        QTest::newRow("half an hour ahead") << 0 << 30 << 30;
        QTest::newRow("limits") << -23 << 45 << -(23 * 60 + 45);
    }
    void childTime()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, offsetMinutes);
        Form->NumberBoxHH3->setValue(hours);
        Form->NumberBoxMM3->setValue(minutes);
        // The clock moves a day after the dialog exists, so GetChildTime3 must read it at the time
        // of the call.
        Doubles->Now.Set(TestNow + 1.0);
        // Offsets are fractions of a day: 540 minutes / 1440 = 0.375.
        QCOMPARE(Form->GetChildTime3(), TestNow + 1.0 + offsetMinutes / 1440.0);
        QCOMPARE(Form->OffSetTime3, offsetMinutes / 1440.0);
    }

    void changeRuleRebuildsBothListsOnRowZero_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::newRow("hours") << true;
        QTest::newRow("minutes") << false;
    }
    void changeRuleRebuildsBothListsOnRowZero()
    {
        QFETCH(bool, hours);
        // Selecting by program builds nothing; the hours key after it does build the lists in
        // 1041.
        Form->SelectLocaleRow(1041);
        QTest::keyClick(Form->NumberBoxHH3, Qt::Key_Up);
        // Moves both lists off row 0 so that the rebuild must reset them.
        Form->ComboBoxDate3->setCurrentIndex(30);
        Form->ComboBoxTime3->setCurrentIndex(5);
        // A new clock time, so the rebuild must read the clock again.
        Doubles->Now.Set(TestNow + 0.5);
        // Hours +1 to +2 give 120 minutes; minutes 0 to 15 with hours at +1 give 60 + 15 = 75.
        QTest::keyClick(hours ? Form->NumberBoxHH3 : Form->NumberBoxMM3, Qt::Key_Up);
        const TDateTime Expected = TestNow + 0.5 + (hours ? 120 : 75) / 1440.0;
        QCOMPARE(Form->ChildDateTime3, Expected);
        QCOMPARE(Form->ComboBoxDate3->currentIndex(), 0);
        QCOMPARE(Form->ComboBoxTime3->currentIndex(), 0);
        // The sample line shows the new time, not the one from the first build.
        QCOMPARE(Form->ComboBoxDate3->itemText(DateLineOf(u"yyyy-mm-dd")),
                 RenderDateTime(u"yyyy-mm-dd", Expected, Form->MyFS3));
    }

    void buildPutsTheLocaleFormatsFirst_data()
    {
        QTest::addColumn<uint>("id");
        // Each id gets its own data row, named after it.
        for (uint Id : {1041u, 1033u, 1025u, 1054u, 1031u, 2052u})
            QTest::addRow("%u", Id) << Id;
    }
    void buildPutsTheLocaleFormatsFirst()
    {
        QFETCH(uint, id);
        // Selects by program, then picks that row by keyboard, because only a user's pick builds
        // the lists.
        PickLocaleRow(Form->SelectLocaleRow(id));
        const TFormatSettings Settings = TFormatSettings::Create(id);
        QVERIFY(Form->MyFS3 == Settings);
        // 68 date lines and 26 time lines.
        QCOMPARE(Form->MemoDate3.size(), 68);
        QCOMPARE(Form->MemoTime3.size(), 26);
        QCOMPARE(Form->MemoDate3[0], Settings.ShortDateFormat);
        QCOMPARE(Form->MemoDate3[1], Settings.LongDateFormat);
        QCOMPARE(Form->MemoTime3[0], Settings.ShortTimeFormat);
        QCOMPARE(Form->MemoTime3[1], Settings.LongTimeFormat);
        for (int Line = 2; Line < 68; ++Line)
            QCOMPARE(Form->MemoDate3[Line], Form3Lists::DateFormats[Line].toString());
        QCOMPARE(Form->ComboBoxDate3->count(), 68);
        QCOMPARE(Form->ComboBoxTime3->count(), 26);
        QCOMPARE(Form->ComboBoxDate3->currentIndex(), 0);
        QCOMPARE(Form->ComboBoxTime3->currentIndex(), 0);
        // With both offsets at zero the child time is the clock's time.
        QCOMPARE(Form->ChildDateTime3, TestNow);
        // Row i is the sample of line i.
        for (int Line = 0; Line < 68; ++Line) {
            QString Format = Form->MemoDate3[Line];
            // A sample replaces "/" with the locale's date separator before rendering, and ":"
            // with its time separator.
            Format.replace(u'/', Settings.DateSeparator);
            QCOMPARE(Form->ComboBoxDate3->itemText(Line), RenderDateTime(Format, TestNow, Settings));
        }
        for (int Line = 0; Line < 26; ++Line) {
            QString Format = Form->MemoTime3[Line];
            Format.replace(u':', Settings.TimeSeparator);
            QCOMPARE(Form->ComboBoxTime3->itemText(Line), RenderDateTime(Format, TestNow, Settings));
        }
    }

    void separatorsAreTheLocales_data()
    {
        QTest::addColumn<QString>("dateSeparator");
        QTest::addColumn<QString>("timeSeparator");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("dot") << "." << ":" << "2026.01.13" << "10:20:30";
        QTest::newRow("dash, dotted time") << "-" << "." << "2026-01-13" << "10.20.30";
        QTest::newRow("slash") << "/" << ":" << "2026/01/13" << "10:20:30";
    }
    void separatorsAreTheLocales()
    {
        QFETCH(QString, dateSeparator);
        QFETCH(QString, timeSeparator);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // English items for 1031, then overridden separators, so the separators are the only thing
        // varied.
        Locales->InstallEnglish(1031);
        Locales->SetItem(1031, LocaleItem::SDATE, dateSeparator);
        Locales->SetItem(1031, LocaleItem::STIME, timeSeparator);
        // Rebuilt after seeding, so the new dialog reads the seeded items.
        MakeForm(true);
        PickLocaleRow(Form->SelectLocaleRow(1031));
        // The slashes of yyyy/mm/dd render as the seeded date separator.
        QCOMPARE(Form->ComboBoxDate3->itemText(DateLineOf(u"yyyy/mm/dd")), date);
        QCOMPARE(Form->ComboBoxTime3->itemText(5), time); // hh:nn:ss
        // The line itself keeps the format language's "/" and ":".
        QCOMPARE(Form->MemoDate3[DateLineOf(u"yyyy/mm/dd")], QStringLiteral("yyyy/mm/dd"));
    }

    // The process locale database for 1031, not the fake one, must give dots.
    void realDotLocaleRendersDots()
    {
        PickLocaleRow(Form->SelectLocaleRow(1031));
        QCOMPARE(Form->MyFS3.DateSeparator, QChar(u'.'));
        QCOMPARE(Form->ComboBoxDate3->itemText(DateLineOf(u"yyyy/mm/dd")), QStringLiteral("2026.01.13"));
    }

    void openingOnAClock_data()
    {
        QTest::addColumn<QString>("listFormat");
        QTest::addColumn<int>("row");
        QTest::newRow("yyyy-mm-dd") << "yyyy-mm-dd" << DateLineOf(u"yyyy-mm-dd");
        QTest::newRow("any letter case") << "YYYY-MM-DD" << DateLineOf(u"yyyy-mm-dd");
        QTest::newRow("the locale's short format is line 0") << TFormatSettings::Create(1041).ShortDateFormat << 0;
        QTest::newRow("the locale's long format is line 1") << TFormatSettings::Create(1041).LongDateFormat << 1;
        QTest::newRow("a format on no line") << "yyyy~mm" << -1;
    }
    void openingOnAClock()
    {
        // What the round trip does for a clock at +09:00 in 1041.
        QFETCH(QString, listFormat);
        QFETCH(int, row);
        // Offsets of +9:00 are set before the list is built, so the samples carry them.
        Form->NumberBoxHH3->setValue(9);
        Form->NumberBoxMM3->setValue(0);
        // Selecting by program builds nothing, so the list is built explicitly next.
        QCOMPARE(Form->SelectLocaleRow(1041), RowOf(u"日本語Japanese (日本Japan),1041"));
        const TFormatSettings Clock = TFormatSettings::Create(1041);
        Form->RebuildComboBoxDate3();
        // Selects the line for listFormat without changing the boxes or the locale, as the checks
        // below show.
        Form->ShowDateList(Clock, listFormat);
        QCOMPARE(Form->NumberBoxHH3->text(), QStringLiteral("+9"));
        QCOMPARE(Form->NumberBoxMM3->text(), QStringLiteral("00"));
        QCOMPARE(Form->ComboBoxLang3->currentText(), QStringLiteral("日本語Japanese (日本Japan),1041"));
        QCOMPARE(Form->ComboBoxDate3->currentIndex(), row);
        // SelectedDateFormat returns the list line's own text, or an empty string when no line is
        // selected.
        QCOMPARE(Form->SelectedDateFormat(), row < 0 ? QString() : Form->MemoDate3[row]);
        // Rendered as written, with the clock's time.
        const TDateTime Clocktime = TestNow + 9 / 24.0;
        QCOMPARE(Form->ChildDateTime3, Clocktime);
        QCOMPARE(Form->ComboBoxDate3->itemText(DateLineOf(u"yyyy/mm/dd")),
                 RenderDateTime(u"yyyy/mm/dd", Clocktime, Clock));
    }

    // ShowTimeList builds the time list itself: 26 rows appear without a prior rebuild.
    void timeListOpensOnItsFormat()
    {
        const TFormatSettings Clock = TFormatSettings::Create(1033);
        Form->ShowTimeList(Clock, QStringLiteral("AMPM H:NN"));
        QCOMPARE(Form->ComboBoxTime3->count(), 26);
        // The given upper-case format is matched and reported in the list's own spelling.
        QCOMPARE(Form->SelectedTimeFormat(), QStringLiteral("ampm h:nn"));
        QCOMPARE(Form->MemoTime3[0], Clock.ShortTimeFormat);
    }

    void listOrCustom_data()
    {
        QTest::addColumn<bool>("useList");
        QTest::addColumn<bool>("useEdit");
        QTest::newRow("list") << true << false;
        QTest::newRow("custom") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void listOrCustom()
    {
        QFETCH(bool, useList);
        QFETCH(bool, useEdit);
        // Sets the opposite first, so the second call must change each control rather than find it
        // already in place.
        Form->SetDateChoice(!useList, !useEdit);
        Form->SetDateChoice(useList, useEdit);
        Form->SetTimeChoice(useList, useEdit);
        QCOMPARE(Form->RBtnComboDate3->isChecked(), useList);
        QCOMPARE(Form->RBtnEditDate3->isChecked(), useEdit);
        QCOMPARE(Form->ComboBoxDate3->isEnabled(), useList);
        QCOMPARE(Form->EditDate3->isEnabled(), useEdit);
        QCOMPARE(Form->RBtnComboTime3->isChecked(), useList);
        QCOMPARE(Form->ComboBoxTime3->isEnabled(), useList);
        QCOMPARE(Form->EditTime3->isEnabled(), useEdit);
    }

    void clickingTheRadiosSwitches_data()
    {
        QTest::addColumn<bool>("date");
        QTest::newRow("date") << true;
        QTest::newRow("time") << false;
    }
    // Each radio pair switches only its own list and edit field.
    void clickingTheRadiosSwitches()
    {
        QFETCH(bool, date);
        QRadioButton* List = date ? Form->RBtnComboDate3 : Form->RBtnComboTime3;
        QRadioButton* Custom = date ? Form->RBtnEditDate3 : Form->RBtnEditTime3;
        QComboBox* Box = date ? static_cast<QComboBox*>(Form->ComboBoxDate3) : Form->ComboBoxTime3;
        QLineEdit* Edit = date ? Form->EditDate3 : Form->EditTime3;
        // The dialog opens in list mode, with the edit field disabled.
        QVERIFY(List->isChecked());
        QVERIFY(!Edit->isEnabled());
        QTest::mouseClick(Custom, Qt::LeftButton);
        QVERIFY(Custom->isChecked() && !List->isChecked());
        QVERIFY(Edit->isEnabled());
        QVERIFY(!Box->isEnabled());
        QTest::mouseClick(List, Qt::LeftButton);
        QVERIFY(Box->isEnabled());
        QVERIFY(!Edit->isEnabled());
        // The other pair is left alone.
        QVERIFY((date ? Form->RBtnComboTime3 : Form->RBtnComboDate3)->isChecked());
    }

    void helpButtons_data()
    {
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("page");
        QTest::newRow("date") << true << "::/20251023141847363.htm";
        QTest::newRow("time") << false << "::/20251023142213290.htm";
    }
    void helpButtons()
    {
        QFETCH(bool, date);
        QFETCH(QString, page);
        QLineEdit* Edit = date ? Form->EditDate3 : Form->EditTime3;
        // Custom mode enables both edit fields, so each one's help action can be reached.
        Form->SetDateChoice(false, true);
        Form->SetTimeChoice(false, true);
        // Text is set first, to prove that the help action leaves it alone.
        Edit->setText(QStringLiteral("yyyy"));
        // Exactly one action on the field; triggering it passes its page to OpenHelp, which the
        // fake records in HelpPages.
        QCOMPARE(Edit->actions().size(), 1);
        Edit->actions().first()->trigger();
        QCOMPARE(Doubles->HelpPages, QStringList{page});
        QCOMPARE(Edit->text(), QStringLiteral("yyyy"));
    }

    // 0 is the name font, 1 the date font and 2 the time font; each is tried confirmed and
    // cancelled.
    void fontButtons_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("confirmed");
        for (int Which = 0; Which < 3; ++Which) {
            QTest::addRow("%d confirmed", Which) << Which << true;
            QTest::addRow("%d cancelled", Which) << Which << false;
        }
    }
    void fontButtons()
    {
        QFETCH(int, which);
        QFETCH(bool, confirmed);
        QPushButton* Buttons[] = {Form->BtnFontName3, Form->BtnFontDate3, Form->BtnFontTime3};
        TFontChoice* Choosers[] = {&Form->FontDialogName3, &Form->FontDialogDate3, &Form->FontDialogTime3};
        const TFontChoice Before{QFont(QStringLiteral("DejaVu Sans"), 12), QColor(Qt::darkBlue)};
        // The name font goes through SetNameFont because the name field previews it; the other two
        // are assigned directly.
        Form->SetNameFont(Before);
        Form->FontDialogDate3 = Before;
        Form->FontDialogTime3 = Before;
        TFontChoice Picked{QFont(QStringLiteral("DejaVu Serif"), 20), QColor(Qt::red)};
        Picked.Font.setBold(true);
        // With no answer set, the fake chooser reports a cancel, so the choice must stay Before.
        if (confirmed)
            Doubles->Fonts.Answer = Picked;
        QTest::mouseClick(Buttons[which], Qt::LeftButton);
        // The chooser is asked once, and it opens on the font the button's choice held.
        QCOMPARE(Doubles->Fonts.Calls, 1);
        QVERIFY(Doubles->Fonts.LastInitial && Doubles->Fonts.LastInitial->Font == Before.Font);
        const TFontChoice& Expected = confirmed ? Picked : Before;
        QCOMPARE(Choosers[which]->Font, Expected.Font);
        QCOMPARE(Choosers[which]->Color, Expected.Color);
        // Only the name field previews its font (in its face, at most as tall as its row).
        QCOMPARE(Form->EditName3->PreviewFont(), which == 0 ? Expected.Font : Before.Font);
        // The preview's family matches the chosen font even when its size is held within the row.
        QCOMPARE(Form->EditName3->font().family(), (which == 0 ? Expected.Font : Before.Font).family());
        for (int Other = 0; Other < 3; ++Other) {
            if (Other != which)
                QCOMPARE(Choosers[Other]->Font, Before.Font);
        }
    }

    // how: 0 Ok, 1 Cancel, 2 Escape, 3 window closed; result is 1 for Ok and 2 for the other
    // three.
    void modalResult_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Ok") << 0 << 1;
        QTest::newRow("Cancel") << 1 << 2;
        QTest::newRow("Escape") << 2 << 2;
        QTest::newRow("window closed") << 3 << 2;
    }
    void modalResult()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        // Queued at zero delay, it runs inside ShowModal's event loop, after the dialog has become
        // the active modal widget.
        QTimer::singleShot(0, this, [this, how] {
            QVERIFY(QApplication::activeModalWidget() == Form.get());
            switch (how) {
            case 0: QTest::mouseClick(Form->BtnOk3, Qt::LeftButton); break;
            case 1: QTest::mouseClick(Form->BtnCancel3, Qt::LeftButton); break;
            case 2: QTest::keyClick(Form.get(), Qt::Key_Escape); break;
            default: Form->close(); break;
            }
        });
        // ShowModal returns only once the lambda has closed the dialog one of those ways.
        QCOMPARE(Form->ShowModal(), result);
    }

    void tabOrder()
    {
        const QList<QWidget*> Expected = {
            Form->EditName3, Form->NumberBoxHH3, Form->NumberBoxMM3, Form->BtnFontName3, Form->ComboBoxLang3,
            Form->RBtnComboDate3, Form->RBtnEditDate3, Form->ComboBoxDate3, Form->EditDate3, Form->BtnFontDate3,
            Form->RBtnComboTime3, Form->RBtnEditTime3, Form->ComboBoxTime3, Form->EditTime3, Form->BtnFontTime3,
            Form->WorkingHoursButton, Form->BtnOk3, Form->BtnCancel3};
        QList<QWidget*> Chain;
        QWidget* W = Form->EditName3;
        // Walks the focus chain once around from the name field, keeping only the listed widgets
        // in first-seen order, so inner helper widgets do not count.
        do {
            if (Expected.contains(W) && !Chain.contains(W))
                Chain.append(W);
            W = W->nextInFocusChain();
        } while (W != Form->EditName3);
        QCOMPARE(Chain, Expected);
    }

    // Every control a screen reader meets in the dialog has a name, and no
    // two share one; the lists are named by their label, whatever row they show.
    void everyControlIsNamed()
    {
        // A real row is picked so the lists hold content while they are named.
        PickLocaleRow(Form->SelectLocaleRow(1041));
        QStringList Names;
        for (QWidget* Control : Form->findChildren<QWidget*>()) {
            // Buttons, combo boxes, spin boxes and line edits, except the line edit inside each
            // spin box, which carries Qt's internal name qt_spinbox_lineedit.
            const bool Kind = qobject_cast<QAbstractButton*>(Control) || qobject_cast<QComboBox*>(Control)
                              || qobject_cast<QAbstractSpinBox*>(Control)
                              || (qobject_cast<QLineEdit*>(Control) && Control->objectName() != u"qt_spinbox_lineedit");
            // Skips widgets that belong to another window.
            if (!Kind || Control->window() != Form.get())
                continue; // the working-hours box is a window of its own
            const QString Name = QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name);
            QVERIFY2(!Name.isEmpty(), Control->metaObject()->className());
            // A name seen twice fails, naming the duplicate.
            QVERIFY2(!Names.contains(Name), qPrintable(Name));
            Names.append(Name);
        }
        // Fixed names for each control; a list's name stays the same whatever row it shows.
        const std::pair<QWidget*, QString> Expected[] = {
            {Form->EditName3, u"Name"_s},
            {Form->NumberBoxHH3, u"Time difference, hours"_s},
            {Form->NumberBoxMM3, u"Time difference, minutes"_s},
            {Form->ComboBoxLang3, u"Display locale"_s},
            {Form->TimeZoneSearch, u"Time zone"_s},
            {Form->ComboBoxDate3, u"Date format"_s},
            {Form->ComboBoxTime3, u"Time format"_s},
            {Form->RBtnEditDate3, u"Custom date format"_s},
            {Form->RBtnEditTime3, u"Custom time format"_s},
            {Form->BtnFontName3, u"Name font"_s},
            {Form->BtnFontDate3, u"Date font"_s},
            {Form->BtnFontTime3, u"Time font"_s},
            {Form->EditDate3->findChild<QAbstractButton*>(), u"Date format help"_s},
            {Form->EditTime3->findChild<QAbstractButton*>(), u"Time format help"_s},
            {Form->TimeZoneSearch->findChild<QAbstractButton*>(), u"All time zones"_s},
        };
        for (const auto& [Control, Name] : Expected) {
            QVERIFY(Control);
            QCOMPARE(QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name), Name);
        }
        // The list's row is its value.
        QAccessibleInterface* Locale = QAccessible::queryAccessibleInterface(Form->ComboBoxLang3);
        // The value a screen reader reads is the shown row text.
        QCOMPARE(Locale->text(QAccessible::Value), Form->ComboBoxLang3->currentText());
        QCOMPARE(Locale->role(), QAccessible::ComboBox);
        // The only child is the popup's view.
        QCOMPARE(Locale->childCount(), 1);
        QCOMPARE(Locale->child(0)->object(), Form->ComboBoxLang3->view());
        // The labels lead to their controls (Alt+letter and the screen reader's "labelled by").
        QCOMPARE(Form->Label2->buddy(), Form->ComboBoxLang3);
        QCOMPARE(Form->TimeZoneLabel->buddy(), Form->TimeZoneSearch);
    }

    void layoutFitsItsContent()
    {
        PickLocaleRow(Form->SelectLocaleRow(1041));
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
        // At least a third of the work area's width and half its height.
        QVERIFY(Form->width() >= Area.width() / 3);
        QVERIFY(Form->height() >= Area.height() / 2);
        auto* Grid = qobject_cast<QGridLayout*>(Form->layout());
        QVERIFY(Grid);
        // A 4-column, 10-row grid whose cells must be equal to within one pixel.
        QCOMPARE(Grid->columnCount(), 4);
        QCOMPARE(Grid->rowCount(), 10);
        // Equal columns and rows (rounding aside).
        for (int Column = 1; Column < 4; ++Column)
            QVERIFY(qAbs(Grid->cellRect(0, Column).width() - Grid->cellRect(0, 0).width()) <= 1);
        for (int Row = 1; Row < 10; ++Row)
            QVERIFY(qAbs(Grid->cellRect(Row, 0).height() - Grid->cellRect(0, 0).height()) <= 1);
        // No control is squeezed below what its text needs.
        for (QWidget* Control : Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden widgets and separate windows take no room in the grid.
            if (!Control->isVisible() || Control->isWindow())
                continue;
            QVERIFY2(Control->width() >= Control->minimumSizeHint().width(), qPrintable(Control->objectName()));
            QVERIFY2(Control->height() >= Control->minimumSizeHint().height(), qPrintable(Control->objectName()));
        }
        // The locale list and this label must get their full preferred size, not only their
        // minimum.
        QVERIFY(Form->ComboBoxLang3->width() >= Form->ComboBoxLang3->sizeHint().width());
        QVERIFY(Form->Label3->width() >= Form->Label3->sizeHint().width());
        QVERIFY(Form->Label3->height() >= Form->Label3->sizeHint().height());
    }

    // The grid is sized from the dialog's own font: a large name font is
    // previewed within its cell and never pushes "Ok" and "Cancel" off the
    // work area.
    void nameFontKeepsTheDialogOnTheWorkArea_data()
    {
        // Two work area sizes, each with three name font sizes.
        QTest::addColumn<QSize>("work");
        QTest::addColumn<int>("points");
        for (const QSize Work : {QSize(1366, 768), QSize(1920, 1080)}) {
            for (const int Points : {26, 48, 72}) {
                const QString Name = QStringLiteral("%1x%2, %3 pt").arg(Work.width()).arg(Work.height()).arg(Points);
                QTest::newRow(qPrintable(Name)) << Work << Points;
            }
        }
    }
    void nameFontKeepsTheDialogOnTheWorkArea()
    {
        QFETCH(QSize, work);
        QFETCH(int, points);
        // The fake window system reports the chosen work area to the dialog.
        TFakeWindowSystem Screen;
        Screen.Work = work;
        TForm3Services Services = Doubles->Services();
        Services.WindowSystem = &Screen;
        // The minimum size a dialog with the default font needs, taken from a throwaway instance
        // before any name font is set.
        const QSize Need = TForm3(Services).minimumSizeHint(); // what the dialog's font needs
        TForm3 Dialog(Services);
        QFont Name(QStringLiteral("Noto Sans CJK JP"));
        Name.setPointSize(points);
        Dialog.SetNameFont(TFontChoice{Name, QColor(Qt::darkBlue)});
        Dialog.EditName3->setText(QStringLiteral(u"東京 Tokyo"));
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        QCoreApplication::processEvents();

        // For 1366x768 this is 1366 / 3 = 455 wide and 768 / 2 = 384 high.
        const QSize Third(work.width() / 3, work.height() / 2);
        // When Need fits, the size is exactly Third; otherwise each side grows to Need separately.
        if (Need.width() <= Third.width() && Need.height() <= Third.height())
            QCOMPARE(Dialog.size(), Third);
        else
            QCOMPARE(Dialog.size(), Third.expandedTo(Need));
        // Neither side may exceed the work area, so Ok and Cancel stay on screen.
        QVERIFY(Dialog.width() <= work.width() && Dialog.height() <= work.height());
        for (const QPushButton* Button : {Dialog.BtnOk3, Dialog.BtnCancel3})
            QVERIFY2(Dialog.rect().contains(Button->geometry()), qPrintable(Button->text()));
        // The preview: the name's face, within the two cells of its row.
        auto* Grid = qobject_cast<QGridLayout*>(Dialog.layout());
        // The name field spans columns 1 and 2 of row 0, however large its font.
        const QRect Cell = Grid->cellRect(0, 1).united(Grid->cellRect(0, 2));
        QVERIFY2(Cell.contains(Dialog.EditName3->geometry()),
                 qPrintable(QStringLiteral("field %1 px high in a row of %2")
                                .arg(Dialog.EditName3->height()).arg(Cell.height())));
        QCOMPARE(Dialog.EditName3->font().family(), Name.family());
        QCOMPARE(Dialog.EditName3->PreviewFont(), Name);
        QCOMPARE(Dialog.EditName3->palette().color(QPalette::Text), QColor(Qt::darkBlue));
    }

    void opensCentredOnItsFrame()
    {
        // A frame off the screen's centre, large enough for the dialog to fit within the screen.
        QWidget Frame;
        // Insets of 40 and 20 on the sides and 30 and 10 on top and bottom move the frame's centre
        // (40 - 20) / 2 = 10 px right and (30 - 10) / 2 = 10 px down from the work area's.
        Frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(40, 30, -20, -10));
        Frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Frame));
        TForm3 Dialog(Doubles->Services(), &Frame);
        // Both lambdas are queued before ShowModal; done(2) gives ShowModal the value it must
        // return.
        QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.done(2); });
        QTimer::singleShot(0, &Dialog, [&] {
            const QPoint Offset = Dialog.frameGeometry().center() - Frame.frameGeometry().center();
            // Allows 4 px of rounding between the two centres.
            QVERIFY2(Offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(Offset.x()).arg(Offset.y())));
        });
        QCOMPARE(Dialog.ShowModal(), 2);
    }

    void dropDownsShowTheirRowsWhole_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("visible");
        // The locale list shows 32 whole rows; the date and time lists show 16.
        QTest::newRow("locale") << 0 << 32;
        QTest::newRow("date") << 1 << 16;
        QTest::newRow("time") << 2 << 16;
    }
    void dropDownsShowTheirRowsWhole()
    {
        QFETCH(int, which);
        QFETCH(int, visible);
        PickLocaleRow(Form->SelectLocaleRow(1041));
        // Room below every list for its rows.
        Form->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        TForm3ComboBox* Boxes[] = {Form->ComboBoxLang3, Form->ComboBoxDate3, Form->ComboBoxTime3};
        TForm3ComboBox* Box = Boxes[which];
        Box->showPopup();
        QAbstractItemView* View = Box->view();
        // The popup opens asynchronously, so the check retries until it is visible.
        QTRY_VERIFY(View->isVisible());
        int Shown = 0;
        for (int Row = 0; Row < Box->count(); ++Row) {
            // Counts only rows whose whole rectangle lies inside the viewport, so a cut-off row
            // does not count.
            if (View->viewport()->rect().contains(View->visualRect(Box->model()->index(Row, 0))))
                ++Shown;
        }
        QCOMPARE(Shown, visible);
        // The view is at least as wide as its widest row.
        QVERIFY(View->viewport()->width() >= View->sizeHintForColumn(0));
        Box->hidePopup();
    }

    void aServiceMissingIsRefused_data()
    {
        QTest::addColumn<int>("missing");
        // One data row per entry of DialogServices.
        for (int i = 0; i < int(std::size(DialogServices)); ++i)
            QTest::newRow(DialogServices[i].Name) << i;
    }
    void aServiceMissingIsRefused()
    {
        QFETCH(int, missing);
        TForm3Services Services = Doubles->Services();
        // Exactly one service is cleared; all the others stay set.
        DialogServices[missing].Remove(Services);
        // Building the dialog without that service must throw invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TForm3{Services});
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each.
QTEST_MAIN(TestForm3)
#include "TestForm3.moc"
