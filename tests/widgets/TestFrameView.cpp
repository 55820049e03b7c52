/*
 * Qt Test cases for how the main frame looks and behaves: View menu marks, the title, centring,
 * rotating clock places, edge and surface drags, and which popup menus open where. Each test
 * builds a TFrameFixture, shows or makes a TMainForm, and drives it through its named actions,
 * synthetic mouse and key events, or TMainFormTestAccess hooks. It then checks geometry, check
 * marks, the fixture's Screen and Boxes records, or the ini text read back after closing. The
 * mouse helpers call QApplication::sendEvent, so each event is handled before the call returns;
 * processEvents and the QTRY_ macros then let queued work settle.
 */
#include "app/TClockArea.h"
#include "app/TFormTabsBar.h"
#include "app/TInAppWindowMenu.h"
#include "app/TMainForm.h"
#include "app/TPendulorApplication.h"
#include "app/data/FrameSettingsFile.h"
#include "app/data/ResizeEdge.h"
#include "clock/TMDIChild.h"
#include "widgets/doubles/TFrameFixture.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

using TAccess = TMainFormTestAccess;

namespace {

// Returns the trimmed text after "Key=" on the first line that starts with it, from any section.
// Splitting on '\n' leaves each "\r\n" line with a trailing '\r' that trimmed() drops, so
// "ShowMenuBar=1\r" gives "1". The required '=' keeps a longer key with the same prefix from
// matching.
QString Saved(const QByteArray& Ini, const QString& Key)
{
    for (const QByteArray& line : Ini.split('\n'))
        if (line.startsWith(Key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(Key.size() + 1)).trimmed();
    // A marker no saved value matches, so a missing key fails a comparison with a readable
    // message.
    return QStringLiteral("<absent>");
}

// The top-level popup menu showing now, if any.
QMenu* ShownPopup()
{
    // Null when no popup is active or the active popup is not a QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ClosePopups()
{
    // Closes the active popup repeatedly, since closing one can leave another popup active
    // underneath; stops once none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void Press(QWidget* Widget, const QPoint& At, Qt::MouseButton Button = Qt::LeftButton)
{
    // The pressed button is both the event's button and the only button held; the global point
    // comes from mapToGlobal.
    QMouseEvent press(QEvent::MouseButtonPress, At, Widget->mapToGlobal(At), Button, Button, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
}

void MoveWithLeft(QWidget* Widget, const QPoint& At, const QPoint& Global)
{
    // A drag move: no button changes, but the left button is held. The global point is passed in,
    // so DragSurface can use its screen points as given.
    QMouseEvent move(QEvent::MouseMove, At, Global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &move);
}

void Release(QWidget* Widget, const QPoint& At)
{
    // The left button is the one that changes and none is held afterwards.
    QMouseEvent release(QEvent::MouseButtonRelease, At, Widget->mapToGlobal(At), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Widget, &release);
}

// Drags the bare surface from the screen point From by Delta with the left
// button: press, a first move there (where the drag starts), then the moves.
void DragSurface(TMainForm& Frame, const QPoint& From, const QPoint& Delta)
{
    QWidget* viewport = TAccess::Area(Frame).viewport();
    const QPoint local = viewport->mapFromGlobal(From);
    Press(viewport, local);
    MoveWithLeft(viewport, local, From);
    // A halfway step; QPoint division rounds per coordinate, so a delta of (100, 50) gives (50,
    // 25).
    MoveWithLeft(viewport, local + Delta / 2, From + Delta / 2);
    MoveWithLeft(viewport, local + Delta, From + Delta);
    Release(viewport, local + Delta);
    // Runs whatever the frame queued while handling the drag before the caller checks the result.
    QCoreApplication::processEvents();
}

} // namespace

// Test slots are declared here and defined below; each _data slot supplies rows for the test of
// the same name, read through QFETCH.
class TestFrameView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEmptyFrameNamesTheCityClockFirst();
    void fitLinesIsAViewChoiceKeptOnlyWhenOff();
    void rotatePassesThePlaces_data();
    void rotatePassesThePlaces();
    void viewMarksFollowTheScreen();
    void openingViewWithoutClocksKeepsTheCloseButtonMark();
    void clockMenuBarItemLeavesTheViewMark();
    void systemCommand9001TogglesTheMenuBar();
    void setTitleAcceptsAnEmptyTextThatSurvivesARestart();
    void setTitleCancelledKeepsTheCaption();
    void locateCenterUsesTheWorkAreaSizeOnly_data();
    void locateCenterUsesTheWorkAreaSizeOnly();
    void cursorFollowsTheEdgeBands();
    void surfaceDragMovesTheFrame_data();
    void surfaceDragMovesTheFrame();
    void edgeDragSizesOnlyAFrameWithoutTitleBar_data();
    void edgeDragSizesOnlyAFrameWithoutTitleBar();
    void edgeDragStopsAtTheSmallestFrame();
    void dragIsHandedToTheWindowManagerWhenItTakesIt();
    void freeBarPartMovesATiledFrame_data();
    void freeBarPartMovesATiledFrame();
    void contextMenuOnlyOnTheFreeSurface();
    void clockCaptionWithoutIconsHasNoWindowMenu();
    void windowMenuOpensWithoutAltSpace();
    void viewCommandsAreEnabled();
};

// View > "Fit Lines to Windows": off, every line shows in its own font at
// once and the choice is kept; on again, a long name fits its window.
void TestFrameView::fitLinesIsAViewChoiceKeptOnlyWhenOff()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    // Fitting is checked by default, which the test relies on before the first trigger.
    QAction& fit = FrameAction(frame, "FitLines1");
    QVERIFY(fit.isChecked());
    FrameAction(frame, "FileNew1").trigger();
    TMDIChild* clock = frame.ClockWindows().first();
    clock->SetClockName(QStringLiteral("Llanfairpwllgwyngyll Central"));
    // A 200 px wide window is too narrow for the long name at its stored size, and processEvents
    // lets the fitting run.
    clock->resize(200, clock->height());
    QCoreApplication::processEvents();
    // The line style keeps the stored size; with fitting on, the label shows a smaller one.
    const int stored = clock->LineStyle(TMDIChild::LineName).FontSize;
    QVERIFY(clock->LabelName2->font().pointSize() < stored);

    fit.trigger();
    QCOMPARE(clock->LabelName2->font().pointSize(), stored);
    QVERIFY(frame.close());
    // Turning fitting off is written to the ini on close as "FitLines=0".
    QVERIFY(f.ReadIni().contains("FitLines=0\r\n"));

    f.MakeShown();
    QVERIFY(!FrameAction(*f.Frame, "FitLines1").isChecked());
    FrameAction(*f.Frame, "FitLines1").trigger();
    QVERIFY(f.Frame->close());
    // Back on, the key is left out of the ini entirely, so only the off state is stored.
    QVERIFY(!f.ReadIni().contains("FitLines"));
}

// The hint of an empty frame names the commands as the menu has them: the
// city's clock first, each with its key.
void TestFrameView::theEmptyFrameNamesTheCityClockFirst()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    const auto named = [&](const char* Action) {
        const QAction& a = FrameAction(frame, Action);
        // Builds "File > <text> (<key>)" from the action itself: '&' accelerator marks and "..."
        // are removed, and the shortcut uses native text, so the check follows the menu's wording
        // on any platform.
        return QStringLiteral("File > %1 (%2)").arg(a.text().remove(u'&').remove(QStringLiteral("...")),
                                       a.shortcut().toString(QKeySequence::NativeText));
    };
    const QString hint = TClockArea::EmptyHint();
    const qsizetype city = hint.indexOf(named("FileNewCity1"));
    const qsizetype plain = hint.indexOf(named("FileNew1"));
    // Both commands must appear, the city one earlier; the whole hint is printed on failure.
    QVERIFY2(city >= 0 && plain > city, qPrintable(hint));
}

void TestFrameView::rotatePassesThePlaces_data()
{
    QTest::addColumn<int>("count");
    // Rows cover no clocks, a single clock that has nowhere to go, and three clocks that pass
    // places round.
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestFrameView::rotatePassesThePlaces()
{
    QFETCH(int, count);
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    frame.resize(900, 700);
    for (int i = 0; i < count; ++i)
        FrameAction(frame, "FileNew1").trigger();
    FrameAction(frame, "VerticalSpread1").trigger(); // distinct places and sizes
    FrameAction(frame, "Cascade1").trigger();
    const QList<QMdiSubWindow*> before = TAccess::SubWindows(frame); // A, B, C
    QList<QRect> places;
    for (QMdiSubWindow* w : before)
        places.append(w->geometry());
    // The last layout command is noted so the check after Rotate can prove that rotating does not
    // replace it.
    QAction* layout = TAccess::LastAction(frame);

    FrameAction(frame, "Rotate1").trigger();
    QCoreApplication::processEvents();

    QCOMPARE(TAccess::LastAction(frame), layout);
    if (count == 0)
        return;
    if (count == 1) {
        QCOMPARE(before[0]->geometry(), places[0]);
        return;
    }
    // A to PB, B to PC, C to PA; sizes stay.
    for (int i = 0; i < count; ++i) {
        // Worked for three clocks: i = 0, 1, 2 gives next = 1, 2, 0, so the last clock wraps to
        // the first place.
        const int next = (i + 1) % count;
        QCOMPARE(before[i]->pos(), places[next].topLeft());
        // Each clock keeps its own size while taking another clock's position.
        QCOMPARE(before[i]->size(), places[i].size());
    }
    // C is in front, over the others.
    QCOMPARE(TAccess::SubWindows(frame).first(), before[count - 1]);
    // A point 5 px inside C's top-left corner; childAt must find C or one of its children there,
    // so C is painted over any clock that overlaps that point.
    const QPoint inC = before[count - 1]->geometry().topLeft() + QPoint(5, 5);
    QWidget* hit = TAccess::Area(frame).viewport()->childAt(inC);
    QVERIFY(hit == before[count - 1] || before[count - 1]->isAncestorOf(hit));
}

void TestFrameView::viewMarksFollowTheScreen()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    // Marks that disagree with the screen are set right when the menu opens.
    TAccess::SetTitleBar(frame, false);
    frame.SetMenuBarShown(false);
    TAccess::TabsBar(frame).show();
    FrameAction(frame, "ShowCloseButton1").setChecked(true); // the clock has no close box
    FrameAction(frame, "StayOnTop1").setChecked(true);       // not refreshed
    // Emitting aboutToShow runs the menu's refresh without opening the menu.
    Q_EMIT FrameMenu(frame, "View1").aboutToShow();
    QVERIFY(!FrameAction(frame, "ShowTitleBar1").isChecked());
    QVERIFY(!FrameAction(frame, "ShowMenuBar1").isChecked());
    QVERIFY(FrameAction(frame, "ShowTabs1").isChecked());
    QVERIFY(!FrameAction(frame, "ShowCloseButton1").isChecked());
    QVERIFY(FrameAction(frame, "StayOnTop1").isChecked());

    // Once the clock has a close box, the same refresh checks the mark.
    frame.ClockWindows().first()->SetCloseBox(true);
    Q_EMIT FrameMenu(frame, "View1").aboutToShow();
    QVERIFY(FrameAction(frame, "ShowCloseButton1").isChecked());
}

void TestFrameView::openingViewWithoutClocksKeepsTheCloseButtonMark()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    // With no clock open there is nothing to read, so either mark must survive the refresh
    // unchanged.
    for (const bool mark : {true, false}) {
        FrameAction(frame, "ShowCloseButton1").setChecked(mark);
        Q_EMIT FrameMenu(frame, "View1").aboutToShow();
        QCOMPARE(FrameAction(frame, "ShowCloseButton1").isChecked(), mark);
    }
}

void TestFrameView::clockMenuBarItemLeavesTheViewMark()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    TMDIChild* clock = frame.ClockWindows().first();
    clock->ContextMenu();
    clock->MenuBar2->trigger();
    // The clock's own menu item hides the frame's menu bar.
    QVERIFY(!frame.IsMenuBarShown());
    QVERIFY(!clock->MenuBar2->isChecked());
    // Only the clock's own item changed its mark; the saved option is View's.
    QVERIFY(FrameAction(frame, "ShowMenuBar1").isChecked());
    // The ini is read back only after FormCloseQuery returns true.
    QVERIFY(frame.FormCloseQuery());
    QCOMPARE(Saved(f.ReadIni(), "ShowMenuBar"), QStringLiteral("1"));
}

void TestFrameView::systemCommand9001TogglesTheMenuBar()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    // Command 9001 toggles the menu bar: the first call hides it and unchecks the action, 9002
    // leaves it hidden, and a second 9001 shows and checks it again.
    TAccess::WMSysCommand(frame, 9001);
    QVERIFY(!frame.IsMenuBarShown());
    QVERIFY(!FrameAction(frame, "ShowMenuBar1").isChecked());
    TAccess::WMSysCommand(frame, 9002);
    QVERIFY(!frame.IsMenuBarShown());
    TAccess::WMSysCommand(frame, 9001);
    QVERIFY(frame.IsMenuBarShown());
    QVERIFY(FrameAction(frame, "ShowMenuBar1").isChecked());
}

void TestFrameView::setTitleAcceptsAnEmptyTextThatSurvivesARestart()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    // One queued empty answer: an empty title is accepted, unlike an empty queue, which the next
    // test uses as Cancel.
    f.Boxes.Inputs = {QString()};
    FrameAction(frame, "SetTitle1").trigger();
    QCOMPARE(f.Boxes.Shown.size(), 1);
    QCOMPARE(f.Boxes.Shown.first().Kind, TFakeMessageBoxes::TKind::Input);
    // The first box's caption is "Pendulor"; the next test shows the caption becoming the current
    // title once one is set.
    QCOMPARE(f.Boxes.Shown.first().Caption, QStringLiteral("Pendulor"));
    QCOMPARE(f.Boxes.Shown.first().Text, QStringLiteral("New Title"));
    QCOMPARE(frame.windowTitle(), QString());
    QVERIFY(frame.FormCloseQuery());

    const QByteArray written = f.ReadIni();
    QVERIFY(written.contains("Caption=\r\n"));
    TFrameFixture g;
    // A second fixture loads the written ini, and Make builds its frame without showing it, to
    // check that the empty title is restored.
    g.WriteIni(written);
    QCOMPARE(g.Make().windowTitle(), QString());
}

void TestFrameView::setTitleCancelledKeepsTheCaption()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    f.Boxes.Inputs = {QStringLiteral("World")};
    FrameAction(frame, "SetTitle1").trigger();
    QCOMPARE(frame.windowTitle(), QStringLiteral("World"));
    // An empty Inputs queue makes the fake input box answer Cancel.
    FrameAction(frame, "SetTitle1").trigger(); // no input queued: Cancel
    // The box's caption is the title set by the first answer.
    QCOMPARE(f.Boxes.Shown.last().Caption, QStringLiteral("World"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("World"));
}

void TestFrameView::locateCenterUsesTheWorkAreaSizeOnly_data()
{
    QTest::addColumn<QSize>("work");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QPoint>("expected");
    // Worked: (1001 - 400) / 2 = 300 and (777 - 300) / 2 = 238, with the .5 in each dropped.
    QTest::newRow("odd leftovers round down") << QSize(1001, 777) << QSize(400, 300) << QPoint(300, 238);
    // -101 div 2 is -50: toward zero.
    QTest::newRow("larger than the work area") << QSize(300, 200) << QSize(401, 301) << QPoint(-50, -50);
}

void TestFrameView::locateCenterUsesTheWorkAreaSizeOnly()
{
    QFETCH(QSize, work);
    QFETCH(QSize, frameSize);
    QFETCH(QPoint, expected);
    TFrameFixture f;
    // The saved size is loaded from [POSITION]; Left=7 and Top=9 are not zero, so the expected
    // point shows the saved place is not used.
    f.WriteIni(QStringLiteral("[POSITION]\r\nLeft=7\r\nTop=9\r\nWidth=%1\r\nHeight=%2\r\n")
                   .arg(frameSize.width())
                   .arg(frameSize.height())
                   .toUtf8());
    TMainForm& frame = f.Make();
    // Only the size of the work area is given, and the expected point is half the leftover width
    // and height with no offset added.
    f.Screen.Work = work;
    FrameAction(frame, "LocateCenter1").trigger();
    // The outer frame geometry is compared, so the centring covers the window's decorations.
    QCOMPARE(frame.frameGeometry(), QRect(expected, frameSize));
}

void TestFrameView::cursorFollowsTheEdgeBands()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    const QRect outer = frame.frameGeometry();
    QWidget* viewport = TAccess::Area(frame).viewport();
    // Two pixels inside the outer right edge, at mid height, lies in the right band.
    const QPoint right(outer.right() - 2, outer.center().y());
    TAccess::FormMouseMove(frame, Qt::NoButton, frame.mapFromGlobal(right), right);
    QCOMPARE(TAccess::ResizeCursor(frame), short(CursorSizeWE));
    // The resize cursor is applied to the viewport too, where the pointer actually is.
    QCOMPARE(viewport->cursor().shape(), Qt::SizeHorCursor);
    // The row T+H-m leaves the cursor as it was.
    const QPoint row(outer.center().x(), outer.top() + outer.height() - ResizeMargin);
    TAccess::FormMouseMove(frame, Qt::NoButton, frame.mapFromGlobal(row), row);
    QCOMPARE(TAccess::ResizeCursor(frame), short(CursorSizeWE));
    TAccess::FormMouseMove(frame, Qt::NoButton, frame.mapFromGlobal(outer.center()), outer.center());
    // Away from every band the cursor goes back to default, and the viewport shows the arrow.
    QCOMPARE(TAccess::ResizeCursor(frame), short(CursorDefault));
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    // GetResizeEdge also sets the resize cursor, as the check after it shows.
    QCOMPARE(TAccess::GetResizeEdge(frame, 105, 105, 100, 400, 100, 300), 4);
    QCOMPARE(TAccess::ResizeCursor(frame), short(CursorSizeNWSE));
}

void TestFrameView::surfaceDragMovesTheFrame_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("with title bar") << true;
    QTest::newRow("without title bar") << false;
}

void TestFrameView::surfaceDragMovesTheFrame()
{
    QFETCH(bool, titleBar);
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    // Triggering the action toggles the title bar off, since the frame starts with one.
    if (!titleBar)
        FrameAction(frame, "ShowTitleBar1").trigger();
    QCoreApplication::processEvents();
    const QRect before = frame.frameGeometry();
    const QWidget* viewport = TAccess::Area(frame).viewport();
    DragSurface(frame, viewport->mapToGlobal(viewport->rect().center()), QPoint(100, 50));
    QCOMPARE(f.Screen.Moves, 1); // offered to the window manager first
    // QTRY_ waits, since the new position is applied after the drag's events return.
    QTRY_COMPARE(frame.frameGeometry(), before.translated(100, 50));
}

void TestFrameView::edgeDragSizesOnlyAFrameWithoutTitleBar_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QMargins>("grown"); // left, top, right, bottom
    // With a title bar the bands do nothing, so the frame keeps its geometry and no margins are
    // added.
    QTest::newRow("right band, title bar") << true << "right" << QPoint(60, 0) << QMargins();
    QTest::newRow("right band") << false << "right" << QPoint(60, 0) << QMargins(0, 0, 60, 0);
    QTest::newRow("bottom-right corner") << false << "bottom-right" << QPoint(40, 30) << QMargins(0, 0, 40, 30);
    // Dragging the left band 25 px left moves the left edge out by 25, and marginsAdded(25, 0, 0,
    // 0) widens the frame by the same amount.
    QTest::newRow("left band") << false << "left" << QPoint(-25, 0) << QMargins(25, 0, 0, 0);
}

void TestFrameView::edgeDragSizesOnlyAFrameWithoutTitleBar()
{
    QFETCH(bool, titleBar);
    QFETCH(QString, where);
    QFETCH(QPoint, delta);
    QFETCH(QMargins, grown);
    TFrameFixture f;
    f.WriteIni("[POSITION]\r\nLeft=200\r\nTop=150\r\nWidth=400\r\nHeight=300\r\n");
    TMainForm& frame = f.MakeShown();
    frame.SetMenuBarShown(false); // the top band lies on the bare surface too
    if (!titleBar)
        FrameAction(frame, "ShowTitleBar1").trigger();
    QCoreApplication::processEvents();
    const QRect before = frame.frameGeometry();
    const QWidget* viewport = TAccess::Area(frame).viewport();
    const QRect surface(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // The press must land within ResizeMargin of the outer right edge while still on the viewport,
    // or the drag would not start in a band.
    QVERIFY2(before.right() - surface.right() < ResizeMargin, "the band must lie on the bare surface");
    // One pixel inside the surface's right or left edge at mid height; otherwise one pixel inside
    // the bottom-right corner.
    const QPoint from = where == "right"  ? QPoint(surface.right() - 1, surface.center().y())
                        : where == "left" ? QPoint(surface.left() + 1, surface.center().y())
                                          : surface.bottomRight() - QPoint(1, 1);
    DragSurface(frame, from, delta);
    QCoreApplication::processEvents();
    // Nothing is handed to the window manager: no resize and no move request.
    if (titleBar) {
        QCOMPARE(frame.frameGeometry(), before);
        QVERIFY(f.Screen.Resizes.isEmpty());
        QCOMPARE(f.Screen.Moves, 0);
    } else {
        // Exactly one resize request is offered, then the frame grows by the expected margins.
        QCOMPARE(f.Screen.Resizes.size(), 1);
        QTRY_COMPARE(frame.frameGeometry(), before.marginsAdded(grown));
    }
}

void TestFrameView::edgeDragStopsAtTheSmallestFrame()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "ShowTitleBar1").trigger();
    QCoreApplication::processEvents();
    const QRect before = frame.frameGeometry();
    QWidget* viewport = TAccess::Area(frame).viewport();
    // A drag 2000 px right from the left band goes far past any minimum, so the frame's width must
    // clamp.
    DragSurface(frame, viewport->mapToGlobal(QPoint(1, viewport->height() / 2)), QPoint(2000, 0));
    QCOMPARE(frame.frameGeometry().right(), before.right()); // the other edge stays
    QVERIFY(frame.width() >= FrameMinimumWidth);
    // The width stops at the larger of FrameMinimumWidth and the layout's minimum size hint.
    QCOMPARE(frame.width(), std::max(FrameMinimumWidth, frame.minimumSizeHint().width()));
}

void TestFrameView::dragIsHandedToTheWindowManagerWhenItTakesIt()
{
    TFrameFixture f;
    // The fake screen accepts moves and resizes, so the frame leaves the geometry to it.
    f.Screen.TakesMoves = true;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "ShowTitleBar1").trigger();
    QCoreApplication::processEvents();
    const QRect before = frame.frameGeometry();
    QWidget* viewport = TAccess::Area(frame).viewport();
    DragSurface(frame, viewport->mapToGlobal(viewport->rect().center()), QPoint(30, 30));
    const QPoint corner = viewport->mapToGlobal(viewport->rect().bottomRight() - QPoint(1, 1));
    DragSurface(frame, corner, QPoint(30, 30));
    QCOMPARE(f.Screen.Moves, 1);
    // The drag from the bottom-right corner is requested as a single resize on both the bottom and
    // right edges.
    QCOMPARE(f.Screen.Resizes, (QList<Qt::Edges>{Qt::BottomEdge | Qt::RightEdge}));
    QCOMPARE(frame.frameGeometry(), before); // the window manager moves it, not we
}

void TestFrameView::freeBarPartMovesATiledFrame_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("onItem"); // on a menu title or a tab: not a move
    QTest::newRow("menu bar, free part") << "menu" << false;
    QTest::newRow("menu bar, a menu's title") << "menu" << true;
    QTest::newRow("tab bar, free part") << "tabs" << false;
    QTest::newRow("tab bar, a tab") << "tabs" << true;
}

void TestFrameView::freeBarPartMovesATiledFrame()
{
    QFETCH(QString, bar);
    QFETCH(bool, onItem);
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "ShowTitleBar1").trigger();
    frame.resize(700, 400);
    for (int i = 0; i < 2; ++i)
        FrameAction(frame, "FileNew1").trigger();
    // Triggering toggles the action, so it is triggered only when the tabs are not already shown.
    if (bar == QStringLiteral("tabs") && !FrameAction(frame, "ShowTabs1").isChecked())
        FrameAction(frame, "ShowTabs1").trigger();
    FrameAction(frame, "VerticalSpread1").trigger(); // no bare surface left
    QCoreApplication::processEvents();

    QWidget* widget = frame.menuBar();
    // Clear of the 8-px bands that size a frame without title bar.
    QPoint at(frame.menuBar()->width() - 30, frame.menuBar()->height() / 2);
    if (bar == QStringLiteral("menu") && onItem)
        at = frame.menuBar()->actionGeometry(frame.menuBar()->actions().first()).center();
    if (bar == QStringLiteral("tabs")) {
        QTabBar* tabs = TAccess::TabsBar(frame).Tabs();
        QVERIFY(tabs->isVisible());
        widget = tabs;
        at = onItem ? tabs->tabRect(0).center() : QPoint(tabs->width() - 30, tabs->height() / 2);
        if (!onItem && tabs->tabAt(at) >= 0) { // tabs fill their bar: take the strip's own room
            widget = &TAccess::TabsBar(frame);
            // The first pixel right of the tab bar, still inside the strip, is free of any tab.
            at = QPoint(tabs->geometry().right() + 1, tabs->geometry().center().y());
        }
    }
    const QRect before = frame.frameGeometry();
    Press(widget, at);
    MoveWithLeft(widget, at, widget->mapToGlobal(at));
    MoveWithLeft(widget, at + QPoint(40, 20), widget->mapToGlobal(at + QPoint(40, 20)));
    Release(widget, at + QPoint(40, 20));
    QCoreApplication::processEvents();
    // A press on a menu title or a tab is not offered as a move; a free part is offered once.
    QCOMPARE(f.Screen.Moves, onItem ? 0 : 1);
    if (!onItem)
        QTRY_COMPARE(frame.frameGeometry(), before.translated(40, 20));
    // A press on a menu title may leave its menu open; closing it keeps it out of the next row.
    ClosePopups();
}

void TestFrameView::contextMenuOnlyOnTheFreeSurface()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    const QPoint onBar = frame.menuBar()->rect().center();
    QContextMenuEvent barClick(QContextMenuEvent::Mouse, onBar, frame.menuBar()->mapToGlobal(onBar));
    QApplication::sendEvent(frame.menuBar(), &barClick);
    // A right click on the menu bar does not open the surface menu.
    QVERIFY(!FrameMenu(frame, "PopupMenu1").isVisible());

    QWidget* viewport = TAccess::Area(frame).viewport();
    const QPoint onSurface = viewport->rect().center();
    QContextMenuEvent surfaceClick(QContextMenuEvent::Mouse, onSurface, viewport->mapToGlobal(onSurface));
    QApplication::sendEvent(viewport, &surfaceClick);
    // The same click on the bare viewport opens it.
    QVERIFY(FrameMenu(frame, "PopupMenu1").isVisible());
    ClosePopups();
}

void TestFrameView::clockCaptionWithoutIconsHasNoWindowMenu()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    TMDIChild* clock = frame.ClockWindows().first();
    // Halfway down from the clock's top to its content widget is a point on its caption.
    const QPoint caption(clock->width() / 2, clock->widget()->y() / 2);
    for (const bool icons : {false, true}) {
        clock->SetCloseBox(icons);
        QCoreApplication::processEvents();
        // The window menu runs its own loop: look, then close it.
        bool windowMenuShown = false;
        bool contextMenuShown = false;
        // sendEvent does not return while the window menu's loop runs, so the 50 ms timer looks
        // from inside that loop and then closes every popup.
        QTimer::singleShot(50, [&] {
            windowMenuShown = clock->systemMenu() && clock->systemMenu()->isVisible();
            contextMenuShown = FrameMenu(frame, "PopupMenu1").isVisible()
                               || (clock->PopupMenu2 && clock->PopupMenu2->isVisible());
            ClosePopups();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, caption, clock->mapToGlobal(caption));
        QApplication::sendEvent(clock, &click);
        // Waiting 100 ms lets the timer fire even when no menu opened and sendEvent returned at
        // once.
        QTest::qWait(100);
        // The window menu opens only when the caption shows its icons, and the context menus never
        // open from the caption.
        QCOMPARE(windowMenuShown, icons);
        QVERIFY(!contextMenuShown);
    }
}

void TestFrameView::windowMenuOpensWithoutAltSpace()
{
    TFrameFixture f;
    TMainForm& frame = f.MakeShown();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // Shift+Alt+Space opens the frame's window menu.
    QTest::keyClick(&frame, Qt::Key_Space, Qt::ShiftModifier | Qt::AltModifier);
    QTRY_VERIFY(TAccess::SystemMenu(frame).isVisible());
    ClosePopups();
    QTRY_VERIFY(!TAccess::SystemMenu(frame).isVisible());

    QWidget* viewport = TAccess::Area(frame).viewport();
    // A middle press on the bare surface opens the same menu before the call returns, with no
    // waiting, as the active popup.
    Press(viewport, viewport->rect().center(), Qt::MiddleButton);
    QVERIFY(TAccess::SystemMenu(frame).isVisible());
    QCOMPARE(ShownPopup(), &TAccess::SystemMenu(frame));
    ClosePopups();
}

void TestFrameView::viewCommandsAreEnabled()
{
    TFrameFixture f;
    TMainForm& frame = f.Make();
    // Checked on a frame that was made but never shown: the commands are enabled from the start.
    for (const char* item : {"Rotate1", "LocateCenter1", "SetTitle1"})
        QVERIFY2(FrameAction(frame, item).isEnabled(), item);
}

int main(int argc, char** argv)
{
    // The application object is TPendulorApplication, not a plain QApplication from QTEST_MAIN, so
    // the tests run under the application's own class.
    TPendulorApplication app(argc, argv);
    TestFrameView test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestFrameView.moc"
