#include "app/TCitySearchBox.h"
#include "app/TMainForm.h"
#include "clock/TMDIChild.h"
#include "clock/TSunMark.h"
#include "datetime/OffsetText.h"
#include "dialogs/TZoneSearchField.h"
#include "widgets/doubles/TFrameFixture.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QMdiArea>
#include <QtTest>

using TAccess = TMainFormTestAccess;

using namespace Qt::StringLiterals;

// File > "New for a City...": a clock for a city in one step.
class TestNewForCity : public QObject {
    Q_OBJECT

    static QList<TMDIChild*> Clocks(TMainForm& Frame) { return Frame.ClockWindows(); }

    // The interface of Object among the descendants of From, walking down as
    // a screen reader does; none when it is not there.
    static QAccessibleInterface* Below(QAccessibleInterface* From, QObject* Object, int Depth = 8)
    {
        for (int i = 0; From && Depth > 0 && i < From->childCount(); ++i) {
            QAccessibleInterface* Child = From->child(i);
            if (!Child)
                continue;
            if (Child->object() == Object)
                return Child;
            if (QAccessibleInterface* Found = Below(Child, Object, Depth - 1))
                return Found;
        }
        return nullptr;
    }

    static TZoneSearchField& OpenSearch(TMainForm& Frame)
    {
        QTest::keyClick(&Frame, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        TCitySearchBox* Box = TAccess::CitySearch(Frame);
        if (!Box || !Box->isVisible())
            qFatal("Ctrl+Shift+N showed no city search");
        return *Box->Field();
    }

private Q_SLOTS:
    void typeAndEnterMakesTheCitysClock_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("chooseWithDown"); // else Enter on the typed text
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zone");
        QTest::newRow("Enter") << u"delhi"_s << false << u"Delhi"_s << u"Asia/Kolkata"_s;
        QTest::newRow("Down, Enter") << u"sao paulo"_s << true << u"São Paulo"_s << u"America/Sao_Paulo"_s;
        QTest::newRow("former name") << u"Bombay"_s << false << u"Mumbai"_s << u"Asia/Kolkata"_s;
    }

    void typeAndEnterMakesTheCitysClock()
    {
        QFETCH(QString, typed);
        QFETCH(bool, chooseWithDown);
        QFETCH(QString, name);
        QFETCH(QString, zone);
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        FrameAction(frame, "FileNew1").trigger(); // one clock there already: the new one is placed on
        TZoneSearchField& field = OpenSearch(frame);
        QCOMPARE(field.text(), QString());
        QTest::keyClicks(&field, typed);
        QAbstractItemView* list = field.Completer()->popup();
        QVERIFY(list->isVisible());
        QWidget* keys = chooseWithDown ? static_cast<QWidget*>(list) : &field;
        if (chooseWithDown)
            QTest::keyClick(keys, Qt::Key_Down);
        else
            list->hide();
        QTest::keyClick(keys, Qt::Key_Return);

        QVERIFY(!TAccess::CitySearch(frame)->isVisible());
        const QList<TMDIChild*> clocks = Clocks(frame);
        QCOMPARE(clocks.size(), 2);
        TMDIChild* made = clocks.front(); // the most recent
        QCOMPARE(made->ClockData().Name, name);
        QCOMPARE(made->ClockData().TimeZone, zone);
        QCOMPARE(made->LabelName2->text(), name);
        // The caption shows the zone's offset from this PC, as after an edit.
        QCOMPARE(made->windowTitle(), OffsetText(made->ClockData().OffsetTime));
        // Placed as File > New places a clock: one step on from the first.
        QVERIFY(made->pos() != clocks.back()->pos());
    }

    // A city's name is longer than a new clock's: the clock grows for it, in
    // the name's own font, and the day/night mark sits beside it, not over it.
    void theCitysWholeNameShows()
    {
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        TZoneSearchField& field = OpenSearch(frame);
        QTest::keyClicks(&field, u"saigon"_s);
        field.Completer()->popup()->hide();
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(Clocks(frame).size(), 1);
        TMDIChild* made = Clocks(frame).front();
        QCOMPARE(made->ClockName(), u"Ho Chi Minh City"_s);
        QCoreApplication::processEvents();

        const QLabel* name = made->LabelName2;
        QCOMPARE(name->font().pointSize(), made->LineStyle(TMDIChild::LineName).FontSize);
        QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->width());
        const auto* mark = made->findChild<TSunMark*>();
        QVERIFY(mark && mark->isVisible());
        QVERIFY(!mark->geometry().intersects(name->geometry()));
        QVERIFY(made->widget()->rect().contains(mark->geometry()));
    }

    void escapeMakesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with the list open") << u"tokyo"_s;
        QTest::newRow("empty") << QString();
    }

    void escapeMakesNothing()
    {
        QFETCH(QString, typed);
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        TZoneSearchField& field = OpenSearch(frame);
        QTest::keyClicks(&field, typed);
        QAbstractItemView* list = field.Completer()->popup();
        QTest::keyClick(list->isVisible() ? static_cast<QWidget*>(list) : &field, Qt::Key_Escape);
        QVERIFY(!TAccess::CitySearch(frame)->isVisible());
        QVERIFY(!list->isVisible());
        QVERIFY(Clocks(frame).isEmpty());
        QVERIFY(frame.isVisible());
    }

    // A screen reader walking down from the frame finds the box, its field
    // and the list of matches, and reads the field by its label.
    void theBoxIsInTheFramesTree()
    {
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        TZoneSearchField& field = OpenSearch(frame);
        QTest::keyClicks(&field, u"delhi"_s);
        QAbstractItemView* list = field.Completer()->popup();
        QVERIFY(list->isVisible());
        // Still over the top of the clock area's middle, and on top of it.
        TCitySearchBox* Shown = TAccess::CitySearch(frame);
        const auto* Area = frame.findChild<QMdiArea*>();
        const QRect Over(Shown->mapTo(&frame, QPoint()), Shown->size());
        const QRect Under(Area->mapTo(&frame, QPoint()), Area->size());
        QCOMPARE(Over.top(), Under.top() + 4);
        QVERIFY(qAbs(Over.center().x() - Under.center().x()) <= 1);
        QCOMPARE(frame.childAt(Over.center()) && Shown->isAncestorOf(frame.childAt(Over.center())), true);

        QAccessibleInterface* Frame = QAccessible::queryAccessibleInterface(&frame);
        QAccessibleInterface* Box = Below(Frame, TAccess::CitySearch(frame));
        QVERIFY(Box);
        QCOMPARE(Box->text(QAccessible::Name), u"New for a City"_s);
        QAccessibleInterface* Field = Below(Box, &field);
        QVERIFY(Field);
        QCOMPARE(Field->text(QAccessible::Name), u"New clock for"_s);
        QAccessibleInterface* List = Below(Box, list);
        QVERIFY(List);
        QCOMPARE(Box->indexOfChild(List), Box->childCount() - 1);
        // Once the list closes, the box no longer holds it.
        list->hide();
        QVERIFY(!Below(Box, list));
    }

    void enterWithoutMatchMakesNothing()
    {
        TFrameFixture f;
        TMainForm& frame = f.MakeShown();
        TZoneSearchField& field = OpenSearch(frame);
        QTest::keyClicks(&field, u"qqqzzz"_s);
        QCOMPARE(field.Completer()->model()->index(0, 0).data().toString(), TZoneSearchField::NoMatchText);
        QTest::keyClick(&field, Qt::Key_Return);
        QVERIFY(Clocks(frame).isEmpty());
    }
};

QTEST_MAIN(TestNewForCity)
#include "TestNewForCity.moc"
