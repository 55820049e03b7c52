/*
 * Checks that, with TMarkingTranslator in place, the main frame and its clock windows show only
 * texts that came through translation. Each test builds a TFrameFixture, shows or makes the frame,
 * opens clock files written into the fixture's home folder, and then reads menus, the time strip,
 * tooltips, titles or message texts. Texts that TMarkingTranslator::IsMarked rejects are gathered
 * into one list, and a single failure message reports them all. The fixture records dialogs and
 * message boxes instead of showing them, so the tests read file filters and message texts from its
 * Shown lists.
 */
#include "app/TInAppWindowMenu.h"
#include "app/TTimeStrip.h"
#include "clock/TMDIChild.h"
#include "clock/TSunMark.h"
#include "unit/doubles/TMarkingTranslator.h"
#include "widgets/doubles/TFrameFixture.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The texts of Menu's items and of its submenus' items that did not come
// through the translation, each with the menu it is in.
void CollectUnmarked(const QMenu& Menu, QStringList& Unmarked)
{
    // Separators carry no text, so checking them would only report empty strings.
    for (const QAction* item : Menu.actions()) {
        if (item->isSeparator())
            continue;
        if (!TMarkingTranslator::IsMarked(item->text()))
            Unmarked << Menu.title() + u" > "_s + item->text();
        // Recurses so that items nested at any depth are checked, each reported under its own
        // menu's title.
        if (item->menu())
            CollectUnmarked(*item->menu(), Unmarked);
    }
}

} // namespace

// With a translation installed, the frame and its clocks show its texts
// everywhere: menus, the time strip, tips, titles and messages.
class TestTranslatableWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyMenuItem()
    {
        // Declared first, so it is destroyed last and outlives the fixture and frame declared
        // after it.
        const TMarkingTranslator marking;
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        // WriteZoneClock puts a clock file for the zone in the fixture's home folder, and opening
        // it adds a clock child whose context menu is checked below.
        frame.OpenClockFile(WriteZoneClock(f.Home, u"Tokyo"_s, u"Asia/Tokyo"_s));
        TMDIChild* tokyo = ClockNamed(frame, u"Tokyo"_s);
        QVERIFY(tokyo);
        // Adds the frame's own item to the system menu so that the walk of that menu further down
        // has an item to check.
        TMainFormTestAccess::AddSystemMenuItem(frame);

        QStringList unmarked;
        // The menu bar's titles are checked too, and not only the items under them.
        for (const QAction* top : frame.menuBar()->actions()) {
            if (!TMarkingTranslator::IsMarked(top->text()))
                unmarked << top->text();
            if (top->menu())
                CollectUnmarked(*top->menu(), unmarked);
        }
        const auto* popup = frame.findChild<QMenu*>(u"PopupMenu1"_s);
        QVERIFY(popup);
        CollectUnmarked(*popup, unmarked);
        CollectUnmarked(TMainFormTestAccess::SystemMenu(frame), unmarked);
        CollectUnmarked(*tokyo->ContextMenu(), unmarked);
        // The message lists every unmarked text at once, separated by " | ", so one run shows them
        // all.
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u" | "_s)));

        // The Open dialog's file types, the Japanese ones included.
        FrameAction(frame, "FileOpen1").trigger();
        // The fixture's open-dialog double records the request instead of showing a dialog, so its
        // name filters can be read.
        QCOMPARE(f.OpenDialog.Shown.size(), 1);
        QCOMPARE(f.OpenDialog.Shown[0].NameFilters,
                 QStringList({u"‹データファイル (*.dat)›"_s, u"‹すべてのファイル (*)›"_s}));
    }

    void timeStripAndTitle()
    {
        const TMarkingTranslator marking;
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        // Triggering this action shows the time strip that the next lines look for.
        FrameAction(frame, "TimeSlider1").trigger();
        auto* strip = frame.findChild<TTimeStrip*>();
        QVERIFY(strip && strip->isVisible());

        QStringList unmarked;
        const auto check = [&unmarked](const QString& What, const QString& Text) {
            if (!Text.isEmpty() && !TMarkingTranslator::IsMarked(Text))
                unmarked << What + u": "_s + Text;
        };
        // Only the strip's direct children are read, and empty texts are skipped by check.
        for (const QWidget* each : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            check(u"name"_s, each->accessibleName());
            check(u"tip"_s, each->toolTip());
            if (const auto* button = qobject_cast<const QAbstractButton*>(each))
                check(u"button"_s, button->text());
        }
        auto* readOut = strip->findChild<QLabel*>(u"TimeSliderReadOut"_s);
        QVERIFY(readOut);
        // With no moment chosen, the read-out shows the translated "Now".
        QCOMPARE(readOut->text(), u"‹Now›"_s);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u" | "_s)));

        // A moment: the read-out's distance and the frame's title suffix.
        QTest::keyClick(strip->findChild<QSlider*>(u"TimeSlider"_s), Qt::Key_PageUp);
        QVERIFY(strip->Moment());
        // After PageUp the read-out adds a distance that is itself a marked text inside the marked
        // read-out, hence the nested opening mark.
        QVERIFY2(TMarkingTranslator::IsMarked(readOut->text()) && readOut->text().contains(u" · ‹in ‹"_s),
                 qPrintable(readOut->text()));
        // The application name stays unmarked at the front, and only the suffix that follows it is
        // translated.
        QVERIFY2(frame.windowTitle().startsWith(u"Pendulor‹ — shown: "_s)
                     && frame.windowTitle().endsWith(u" (not now)›"_s),
                 qPrintable(frame.windowTitle()));
    }

    void clockTips()
    {
        const TMarkingTranslator marking;
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        frame.OpenClockFile(WriteZoneClock(f.Home, u"Tokyo"_s, u"Asia/Tokyo"_s));
        // The zone name given here is expected to be unknown, so this clock's tooltip carries the
        // unknown-zone message.
        frame.OpenClockFile(WriteZoneClock(f.Home, u"Atlantis"_s, u"America/Atlantis"_s));
        TMDIChild* tokyo = ClockNamed(frame, u"Tokyo"_s);
        TMDIChild* atlantis = ClockNamed(frame, u"Atlantis"_s);
        QVERIFY(tokyo && atlantis);

        const QString unknown = atlantis->widget()->toolTip();
        QVERIFY2(unknown.startsWith(u"‹Unknown time zone \"America/Atlantis\""_s) && unknown.endsWith(u'›'),
                 qPrintable(unknown));
        const auto* sun = tokyo->findChild<TSunMark*>();
        QVERIFY(sun);
        QVERIFY2(TMarkingTranslator::IsMarked(sun->toolTip()), qPrintable(sun->toolTip()));
        QVERIFY2(TMarkingTranslator::IsMarked(sun->accessibleName()), qPrintable(sun->accessibleName()));
        // A screen reader reads the lines as one name; their separator is the language's.
        QVERIFY2(tokyo->accessibleName().startsWith(u"Tokyo‹, ›"_s), qPrintable(tokyo->accessibleName()));
    }

    void messages()
    {
        const TMarkingTranslator marking;
        TFrameFixture f;
        QVERIFY(QDir().mkpath(f.IniPath())); // a folder where the file should be: cannot be read
        TMainForm& frame = f.Make();
        // Exactly one box is expected, and it comes while the frame is made, because the settings
        // path is a folder.
        QCOMPARE(f.Boxes.Shown.size(), 1);
        // The reason from the file layer comes translated inside the frame's message.
        const QString unreadable = f.Boxes.Shown[0].Text;
        // The file layer's reason follows a CRLF inside the frame's message, so the text ends with
        // two closing marks: one for the reason and one for the message.
        QVERIFY2(unreadable.startsWith(u"‹The settings file could not be read;"_s)
                     && unreadable.contains(u"\r\n‹Cannot read file \""_s) && unreadable.endsWith(u"››"_s),
                 qPrintable(unreadable));

        FrameAction(frame, "SetTitle1").trigger();
        QCOMPARE(f.Boxes.Shown.last().Text, u"‹New Title›"_s);

        frame.OpenClockFile(WriteZoneClock(f.Home, u"Tokyo"_s, u"Asia/Tokyo"_s));
        // Cancel is queued as the answer, so after the question is recorded nothing is saved or
        // cleared.
        f.Boxes.Answers = {TMessageAnswer::Cancel};
        FrameAction(frame, "ClearRestart1").trigger();
        QCOMPARE(f.Boxes.Shown.last().Text, u"‹Save current data BEFORE Clear Restart?›"_s);
    }
};

QTEST_MAIN(TestTranslatableWindows)
#include "TestTranslatableWindows.moc"
