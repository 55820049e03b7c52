// What a screen reader reads of a date or time field: the shown text, a
// value inside its range, and the shown date in full. Julian days and epoch
// seconds from Python's datetime.
#include "dialogs/DateTimeEditAccessible.h"

#include <QAccessible>
#include <QDateTimeEdit>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each case builds a field, asks Qt's accessibility layer for that field's interface and checks
// what the interface reports. Each field is held by a unique_ptr and lasts only for its own case.
class TestDateTimeEditAccessible : public QObject {
    Q_OBJECT

    // A field of the kind Kind names, showing Format at At.
    static std::unique_ptr<QDateTimeEdit> Field(const QString& Kind, const QString& Format, const QDateTime& At)
    {
        // The kind string picks the widget class: "time" gives a QTimeEdit, "date" a QDateEdit,
        // and anything else (the rows use "both") a full QDateTimeEdit.
        std::unique_ptr<QDateTimeEdit> Edit;
        if (Kind == u"time")
            Edit = std::make_unique<QTimeEdit>();
        else if (Kind == u"date")
            Edit = std::make_unique<QDateEdit>();
        else
            Edit = std::make_unique<QDateTimeEdit>();
        // A fixed US English locale and UTC keep the shown text, such as "Fri 11 Dec 2026", the
        // same on every machine and in every time zone.
        Edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        Edit->setTimeSpec(Qt::UTC);
        Edit->setDisplayFormat(Format);
        Edit->setDateTime(At);
        // This is the name that the Name check in readsTheShownMoment expects back.
        Edit->setAccessibleName(u"Field"_s);
        return Edit;
    }

private Q_SLOTS:
    // Install runs once before any case, so every field built afterwards is served by the
    // interface under test.
    void initTestCase() { TDateTimeEditAccessible::Install(); }

    void readsTheShownMoment_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("description");
        // value, minimum and maximum are the numbers the value interface must report. A minimum of
        // -1 means the range is only checked to hold the value.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // For time fields the rows expect the value to count the format's finest unit since
        // midnight. With minutes, 15:00 gives 15 × 60 = 900 in the range 0..1439. With seconds, 15
        // × 3600 = 54000 in the range 0..86399.
        QTest::newRow("hours and minutes") << u"time"_s << u"HH:mm"_s << u"15:00"_s << u"15:00"_s << 900.0 << 0.0
                                           << 1439.0;
        QTest::newRow("with seconds") << u"time"_s << u"HH:mm:ss"_s << u"15:00:00"_s << u"15:00:00"_s << 54000.0
                                      << 0.0 << 86399.0;
        QTest::newRow("a day") << u"date"_s << u"ddd d MMM yyyy"_s << u"Fri 11 Dec 2026"_s
                               << u"Friday, December 11, 2026"_s << 2461386.0 << 2361222.0 << 5373484.0;
        // The combined field's value is in epoch seconds and its bounds are not pinned here, so
        // this row passes -1 for both.
        QTest::newRow("a day and a time") << u"both"_s << u"yyyy-MM-dd HH:mm"_s << u"2026-12-11 15:00"_s
                                          << u"2026-12-11 15:00"_s << 1797001200.0 << -1.0 << -1.0;
    }
    void readsTheShownMoment()
    {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QFETCH(QString, description);
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        // Every row shows the same moment, 11 December 2026 at 15:00 UTC; only the kind and the
        // format differ.
        const auto Edit = Field(kind, format, QDateTime(QDate(2026, 12, 11), QTime(15, 0), Qt::UTC));
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Edit.get());
        QCOMPARE(Accessible->role(), QAccessible::SpinBox);
        QCOMPARE(Accessible->text(QAccessible::Name), u"Field"_s);
        QCOMPARE(Accessible->text(QAccessible::Value), shown);
        QCOMPARE(Accessible->text(QAccessible::Description), description);
        QAccessibleValueInterface* Value = Accessible->valueInterface();
        QVERIFY(Value);
        QCOMPARE(Value->currentValue().toDouble(), value);
        // A negative minimum marks the row whose bounds are only checked to lie on either side of
        // the value.
        if (minimum >= 0) {
            QCOMPARE(Value->minimumValue().toDouble(), minimum);
            QCOMPARE(Value->maximumValue().toDouble(), maximum);
        } else {
            QVERIFY(Value->minimumValue().toDouble() < value);
            QVERIFY(Value->maximumValue().toDouble() > value);
        }
        // The text interface reads the shown text.
        QAccessibleTextInterface* Text = Accessible->textInterface();
        QVERIFY(Text);
        // Reading from 0 to characterCount takes the whole text, which must equal the Value text.
        QCOMPARE(Text->text(0, Text->characterCount()), shown);

        // A value set through the interface is the field's, one step on.
        const double Step = Value->minimumStepSize().toDouble();
        // A value one minimum step past the current one must be taken by the field itself, so the
        // shown text changes with it.
        Value->setCurrentValue(value + Step);
        QCOMPARE(Value->currentValue().toDouble(), value + Step);
        QVERIFY(Accessible->text(QAccessible::Value) != shown);
    }

    // The text reads word by word, as in any text field.
    void readsByWord()
    {
        const auto Edit = Field(u"date"_s, u"ddd d MMM yyyy"_s, QDateTime(QDate(2026, 12, 11), QTime(0, 0), Qt::UTC));
        QAccessibleTextInterface* Text = QAccessible::queryAccessibleInterface(Edit.get())->textInterface();
        int Start = 0, End = 0;
        // The field shows "Fri 11 Dec 2026". Offset 5 falls in "11", which spans 4 to 6, and an
        // offset at the very end still yields the last word.
        QCOMPARE(Text->textAtOffset(0, QAccessible::WordBoundary, &Start, &End), u"Fri"_s);
        QCOMPARE(Text->textAtOffset(5, QAccessible::WordBoundary, &Start, &End), u"11"_s);
        QCOMPARE(QList<int>({Start, End}), QList<int>({4, 6}));
        QCOMPARE(Text->textAtOffset(Text->characterCount(), QAccessible::WordBoundary, &Start, &End), u"2026"_s);
        // A line boundary covers the whole one-line text.
        QCOMPARE(Text->textAtOffset(0, QAccessible::LineBoundary, &Start, &End), u"Fri 11 Dec 2026"_s);
    }

    // A description of the field's own wins over the shown date.
    void ownDescriptionIsKept()
    {
        const auto Edit = Field(u"date"_s, u"d/M/yyyy"_s, QDateTime(QDate(2026, 12, 11), QTime(0, 0), Qt::UTC));
        // A description set by hand must replace the generated full date.
        Edit->setAccessibleDescription(u"The day the slider shows"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(Edit.get())->text(QAccessible::Description),
                 u"The day the slider shows"_s);
    }
};

QTEST_MAIN(TestDateTimeEditAccessible)
#include "TestDateTimeEditAccessible.moc"
