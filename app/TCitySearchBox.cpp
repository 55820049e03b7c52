#include "app/TCitySearchBox.h"

#include "dialogs/TZoneSearchField.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int BoxWidthInAverageCharacters = 48;

// The box as a screen reader finds it under the frame: its label and field,
// and the list of matches while it shows (a window of its own, which would
// otherwise hang from the application alone).
class TCitySearchBoxAccessible final : public QAccessibleWidget {
public:
    explicit TCitySearchBoxAccessible(TCitySearchBox* Box) : QAccessibleWidget(Box, QAccessible::Grouping) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (List() ? 1 : 0); }
    QAccessibleInterface* child(int Index) const override
    {
        const int Own = QAccessibleWidget::childCount();
        if (Index < Own)
            return QAccessibleWidget::child(Index);
        return Index == Own && List() ? QAccessible::queryAccessibleInterface(List()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        if (Child && List() && Child->object() == List())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(Child);
    }

private:
    // The list of matches while it shows.
    QAbstractItemView* List() const
    {
        QAbstractItemView* Popup = static_cast<TCitySearchBox*>(widget())->Field()->Completer()->popup();
        return Popup->isVisible() ? Popup : nullptr;
    }
};

QAccessibleInterface* CitySearchBoxFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TCitySearchBox"))
        if (auto* Box = qobject_cast<TCitySearchBox*>(Object))
            return new TCitySearchBoxAccessible(Box);
    return nullptr;
}

} // namespace

TCitySearchBox::TCitySearchBox(std::shared_ptr<TZoneCatalogSource> Zones, QWidget* Over)
    // A sibling of what it floats over: a clock area lists only its clocks
    // to assistive technologies, so a child of it would not be found.
    : QFrame(Over->parentWidget() ? Over->parentWidget() : Over), Over_(Over)
{
    QAccessible::installFactory(CitySearchBoxFactory); // Qt keeps one entry per factory
    setObjectName(QStringLiteral("CitySearchBox"));
    setAccessibleName(tr("New for a City"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* Layout = new QHBoxLayout(this);
    auto* Label = new QLabel(tr("New clock for"), this); // also the field's name for screen readers
    Field_ = new TZoneSearchField(Now_, std::move(Zones), this);
    Field_->SetOffersFixedOffset(false);
    Label->setBuddy(Field_);
    Layout->addWidget(Label);
    Layout->addWidget(Field_, 1);
    Field_->installEventFilter(this);
    Field_->Completer()->popup()->installEventFilter(this);
    connect(Field_, &TZoneSearchField::ZonePicked, this, [this](const QString& Zone, const QString& Name) {
        if (Zone.isEmpty())
            return;
        Close();
        Q_EMIT CityPicked(Name, Zone);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) { FocusMoved(Now); });
    hide();
}

void TCitySearchBox::Open()
{
    const int Width = std::min(Over_->width() - 8, fontMetrics().averageCharWidth() * BoxWidthInAverageCharacters);
    resize(std::max(Width, 120), sizeHint().height());
    const QPoint Origin = Over_->mapTo(parentWidget(), QPoint());
    move(Origin.x() + (Over_->width() - width()) / 2, Origin.y() + 4);
    Field_->SetZone(QString());
    show();
    raise();
    Field_->setFocus(Qt::ShortcutFocusReason);
}

void TCitySearchBox::Close()
{
    Field_->Completer()->popup()->hide();
    hide();
}

void TCitySearchBox::FocusMoved(QWidget* Now)
{
    // A click elsewhere ends the search; the list of rows is part of it.
    if (isVisible() && Now && Now != Field_ && Now != Field_->Completer()->popup())
        Close();
}

bool TCitySearchBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return QFrame::eventFilter(Watched, Event);
}
