/*
 * Gives screen readers a value and a text view of a Qt date or time field. A factory that Install
 * registers builds a TDateTimeEditAccessible for each QDateTimeEdit. interface_cast hands out its
 * value and text interfaces, and every call reads the field afresh. The value calls map the
 * field's date and time to one number through Ordinal and back in setCurrentValue, using the unit
 * that the shown sections choose. The text calls read the spin box's inner line edit and forward
 * selection and cursor changes to it, with QTextBoundaryFinder splitting the text into characters,
 * words and sentences.
 */
#include "dialogs/DateTimeEditAccessible.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <optional>

namespace {

// Qt calls each installed factory with the class name it is looking for. Only an exact
// QDateTimeEdit match that also casts is wrapped, and nullptr lets other factories or Qt's default
// answer.
QAccessibleInterface* DateTimeEditFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("QDateTimeEdit"))
        if (auto* Edit = qobject_cast<QDateTimeEdit*>(Object))
            return new TDateTimeEditAccessible(Edit);
    return nullptr;
}

// These tests read the displayed sections, not the value, so the number unit follows the field's
// display format.
bool ShowsDate(const QDateTimeEdit& Edit) { return Edit.displayedSections() & QDateTimeEdit::DateSections_Mask; }
bool ShowsTime(const QDateTimeEdit& Edit) { return Edit.displayedSections() & QDateTimeEdit::TimeSections_Mask; }
// Milliseconds count as seconds here: either one makes the time unit the second instead of the
// minute.
bool ShowsSeconds(const QDateTimeEdit& Edit)
{
    return Edit.displayedSections() & (QDateTimeEdit::SecondSection | QDateTimeEdit::MSecSection);
}

} // namespace

TDateTimeEditAccessible::TDateTimeEditAccessible(QDateTimeEdit* Edit)
    : QAccessibleWidget(Edit, QAccessible::SpinBox)
{
}

void TDateTimeEditAccessible::Install()
{
    QAccessible::installFactory(DateTimeEditFactory); // Qt keeps one entry per factory
}

QDateTimeEdit* TDateTimeEditAccessible::Edit() const
{
    // The widget is always the QDateTimeEdit given to the constructor, so the static cast holds.
    return static_cast<QDateTimeEdit*>(widget());
}

QLineEdit* TDateTimeEditAccessible::Text() const
{
    // A direct child is looked up by Qt's object name for a spin box's line edit. It can be null
    // when no such child exists.
    return Edit()->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"), Qt::FindDirectChildrenOnly);
}

void* TDateTimeEditAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    // The text interface is offered only while the line edit is found; every text call below
    // dereferences Text().
    if (Type == QAccessible::TextInterface && Text())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QString TDateTimeEditAccessible::text(QAccessible::Text Kind) const
{
    const QDateTimeEdit& Field = *Edit();
    // The value is the text as shown, not the number from currentValue.
    if (Kind == QAccessible::Value)
        return Field.text();
    // A field's own accessible description wins. Otherwise a date-only field gives the date in the
    // locale's long form, and any field showing a time gives its shown text.
    if (Kind == QAccessible::Description && Field.accessibleDescription().isEmpty()) {
        if (ShowsDate(Field) && !ShowsTime(Field))
            return Field.locale().toString(Field.date(), QLocale::LongFormat);
        return Field.text();
    }
    return QAccessibleWidget::text(Kind);
}

// Date only gives the Julian day. Time only gives minutes or seconds since midnight, truncated, so
// 13:05:30 gives 785 in minutes or 47130 in seconds. Anything else gives seconds since the epoch.
double TDateTimeEditAccessible::Ordinal(const QDateTime& At) const
{
    const QDateTimeEdit& Field = *Edit();
    if (ShowsDate(Field) && !ShowsTime(Field))
        return double(At.date().toJulianDay());
    if (ShowsTime(Field) && !ShowsDate(Field))
        return At.time().msecsSinceStartOfDay() / (ShowsSeconds(Field) ? 1000 : 60000);
    return double(At.toSecsSinceEpoch());
}

QVariant TDateTimeEditAccessible::currentValue() const
{
    return Ordinal(Edit()->dateTime());
}

void TDateTimeEditAccessible::setCurrentValue(const QVariant& Value)
{
    QDateTimeEdit& Field = *Edit();
    // The number is truncated to a whole one and read back in Ordinal's unit: 785 in minutes
    // becomes 785 × 60000 = 47100000 ms, which is 13:05.
    const qint64 Number = qint64(Value.toDouble());
    if (ShowsDate(Field) && !ShowsTime(Field))
        Field.setDate(QDate::fromJulianDay(Number));
    else if (ShowsTime(Field) && !ShowsDate(Field))
        Field.setTime(QTime::fromMSecsSinceStartOfDay(int(Number * (ShowsSeconds(Field) ? 1000 : 60000))));
    else
        Field.setDateTime(QDateTime::fromSecsSinceEpoch(Number, Field.timeSpec()));
}

QVariant TDateTimeEditAccessible::maximumValue() const
{
    return Ordinal(Edit()->maximumDateTime());
}

QVariant TDateTimeEditAccessible::minimumValue() const
{
    return Ordinal(Edit()->minimumDateTime());
}

QVariant TDateTimeEditAccessible::minimumStepSize() const
{
    // A day, a minute or a second; a minute in seconds where a date and a time show without seconds.
    const QDateTimeEdit& Field = *Edit();
    // With a date and a time the ordinal counts seconds, so a minute step is 60. Every other
    // display's ordinal already counts in its smallest shown unit.
    return ShowsDate(Field) && ShowsTime(Field) && !ShowsSeconds(Field) ? 60 : 1;
}

// The text calls read the line edit that shows the field's text. (Qt gives
// a spin box's own line edit no interface of its own.)

void TDateTimeEditAccessible::selection(int Index, int* Start, int* End) const
{
    // A line edit has at most one selection, so only index 0 reports one; any other index, or no
    // selection, gives an empty span at 0.
    const QLineEdit& Line = *Text();
    *Start = *End = 0;
    if (Index == 0 && Line.hasSelectedText()) {
        *Start = Line.selectionStart();
        *End = Line.selectionEnd();
    }
}

int TDateTimeEditAccessible::selectionCount() const
{
    return Text()->hasSelectedText() ? 1 : 0;
}

void TDateTimeEditAccessible::addSelection(int Start, int End)
{
    // Adding replaces the single selection that a line edit can hold.
    setSelection(0, Start, End);
}

void TDateTimeEditAccessible::removeSelection(int Index)
{
    if (Index == 0)
        Text()->deselect();
}

void TDateTimeEditAccessible::setSelection(int Index, int Start, int End)
{
    // QLineEdit takes a start and a length, so End - Start is passed; Start 3 and End 5 select two
    // characters.
    if (Index == 0)
        Text()->setSelection(Start, End - Start);
}

int TDateTimeEditAccessible::cursorPosition() const
{
    return Text()->cursorPosition();
}

void TDateTimeEditAccessible::setCursorPosition(int Position)
{
    Text()->setCursorPosition(Position);
}

QString TDateTimeEditAccessible::text(int Start, int End) const
{
    return Text()->text().mid(Start, End - Start);
}

QString TDateTimeEditAccessible::textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                                              int* End) const
{
    // Both bounds are set to -1 first, so an offset outside 0 to the size leaves no span.
    const QString Shown = Text()->text();
    *Start = *End = -1;
    if (Offset < 0 || Offset > Shown.size())
        return QString();
    // An offset at the very end reads the last unit, so a reader at the end of the text still gets
    // it.
    if (Offset == Shown.size())
        Offset = qMax(0, Offset - 1);
    const auto Finder = [&]() -> std::optional<QTextBoundaryFinder::BoundaryType> {
        switch (Boundary) {
        case QAccessible::CharBoundary: return QTextBoundaryFinder::Grapheme;
        case QAccessible::WordBoundary: return QTextBoundaryFinder::Word;
        case QAccessible::SentenceBoundary: return QTextBoundaryFinder::Sentence;
        // Lines, paragraphs and the whole text are all the full text, with the span set from 0 to
        // the size.
        default: return std::nullopt; // a line, a paragraph, the whole: the field is one line
        }
    }();
    if (!Finder || Shown.isEmpty()) {
        *Start = 0;
        *End = int(Shown.size());
        return Shown;
    }
    QTextBoundaryFinder Units(*Finder, Shown);
    Units.setPosition(Offset);
    *Start = Units.isAtBoundary() ? Offset : int(Units.toPreviousBoundary());
    Units.setPosition(Offset);
    *End = int(Units.toNextBoundary());
    // toNextBoundary gives -1 when no boundary follows, and the unit then runs to the end of the
    // text.
    if (*End < 0)
        *End = int(Shown.size());
    return Shown.mid(*Start, *End - *Start);
}

QString TDateTimeEditAccessible::textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                                                  int* End) const
{
    // The unit at the offset is found first, and the one ending just before its start is then
    // read. A unit that starts at 0 has nothing before it.
    textAtOffset(Offset, Boundary, Start, End);
    if (*Start <= 0) {
        *Start = *End = -1;
        return QString();
    }
    return textAtOffset(*Start - 1, Boundary, Start, End);
}

QString TDateTimeEditAccessible::textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start,
                                                 int* End) const
{
    // The unit after is the one that starts where the unit at the offset ends, and there is none
    // once that end reaches the character count.
    textAtOffset(Offset, Boundary, Start, End);
    if (*End < 0 || *End >= characterCount()) {
        *Start = *End = -1;
        return QString();
    }
    return textAtOffset(*End, Boundary, Start, End);
}

int TDateTimeEditAccessible::characterCount() const
{
    return int(Text()->text().size());
}

QRect TDateTimeEditAccessible::characterRect(int Offset) const
{
    // The text starts at the left of the line edit's contents (the fields are
    // left-aligned); each character is as wide as the font draws it.
    const QLineEdit& Line = *Text();
    const QString Shown = Line.text();
    if (Offset < 0 || Offset >= Shown.size())
        return QRect();
    // The rectangle is centred vertically in the contents: with a contents height of 20 and a font
    // height of 14 it starts 3 pixels below the top. Its width is the one character's advance.
    const QFontMetrics Metrics = Line.fontMetrics();
    const QRect Contents = Line.contentsRect();
    const int Left = Contents.left() + 2 + Metrics.horizontalAdvance(Shown.left(Offset));
    const QRect Local(Left, Contents.top() + (Contents.height() - Metrics.height()) / 2,
                      Metrics.horizontalAdvance(Shown.at(Offset)), Metrics.height());
    // Assistive tools expect screen coordinates, so the local rectangle is moved by its top-left
    // corner.
    return QRect(Line.mapToGlobal(Local.topLeft()), Local.size());
}

int TDateTimeEditAccessible::offsetAtPoint(const QPoint& Point) const
{
    QLineEdit& Line = *Text();
    const QPoint Local = Line.mapFromGlobal(Point);
    // A point outside the line edit gives -1; inside, the line edit picks the nearest cursor
    // position.
    return Line.rect().contains(Local) ? Line.cursorPositionAt(Local) : -1;
}

void TDateTimeEditAccessible::scrollToSubstring(int Start, int End)
{
    Q_UNUSED(End);
    // Moving the cursor to Start makes the line edit scroll to show it, so End is not needed.
    Text()->setCursorPosition(Start);
}

QString TDateTimeEditAccessible::attributes(int Offset, int* Start, int* End) const
{
    *Start = *End = Offset;
    // The text carries no attributes, and the span is the empty one at Offset.
    return QString();
}
