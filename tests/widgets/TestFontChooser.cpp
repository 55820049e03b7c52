// The platform font chooser's real dialog: it opens on the font it is given
// and gives back only what the user changed, also for a face this desktop
// lacks; Enter and Escape close the whole dialog.
#include "platform/TFontChooser.h"
#include "platform/TFontChooserDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QValidator>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A face no desktop here has, as the stored clocks name it.
const QString MissingFace = u"メイリオ"_s;

QFont FontOf(const QString& Family, int Points, QFont::Weight Weight, bool Italic = false)
{
    QFont Font(Family);
    Font.setPointSize(Points);
    Font.setWeight(Weight);
    Font.setItalic(Italic);
    return Font;
}

// The list of the font part whose rows hold Row (a family, a style or a size).
QListView* ListHolding(const QFontDialog& Part, const QString& Row)
{
    for (QListView* List : Part.findChildren<QListView*>()) {
        const QAbstractItemModel* Rows = List->model();
        if (Rows && !Rows->match(Rows->index(0, 0), Qt::DisplayRole, Row, 1, Qt::MatchExactly).isEmpty())
            return List;
    }
    return nullptr;
}

// The field the size is typed in: the one that takes only numbers.
QLineEdit* SizeField(const QFontDialog& Part)
{
    for (QLineEdit* Field : Part.findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(Field->validator()))
            return Field;
    return nullptr;
}

// Picks Row in its list as a click would.
void PickRow(const QFontDialog& Part, const QString& Row)
{
    QListView* List = ListHolding(Part, Row);
    QVERIFY(List);
    const QModelIndex Index = List->model()->match(List->model()->index(0, 0), Qt::DisplayRole, Row, 1,
                                                   Qt::MatchExactly).first();
    List->setCurrentIndex(Index);
}

} // namespace

class TestFontChooser : public QObject {
    Q_OBJECT

    // Answers the chooser's modal dialog with Act, then OK.
    static std::optional<TFontChoice> ChooseThenOk(const QFont& Given,
                                                   const std::function<void(TFontChooserDialog&)>& Act)
    {
        QTimer::singleShot(0, [Act] {
            auto* Dialog = qobject_cast<TFontChooserDialog*>(QApplication::activeModalWidget());
            QVERIFY(Dialog);
            Act(*Dialog);
            Dialog->accept();
        });
        TFontChooser Chooser;
        return Chooser.Choose({Given, QColor(Qt::black)}, nullptr);
    }

private Q_SLOTS:
    void okWithoutAChangeGivesTheFontBack_data()
    {
        QTest::addColumn<QFont>("given");
        QTest::newRow("a missing face, bold") << FontOf(MissingFace, 12, QFont::Bold);
        QTest::newRow("a missing face, bold italic") << FontOf(MissingFace, 14, QFont::Bold, true);
        QTest::newRow("an installed face, italic") << FontOf(u"DejaVu Serif"_s, 17, QFont::Normal, true);
        QFont Pixels = FontOf(u"Meiryo UI"_s, 10, QFont::Bold);
        Pixels.setPixelSize(11);
        QTest::newRow("a missing face in pixels") << Pixels;
    }
    void okWithoutAChangeGivesTheFontBack()
    {
        QFETCH(QFont, given);
        const std::optional<TFontChoice> Chosen = ChooseThenOk(given, [&given](TFontChooserDialog& Dialog) {
            // The part shows a face it has, in the given style.
            const QFont Shown = Dialog.FontPart->currentFont();
            QVERIFY2(QFontDatabase::hasFamily(Shown.family()), qPrintable(Shown.family()));
            QCOMPARE(Shown.weight(), given.weight());
            QCOMPARE(Shown.italic(), given.italic());
        });
        QVERIFY(Chosen);
        QCOMPARE(Chosen->Font, given);
        QCOMPARE(Chosen->Font.family(), given.family());
        QVERIFY(Chosen->Font.bold() == given.bold());
    }

    // A new size keeps the missing face and its weight; a new face keeps the size.
    void onlyTheChangeIsTaken()
    {
        const QFont Given = FontOf(MissingFace, 12, QFont::Bold);
        std::optional<TFontChoice> Chosen =
            ChooseThenOk(Given, [](TFontChooserDialog& Dialog) { PickRow(*Dialog.FontPart, u"20"_s); });
        QVERIFY(Chosen);
        QCOMPARE(Chosen->Font.family(), MissingFace);
        QCOMPARE(Chosen->Font.weight(), QFont::Bold);
        QCOMPARE(Chosen->Font.pointSize(), 20);

        Chosen = ChooseThenOk(Given, [](TFontChooserDialog& Dialog) { PickRow(*Dialog.FontPart, u"DejaVu Serif"_s); });
        QVERIFY(Chosen);
        QCOMPARE(Chosen->Font.family(), u"DejaVu Serif"_s);
        QCOMPARE(Chosen->Font.pointSize(), 12);
        QVERIFY(Chosen->Font.bold());
    }

    // Enter in a list of the font part is OK and Escape Cancel, for the
    // whole dialog: the part must not close alone and leave it empty.
    void enterAndEscapeCloseTheWholeDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("row"); // picks the list the key goes to; "size" the size field
        QTest::addColumn<int>("result");
        QTest::newRow("Enter in the faces") << int(Qt::Key_Return) << u"DejaVu Sans"_s << int(QDialog::Accepted);
        QTest::newRow("Enter in the styles") << int(Qt::Key_Enter) << u"Bold"_s << int(QDialog::Accepted);
        QTest::newRow("Enter in the size") << int(Qt::Key_Return) << u"size"_s << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << u"DejaVu Sans"_s << int(QDialog::Rejected);
    }
    void enterAndEscapeCloseTheWholeDialog()
    {
        QFETCH(int, key);
        QFETCH(QString, row);
        QFETCH(int, result);
        const QFont Given = FontOf(u"DejaVu Sans"_s, 12, QFont::Bold);
        TFontChooserDialog Dialog({Given, QColor(Qt::black)});
        Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        QWidget* Target = row == u"size" ? static_cast<QWidget*>(SizeField(*Dialog.FontPart))
                                          : ListHolding(*Dialog.FontPart, row);
        QVERIFY(Target);
        QTest::keyClick(Target, Qt::Key(key));
        QVERIFY(!Dialog.isVisible());
        QCOMPARE(Dialog.result(), result);
        QVERIFY(Dialog.FontPart->isVisibleTo(&Dialog));
        QCOMPARE(Dialog.Choice().Font, Given);
    }
};

QTEST_MAIN(TestFontChooser)
#include "TestFontChooser.moc"
