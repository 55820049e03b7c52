#pragma once

#include <QAccessibleWidget>

class QDateTimeEdit;
class QLineEdit;

// What a screen reader reads of a date or time field. Qt's own interface
// reads a value property that these fields do not have: every one said
// "0 of 0..0". This one gives the shown day as its Julian day, a shown time
// of day in minutes (seconds when they are shown), and both as seconds since
// the epoch; the value text is the shown text, and the description the shown
// date in full unless the field has a description of its own. The text
// interface reads the shown text by character and word.
class TDateTimeEditAccessible final : public QAccessibleWidget,
                                      public QAccessibleValueInterface,
                                      public QAccessibleTextInterface {
public:
    explicit TDateTimeEditAccessible(QDateTimeEdit* Edit);

    // Every date and time field of the application gets this interface; a
    // second call does nothing.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int Index, int* Start, int* End) const override;
    int selectionCount() const override;
    void addSelection(int Start, int End) override;
    void removeSelection(int Index) override;
    void setSelection(int Index, int Start, int End) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int Start, int End) const override;
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start, int* End) const override;
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start, int* End) const override;
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* Start, int* End) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int Start, int End) override;
    QString attributes(int Offset, int* Start, int* End) const override;

private:
    QDateTimeEdit* Edit() const;
    // The field's line edit, which holds the shown text.
    QLineEdit* Text() const;
    double Ordinal(const QDateTime& At) const;
};
