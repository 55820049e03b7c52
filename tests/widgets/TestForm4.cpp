/*
 * Tests the style dialog TForm4 through a TMainForm built either on test doubles or on one real
 * TStyleService. TStyleFixture points XDG_DATA_HOME at an empty temporary folder, builds the frame
 * with the chosen style service and takes the dialog from the doubles. Open runs a check while the
 * dialog is modal, then closes it. The tests cover the dialog's size and place, the sorted list
 * and its scroll position, and live restyling where Ok keeps a pick and Cancel or closing undoes
 * it. They also cover opacity from the check box and the slider, error reports, keyboard use,
 * accessible names, and refusal when a service is missing.
 */
#include "app/TMainForm.h"
#include "app/TPendulorApplication.h"
#include "clock/TMDIChild.h"
#include "common/EPendulorError.h"
#include "dialogs/TForm4.h"
#include "platform/TStyleService.h"
#include "widgets/doubles/TFrameDoubles.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using TAccess = TMainFormTestAccess;

namespace {

// A frame with its style dialog over an empty per-user folder, on the real
// style service or on the doubles' fake one.
struct TStyleFixture : TFrameDoubles {
    // Its path becomes XDG_DATA_HOME, so per-user data the frame reads or writes lands in an empty
    // folder that QTemporaryDir deletes with the fixture.
    QTemporaryDir Home;
    // Tests set Active, Names and Refused and read Activated on this fake even when Active points
    // at the real service.
    TFakeStyleService& Fake = TFrameDoubles::Styles;
    // The service handed to the frame: the real one passed to the constructor, or Fake when none
    // is given.
    IStyleService* Active;
    std::unique_ptr<TMainForm> Frame;
    // Re-read by every Make, so it is only valid for the frame made last.
    TForm4* Dialog = nullptr; // the frame's

    explicit TStyleFixture(IStyleService* Real = nullptr)
        : Active(Real ? Real : &Fake)
    {
        // Home is declared first and so already exists here, and the variable is set before Make
        // so the first frame sees the temporary folder.
        qputenv("XDG_DATA_HOME", Home.path().toUtf8());
        Make();
    }
    ~TStyleFixture()
    {
        // The frame goes first so that whatever it does while being destroyed still sees the
        // temporary folder, which is removed only after this body.
        Frame.reset();
        qunsetenv("XDG_DATA_HOME");
    }
    // Builds a new frame each call; tests that change Screen.Work call it again because the
    // constructor's frame was made with the old value. The new frame is built before the
    // assignment destroys the previous one.
    void Make()
    {
        TFrameServices services = Services();
        // Only the style service differs from the doubles' defaults.
        services.Styles = Active;
        Frame = std::make_unique<TMainForm>(services);
        MakeDialogs(*Frame);
        Frame->SetCommandLine({});
        // Form4 is filled by MakeDialogs, so this must follow it.
        Dialog = Form4;
    }
    // Opens the dialog through the menu command; Act runs while it is shown.
    void Open(const std::function<void(TForm4&)>& Act)
    {
        // Stays false if the timer fires while some other widget, or none, is modal, and then Act
        // is skipped.
        bool shown = false;
        // A zero-delay timer fires only once an event loop runs, here the dialog's modal loop
        // started by the trigger below. The frame as context drops the call if the frame is gone.
        QTimer::singleShot(0, Frame.get(), [&] {
            shown = QApplication::activeModalWidget() == Dialog;
            if (shown)
                Act(*Dialog);
            // Ends the modal loop when Act left the dialog open, so the trigger can return.
            if (Dialog->isVisible())
                Dialog->done(2);
        });
        // Relies on the command running the dialog modally, so the queued lambda has run before
        // this returns.
        FrameAction(*Frame, "Style1").trigger();
        QVERIFY(shown);
    }
    int Row(const QString& Name) const
    {
        // Exact, case-sensitive match on the item text.
        const auto found = Dialog->ListBox4->findItems(Name, Qt::MatchExactly);
        // -1 for a name not in the list, so Pick on such a name passes -1 to setCurrentRow.
        return found.isEmpty() ? -1 : Dialog->ListBox4->row(found.first());
    }
    void Pick(const QString& Name) { Dialog->ListBox4->setCurrentRow(Row(Name)); }
};

// The palette's Window colour, compared before and after a pick to see whether restyling reached a
// widget.
QColor WindowOf(const QWidget& Widget) { return Widget.palette().color(QPalette::Window); }

// Each service of the dialog, and how to leave it out of a set.
const struct {
    const char* Name;
    // Clears exactly one member, leaving the rest of the set as it was.
    void (*Remove)(TForm4Services&);
} DialogServices[] = {
    {"Styles", [](TForm4Services& S) { S.Styles = nullptr; }},
    {"WindowSystem", [](TForm4Services& S) { S.WindowSystem = nullptr; }},
    {"SetOpacity", [](TForm4Services& S) { S.SetOpacity = nullptr; }},
    {"StyleClicked", [](TForm4Services& S) { S.StyleClicked = nullptr; }},
};

} // namespace

// Real is the one real style service shared by all tests; init reactivates "Windows" before each,
// so every test starts from the same active style.
class TestForm4 : public QObject {
    Q_OBJECT

    std::unique_ptr<TStyleService> Real;

private Q_SLOTS:
    void initTestCase() { Real = std::make_unique<TStyleService>(); }
    void init() { Real->ActivateStyle(QStringLiteral("Windows")); }

    void madeToTheWorkArea()
    {
        // The constructor's frame used the default work area; Make below rebuilds it after
        // Screen.Work is set.
        TStyleFixture f;
        f.Screen.Work = QSize(1203, 901);
        f.Make();
        // Integer division of the work area: 1203 / 4 = 300 and 901 / 2 = 450, so the odd sizes
        // check truncation.
        QCOMPARE(f.Dialog->size(), QSize(300, 450));
        QVERIFY(f.Dialog->windowTitle().isEmpty());
        QVERIFY(f.Dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(f.Dialog->font().pixelSize(), 12);
        QVERIFY(FrameAction(*f.Frame, "Style1").isEnabled());
        QCOMPARE(f.Dialog->ListBox4->focusPolicy(), Qt::StrongFocus); // reached by Tab too
        // 26 of 255 is the lowest density; 26 / 255 is 10.2 %, shown as "10 %" in the slider rows.
        QCOMPARE(f.Dialog->TrackBar4->minimum(), 26);
        QCOMPARE(f.Dialog->TrackBar4->maximum(), 255);
        QCOMPARE(f.Dialog->TrackBar4->pageStep(), 26);
        QCOMPARE(f.Dialog->TrackBar4->value(), 255);
        QVERIFY(!f.Dialog->CheckBoxDensity4->isChecked());
        QCOMPARE(f.Dialog->CheckBoxDensity4->text(), QStringLiteral("Density"));
    }

    // Work area / 4 by / 2 is the size with the window's frame, and that
    // outer size is what sits in the middle of the screen.
    void outerSizeAndPlaceCountTheFrame()
    {
        TStyleFixture f;
        f.Screen.Work = QSize(1203, 901);
        f.Make();
        f.Open([&](TForm4& Dialog) {
            // Polled because the frame margins are only known once the window system has decorated
            // the shown window.
            QTRY_COMPARE(Dialog.frameGeometry().size(), QSize(300, 450));
            const QMargins frame = Dialog.windowHandle()->frameMargins();
            // The inner size is the outer 300 by 450 less the margins on each side.
            QCOMPARE(Dialog.size(), QSize(300 - frame.left() - frame.right(), 450 - frame.top() - frame.bottom()));
            const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
            const QPoint outerCentre = Dialog.frameGeometry().center();
            // Allows one pixel because a rectangle's centre is rounded to whole pixels.
            QVERIFY2((outerCentre - centre).manhattanLength() <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(outerCentre.x()).arg(outerCentre.y())));
        });
    }

    void opensWithTheActiveStyleInTheMiddle_data()
    {
        QTest::addColumn<QString>("active");
        // The first and last rows check that the top row is clamped at 0 and at the scroll bar's
        // maximum.
        QTest::newRow("middle of the list") << QStringLiteral("Tablet Dark");
        QTest::newRow("first row") << QStringLiteral("Amakrits");
        QTest::newRow("last row") << QStringLiteral("Windows11 White Smoke");
    }
    void opensWithTheActiveStyleInTheMiddle()
    {
        QFETCH(QString, active);
        TStyleFixture f(Real.get());
        // Set after the fixture's frame is built; the dialog takes the active style when it opens.
        Real->ActivateStyle(active);
        f.Open([&](TForm4& Dialog) {
            // The real service offers 67 styles; the strict comparison also proves no two names
            // repeat.
            QCOMPARE(Dialog.ListBox4->count(), 67);
            for (int i = 1; i < Dialog.ListBox4->count(); ++i)
                QVERIFY(Dialog.ListBox4->item(i - 1)->text().compare(Dialog.ListBox4->item(i)->text(),
                                                                    Qt::CaseInsensitive) < 0);
            QCOMPARE(Dialog.ListBox4->currentItem()->text(), active);
            const int row = Dialog.ListBox4->currentRow();
            // Half the number of whole rows that fit. With 20 visible rows, half is 10: row 3
            // gives top 0, row 30 gives top 20, unless 20 exceeds the scroll maximum.
            const int half = (Dialog.ListBox4->contentsRect().height() / TForm4::RowHeight) / 2;
            QVERIFY(half > 2);
            QCOMPARE(Dialog.TopRow(), std::min(std::max(0, row - half), Dialog.ListBox4->verticalScrollBar()->maximum()));
            QCOMPARE(Real->ActiveStyleName(), active); // opening picks nothing
        });
    }

    void aClickRestylesEveryWindowAtOnce_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Ok keeps it") << true;
        QTest::newRow("Cancel restores") << false;
    }
    void aClickRestylesEveryWindowAtOnce()
    {
        QFETCH(bool, ok);
        TStyleFixture f(Real.get());
        f.Frame->show();
        // Two clock windows with empty names, so there is more than one child to be restyled.
        f.Frame->OpenClockFile(QString());
        f.Frame->OpenClockFile(QString());
        const QList<TMDIChild*> clocks = f.Frame->ClockWindows();
        // Taken before any pick, to tell at the end whether the first clock kept the dark style.
        const QColor plain = WindowOf(*f.Frame);
        f.Open([&](TForm4& Dialog) {
            f.Pick(QStringLiteral("Windows10 Dark"));
            // The Window colour expected under "Windows10 Dark".
            const QColor dark(0x2B, 0x2B, 0x2B);
            QCOMPARE(WindowOf(*f.Frame), dark);
            QCOMPARE(WindowOf(Dialog), dark);
            for (TMDIChild* clock : clocks)
                QCOMPARE(clock->Label(TMDIChild::LineTime)->palette().color(QPalette::WindowText),
                         QColor(0xF0, 0xF0, 0xF0));
            QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Windows10 Dark"));
            (ok ? Dialog.BtnOk4 : Dialog.BtnCancel4)->click();
        });
        QCOMPARE(Real->ActiveStyleName(), ok ? QStringLiteral("Windows10 Dark") : QStringLiteral("Windows"));
        QCOMPARE(TAccess::StyleName(*f.Frame), Real->ActiveStyleName());
        // After Ok the clocks keep the dark colour; after Cancel they are back to the plain one.
        QCOMPARE(WindowOf(*clocks.first()) == plain, !ok);
        // Set even after Cancel, because a pick was made.
        QVERIFY(TAccess::IsStyleChanged(*f.Frame));

        // The choice is what the next start comes up in.
        QVERIFY(f.Frame->FormCloseQuery());
        // A different active style proves that the next frame restores the stored choice rather
        // than keeping whatever is active.
        Real->ActivateStyle(QStringLiteral("Carbon"));
        f.Make();
        QCOMPARE(Real->ActiveStyleName(), ok ? QStringLiteral("Windows10 Dark") : QStringLiteral("Windows"));
    }

    void severalClicksThenCancel()
    {
        TStyleFixture f;
        f.Fake.Active = QStringLiteral("Carbon");
        f.Open([&](TForm4& Dialog) {
            for (const char* name : {"Auric", "Windows", "Amethyst Kamri"})
                f.Pick(QLatin1String(name));
            QCOMPARE(f.Fake.Active, QStringLiteral("Amethyst Kamri"));
            Dialog.BtnCancel4->click();
        });
        // The last four activations are the three picks and then Carbon, restored by Cancel.
        QCOMPARE(f.Fake.Activated.mid(f.Fake.Activated.size() - 4),
                 QStringList({"Auric", "Windows", "Amethyst Kamri", "Carbon"}));
        QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Carbon"));
        // Neither the picks nor the restore showed a message box.
        QVERIFY(f.Boxes.Shown.isEmpty());
    }

    void closingTheWindowCancels()
    {
        TStyleFixture f;
        f.Open([&](TForm4& Dialog) {
            f.Pick(QStringLiteral("Auric"));
            Dialog.close();
        });
        // Closing the window undoes the Auric pick like Cancel does.
        QCOMPARE(f.Fake.Active, QStringLiteral("Windows"));
    }

    void theCheckBoxSetsTheOpacity()
    {
        TStyleFixture f;
        TForm4& d = *f.Dialog;
        d.CheckBoxDensity4->setChecked(true);
        // Checking moves the slider to 128, and 128 / 255 is 50.2 %, shown as "50 %".
        QCOMPARE(d.TrackBar4->value(), 128);
        QVERIFY(d.TrackBar4->isEnabled());
        QCOMPARE(d.CheckBoxDensity4->text(), QStringLiteral("50 %"));
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 128);
        d.CheckBoxDensity4->setChecked(false);
        QCOMPARE(d.TrackBar4->value(), 255);
        QVERIFY(!d.TrackBar4->isEnabled());
        QCOMPARE(d.CheckBoxDensity4->text(), QStringLiteral("100 %"));
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 255);
    }

    void theSliderSetsTheOpacity_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("moveTo");
        QTest::addColumn<int>("lands");
        QTest::addColumn<QString>("caption");
        QTest::newRow("26 is 10 %") << true << 26 << 26 << "10 %";
        QTest::newRow("the integer part") << true << 200 << 200 << "78 %";
        // When unchecked, any move below the top lands at 128 and leaves the box checked, as the
        // row at 254 shows.
        QTest::newRow("unchecked lands at half") << false << 26 << 128 << "50 %";
        QTest::newRow("unchecked, just below the top") << false << 254 << 128 << "50 %";
    }
    void theSliderSetsTheOpacity()
    {
        QFETCH(bool, checked);
        QFETCH(int, moveTo);
        QFETCH(int, lands);
        TStyleFixture f;
        TForm4& d = *f.Dialog;
        if (checked) {
            d.CheckBoxDensity4->setChecked(true);
            // Checking alone leaves the slider at 128, so this makes checked rows start from 255
            // like unchecked ones.
            d.TrackBar4->setValue(255); // checked stays checked at the top
            QVERIFY(d.CheckBoxDensity4->isChecked());
        }
        d.TrackBar4->setValue(moveTo);
        QCOMPARE(d.TrackBar4->value(), lands);
        QVERIFY(d.CheckBoxDensity4->isChecked());
        QTEST(d.CheckBoxDensity4->text(), "caption");
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), lands);
        // QCOMPARE on doubles compares fuzzily; 200 gives about 0.784.
        QCOMPARE(f.Frame->windowOpacity(), lands / 255.0);
    }

    void draggingShowsThePositionUnderTheThumb()
    {
        TStyleFixture f;
        TForm4& d = *f.Dialog;
        d.CheckBoxDensity4->setChecked(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QSlider* slider = d.TrackBar4;
        slider->setSliderDown(true);
        slider->setSliderPosition(77); // what a drag does; emits sliderMoved
        QVERIFY(QToolTip::isVisible());
        // The tooltip shows the raw slider value, not a percentage.
        QCOMPARE(QToolTip::text(), QStringLiteral("77"));
        slider->setSliderDown(false);
        QTRY_VERIFY(!QToolTip::isVisible()); // released: it fades out
        // The dragged position also reaches the frame's opacity.
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 77);
    }

    void cancelRestoresTheOpacityButNotTheControls()
    {
        TStyleFixture f;
        // A starting opacity that differs from every value the dialog sets.
        TAccess::SetAlphaBlendValue(*f.Frame, 200);
        f.Open([&](TForm4& Dialog) {
            Dialog.CheckBoxDensity4->setChecked(true);
            Dialog.TrackBar4->setValue(26);
            QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 26);
            Dialog.BtnCancel4->click();
        });
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 200);
        f.Open([&](TForm4& Dialog) {
            // Cancel restored the frame's opacity but left the controls at 26 and checked.
            QCOMPARE(Dialog.TrackBar4->value(), 26);
            QCOMPARE(Dialog.CheckBoxDensity4->text(), QStringLiteral("10 %"));
            QVERIFY(Dialog.CheckBoxDensity4->isChecked());
            Dialog.BtnOk4->click();
        });
        // Ok after reopening without a change keeps the frame at 200, so showing the controls does
        // not push their value to the frame.
        QCOMPARE(TAccess::AlphaBlendValue(*f.Frame), 200); // opening changes nothing
    }

    void aStyleThatFailsKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        // Added only to the frame's list, so the service is asked for a name it does not have.
        QTest::newRow("a name the service does not know") << QStringLiteral("Nowhere") << false;
        QTest::newRow("a style that cannot be drawn") << QStringLiteral("Auric") << true;
    }
    void aStyleThatFailsKeepsTheDialogOpen()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        TStyleFixture f;
        if (known)
            f.Fake.Refused << name;
        else
            TAccess::StyleList(*f.Frame).addItem(name);
        f.Open([&](TForm4& Dialog) {
            // Blocks the list's signals so the selection change does not pick; ListBox4Click is
            // then called directly and its exception is caught here instead of reaching the
            // application's handler.
            const QSignalBlocker quiet(Dialog.ListBox4);
            Dialog.ListBox4->setCurrentRow(f.Row(name));
            QVERIFY_THROWS_EXCEPTION(EPendulorError, Dialog.ListBox4Click());
            QCOMPARE(TAccess::StyleName(*f.Frame), name); // noted although it failed
            QVERIFY(TAccess::IsStyleChanged(*f.Frame));
            // The fake's active style did not change to the failed one.
            QCOMPARE(f.Fake.Active, QStringLiteral("Windows"));
            QVERIFY(Dialog.isVisible());
            Dialog.BtnOk4->click();
        });
        // After Ok the frame's name falls back to the style that is really active.
        QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Windows")); // the active one again
        // The exception was caught by the test, so no message box was shown.
        QVERIFY(f.Boxes.Shown.isEmpty());
    }

    void aFailedPickReachesTheErrorHandler()
    {
        TStyleFixture f;
        f.Fake.Refused << QStringLiteral("Auric");
        f.Open([&](TForm4& Dialog) {
            f.Pick(QStringLiteral("Auric")); // as a click does, through the list's signal
            // Gives the error handling a chance to run before the message boxes are read.
            QCoreApplication::processEvents();
            QCOMPARE(f.Boxes.Texts(TFakeMessageBoxes::TKind::Plain),
                     QList<QString>({QStringLiteral("E.Message=\"Style cannot be drawn: Auric\"")}));
            QVERIFY(Dialog.isVisible());
            QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Auric"));
            Dialog.BtnOk4->click();
        });
        QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Windows"));
    }

    // A click on the row that is already selected picks its style again:
    // a style that failed is tried and reported once more. A click that
    // changes the row picks once.
    void aClickOnTheSelectedStyleRunsItAgain()
    {
        TStyleFixture f;
        f.Fake.Refused << QStringLiteral("Auric");
        f.Open([&](TForm4& Dialog) {
            const auto clickRow = [&](const QString& Name) {
                // Scrolls first so the row's rectangle lies inside the viewport when it is
                // clicked.
                QListWidgetItem* item = Dialog.ListBox4->item(f.Row(Name));
                Dialog.ListBox4->scrollToItem(item);
                QTest::mouseClick(Dialog.ListBox4->viewport(), Qt::LeftButton, {},
                                  Dialog.ListBox4->visualItemRect(item).center());
                QCoreApplication::processEvents();
            };
            // Only the clicks below are counted.
            f.Fake.Activated.clear(); // the frame's start-up activated its style
            clickRow(QStringLiteral("Carbon"));
            QCOMPARE(f.Fake.Activated, QStringList{QStringLiteral("Carbon")});
            clickRow(QStringLiteral("Carbon"));
            // The second click on the already selected Carbon activates it again.
            QCOMPARE(f.Fake.Activated, QStringList({"Carbon", "Carbon"}));
            clickRow(QStringLiteral("Auric"));
            clickRow(QStringLiteral("Auric"));
            const QString report = QStringLiteral("E.Message=\"Style cannot be drawn: Auric\"");
            // Each of the two clicks on the refused Auric gives its own report.
            QCOMPARE(f.Boxes.Texts(TFakeMessageBoxes::TKind::Plain), QList<QString>({report, report}));
            QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Auric"));
            QVERIFY(Dialog.isVisible());
            Dialog.BtnOk4->click();
        });
    }

    void aFailedRestorationIsReported()
    {
        TStyleFixture f;
        f.Fake.Active = QStringLiteral("Carbon");
        f.Open([&](TForm4& Dialog) {
            f.Pick(QStringLiteral("Auric"));
            // Refused only after the pick, so Cancel's attempt to restore Carbon fails.
            f.Fake.Refused << QStringLiteral("Carbon");
            Dialog.BtnCancel4->click();
        });
        QCOMPARE(f.Boxes.Texts(TFakeMessageBoxes::TKind::Plain),
                 QList<QString>({QStringLiteral("StyleManager SetStyle Error Auric")}));
        // With the restore failed, the frame's name stays on the last pick.
        QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Auric"));
    }

    void anActiveStyleNotInTheListSelectsNothing()
    {
        TStyleFixture f;
        f.Fake.Names << QStringLiteral("Hidden");
        f.Fake.Active = QStringLiteral("Hidden"); // the frame's list was filled before
        f.Open([&](TForm4& Dialog) {
            QCOMPARE(Dialog.ListBox4->currentRow(), -1);
            // The list was filled before "Hidden" was added, so it lacks that name.
            QCOMPARE(Dialog.ListBox4->count(), 4);
            QCOMPARE(Dialog.TopRow(), 0);
        });
        // Open ends with done(2) after no pick, and the frame keeps the active name although the
        // list lacks it.
        QCOMPARE(TAccess::StyleName(*f.Frame), QStringLiteral("Hidden"));
    }

    // A keyboard user reaches the list by Tab without picking anything, and
    // Enter in it is "Ok".
    void tabReachesTheListAndEnterIsOk_data()
    {
        QTest::addColumn<QString>("active");
        // With Auric current, Down goes to the next row, Carbon; with no current row, Down goes to
        // the first row, Auric.
        QTest::addColumn<QString>("picked"); // by Down once in the list
        QTest::newRow("active style in the list") << QStringLiteral("Auric") << QStringLiteral("Carbon");
        QTest::newRow("no row chosen") << QStringLiteral("Hidden") << QStringLiteral("Auric");
    }
    void tabReachesTheListAndEnterIsOk()
    {
        QFETCH(QString, active);
        QFETCH(QString, picked);
        TStyleFixture f;
        f.Fake.Names << QStringLiteral("Hidden");
        f.Fake.Active = active; // "Hidden" is not in the frame's list, filled before
        int result = 0;
        // Like Open, but it waits for the window to be active so the key clicks reach a focused
        // widget.
        QTimer::singleShot(0, f.Frame.get(), [&] {
            TForm4& Dialog = *f.Dialog;
            // A failing QVERIFY returns from this lambda early; the guard still ends the modal
            // loop so the trigger below returns.
            const auto Close = qScopeGuard([&Dialog] {
                if (Dialog.isVisible())
                    Dialog.done(2);
            });
            QVERIFY(QTest::qWaitForWindowActive(&Dialog));
            // The focus reason matters: the widget gets focus as it would from Tab.
            Dialog.BtnCancel4->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Dialog.BtnCancel4, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Dialog.ListBox4);
            QCOMPARE(f.Fake.Active, active); // the focus alone picks nothing
            QTest::keyClick(Dialog.ListBox4, Qt::Key_Down);
            QCOMPARE(f.Fake.Active, picked);
            QTest::keyClick(Dialog.ListBox4, Qt::Key_Return);
            QVERIFY(!Dialog.isVisible());
            result = Dialog.result();
        });
        FrameAction(*f.Frame, "Style1").trigger();
        // Enter in the list accepted the dialog, giving result 1.
        QCOMPARE(result, 1);
        QCOMPARE(f.Fake.Active, picked); // "Ok" keeps it
        QCOMPARE(TAccess::StyleName(*f.Frame), picked);
    }

    void namedForScreenReaders()
    {
        TStyleFixture f;
        const std::pair<QWidget*, QString> Expected[] = {
            {f.Dialog, QStringLiteral("Select Style")},
            {f.Dialog->ListBox4, QStringLiteral("Styles")},
            {f.Dialog->TrackBar4, QStringLiteral("Opacity")},
        };
        // Each widget's accessible Name must match its expected text.
        for (const auto& [Control, Name] : Expected)
            QCOMPARE(QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name), Name);
    }

    void aServiceMissingIsRefused_data()
    {
        QTest::addColumn<int>("missing");
        // One data row per table entry, named after the service it removes.
        for (int i = 0; i < int(std::size(DialogServices)); ++i)
            QTest::newRow(DialogServices[i].Name) << i;
    }
    void aServiceMissingIsRefused()
    {
        QFETCH(int, missing);
        TStyleFixture f;
        // A full set from the frame, so exactly one service is missing after Remove.
        TForm4Services services = f.Frame->StyleDialogServices();
        DialogServices[missing].Remove(services);
        // The constructor must refuse any set lacking one service.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TForm4{services});
    }
};

int main(int argc, char** argv)
{
    TPendulorApplication app(argc, argv); // errors of handlers reach the frame's ExceptionEvent
    TestForm4 test;
    // Runs initTestCase once, then init before every test slot, and each _data slot before its
    // test.
    return QTest::qExec(&test, argc, argv);
}
#include "TestForm4.moc"
