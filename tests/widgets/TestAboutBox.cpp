/*
 * Tests TAboutBox, built by MakeBox from a TAboutServices set. A fake style service decides
 * whether the box paints a gradient, and a fixed colour list stands in for the random colour
 * source. A TShellOpen gateway over a fake shell and fake message boxes records what the
 * download-page link opens and what it reports on failure. The fakes are reset before each test
 * function, and each test checks the box's build, painting, mouse and keyboard use, or error path.
 */
#include "common/BuildInfo.h"
#include "dialogs/TAboutBox.h"
#include "shell/MessageDialogs.h"
#include "shell/TShellOpen.h"
#include "tests/widgets/doubles/TFakeMessageBoxes.h"
#include "tests/widgets/doubles/TFakeShell.h"
#include "tests/widgets/doubles/TFakeStyleService.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QLabel>
#include <QTest>

#include <memory>

// The box with a recording shell behind its icon and a colour sequence in
// place of the random generator.
class TestAboutBox : public QObject {
    Q_OBJECT

private:
    TFakeShell Shell;
    TFakeMessageBoxes Boxes;
    TFakeStyleService Styles;
    QList<quint32> Colors;
    int ColorsDrawn = 0;

    // The OpenDownloadPage lambda keeps a reference to Gateway. Every test therefore declares its
    // gateway before the box, so the box is destroyed first.
    std::unique_ptr<TAboutBox> MakeBox(const TShellOpen& Gateway)
    {
        TAboutServices Services;
        Services.Styles = &Styles;
        Services.OpenDownloadPage = [&Gateway] { Gateway.MyShellExecuteOpen1(DownloadPageUrl(), QString()); };
        // Hands out the list's colours in turn, wrapping with the modulo. ColorsDrawn counts every
        // draw, so a test can tell how many paints asked for a colour.
        Services.RandomColor = [this] { return Colors.at(ColorsDrawn++ % Colors.size()); };
        auto Box = std::make_unique<TAboutBox>(QStringLiteral("line 1\r\nline 2\r\n"), Services);
        // A fixed size keeps the edge pixels the gradient checks read at known places.
        Box->resize(400, 300);
        return Box;
    }

private Q_SLOTS:
    // Qt calls this before every test function, so calls recorded, boxes shown, the style and the
    // colour count never carry over between tests.
    void init()
    {
        Shell = TFakeShell();
        Boxes = TFakeMessageBoxes();
        Styles.Active = QStringLiteral("Windows");
        Colors = {0x0000FF, 0xFF0000}; // red, odd: left to right; blue, even: top to bottom
        ColorsDrawn = 0;
    }

    void the_box_as_built()
    {
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        QCOMPARE(Box->windowTitle(), AppName);
        QCOMPARE(Box->text(), QStringLiteral("line 1\nline 2"));
        QCOMPARE(Box->buttons().size(), 1);
        QCOMPARE(Box->buttons().first()->text(), QStringLiteral("OK"));
        QCOMPARE(Box->buttons().first()->cursor().shape(), Qt::PointingHandCursor);
        // A tool window with no close button: the OK button is the way out.
        QVERIFY(Box->windowFlags() & Qt::Tool);
        QVERIFY(!(Box->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(Box->IconLabel());
        QVERIFY(!Box->IconLabel()->pixmap().isNull());
        QCOMPARE(Box->IconLabel()->toolTip(), DownloadPageUrl());
        QCOMPARE(Box->IconLabel()->cursor().shape(), Qt::PointingHandCursor);
    }

    void gradient_under_windows_with_a_new_colour_per_paint()
    {
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        QVERIFY(Box->HasGradient());
        // Each grab paints once and draws one colour. The first paint takes the list's first
        // entry, the second takes the next.
        const QImage First = Box->grab().toImage();
        QCOMPARE(Box->LastGradientColor(), quint32(0x0000FF));
        const QImage Second = Box->grab().toImage();
        QCOMPARE(Box->LastGradientColor(), quint32(0xFF0000));
        // Odd: white at the left edge, red at the right; even: blue at the bottom.
        const int W = First.width(), H = First.height();
        const QColor Left = First.pixel(0, 1);
        QVERIFY2(Left.red() > 250 && Left.green() > 250 && Left.blue() > 250, qPrintable(Left.name()));
        const QColor Right = First.pixel(W - 1, 1);
        QVERIFY2(Right.red() > 240 && Right.green() < 20 && Right.blue() < 20, qPrintable(Right.name()));
        const QColor Bottom = Second.pixel(1, H - 1);
        QVERIFY2(Bottom.blue() > 240 && Bottom.red() < 20 && Bottom.green() < 20, qPrintable(Bottom.name()));
        const QColor TopRight = Second.pixel(W - 1, 0);
        QVERIFY2(TopRight.red() > 240 && TopRight.green() > 240, qPrintable(TopRight.name()));
        // A part repainted behind one child keeps the colour around it.
        QPixmap Part(Box->size());
        // Painting only a region must not draw a new colour. LastGradientColor and the draw count
        // stay as the second full paint left them.
        Box->render(&Part, QPoint(), QRegion(10, 10, 40, 20));
        QCOMPARE(Box->LastGradientColor(), quint32(0xFF0000));
        QCOMPARE(ColorsDrawn, 2);
    }

    void no_gradient_under_another_style()
    {
        // Any style name other than "Windows" turns the gradient off. The box then draws no colour
        // at all and shows the plain window colour.
        Styles.Active = QStringLiteral("Windows10 Dark");
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        QVERIFY(!Box->HasGradient());
        const QImage Shot = Box->grab().toImage();
        QCOMPARE(ColorsDrawn, 0);
        QCOMPARE(QColor(Shot.pixel(Shot.width() - 1, 1)), Box->palette().color(QPalette::Window));
    }

    void icon_click_opens_the_download_page_and_the_box_stays()
    {
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        Box->show();
        QVERIFY(QTest::qWaitForWindowExposed(Box.get()));
        // A click opens the page through the gateway. No message box appears and the box stays
        // open.
        QTest::mouseClick(Box->IconLabel(), Qt::LeftButton);
        QCOMPARE(Shell.Calls.size(), 1);
        QCOMPARE(Shell.Calls.first().Operation, QStringLiteral("OpenUrl"));
        QCOMPARE(Shell.Calls.first().Target, DownloadPageUrl());
        QVERIFY(Boxes.Shown.isEmpty());
        QVERIFY(Box->isVisible());
        // The box must also sit centred on the primary screen's available area, within two pixels.
        const QPoint Centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((Box->frameGeometry().center() - Centre).manhattanLength() <= 2, "not centred on the screen");
    }

    // The icon is a link a keyboard reaches with Tab and opens with a key,
    // and a screen reader names what it does.
    void the_icon_opens_by_key_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void the_icon_opens_by_key()
    {
        QFETCH(int, key);
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        Box->show();
        QVERIFY(QTest::qWaitForWindowActive(Box.get()));
        QCOMPARE(QAccessible::queryAccessibleInterface(Box->IconLabel())->text(QAccessible::Name),
                 QStringLiteral("Open the download page"));
        // Tabs until the icon has focus, at most four times, so a missing tab stop ends the loop
        // and the next check fails.
        for (int Tabs = 0; Tabs < 4 && QApplication::focusWidget() != Box->IconLabel(); ++Tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Box->IconLabel());
        // Either key must open the page once, and the box stays open.
        QTest::keyClick(Box->IconLabel(), Qt::Key(key));
        QCOMPARE(Shell.Calls.size(), 1);
        QCOMPARE(Shell.Calls.first().Target, DownloadPageUrl());
        QVERIFY(Box->isVisible());
    }

    void enter_on_opening_means_ok()
    {
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        Box->show();
        QVERIFY(QTest::qWaitForWindowActive(Box.get()));
        // The key goes to whatever has focus right after opening. It must close the box as OK and
        // open nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Box->isVisible());
        QVERIFY(Shell.Calls.isEmpty());
    }

    void a_failed_open_is_reported_by_the_gateway()
    {
        // The fake shell reports a failure. The gateway, not the box, must show one fitted message
        // whose text starts with the line checked below.
        Shell.Result = TShellResult::Failure(TShellResult::NoAssociationCode, 95);
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, AppName));
        const auto Box = MakeBox(Gateway);
        Box->show();
        QVERIFY(QTest::qWaitForWindowExposed(Box.get()));
        QTest::mouseClick(Box->IconLabel(), Qt::LeftButton);
        QCOMPARE(Boxes.Texts(TFakeMessageBoxes::TKind::Fitted).size(), 1);
        QVERIFY(Boxes.Texts(TFakeMessageBoxes::TKind::Fitted).first().startsWith(QStringLiteral("Open Failed 31\r\n")));
    }
};

// Widgets need a full QApplication, which this macro creates, unlike the guiless one the unit
// tests use.
QTEST_MAIN(TestAboutBox)
#include "TestAboutBox.moc"
