/*
 * Gives the time strip's slider an accessibility interface of its own. The slider's constructor
 * installs a factory, and the factory builds TMomentSliderAccessible for objects of the slider
 * class. That interface answers the Value text with the slider's ValueText, while range, step and
 * value still come from the QSlider. SetValueText stores the text, copies it into the accessible
 * description and raises a value-change event.
 */
#include "app/TMomentSlider.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

// A slider's interface whose value reads as text; the numbers stay for
// tools that set the value.
class TMomentSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TMomentSliderAccessible(TMomentSlider* Slider) : QAccessibleWidget(Slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // Only the value interface is served here; every other interface type falls back to the
        // widget's own.
        return Type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(Type);
    }
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Slider()->ValueText();
        return QAccessibleWidget::text(Kind);
    }
    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& Value) override { Slider()->setValue(Value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    TMomentSlider* Slider() const { return static_cast<TMomentSlider*>(widget()); }
};

QAccessibleInterface* MomentSliderFactory(const QString& ClassName, QObject* Object)
{
    // Other classes and null objects get nullptr, so Qt moves on to its other factories.
    if (ClassName == QLatin1String(TMomentSlider::staticMetaObject.className()) && Object)
        return new TMomentSliderAccessible(static_cast<TMomentSlider*>(Object));
    return nullptr;
}

} // namespace

TMomentSlider::TMomentSlider(QWidget* Parent) : QSlider(Qt::Horizontal, Parent)
{
    QAccessible::installFactory(MomentSliderFactory); // Qt keeps one entry per factory
}

void TMomentSlider::SetValueText(const QString& Text)
{
    // An unchanged text raises no event, so repeated calls that show the same moment stay silent.
    if (ValueText_ == Text)
        return;
    ValueText_ = Text;
    // Readers that show the description get the moment too.
    setAccessibleDescription(Text);
    // The event carries the numeric value, but readers that ask for the Value text get ValueText_.
    QAccessibleValueChangeEvent event(this, value());
    QAccessible::updateAccessibility(&event);
}
