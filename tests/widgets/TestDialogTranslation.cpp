// What the dialogs, the About box and the shell's messages show goes through
// Qt's translation system; data (stored ids, file facts, formats) does not.
// A translator that brackets every text shows which is which.
#include "dialogs/AboutText.h"
#include "dialogs/Form3Lists.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TWorkingHoursBox.h"
#include "platform/TFilePropertiesSheet.h"
#include "platform/TWindowSystem.h"
#include "shell/MessageDialogs.h"
#include "shell/TShellOpen.h"
#include "shell/TShellShortCuts.h"
#include "unit/doubles/TMarkingTranslator.h"
#include "widgets/doubles/TFakeMessageBoxes.h"
#include "widgets/doubles/TFakeShell.h"
#include "widgets/doubles/TFakeStyleService.h"
#include "widgets/doubles/TForm3Doubles.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TMaker = std::function<std::unique_ptr<QWidget>()>;

// Gives the marked form that a text passed through the marking translator takes. Nested marks
// describe texts built from parts that were each translated on their own.
QString Mark(const QString& Text) { return TMarkingTranslator::Mark(Text); }

// The fields of a form layout hold facts (a file's name, size, times), not texts of the interface.
bool IsFormField(const QWidget* Widget)
{
    // A widget without a parent cannot sit in a form layout, so it is never treated as a field.
    const QWidget* Parent = Widget->parentWidget();
    // Every form layout under the parent is searched, because the widget may sit in a nested
    // layout rather than in the parent's top layout.
    for (const QFormLayout* Form : Parent ? Parent->findChildren<QFormLayout*>() : QList<QFormLayout*>()) {
        int Row = -1;
        QFormLayout::ItemRole Role;
        // Row stays at -1 when the widget is not in this layout, and the check below relies on
        // that.
        Form->getWidgetPosition(const_cast<QWidget*>(Widget), &Row, &Role);
        if (Row >= 0 && Role == QFormLayout::FieldRole)
            return true;
    }
    return false;
}

// "what: text" for every text Root and its children show or give a screen reader.
QStringList ShownTexts(QWidget* Root)
{
    QStringList Texts;
    // Empty texts are skipped, so a widget adds nothing for properties it leaves unset. Each entry
    // reads like "QLabel text: " followed by the shown text.
    const auto Add = [&Texts](const QWidget* Widget, const char* What, const QString& Text) {
        if (!Text.isEmpty())
            Texts << QString::fromLatin1(Widget->metaObject()->className()) + u' ' + QLatin1String(What) + u": "_s
                         + Text;
    };
    // A window title is gathered only for the root.
    Add(Root, "title", Root->windowTitle());
    QList<QWidget*> Widgets = Root->findChildren<QWidget*>();
    // Root is put first in the list because findChildren returns descendants only.
    Widgets.prepend(Root);
    for (QWidget* Widget : Widgets) {
        // Form fields hold data such as a file's size, which must stay untranslated, so they are
        // left out entirely.
        if (IsFormField(Widget))
            continue;
        Add(Widget, "accessible name", Widget->accessibleName());
        Add(Widget, "tool tip", Widget->toolTip());
        if (const auto* Label = qobject_cast<QLabel*>(Widget))
            Add(Widget, "text", Label->text());
        if (const auto* Button = qobject_cast<QAbstractButton*>(Widget))
            Add(Widget, "text", Button->text());
        const auto* Edit = qobject_cast<QLineEdit*>(Widget);
        // The line edit inside a spin box shows a number rather than an interface text, so it is
        // skipped.
        if (Edit && !qobject_cast<QAbstractSpinBox*>(Edit->parentWidget())) { // a spin box's field shows its value
            Add(Widget, "text", Edit->text());
            Add(Widget, "placeholder", Edit->placeholderText());
            // Actions attached to a line edit carry texts of their own, and those count as shown
            // text too.
            for (const QAction* Action : Edit->actions())
                Add(Widget, "action", Action->text());
        }
    }
    return Texts;
}

} // namespace

// Each case constructs a TMarkingTranslator for its own scope before it builds the widget or text
// it checks, so every text that goes through translation comes back marked.
class TestDialogTranslation : public QObject {
    Q_OBJECT

private:
    // These services and the temporary folder outlive the row makers, which capture this and build
    // their dialogs from these members.
    TForm3Doubles Form3Services;
    TFakeStyleService Styles;
    TWindowSystem Screen;
    QTemporaryDir Folder;

private Q_SLOTS:
    void every_text_a_dialog_shows_is_translated_data()
    {
        // Each row holds a function that builds the widget, so the widget is created inside the
        // test function, after the translator exists.
        QTest::addColumn<TMaker>("make");
        QTest::newRow("properties dialog") << TMaker([this] {
            return std::make_unique<TForm3>(Form3Services.Services());
        });
        QTest::newRow("working hours") << TMaker([] {
            auto Box = std::make_unique<TWorkingHoursBox>();
            // 9 * 60 and 17 * 60 are minutes since midnight, that is 09:00 and 17:00. 0x1F is the
            // day mask that the days_text rows read as Mon–Fri.
            Box->Load(std::nullopt, TWorkingHours{9 * 60, 17 * 60, 0x1F}, u"DE"_s, 1);
            return Box;
        });
        QTest::newRow("working hours, no day") << TMaker([] {
            auto Box = std::make_unique<TWorkingHoursBox>();
            // A span from 22:00 to 06:00 with no day set brings up the box's wording for no day.
            Box->Load(TWorkingHours{22 * 60, 6 * 60, 0}, TWorkingHours{9 * 60, 17 * 60, 0x7F}, QString(), 7);
            return Box;
        });
        QTest::newRow("style dialog") << TMaker([this] {
            auto Dialog = std::make_unique<TForm4>(TForm4Services{&Styles, &Screen, [](int) {}, [](const QString&) {}});
            // Moving the slider to 100 makes the box show an opacity text, which must be
            // translated as well.
            Dialog->findChild<QAbstractSlider*>(u"TrackBar4"_s)->setValue(100); // the box then shows the opacity
            return Dialog;
        });
        QTest::newRow("file properties sheet") << TMaker([this] {
            // The sheet needs a file that exists, and one written byte gives it a real size to
            // show.
            const QString Path = Folder.filePath(u"Clock.dat"_s);
            QFile File(Path);
            File.open(QIODevice::WriteOnly);
            File.write("x");
            File.close();
            return std::make_unique<TFilePropertiesSheet>(Path);
        });
    }

    void every_text_a_dialog_shows_is_translated()
    {
        QFETCH(TMaker, make);
        const TMarkingTranslator Translator;
        const std::unique_ptr<QWidget> Dialog = make();
        const QStringList Texts = ShownTexts(Dialog.get());
        QVERIFY(!Texts.isEmpty());
        QStringList Untranslated;
        for (const QString& Text : Texts) {
            // The shown text starts after the first ": ". The prefix never contains one, because
            // it is a class name followed by a fixed word.
            const QString Shown = Text.mid(Text.indexOf(u": ") + 2);
            // A text counts as translated only if it is wrapped in marks as a whole; a mark in the
            // middle does not count.
            if (!Shown.startsWith(u'‹') || !Shown.endsWith(u'›'))
                Untranslated << Text;
        }
        // Every untranslated text is listed in the failure message, one per line.
        QVERIFY2(Untranslated.isEmpty(), qPrintable(Untranslated.join(u"\n")));
    }

    // The rows show translated; the id a clock keeps is read from the row as
    // stored, so a translation cannot change or lose it.
    void locale_rows_show_translated_and_keep_their_ids()
    {
        const TMarkingTranslator Translator;
        TForm3 Form(Form3Services.Services());
        // Four locale ids are each loaded and read back, and each must come through the combo box
        // unchanged.
        for (const LCID Id : {1031u, 1041u, 2052u, 10266u}) {
            TClockEditOpening Opening;
            Opening.Data.LocaleID = Id;
            Opening.Settings = TFormatSettings::Create(Id);
            Form.LoadClock(Opening);
            QCOMPARE(Form.EditedClock().Data.LocaleID, Id);
        }
        const auto* Rows = Form.findChild<QComboBox*>(u"ComboBoxLang3"_s);
        QVERIFY(Rows);
        // The combo box must have one row for each entry of LocaleRows, and each row's text must
        // be that entry, marked.
        QCOMPARE(Rows->count(), int(Form3Lists::LocaleRows.size()));
        for (int Row = 0; Row < Rows->count(); ++Row)
            QCOMPARE(Rows->itemText(Row), Mark(Form3Lists::LocaleRows[std::size_t(Row)].toString()));
    }

    // The days of the default's line: names, separators and runs each translated.
    void days_text_data()
    {
        // days is a bit mask with bit 0 for Monday up to bit 6 for Sunday, as the rows show: 0x1F
        // reads Mon–Fri, and 0x40 | 0x0F counted from Sunday reads Sun–Thu.
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every day") << 0x7F << 1 << Mark(u"every day"_s);
        QTest::newRow("no day") << 0 << 1 << Mark(u"no day"_s);
        // A run is marked as one string built around the en dash. Scattered days instead join
        // single marked names with a marked ", ", and Mon and Tue, though next to each other, are
        // listed rather than joined.
        QTest::newRow("a run") << 0x1F << 1 << Mark(Mark(u"Mon"_s) + u'–' + Mark(u"Fri"_s));
        QTest::newRow("two days and one")
            << (0x01 | 0x02 | 0x10) << 1
            << Mark(u"Mon"_s) + Mark(u", "_s) + Mark(u"Tue"_s) + Mark(u", "_s) + Mark(u"Fri"_s);
        QTest::newRow("Sun–Thu from Sunday") << (0x40 | 0x0F) << 7 << Mark(Mark(u"Sun"_s) + u'–' + Mark(u"Thu"_s));
    }

    void days_text()
    {
        QFETCH(int, days);
        QFETCH(int, firstDay);
        QFETCH(QString, expected);
        const TMarkingTranslator Translator;
        QCOMPARE(TWorkingHoursBox::DaysText(quint8(days), firstDay), expected);
    }

    // The fixed lines of the About box translate; the numbers, paths and
    // names in them do not.
    void about_lines()
    {
        const TMarkingTranslator Translator;
        TAboutFacts Facts;
        Facts.FileVersion = u"1.2.0.0"_s;
        Facts.ExecutablePath = u"/usr/bin/Pendulor"_s;
        Facts.ScreenSize = QSize(1920, 1080);
        Facts.Dpi = 144;
        Facts.LocaleName = u"ja-JP"_s;
        Facts.LocaleId = 1041;
        Facts.ElapsedText = u"0h12m3s"_s;
        Facts.UkraineText = u"(Ukraine)"_s;
        const QStringList Lines = AboutText(Facts).split(u"\r\n"_s);
        QVERIFY2(Lines.size() > 10, qPrintable(Lines.join(u'|')));
        // The version numbers stay outside the marks; only the fixed words around them are
        // translated.
        QCOMPARE(Lines[0], Mark(u"ペンデュロル"_s) + u" V1.2 (1.2.0.0) "_s + Mark(u"Release Build"_s));
        // The executable path is data and comes through unmarked.
        QCOMPARE(Lines[1], u"/usr/bin/Pendulor"_s);
        // The values are filled into a template that is already translated, so the whole line
        // carries a single pair of marks.
        QCOMPARE(Lines[2], Mark(u"CurrentScreen 1920 x 1080 / 144dpi x 150%"_s));
        QCOMPARE(Lines[3], Mark(u"CurrentLocale ja-JP 1041"_s));
        QCOMPARE(Lines[4], Mark(u"Elapsed 0h12m3s"_s));
        QVERIFY(Lines.contains(Mark(u"made in Japan"_s)));

        // This is noon on 1 July 2026, counted in days since 30 December 1899; it falls in summer
        // time.
        const TDateTime Summer = double(QDate(1899, 12, 30).daysTo(QDate(2026, 7, 1))) + 0.5;
        const QStringList Ukraine =
            GetUkraineTimeText(Summer, 0, TFormatSettings::Create(1058)).split(u"\r\n"_s);
        QCOMPARE(Ukraine.size(), 2);
        QCOMPARE(Ukraine[0], Mark(u"Peace for Ukraine"_s));
        QVERIFY2(Ukraine[1].startsWith(u'‹')
                     && Ukraine[1].endsWith(u", Ukraine Standard Time (in Daylight Saving Time)›"),
                 qPrintable(Ukraine[1]));
    }

    // The reports of the shell and its shortcuts: each fixed line translated,
    // the names and paths in them kept.
    void shell_messages()
    {
        const TMarkingTranslator Translator;
        TFakeShell Shell;
        TFakeMessageBoxes Boxes;
        // The gateway reports through the fake boxes, and the shortcut maker reports through the
        // gateway.
        const TShellOpen Gateway(Shell, TMessageDialogs(Boxes, u"Pendulor"_s), Folder.filePath(u"bin/Pendulor"_s));
        TSettableNow Now;
        const TShellShortCuts ShortCuts(Gateway, Now, TFormatSettings(), [] {});

        // Placing a shortcut in the SendTo folder is expected to report that the folder was not
        // found.
        ShortCuts.PlaceShortCut(FolderSendTo, u"SendTo"_s, Folder.filePath(u"bin/Pendulor"_s), u"Pendulor"_s);
        // With properties unavailable, ShowProperties fails and reports the path it was given.
        Shell.PropertiesAvailable = false;
        Gateway.ShowProperties(u"/tmp/x.dat"_s);
        // Only the file name from the searched path appears in the help message, after a CR LF.
        Gateway.ClimbSearch1(u"/no/such/folder/Help.html"_s);
        // The three messages arrive in call order. The folder line is marked whole, name included,
        // while the path and the file name stay outside the marks.
        QCOMPARE(Boxes.Texts(TFakeMessageBoxes::TKind::Fitted),
                 (QList<QString>{Mark(u"Folder Not Found."_s) + u"\r\n\r\n"_s + Mark(u"Folder: SendTo"_s),
                                 Mark(u"ShowProperties Failed"_s) + u" \r\n/tmp/x.dat"_s,
                                 Mark(u"HelpFile NotFound"_s) + u"\r\nHelp.html"_s}));
    }
};

QTEST_MAIN(TestDialogTranslation)
#include "TestDialogTranslation.moc"
