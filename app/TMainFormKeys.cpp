// Keyboard paths through the frame: Tab and Shift+Tab cycle the time strip
// and the clocks, Ctrl+Tab's clock takes the keyboard, F10 opens the menu bar.
#include "app/TMainForm.h"

#include "app/TTimeStrip.h"
#include "clock/TMDIChild.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>

void TMainForm::CreateKeyboardPaths()
{
    connect(TimeStrip1, &TTimeStrip::FocusLeft, this, [this](bool Forward) { PassFocus(nullptr, Forward); });
    // Ctrl+Tab activates a clock without giving it the keyboard: screen
    // readers and the Menu key would stay with the one before.
    connect(MdiArea1, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Window) {
        if (!Window || OpeningClocks1 || !isActiveWindow())
            return;
        QWidget* focus = QApplication::focusWidget();
        QWidget* holder = focus;
        while (holder && !qobject_cast<QMdiSubWindow*>(holder))
            holder = holder->parentWidget();
        if (!focus || (holder && holder != Window))
            Window->setFocus(Qt::OtherFocusReason);
    });
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuBarKey1"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        if (MainMenu1->isVisible() && !MainMenu1->actions().isEmpty())
            MainMenu1->setActiveAction(MainMenu1->actions().first());
    });
}

void TMainForm::PassFocus(TMDIChild* From, bool Forward)
{
    // Not Tab's focus reasons: with them a clock window would pass the focus
    // on at once, to its first child, of which it has none.
    QList<TMDIChild*> clocks;
    for (QMdiSubWindow* window : MdiArea1->subWindowList(QMdiArea::CreationOrder))
        if (auto* clock = qobject_cast<TMDIChild*>(window); clock && !clock->isHidden())
            clocks.append(clock);
    const bool strip = TimeStrip1->isVisible();
    // From the strip (no clock): into the clocks at their first or last.
    const qsizetype at = From ? clocks.indexOf(From) : (Forward ? -1 : clocks.size());
    const qsizetype next = at + (Forward ? 1 : -1);
    TMDIChild* to = nullptr;
    if (next >= 0 && next < clocks.size())
        to = clocks[next];
    else if (strip)
        TimeStrip1->FocusEnd(Forward);
    else if (!clocks.isEmpty())
        to = Forward ? clocks.first() : clocks.last();
    if (to) {
        MdiArea1->setActiveSubWindow(to);
        to->setFocus(Qt::OtherFocusReason);
    }
}
