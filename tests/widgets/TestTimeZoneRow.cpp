/*
 * Tests the time zone search field of the properties dialog, from typing and picking a zone to
 * what a clock keeps after Ok or Cancel. One dialog is built in initTestCase over a shown MDI area
 * and reused by every test. init resets the fixed clock to January on a Tokyo PC, zeroes the
 * offset boxes and clears the zone, and cleanup hides the list and the dialog and deletes every
 * clock window. Picks go through the completer's popup with keys or the mouse, and the results are
 * read back from TimeZone, the offset boxes and ChildDateTime3. The clock tests open the same
 * dialog through a clock's edit command and answer it with AnswerModal.
 */
#include "clock/TClockTicker.h"
#include "clock/TMDIChild.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm3ComboBox.h"
#include "dialogs/TForm3NumberBox.h"
#include "dialogs/TZoneSearchField.h"
#include "platform/locale/TIcuLocaleDatabase.h"
#include "widgets/doubles/ModalAnswer.h"
#include "widgets/doubles/TClockDoubles.h"
#include "widgets/doubles/TFakeFontChooser.h"
#include "widgets/doubles/TForm3Doubles.h"
#include "widgets/doubles/TSettableNow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QLabel>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

qint64 Utc(const char* Iso)
{
    return QDateTime::fromString(QString::fromLatin1(Iso), Qt::ISODate).toMSecsSinceEpoch();
}

// Every test's current time; in January Berlin keeps UTC+1, which gives the -8 hours seen from
// Tokyo below.
const qint64 January = Utc("2026-01-13T01:20:30Z");
// The PC's own offset in seconds: UTC+9.
constexpr int TokyoPc = 9 * 3600;

// Maps each row of the completer's model through RowZone, so an index in the result is the popup
// row holding that zone.
QStringList OfferedZones(const TZoneSearchField& Field)
{
    QStringList Zones;
    for (int Row = 0; Row < Field.Completer()->model()->rowCount(); ++Row)
        Zones << Field.RowZone(Row);
    return Zones;
}

} // namespace

// The "Time Zone" row of the properties dialog and its way into a clock.
class TestTimeZoneRow : public QObject {
    Q_OBJECT

    TSettableNow FixedNow;
    TFakeFontChooser Fonts;
    // Built from FixedNow, which is declared above it and so exists first.
    TClockDoubles ClockDoubles{FixedNow};
    std::unique_ptr<QMdiArea> Area;
    TForm3Doubles DialogDoubles;
    // Declared after Area so it is destroyed first. Dialog is Area's child, and destroying Area
    // first would delete it under this pointer.
    std::unique_ptr<TForm3> Dialog;

    // Valid only after initTestCase has built the dialog.
    TZoneSearchField& Field() { return *Dialog->TimeZoneSearch; }

    void Type(const QString& Text)
    {
        Field().setFocus();
        // Selecting all first makes the keystrokes replace what the field shows instead of adding
        // to it.
        Field().selectAll();
        QTest::keyClicks(&Field(), Text);
    }

    // Picks the offered row that holds Zone with the keyboard, as a user would.
    void PickWithKeys(const QString& Zone)
    {
        QAbstractItemView* popup = Field().Completer()->popup();
        QVERIFY(popup->isVisible());
        const qsizetype row = OfferedZones(Field()).indexOf(Zone);
        // On failure, shows the first eight offered zones.
        QVERIFY2(row >= 0, qPrintable(OfferedZones(Field()).mid(0, 8).join(u' ')));
        // The first Down enters the list at row 0, so row r takes r + 1 presses; Asia/Tokyo at row
        // 0 takes one.
        for (qsizetype i = 0; i <= row; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    }

    TMDIChild* NewClock(const TClockData& Data)
    {
        // The dialog handed over as Properties is the shared one, which lets Type and PickWithKeys
        // reach it while a clock's edit command shows it.
        TClockServices services = ClockDoubles.Services();
        services.FontChooser = &Fonts;
        services.Properties = Dialog.get();
        auto* child = new TMDIChild(services);
        Area->addSubWindow(child);
        child->SetClockData(Data);
        // The timer is stopped and one tick is run by hand, so the clock has drawn at the fixed
        // time and changes only when a test acts.
        child->Timer1->Stop();
        child->show();
        child->Timer1Timer();
        return child;
    }

    // Runs the edit command of Child; Act works on the shown dialog, which
    // is then ended with "Ok" (or "Cancel").
    void Edit(TMDIChild* Child, const std::function<void(TForm3&)>& Act, bool Ok = true)
    {
        AnswerModal<TForm3>([&] { Child->EditItem2Click(); },
                            [&](TForm3& Form) {
                                // Act runs before the button so its changes are in the dialog when
                                // it is ended. Ok false takes BtnCancel3, as
                                // cancelKeepsTheClocksZone does.
                                Act(Form);
                                (Ok ? Form.BtnOk3 : Form.BtnCancel3)->click();
                            });
    }

private Q_SLOTS:
    void initTestCase()
    {
        Area = std::make_unique<QMdiArea>();
        Area->resize(900, 700);
        Area->show();
        QVERIFY(QTest::qWaitForWindowExposed(Area.get()));
        TForm3Services services = DialogDoubles.Services();
        services.Now = &FixedNow;
        services.FontChooser = &Fonts;
        // FixedNow and Fonts are handed over by address, so they must outlive the dialog, which
        // their declaration order ensures.
        Dialog = std::make_unique<TForm3>(services, Area.get());
    }

    void init()
    {
        // Reset each time because the data-driven pick test moves the PC's offset.
        FixedNow.SetUtc(January, TokyoPc);
        Dialog->NumberBoxHH3->setValue(0);
        Dialog->NumberBoxMM3->setValue(0);
        // Each test starts on "(fixed offset)" at 0:00, which the later expected values rely on.
        Dialog->SetTimeZone(QString());
        Dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(Dialog.get()));
        Dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Dialog.get()));
    }

    void cleanup()
    {
        // A list left open by one test would otherwise catch keys and clicks in the next.
        Field().Completer()->popup()->hide();
        Dialog->hide();
        // Deleting the subwindow also deletes the clock NewClock put in it.
        for (QMdiSubWindow* w : Area->subWindowList())
            delete w;
    }

    void rowThreeHoldsTheSearch()
    {
        QCOMPARE(Dialog->TimeZoneLabel->text(), u"Time Zone"_s);
        QCOMPARE(Field().text(), u"(fixed offset)"_s);
        // Row 3, below the locale list and above the date format.
        const int labelY = Dialog->TimeZoneLabel->geometry().center().y();
        // The label's centre must fall between Label2's bottom and the date radio button's top.
        QVERIFY(labelY > Dialog->Label2->geometry().bottom());
        QVERIFY(labelY < Dialog->RBtnComboDate3->geometry().top());
        QCOMPARE(Field().geometry().left(), Dialog->ComboBoxLang3->geometry().left());
        // The right edges may differ by up to 4 pixels; the left edges must match exactly.
        QVERIFY(std::abs(Field().geometry().right() - Dialog->ComboBoxLang3->geometry().right()) <= 4);
    }

    void typingOffersZones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zone");
        // Passes when the zone appears at this row or above; Pacific Time may be anywhere in rows
        // 0 to 10.
        QTest::addColumn<int>("row"); // at most this row
        QTest::newRow("tok") << u"tok"_s << u"Asia/Tokyo"_s << 0;
        QTest::newRow("Germany") << u"Germany"_s << u"Europe/Berlin"_s << 1;
        QTest::newRow("Pacific Time") << u"Pacific Time"_s << u"America/Los_Angeles"_s << 10;
    }

    void typingOffersZones()
    {
        QFETCH(QString, typed);
        QFETCH(QString, zone);
        QFETCH(int, row);
        Type(typed);
        QVERIFY(Field().Completer()->popup()->isVisible());
        const QStringList offered = OfferedZones(Field());
        const qsizetype at = offered.indexOf(zone);
        QVERIFY2(at >= 0 && at <= row, qPrintable(offered.mid(0, 8).join(u' ')));
        // Typing alone picks nothing.
        QCOMPARE(Dialog->TimeZone(), QString());
    }

    void findsInTheUsersLanguage()
    {
        const QByteArray lang = qgetenv("LANG");
        // Japanese is set only while the database is built, and LANG is then put back so no other
        // test sees it.
        qputenv("LANG", "ja_JP.UTF-8");
        const TIcuLocaleDatabase japanese; // the process locale as it reads the environment
        qputenv("LANG", lang);
        TForm3Services services = DialogDoubles.Services();
        services.Now = &FixedNow;
        // Both the formats and the zone names come from the Japanese database, so the search and
        // the offered texts are in Japanese.
        services.Conventions = [&japanese](LCID Locale) { return TFormatSettings::Create(Locale, japanese); };
        services.Zones = TForm3Doubles::ZonesIn(japanese);
        services.FontChooser = &Fonts;
        // A dialog of its own, leaving the shared one in the PC's language.
        TForm3 form(services);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.TimeZoneSearch->setFocus();
        form.TimeZoneSearch->selectAll();
        // Kanji arrive from the input method, committed as a whole.
        QInputMethodEvent typed;
        typed.setCommitString(u"東京"_s);
        QApplication::sendEvent(form.TimeZoneSearch, &typed);
        QCOMPARE(OfferedZones(*form.TimeZoneSearch).value(0), u"Asia/Tokyo"_s);
        QVERIFY(form.TimeZoneSearch->Completer()->model()->index(0, 0).data().toString().contains(u"東京, 日本"_s));
        // A new clock takes the place's name in the user's language.
        form.EditName3->setText(u"(new)"_s);
        // One Down then Return picks row 0, which the line above showed is Asia/Tokyo.
        QTest::keyClick(form.TimeZoneSearch->Completer()->popup(), Qt::Key_Down);
        QTest::keyClick(form.TimeZoneSearch->Completer()->popup(), Qt::Key_Return);
        QCOMPARE(form.TimeZone(), u"Asia/Tokyo"_s);
        QCOMPARE(form.EditName3->text(), u"東京"_s);
    }

    void pickingAZoneSetsTheBoxesAndTheSamples_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("pcOffset");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("zoneOffset"); // the samples' time: UTC plus this
        // Offsets are in seconds. Berlin is +1 h against Tokyo's +9 h, so the boxes read -8:00 and
        // the samples read UTC + 3600. Kathmandu is 5 h 45 = 20700 s, and St. John's is -3 h 30 =
        // -12600 s.
        QTest::newRow("Berlin from Tokyo") << u"Berl"_s << u"Europe/Berlin"_s << TokyoPc << -8 << 0 << 3600;
        QTest::newRow("Kathmandu from UTC") << u"Kath"_s << u"Asia/Kathmandu"_s << 0 << 5 << 45 << 20700;
        QTest::newRow("St. John's from UTC") << u"St John"_s << u"America/St_Johns"_s << 0 << -3 << 30 << -12600;
    }

    void pickingAZoneSetsTheBoxesAndTheSamples()
    {
        QFETCH(QString, typed);
        QFETCH(QString, zone);
        QFETCH(int, pcOffset);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, zoneOffset);
        FixedNow.SetUtc(January, pcOffset);
        Type(typed);
        PickWithKeys(zone);
        QVERIFY(Dialog->isVisible()); // Enter picked; it did not end the dialog
        QCOMPARE(Dialog->TimeZone(), zone);
        // The shown text ends in an em dash, a space and the zone's identifier.
        QVERIFY2(Field().text().endsWith(u"\u2014 "_s + zone), qPrintable(Field().text()));
        QCOMPARE(Dialog->NumberBoxHH3->value(), hours);
        QCOMPARE(Dialog->NumberBoxMM3->value(), minutes);
        // The offset is turned into milliseconds: for Kathmandu, 20700 * 1000 ms is added to
        // January.
        QCOMPARE(Dialog->ChildDateTime3, UnixTime::ToDateTime(January + zoneOffset * 1000LL));
    }

    void touchingTheBoxesMakesAFixedOffset_data()
    {
        QTest::addColumn<bool>("hours");
        QTest::newRow("hours") << true;
        QTest::newRow("minutes") << false;
    }

    void touchingTheBoxesMakesAFixedOffset()
    {
        QFETCH(bool, hours);
        Type(u"Berlin"_s);
        PickWithKeys(u"Europe/Berlin"_s);
        QCOMPARE(Dialog->TimeZone(), u"Europe/Berlin"_s);
        (hours ? Dialog->NumberBoxHH3 : Dialog->NumberBoxMM3)->stepBy(1);
        QCOMPARE(Dialog->TimeZone(), QString());
        QCOMPARE(Field().text(), u"(fixed offset)"_s);
        // The samples follow the boxes again: Tokyo's time minus 7 hours or
        // minus 8 hours 15.
        const int minutesFromPc = hours ? -7 * 60 : -(8 * 60 + 15);
        // The time counts in days, so minutes are divided by 1440. Stepping the hours takes -8:00
        // to -7:00, which is -420 / 1440, about -0.2917 of a day.
        QCOMPARE(Dialog->ChildDateTime3, FixedNow.Now() + minutesFromPc / 1440.0);
    }

    void pickingFixedOffsetKeepsTheBoxes()
    {
        Type(u"Berlin"_s);
        PickWithKeys(u"Europe/Berlin"_s);
        Type(u"x"_s);
        // The empty field lists "(fixed offset)" first. It is the row whose zone is an empty
        // string, which PickWithKeys(QString()) finds.
        QTest::keyClick(&Field(), Qt::Key_Backspace); // an empty field lists "(fixed offset)" first
        PickWithKeys(QString());
        QCOMPARE(Dialog->TimeZone(), QString());
        QCOMPARE(Field().text(), u"(fixed offset)"_s);
        // The boxes keep Berlin's -8 from the earlier pick and do not go back to 0.
        QCOMPARE(Dialog->NumberBoxHH3->value(), -8);
    }

    void enterTakesTheBestMatch()
    {
        Type(u"tokyo"_s);
        // With the list hidden, Return reaches the field itself, which takes the best match.
        Field().Completer()->popup()->hide();
        QTest::keyClick(&Field(), Qt::Key_Return);
        QVERIFY(Dialog->isVisible());
        QCOMPARE(Dialog->TimeZone(), u"Asia/Tokyo"_s);
        // Tokyo is the PC's own zone, so the hour box stays at 0.
        QCOMPARE(Dialog->NumberBoxHH3->value(), 0);
    }

    void fixedOffsetLeadsOnlyTheWholeList()
    {
        Type(u"x"_s);
        QTest::keyClick(&Field(), Qt::Key_Backspace);
        QCOMPARE(Field().Completer()->model()->index(0, 0).data().toString(), u"(fixed offset)"_s);
        // The filler row comes first, then more than 300 zones.
        QVERIFY(OfferedZones(Field()).size() > 300); // then every zone
        Type(u"tok"_s);
        // A query hides the fixed-offset row, whose zone is the empty string.
        QVERIFY(!OfferedZones(Field()).contains(QString()));
    }

    void downThenEnterPicksTheFirstMatch()
    {
        Type(u"Kathmandu"_s);
        const QString first = OfferedZones(Field()).value(0);
        QCOMPARE(first, u"Asia/Kathmandu"_s);
        QAbstractItemView* list = Field().Completer()->popup();
        // A single Down lands on row 0.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Dialog->isVisible());
        QVERIFY(!list->isVisible());
        QCOMPARE(Dialog->TimeZone(), first);
    }

    void aClickPicksAndClosesTheList()
    {
        Type(u"Berlin"_s);
        QAbstractItemView* list = Field().Completer()->popup();
        // Clicks the centre of row 0, where Berlin is offered.
        const QRect row = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(!list->isVisible());
        QCOMPARE(Dialog->TimeZone(), u"Europe/Berlin"_s);
        // Nothing holds the mouse: the next click reaches its target.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QWidget::mouseGrabber());
        // (The offscreen platform activates a shown popup late, also one
        // already hidden: the dialog is made active again as a desktop would.)
        QTest::qWait(20);
        QApplication::setActiveWindow(Dialog.get());
        QTest::mouseClick(Dialog->EditName3, Qt::LeftButton);
        // QTRY_VERIFY polls, because focus may arrive only after queued events.
        QTRY_VERIFY(Dialog->EditName3->hasFocus());
    }

    void noKeyTypedIntoTheFieldClosesTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void noKeyTypedIntoTheFieldClosesTheDialog()
    {
        QFETCH(int, key);
        Type(u"tok"_s);
        // A click on an empty spot of the dialog closes the list.
        QTest::mouseClick(Dialog.get(), Qt::LeftButton, {}, QPoint(2, Dialog->height() - 2));
        Field().Completer()->popup()->hide();
        // Falls back to the field when no widget holds focus after the click.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &Field();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(Dialog->isVisible());
        // Picked or not, the field is where the key went.
        QTest::keyClick(&Field(), Qt::Key(key));
        QVERIFY(Dialog->isVisible());
    }

    void aQueryWithoutMatchesSaysSo()
    {
        Type(u"Berlin"_s);
        PickWithKeys(u"Europe/Berlin"_s);
        Type(u"qqqzzz"_s);
        QAbstractItemModel* rows = Field().Completer()->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 0).data().toString(), TZoneSearchField::NoMatchText);
        // The lone no-match row is disabled, so neither Return in the list nor Return in the field
        // can pick it, and the zone stays Berlin.
        QVERIFY(!(rows->flags(rows->index(0, 0)) & Qt::ItemIsEnabled));
        QAbstractItemView* list = Field().Completer()->popup();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(&Field(), Qt::Key_Return);
        QVERIFY(Dialog->isVisible());
        QCOMPARE(Dialog->TimeZone(), u"Europe/Berlin"_s);
    }

    void aNewClockIsNamedAfterThePickedPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default name") << u"(new)"_s << u"delhi"_s << u"Delhi"_s;
        QTest::newRow("empty name") << QString() << u"delhi"_s << u"Delhi"_s;
        // Typing a zone identifier names the clock after its city part, Kathmandu.
        QTest::newRow("a zone's own city") << u"(new)"_s << u"Asia/Kathmandu"_s << u"Kathmandu"_s;
        // A name the user typed is kept over the place's name.
        QTest::newRow("typed name kept") << u"Office"_s << u"delhi"_s << u"Office"_s;
    }

    void aNewClockIsNamedAfterThePickedPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Dialog->EditName3->setText(name);
        Type(typed);
        Field().Completer()->popup()->hide();
        QTest::keyClick(&Field(), Qt::Key_Return);
        QCOMPARE(Dialog->EditName3->text(), expected);
        QVERIFY(!Dialog->TimeZone().isEmpty());
        // "(fixed offset)" names nothing.
        Dialog->EditName3->setText(u"(new)"_s);
        Type(u"x"_s);
        QTest::keyClick(&Field(), Qt::Key_Backspace);
        PickWithKeys(QString());
        QCOMPARE(Dialog->EditName3->text(), u"(new)"_s);
    }

    void textNotPickedIsDropped()
    {
        Type(u"Berlin"_s);
        PickWithKeys(u"Europe/Berlin"_s);
        const QString shown = Field().text();
        Type(u"Paris"_s);
        Field().Completer()->popup()->hide();
        // The dialog is made active so that setFocus really gives focus, which the next check
        // needs before focus moves away.
        QApplication::setActiveWindow(Dialog.get());
        Field().setFocus();
        QVERIFY(Field().hasFocus());
        Dialog->EditName3->setFocus();
        // Leaving the field drops the unpicked "Paris" and shows Berlin's text again.
        QCOMPARE(Field().text(), shown);
        QCOMPARE(Dialog->TimeZone(), u"Europe/Berlin"_s);
    }

    void okGivesTheClockTheZone()
    {
        // init left the dialog shown; the clock's edit command must open it itself.
        Dialog->hide();
        TClockData data;
        data.Name = u"Berlin"_s;
        TMDIChild* clock = NewClock(data);
        Edit(clock, [this](TForm3& Form) {
            QCOMPARE(Form.TimeZoneSearch->text(), u"(fixed offset)"_s);
            Type(u"Berlin"_s);
            PickWithKeys(u"Europe/Berlin"_s);
        });
        QCOMPARE(clock->ClockData().TimeZone, u"Europe/Berlin"_s);
        QCOMPARE(clock->windowTitle(), u"-0800"_s);
        // Berlin is 8 hours behind the Tokyo PC, stored as a fraction of a day: -8/24, with the
        // title "-0800".
        QCOMPARE(clock->ClockData().OffsetTime, -8 / 24.0);

        // Opened again, the dialog shows the zone; touching the hours and
        // "Ok" make the clock a fixed one.
        Edit(clock, [](TForm3& Form) {
            QCOMPARE(Form.TimeZone(), u"Europe/Berlin"_s);
            QVERIFY(Form.TimeZoneSearch->text().contains(u"Berlin, Germany"_s));
            QCOMPARE(Form.NumberBoxHH3->value(), -8);
            // From -8 to -9, which clears the zone and gives the title "-0900".
            Form.NumberBoxHH3->stepBy(-1);
        });
        QCOMPARE(clock->ClockData().TimeZone, QString());
        QCOMPARE(clock->windowTitle(), u"-0900"_s);
    }

    void cancelKeepsTheClocksZone()
    {
        Dialog->hide();
        TClockData data;
        data.TimeZone = u"Europe/Berlin"_s;
        TMDIChild* clock = NewClock(data);
        // The step would clear the zone, but Cancel discards it.
        Edit(clock, [](TForm3& Form) { Form.NumberBoxHH3->stepBy(1); }, false);
        QCOMPARE(clock->ClockData().TimeZone, u"Europe/Berlin"_s);
    }

    void unknownZoneOpensOnFixedOffsetAndIsKept()
    {
        Dialog->hide();
        TClockData data;
        data.Name = u"Atlantis"_s;
        data.TimeZone = u"Atlantic/Atlantis"_s;
        data.OffsetTime = -14 / 24.0;
        TMDIChild* clock = NewClock(data);
        Edit(clock, [](TForm3& Form) {
            QCOMPARE(Form.TimeZoneSearch->text(), u"(fixed offset)"_s);
            // The unknown zone cannot be shown, so the field falls back to "(fixed offset)" and
            // the hours come from OffsetTime, -14/24 of a day.
            QCOMPARE(Form.NumberBoxHH3->value(), -14);
        });
        // Ok with nothing touched keeps both the unknown zone and its offset.
        QCOMPARE(clock->ClockData().TimeZone, u"Atlantic/Atlantis"_s);
        QCOMPARE(clock->ClockData().OffsetTime, -14 / 24.0);
    }
};

QTEST_MAIN(TestTimeZoneRow)
#include "TestTimeZoneRow.moc"
