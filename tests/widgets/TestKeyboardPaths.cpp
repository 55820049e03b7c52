/*
 * Checks that the keyboard alone moves through the main frame: each test builds a shown frame with
 * three clocks named A, B and C, sends simulated key presses, and compares where the focus lands.
 * Focused reports the focus as a clock's name when it sits anywhere inside a clock window, and
 * otherwise as the focused widget's object name. Walk repeats one key and records Focused after
 * each press. The fixture lives in F for a single test and cleanup drops it, so every test starts
 * from a new frame.
 */
#include "app/TMainForm.h"
#include "app/TTimeStrip.h"
#include "clock/TMDIChild.h"
#include "dialogs/TForm3.h"
#include "widgets/doubles/ModalAnswer.h"
#include "widgets/doubles/TFrameFixture.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What has the keyboard: a control's object name, or the clock's name.
QString Focused()
{
    QWidget* focus = QApplication::focusWidget();
    // Climbing the parents lets a focused label or child control inside a clock still report that
    // clock, which is what the expected lists name.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* clock = qobject_cast<TMDIChild*>(w))
            return clock->ClockName();
    return focus ? focus->objectName() : u"(none)"_s;
}

// Presses Key (with Modifiers) Times over, on whatever has the keyboard,
// and notes where the focus is after each.
QStringList Walk(Qt::Key Key, int Times, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QStringList seen;
    for (int i = 0; i < Times; ++i) {
        // Each press goes to whichever widget holds the focus at that moment, so the walk follows
        // the focus chain wherever it leads.
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
        seen << Focused();
    }
    return seen;
}

} // namespace

// The keyboard reaches every place of the frame and never gets stuck.
class TestKeyboardPaths : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrameFixture> F;

    // A shown, active frame with clocks A, B and C, made in that order.
    TMainForm& FrameWithClocks()
    {
        // Assigning F destroys any fixture left from before, so only one frame exists at a time.
        F = std::make_unique<TFrameFixture>();
        TMainForm& frame = F->MakeShown();
        frame.activateWindow();
        // A frame that never becomes active only warns; the focus comparisons that follow then
        // fail and show the cause.
        if (!QTest::qWaitForWindowActive(&frame))
            qWarning("frame not active");
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s}) {
            FrameAction(frame, "FileNew1").trigger();
            // The name is set on ClockWindows().first() right after each FileNew1, so the three
            // names land on three clocks only if that list starts with the newest one.
            frame.ClockWindows().first()->SetClockName(name);
        }
        return frame;
    }

private Q_SLOTS:
    void cleanup() { F.reset(); }

    void tabCyclesTheStripAndEveryClock()
    {
        TMainForm& frame = FrameWithClocks();
        QTest::keyClick(&frame, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Focused(), u"TimeSlider"_s);
        // The day field steps through its year, month and day first.
        const QStringList round{u"TimeSliderDay"_s, u"TimeSliderDay"_s, u"TimeSliderDay"_s, u"TimeSliderCopy"_s,
                                u"A"_s, u"B"_s, u"C"_s, u"TimeSlider"_s};
        // Eight presses end back on TimeSlider, and repeating the same eight proves the cycle
        // closes rather than drifting.
        QCOMPARE(Walk(Qt::Key_Tab, 8), round);
        QCOMPARE(Walk(Qt::Key_Tab, 8), round);
        QCOMPARE(Walk(Qt::Key_Backtab, 5, Qt::ShiftModifier),
                 (QStringList{u"C"_s, u"B"_s, u"A"_s, u"TimeSliderCopy"_s, u"TimeSliderDay"_s}));

        // Without the strip the clocks take turns.
        QTest::keyClick(&frame, Qt::Key_T, Qt::ControlModifier);
        // With the strip hidden again, the focus is put on a clock window directly because no
        // strip control can hold it.
        frame.ClockWindows().first()->setFocus();
        const QString first = Focused();
        const QStringList cycle = Walk(Qt::Key_Tab, 3);
        // The order between clocks is not fixed here; only that three presses return to the start
        // and visit each clock once.
        QCOMPARE(cycle.last(), first);
        QCOMPARE(QSet<QString>(cycle.begin(), cycle.end()), (QSet<QString>{u"A"_s, u"B"_s, u"C"_s}));
    }

    void ctrlTabGivesTheKeyboardToTheClockItShows()
    {
        TMainForm& frame = FrameWithClocks();
        QMdiArea& area = TMainFormTestAccess::Area(frame);
        area.activeSubWindow()->setFocus();
        for (int i = 0; i < 3; ++i) {
            const QString before = Focused();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            // The Control release is sent on its own, to the frame when nothing holds the focus,
            // so the switch ends the way a user's would.
            QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : &frame, Qt::Key_Control);
            QCoreApplication::processEvents();
            const auto* shown = qobject_cast<TMDIChild*>(area.activeSubWindow());
            QVERIFY(shown);
            QCOMPARE(Focused(), shown->ClockName());
            // Every switch must move the keyboard to a different clock, not only change which
            // window is shown.
            QVERIFY(Focused() != before);
        }
    }

    void keysReachAClocksMenuAndProperties()
    {
        TMainForm& frame = FrameWithClocks();
        // F10: the menu bar, at its first menu.
        QTest::keyClick(&frame, Qt::Key_F10);
        QMenuBar* bar = frame.menuBar();
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->menu()->objectName(), u"File1"_s);
        // The open menu is hidden so that later keys reach the clock and not the menu.
        bar->activeAction()->menu()->hide();

        TMDIChild* clock = frame.ClockWindows().first();
        clock->setFocus();
        QTest::keyClick(clock, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(clock->ContextMenu()->isVisible());
        clock->ContextMenu()->hide();

        bool dialogShown = false;
        // The first callback presses Return on the clock; the second receives the modal TForm3 and
        // rejects it, so nothing is changed and the test does not block.
        const bool shown = AnswerModal<TForm3>([&] { QTest::keyClick(clock, Qt::Key_Return); },
                                               [&](TForm3& Dialog) {
                                                   dialogShown = Dialog.isVisible();
                                                   Dialog.reject();
                                               });
        QVERIFY(shown && dialogShown);

    }
};

QTEST_MAIN(TestKeyboardPaths)
#include "TestKeyboardPaths.moc"
