#include "dialogs/TForm3ComboBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>

namespace {

// Some styles (Fusion among them) show a pick-only list as a menu that covers
// the screen and ignores maxVisibleItems; this one keeps the classic drop-down.
class TDropDownStyle final : public QProxyStyle {
public:
    TDropDownStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
    // The drawing is the application style's, which knows the active visual
    // style (this one's base is a separate instance of the same style).
    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override
    {
        QApplication::style()->drawPrimitive(Element, Option, Painter, Widget);
    }
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override
    {
        QApplication::style()->drawControl(Element, Option, Painter, Widget);
    }
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                            const QWidget* Widget) const override
    {
        QApplication::style()->drawComplexControl(Control, Option, Painter, Widget);
    }
};

// What a screen reader reads of the list: its own name (Qt on Linux names a
// drop-down list by its current row, which says nothing of what it is for),
// the current row as its value, and the rows in the drop-down as its child.
class TForm3ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit TForm3ComboBoxAccessible(TForm3ComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Box()->currentText();
        const QString Text = QAccessibleWidget::text(Kind);
        return Kind == QAccessible::Name && Text.isEmpty() ? Box()->currentText() : Text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.expandable = true;
        State.expanded = Box()->view()->isVisible();
        return State;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int Index) const override
    {
        return Index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        return Child && Child->object() == Box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& Action) override
    {
        if (Action != showMenuAction() && Action != pressAction())
            return QAccessibleWidget::doAction(Action);
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    TForm3ComboBox* Box() const { return static_cast<TForm3ComboBox*>(widget()); }
};

QAccessibleInterface* ComboBoxFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TForm3ComboBox"))
        if (auto* Box = qobject_cast<TForm3ComboBox*>(Object))
            return new TForm3ComboBoxAccessible(Box);
    return nullptr;
}

} // namespace

TForm3ComboBox::TForm3ComboBox(int VisibleRows, QWidget* Parent)
    : QComboBox(Parent), DropDownStyle(std::make_unique<TDropDownStyle>())
{
    QAccessible::installFactory(ComboBoxFactory); // Qt keeps one entry per factory
    setEditable(false);
    setStyle(DropDownStyle.get());
    setMaxVisibleItems(VisibleRows);
}

TForm3ComboBox::~TForm3ComboBox()
{
    // Back to the application's style before ours goes away.
    setStyle(nullptr);
}

void TForm3ComboBox::showPopup()
{
    QAbstractItemView* View = view();
    QWidget* Container = View->parentWidget();
    const QMargins Around = Container->contentsMargins();
    const int Needed = View->sizeHintForColumn(0) + View->verticalScrollBar()->sizeHint().width()
                       + 2 * View->frameWidth() + Around.left() + Around.right();
    Container->setMinimumWidth(qMax(Needed, width()));
    QComboBox::showPopup();

    // A drop-down wider than the box may reach past the screen's right edge.
    if (const QScreen* Screen = screen()) {
        const QRect Area = Screen->availableGeometry();
        QRect Popup = Container->geometry();
        if (Popup.right() > Area.right()) {
            Popup.moveRight(Area.right());
            if (Popup.left() < Area.left())
                Popup.moveLeft(Area.left());
            Container->move(Popup.topLeft());
        }
    }
}
