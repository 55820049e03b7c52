/*
 * Tests the style service, the font chooser and the way TMDIChild clock windows take their colours
 * from the active style. One TStyleService is built for the whole run, and every test starts with
 * the "Windows" style active, so a test may switch styles freely. Activating a style replaces the
 * application palette and emits ActiveStyleChanged. Stored colour values are resolved through
 * ColorOf against whichever style is active at that moment. The caption test installs
 * TIconCachingStyle on the application; its row runs last, so it stays installed.
 */
#include "clock/TMDIChild.h"
#include "clock/TToolWindowStyle.h"
#include "datetime/TClockData.h"
#include "common/EPendulorError.h"
#include "platform/TFontChooser.h"
#include "platform/TFontChooserDialog.h"
#include "platform/TIconCachingStyle.h"
#include "platform/TStyleService.h"
#include "widgets/doubles/ContrastRatio.h"
#include "widgets/doubles/TClockDoubles.h"

#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QMdiArea>
#include <QStyleOptionTitleBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// The visual-style service and the font chooser that the clock windows use.
class TestMDIChildStyle : public QObject {
    Q_OBJECT

    std::unique_ptr<TStyleService> Styles;

private Q_SLOTS:
    // Built once, so the style list is made only once; the unique_ptr releases the service when
    // the test object goes away.
    void initTestCase() { Styles = std::make_unique<TStyleService>(); }
    // A test that ends on another style would otherwise change the palette and the active name
    // that the next test starts from.
    void init() { Styles->ActivateStyle(QStringLiteral("Windows")); }

    void offersTheSixtySevenStyles()
    {
        const QStringList names = Styles->StyleNames();
        // The count is also checked through a set, so 67 names with 67 distinct entries rules out
        // duplicates; the first name is the default, the one init() activates.
        QCOMPARE(names.size(), 67);
        QCOMPARE(names.first(), QStringLiteral("Windows"));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 67);
        for (const char* name : {"Amakrits", "Calypso SLE", "CopperDark", "Tablet Dark", "Windows10 Blue Whale LE",
                                 "Windows11 White Smoke", "Smokey Quartz Kamri", "Material Oxford Blue SE"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        // Listing the names activates none of them.
        QCOMPARE(Styles->ActiveStyleName(), QStringLiteral("Windows"));
    }

    // A style picked while a moment is shown: the time line's mark is worked
    // out again on the new style's ground.
    void theMomentMarkReadsOnEveryStylePickedMeanwhile()
    {
        TClockDoubles doubles;
        QMdiArea area;
        TClockServices services = doubles.Services();
        services.Style = Styles.get();
        // addSubWindow reparents the clock into the area, so the area deletes it; the raw new has
        // no separate owner.
        auto* clock = new TMDIChild(services);
        area.addSubWindow(clock);
        clock->InitNewClock();
        clock->show();
        // Freezes the shown time at a fixed epoch millisecond value, so the label's colour is
        // judged on a stable moment; ShowNow at the end returns the ticker to live time.
        services.Ticker->ShowMoment({1'800'000'000'000, 0});
        QStringList unreadable;
        for (const QString& name : Styles->StyleNames()) {
            Styles->ActivateStyle(name);
            // Lets the clock handle the style change before its label's palette is read.
            QCoreApplication::processEvents();
            const QColor mark = clock->LabelTime2->palette().color(QPalette::WindowText);
            // A contrast ratio under 3.0 against the style's button face counts as unreadable;
            // names are collected so one failure lists every failing style, not just the first.
            if (Contrast(mark, Styles->ColorOf(clBtnFace)) < 3.0)
                unreadable << name;
        }
        QCOMPARE(unreadable, QStringList());
        services.Ticker->ShowNow();
    }

    void everyStyleActivatesWithItsOwnColours()
    {
        const QPalette plain = QApplication::palette();
        QSet<QRgb> windows;
        for (const QString& name : Styles->StyleNames()) {
            Styles->ActivateStyle(name);
            QCOMPARE(Styles->ActiveStyleName(), name);
            // One key per style: the XOR of the window and highlight colours. Two styles that
            // share a window colour but differ in highlight still get different keys, though
            // distinct pairs can collide, hence only "more than 60" of 67.
            windows.insert(QApplication::palette().color(QPalette::Window).rgb()
                           ^ QApplication::palette().color(QPalette::Highlight).rgb());
        }
        // Most schemes look different from each other.
        QVERIFY(windows.size() > 60);
        Styles->ActivateStyle(QStringLiteral("Windows"));
        // Reactivating the default must restore the exact starting palette, so activation leaves
        // nothing behind.
        QCOMPARE(QApplication::palette(), plain);
    }

    void activationRestylesEveryWidget()
    {
        QLabel label(QStringLiteral("x"));
        label.show();
        // The spy is made after init() has activated "Windows", so it counts only the activation
        // below.
        QSignalSpy changed(Styles.get(), &TStyleService::ActiveStyleChanged);
        Styles->ActivateStyle(QStringLiteral("Windows10 Dark"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("Windows10 Dark"));
        // The label already existed and was shown before the switch, so these colours prove that
        // activation reaches existing widgets.
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(label.palette().color(QPalette::Window), QColor(0x2B, 0x2B, 0x2B));
    }

    void namesMatchWithoutRegardToCase()
    {
        // The lookup ignores case, but ActiveStyleName reports the name as the service spells it,
        // not as it was passed.
        Styles->ActivateStyle(QStringLiteral("windows10 DARK"));
        QCOMPARE(Styles->ActiveStyleName(), QStringLiteral("Windows10 Dark"));
        Styles->ActivateStyle(QStringLiteral("WINDOWS"));
        QCOMPARE(Styles->ActiveStyleName(), QStringLiteral("Windows"));
    }

    void unknownStyleIsAnErrorAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // The null string, a name not on offer and a name with a trailing space, which shows that
        // names are not trimmed.
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("Windows12");
        QTest::newRow("trailing blank") << QStringLiteral("Sky ");
    }
    void unknownStyleIsAnErrorAndChangesNothing()
    {
        QFETCH(QString, name);
        // Starting from a style other than the default means that a failed call falling back to
        // "Windows" would be caught.
        Styles->ActivateStyle(QStringLiteral("Emerald"));
        const QPalette before = QApplication::palette();
        QSignalSpy changed(Styles.get(), &TStyleService::ActiveStyleChanged);
        try {
            Styles->ActivateStyle(name);
            QFAIL("no error");
        } catch (const EPendulorError& e) {
            // The message must quote the name; for the empty row that is a pair of quotes with
            // nothing between them.
            QVERIFY2(e.Message().contains(QStringLiteral("\"%1\"").arg(name)), qPrintable(e.Message()));
        }
        QCOMPARE(Styles->ActiveStyleName(), QStringLiteral("Emerald"));
        QCOMPARE(QApplication::palette(), before);
        QCOMPARE(changed.size(), 0);
    }

    void colourOfAStoredColourValue_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("expected");
        // Values with a zero top byte are 0x00BBGGRR: 0x00563412 gives red 0x12, green 0x34, blue
        // 0x56. Values with a top byte of 0xFF are looked up in the active style, so 0xFF000008 is
        // 0xF0F0F0 under "Windows10 Dark" and black under "Windows10".
        QTest::newRow("plain red") << QStringLiteral("Windows10 Dark") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("plain bgr order") << QStringLiteral("Windows") << 0x00563412u << QColor(0x12, 0x34, 0x56);
        QTest::newRow("window text, dark") << QStringLiteral("Windows10 Dark") << 0xFF000008u << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("window text, light") << QStringLiteral("Windows10") << 0xFF000008u << QColor(0, 0, 0);
        QTest::newRow("button face") << QStringLiteral("Windows10 Dark") << 0xFF00000Fu << QColor(0x3F, 0x3F, 0x3F);
        QTest::newRow("highlight") << QStringLiteral("Windows10") << 0xFF00000Du << QColor(0x00, 0x76, 0xD3);
        QTest::newRow("inactive caption") << QStringLiteral("Windows10 Dark") << 0xFF000003u << QColor(0x43, 0x43, 0x43);
        QTest::newRow("inactive caption text") << QStringLiteral("Windows10 Dark") << 0xFF000013u << QColor(0xC5, 0xC5, 0xC5);
        QTest::newRow("application work space") << QStringLiteral("Windows10 Dark") << 0xFF00000Cu << QColor(0x1A, 0x1A, 0x1A);
        QTest::newRow("window") << QStringLiteral("Windows10 Dark") << 0xFF000005u << QColor(0x1E, 0x1E, 0x1E);
    }
    void colourOfAStoredColourValue()
    {
        QFETCH(QString, style);
        QFETCH(uint, value);
        Styles->ActivateStyle(style);
        QTEST(Styles->ColorOf(value), "expected");
    }

    void colourValueRoundTrip()
    {
        // ToColorValue packs in the same BGR order that ColorOf unpacks, so a plain colour
        // survives the round trip.
        QCOMPARE(TStyleService::ToColorValue(QColor(0x12, 0x34, 0x56)), 0x00563412u);
        QCOMPARE(Styles->ColorOf(TStyleService::ToColorValue(QColor(0xAB, 0xCD, 0xEF))), QColor(0xAB, 0xCD, 0xEF));
    }

    void fontElementDecidesWhoseColourShows()
    {
        QWidget parent;
        QLabel follows(&parent), own(&parent);
        // With false the label keeps its own text colour. The second call on "follows" with true
        // hands its text colour back to the style, so the blue is dropped.
        Styles->SetFontElement(own, false, QColor(Qt::red));
        Styles->SetFontElement(follows, false, QColor(Qt::blue));
        Styles->SetFontElement(follows, true, QColor(Qt::blue)); // back to the style
        // Activated after the labels were set, so the switch itself has to respect "own" and
        // recolour "follows".
        Styles->ActivateStyle(QStringLiteral("Windows10 Dark"));
        QCOMPARE(own.palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(follows.palette().color(QPalette::WindowText), QColor(0xF0, 0xF0, 0xF0));
        // Only the text colour is the control's own: its background still follows.
        QCOMPARE(own.palette().color(QPalette::Window), QColor(0x2B, 0x2B, 0x2B));
    }

    void fontChooserDialogReturnsFontAndColour()
    {
        QFont font(QStringLiteral("Serif"));
        font.setPointSize(17);
        font.setUnderline(true);
        // The dialog starts from a TFontChoice of font and colour; Choice() must return the font's
        // size and underline unchanged.
        TFontChooserDialog dialog({font, QColor(0x11, 0x22, 0x33)});
        TFontChoice choice = dialog.Choice();
        QCOMPARE(choice.Font.pointSize(), 17);
        QVERIFY(choice.Font.underline());
        QCOMPARE(choice.Color, QColor(0x11, 0x22, 0x33));
        // The alpha of 10 is dropped. The colour button shows the result as #RRGGBB text.
        dialog.SetColor(QColor(0x44, 0x55, 0x66, 10)); // stored colours carry no transparency
        QCOMPARE(dialog.Choice().Color, QColor(0x44, 0x55, 0x66));
        QCOMPARE(dialog.ColorButton->text(), QStringLiteral("#445566"));
    }

    void fontChooserAnswers_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void fontChooserAnswers()
    {
        QFETCH(bool, accept);
        QFont font(QStringLiteral("Serif"));
        font.setPointSize(21);
        font.setStrikeOut(true);
        // A zero-delay timer fires once Choose has entered the dialog's modal loop, so the lambda
        // finds the dialog as the active modal widget and answers it.
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<TFontChooserDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->SetColor(QColor(0, 128, 0));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        TFontChooser chooser;
        // An accepted dialog yields a choice; a rejected one yields an empty optional, which the
        // has_value check compares against the row.
        const std::optional<TFontChoice> choice = chooser.Choose({font, QColor(Qt::black)}, nullptr);
        QCOMPARE(choice.has_value(), accept);
        if (accept) {
            QCOMPARE(choice->Color, QColor(0, 128, 0));
            QCOMPARE(choice->Font.pointSize(), 21);
            QVERIFY(choice->Font.strikeOut());
        }
    }

    // The clock windows' captions and frames come from the active row, also
    // through the clock windows' own small-caption style.
    void clockCaptionsTakeTheStyleColours_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("dark") << QStringLiteral("Windows10 Dark") << false;
        QTest::newRow("bevelled") << QStringLiteral("Iceberg Classico") << false;
        QTest::newRow("plain") << QStringLiteral("Windows") << false;
        // The application wraps its style in the icon cache (last: it stays so).
        QTest::newRow("under the icon cache") << QStringLiteral("Tablet Dark") << true;
    }
    void clockCaptionsTakeTheStyleColours()
    {
        QFETCH(QString, style);
        QFETCH(bool, wrapped);
        // The guard keeps wrappers from stacking if the row runs again. The wrapped style stays on
        // the application after this test.
        if (wrapped && !qobject_cast<TIconCachingStyle*>(QApplication::style()))
            QApplication::setStyle(new TIconCachingStyle(QApplication::style()));
        Styles->ActivateStyle(style);
        TClockDoubles doubles;
        QMdiArea area;
        // Wide enough for the two clocks placed at x 0 and x 300 to lie side by side in one grab.
        area.resize(600, 400);
        const auto styled = [&] {
            TClockServices services = doubles.Services();
            services.Style = Styles.get();
            return services;
        };
        auto* first = new TMDIChild(styled());
        auto* second = new TMDIChild(styled());
        for (TMDIChild* clock : {first, second}) {
            area.addSubWindow(clock);
            clock->SetCloseBox(true);
            clock->show();
        }
        first->move(0, 0);
        second->move(300, 0);
        area.show();
        // The second clock becomes the active sub-window and the first the inactive one, so the
        // two captions take different colours.
        area.setActiveSubWindow(second);
        QCoreApplication::processEvents();
        // The whole area is rendered into one image; positions below are area coordinates.
        const QImage shot = area.grab().toImage();
        // Sampled at the far end of the caption (a bevelled caption runs lighter
        // towards it), left of the close box, so the first pixel column is used.
        const auto captionAt = [&shot](const TMDIChild* Clock) {
            // Three pixels in and five down from the clock's top-left corner, inside its caption.
            return shot.pixelColor(Clock->x() + 3, Clock->y() + 5);
        };
        // Sum of the absolute RGB differences: (10,20,30) against (12,18,33) is 2+2+3 = 7, within
        // a tolerance of 7 or more.
        const auto near = [](const QColor& A, const QColor& B, int Within) {
            return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) + std::abs(A.blue() - B.blue())
                   <= Within;
        };
        // Under the plain look the captions are shaded, so exact colours are not checked there;
        // under every style the active and inactive captions must still differ by more than 30.
        if (style != QLatin1String("Windows")) { // the plain look shades its captions
            QVERIFY2(near(captionAt(second), Styles->ColorOf(0xFF000002u), 6), qPrintable(captionAt(second).name()));
            // The inactive caption is compared against the value that the colour table above names
            // "inactive caption".
            QVERIFY2(near(captionAt(first), Styles->ColorOf(0xFF000003u), 6), qPrintable(captionAt(first).name()));
        }
        QVERIFY(!near(captionAt(second), captionAt(first), 30));
        // The close box is an ×: ink on its diagonals, none in its middle row ends.
        QStyleOptionTitleBar option;
        option.initFrom(second);
        option.rect = QRect(0, 0, second->width(), TToolWindowStyle::CaptionHeight);
        option.subControls = QStyle::SC_TitleBarCloseButton;
        option.titleBarFlags = second->windowFlags();
        const QRect box = second->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                          QStyle::SC_TitleBarCloseButton, second);
        QVERIFY(box.isValid());
        const QColor ink = Styles->ColorOf(0xFF000009u);
        // subControlRect gives sub-window coordinates; adding the window's position moves the
        // point into the grabbed area image.
        const QPoint centre = second->pos() + box.center();
        // The centre of an × lies on both diagonals, so it must be near the ink colour; two pixels
        // along a diagonal only loosely.
        QVERIFY2(near(shot.pixelColor(centre), ink, 60), qPrintable(shot.pixelColor(centre).name()));
        QVERIFY(near(shot.pixelColor(centre + QPoint(2, 2)), ink, 200));
        // The right end of the middle row lies between the arms, so it must be far from the ink.
        QVERIFY(!near(shot.pixelColor(centre + QPoint(box.width() / 2 - 1, 0)), ink, 200));
    }
};

QTEST_MAIN(TestMDIChildStyle)
#include "TestMDIChildStyle.moc"
