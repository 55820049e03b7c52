// The frame's actions, menu bar, context menu and tab strip, built in one place.
#include "app/TFormTabsBar.h"
#include "app/TInAppWindowMenu.h"
#include "app/TMainForm.h"
#include "clock/TMDIChild.h"
#include "shell/TShellOpen.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// An item named as the code and the tests know it.
QAction* MakeAction(QObject* Owner, const char* Name, const QString& Caption, const QKeySequence& Shortcut = {})
{
    // Parenting to Owner ties the action's lifetime to it, and Caption keeps any & mnemonic for
    // the menus.
    auto* action = new QAction(Caption, Owner);
    // The name is read as Latin-1 from the C string, so the names passed in must be plain ASCII.
    action->setObjectName(QLatin1String(Name));
    // The default empty sequence leaves the action with no shortcut at all, rather than setting an
    // empty one.
    if (!Shortcut.isEmpty())
        action->setShortcut(Shortcut);
    return action;
}

// A check item starts unchecked; View1Click sets the marks of the View items from the live state
// each time that menu opens.
QAction* MakeCheck(QObject* Owner, const char* Name, const QString& Caption)
{
    QAction* action = MakeAction(Owner, Name, Caption);
    action->setCheckable(true);
    return action;
}

// Each menu is appended to the right of those already on the bar, so the call order in
// CreateActions fixes the bar's order: File, Window, View, Help.
QMenu* AddMenu(QMenuBar* Bar, const char* Name, const QString& Caption)
{
    QMenu* menu = Bar->addMenu(Caption);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

} // namespace

// The order of steps is needed: MainMenu1 must exist before any AddMenu, the File items are handed
// on to CreatePopupMenu, and UpdateLayoutActions runs last because it needs the three layout
// actions.
void TMainForm::CreateActions()
{
    // QMainWindow makes its bar on the first call to menuBar(), so MainMenu1 is the frame's own
    // bar.
    MainMenu1 = menuBar();
    // These three are placed in no menu here; ShowingChanged triggers WindowTileVertical1
    // directly, and FitFrameToStrip treats a LastAction1 equal to either tile action as tiled.
    CreateLayoutActions();
    const TFileItems file = CreateFileMenu();
    CreateWindowMenu();
    CreateViewMenu();
    CreateHelpMenu();
    CreatePopupMenu(file);
    // At start-up no sub-window exists yet, so this disables all three layout actions.
    UpdateLayoutActions();
}

void TMainForm::CreateLayoutActions()
{
    WindowCascade1 = MakeAction(this, "WindowCascade1", tr("&Cascade"));
    WindowTileHorizontal1 = MakeAction(this, "WindowTileHorizontal1", tr("Horizontal Spread"));
    WindowTileVertical1 = MakeAction(this, "WindowTileVertical1", tr("Vertical Spread"));
    connect(WindowCascade1, &QAction::triggered, this, &TMainForm::WindowCascade1Execute);
    connect(WindowTileHorizontal1, &QAction::triggered, this, &TMainForm::WindowTileHorizontal1Execute);
    connect(WindowTileVertical1, &QAction::triggered, this, &TMainForm::WindowTileVertical1Execute);
}

// The File menu's own actions are made and wired here, and four of them are handed back for the
// context menu to share.
TMainForm::TFileItems TMainForm::CreateFileMenu()
{
    QAction* fileNew = MakeAction(this, "FileNew1", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // "New for a City...": a clock in one step.
    QAction* fileNewCity = MakeAction(this, "FileNewCity1", tr("New for a Cit&y..."),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QAction* fileOpen = MakeAction(this, "FileOpen1", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* myMemo = MakeAction(this, "MyMemo1", tr("My &Memo..."));
    //: File > ShortCut: the places a link to this program is put
    QAction* sendTo = MakeAction(this, "SendTo1", tr("SendTo"));
    QAction* deskTop = MakeAction(this, "DeskTop1", tr("DeskTop"));
    QAction* startMenu = MakeAction(this, "StartMenu1", tr("StartMenu"));
    QAction* startUp = MakeAction(this, "StartUp1", tr("StartUp"));
    QAction* clearRestart = MakeAction(this, "ClearRestart1", tr("&Clear Restart..."));
    QAction* exit = MakeAction(this, "Exit1", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4));
    // Each triggered(bool) goes to a handler taking no argument; Qt drops the extra checked value.
    connect(fileNew, &QAction::triggered, this, &TMainForm::FileNew1Execute);
    connect(fileNewCity, &QAction::triggered, this, &TMainForm::FileNewCity1Execute);
    connect(fileOpen, &QAction::triggered, this, &TMainForm::FileOpen1Execute);
    connect(myMemo, &QAction::triggered, this, &TMainForm::MyMemo1Click);
    connect(sendTo, &QAction::triggered, this, &TMainForm::SendTo1Click);
    connect(deskTop, &QAction::triggered, this, &TMainForm::DeskTop1Click);
    connect(startMenu, &QAction::triggered, this, &TMainForm::StartMenu1Click);
    connect(startUp, &QAction::triggered, this, &TMainForm::StartUp1Click);
    connect(clearRestart, &QAction::triggered, this, &TMainForm::ClearRestart1Click);
    connect(exit, &QAction::triggered, this, &TMainForm::Exit1Click);

    QMenu* file = AddMenu(MainMenu1, "File1", tr("&File"));
    file->addAction(fileNew);
    file->addAction(fileNewCity);
    file->addAction(fileOpen);
    file->addSeparator();
    file->addAction(myMemo);
    // The submenu comes from QMenu::addMenu, not AddMenu, which only adds to a bar, so its object
    // name is set here.
    QMenu* shortCut = file->addMenu(tr("&ShortCut"));
    shortCut->setObjectName(QStringLiteral("ShortCut1"));
    shortCut->addActions({sendTo, deskTop, startMenu, startUp});
    file->addSeparator();
    file->addAction(clearRestart);
    file->addAction(exit);
    // Shortcuts keep working while the menu bar is detached.
    addActions({fileNew, fileNewCity, fileOpen, exit});
    // The context menu reuses these very actions, so shortcuts, captions and the enabled state
    // stay the same in both menus.
    return {fileNew, fileNewCity, fileOpen, exit};
}

void TMainForm::CreateWindowMenu()
{
    // The menu's items run the layout handlers also while no clock exists.
    QAction* horizontalSpread = MakeAction(this, "HorizontalSpread1", tr("Horizontal Spread"));
    // These items are separate from WindowCascade1 and its pair, which UpdateLayoutActions may
    // disable; nothing here disables them.
    QAction* verticalSpread = MakeAction(this, "VerticalSpread1", tr("Vertical Spread"));
    QAction* cascade = MakeAction(this, "Cascade1", tr("&Cascade"));
    //: Window menu: moves every clock one place on in the arrangement
    QAction* rotate = MakeAction(this, "Rotate1", tr("Rotate"));
    // Each of these runs the same handler as its layout action.
    connect(horizontalSpread, &QAction::triggered, this, &TMainForm::WindowTileHorizontal1Execute);
    connect(verticalSpread, &QAction::triggered, this, &TMainForm::WindowTileVertical1Execute);
    connect(cascade, &QAction::triggered, this, &TMainForm::WindowCascade1Execute);
    connect(rotate, &QAction::triggered, this, &TMainForm::Rotate1Click);

    QMenu* window = AddMenu(MainMenu1, "Window1", tr("&Window"));
    window->addAction(horizontalSpread);
    window->addAction(verticalSpread);
    window->addAction(cascade);
    window->addSeparator();
    window->addAction(rotate);
}

void TMainForm::CreateViewMenu()
{
    // These check items are kept as members because View1Click and the handlers read or set their
    // marks later; TimeSlider1Click reads TimeSlider1's mark to decide whether to show the strip.
    ShowTitleBar1 = MakeCheck(this, "ShowTitleBar1", tr("TitleBar"));
    ShowMenuBar1 = MakeCheck(this, "ShowMenuBar1", tr("MenuBar"));
    ShowTabs1 = MakeCheck(this, "ShowTabs1", tr("WindowTab"));
    ShowCloseButton1 = MakeCheck(this, "ShowCloseButton1", tr("CloseButton"));
    QAction* locateCenter = MakeAction(this, "LocateCenter1", tr("Locate Center"));
    StayOnTop1 = MakeCheck(this, "StayOnTop1", tr("Stay OnTop"));
    QAction* setTitle = MakeAction(this, "SetTitle1", tr("Set Title..."));
    QAction* style = MakeAction(this, "Style1", tr("Select Style..."));
    FitLines1 = MakeCheck(this, "FitLines1", tr("&Fit Lines to Windows"));
    TimeSlider1 = MakeCheck(this, "TimeSlider1", tr("&Time Slider"));
    // Ctrl+T toggles the check and then fires triggered, so TimeSlider1Click sees the new state.
    TimeSlider1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // A check item has toggled its own mark when triggered fires.
    connect(ShowTitleBar1, &QAction::triggered, this, &TMainForm::ShowTitleBar1Click);
    connect(ShowMenuBar1, &QAction::triggered, this, &TMainForm::ShowMenuBar1Click);
    connect(ShowTabs1, &QAction::triggered, this, &TMainForm::ShowTabs1Click);
    connect(ShowCloseButton1, &QAction::triggered, this, &TMainForm::ShowCloseButton1Click);
    connect(StayOnTop1, &QAction::triggered, this, &TMainForm::StayOnTop1Click);
    connect(locateCenter, &QAction::triggered, this, &TMainForm::LocateCenter1Click);
    connect(setTitle, &QAction::triggered, this, &TMainForm::SetTitle1Click);
    connect(style, &QAction::triggered, this, &TMainForm::Style1Click);
    connect(TimeSlider1, &QAction::triggered, this, &TMainForm::TimeSlider1Click);
    connect(FitLines1, &QAction::triggered, this, &TMainForm::FitLines1Click);

    QMenu* view = AddMenu(MainMenu1, "View1", tr("&View"));
    view->addActions({ShowTitleBar1, ShowMenuBar1, ShowTabs1, ShowCloseButton1});
    view->addSeparator();
    view->addActions({locateCenter, StayOnTop1});
    view->addSeparator();
    view->addAction(setTitle);
    view->addSeparator();
    view->addAction(FitLines1);
    view->addAction(style);
    view->addSeparator();
    view->addAction(TimeSlider1);
    addAction(TimeSlider1); // the key works without the menu bar too
    // The marks are refreshed each time the menu opens, so a change made by another path, such as
    // the context menu's Show MenuBar, shows correctly.
    connect(view, &QMenu::aboutToShow, this, &TMainForm::View1Click);
}

void TMainForm::CreateHelpMenu()
{
    QAction* showHelp = MakeAction(this, "ShowHelp1", tr("Help"), QKeySequence(Qt::Key_F1));
    QAction* about = MakeAction(this, "About1", tr("About"));
    QAction* properties = MakeAction(this, "Properties1", tr("Properties"));
    // The main Enter key sends Return; the menu shows the keypad's "Enter".
    properties->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Enter), QKeySequence(Qt::ALT | Qt::Key_Return)});
    QAction* donation = MakeAction(this, "Donation1", tr("Donation"));
    QAction* homeSite = MakeAction(this, "HomeSite1", tr("HomeSite"));
    //: Help menu: opens the desktop's date and time settings
    QAction* setDateTime = MakeAction(this, "SetDateTime1", tr("Set DateTime"));
    // ShellOpen() is called each time the item fires; no shell helper is kept by the lambda.
    connect(showHelp, &QAction::triggered, this, [this] { ShellOpen().ShowHelp1Click(); });
    connect(about, &QAction::triggered, this, &TMainForm::About1Click);
    connect(properties, &QAction::triggered, this, [this] { ShellOpen().Properties1Click(); });
    connect(donation, &QAction::triggered, this, [this] { ShellOpen().Donation1Click(); });
    connect(homeSite, &QAction::triggered, this, [this] { ShellOpen().HomeSite1Click(); });
    connect(setDateTime, &QAction::triggered, this, [this] { ShellOpen().SetDateTime1Click(); });

    QMenu* help = AddMenu(MainMenu1, "Help1", tr("&Help"));
    help->addActions({showHelp, about, properties});
    help->addSeparator();
    help->addActions({donation, homeSite});
    help->addSeparator();
    help->addAction(setDateTime);
    // Only Help and Properties have keys, so only they are added to the frame; the other Help
    // items need the menu.
    addActions({showHelp, properties});
}

void TMainForm::CreatePopupMenu(const TFileItems& File)
{
    // A plain item rather than the ShowMenuBar1 check item, but it runs the same ShowMenuBar1Click
    // handler.
    QAction* showMenuBar = MakeAction(this, "PopupShowMenuBar1", tr("Show MenuBar"));
    connect(showMenuBar, &QAction::triggered, this, &TMainForm::ShowMenuBar1Click);

    // The popup is parented to the frame, so it is deleted with the frame; here it is only filled,
    // not shown.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(File.New);
    PopupMenu1->addAction(File.NewCity);
    PopupMenu1->addAction(File.Open);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(showMenuBar);
    PopupMenu1->addAction(File.Exit);
}

void TMainForm::CreateTabBar()
{
    // A tab click becomes an activation in the MDI area, which in turn reaches SyncTabs through
    // subWindowActivated.
    connect(FormTabsBar1, &TFormTabsBar::ActivateRequested, this,
            [this](QMdiSubWindow* Window) { MdiArea1->setActiveSubWindow(Window); });
    // QWidget::close sends a close event, so the sub-window's own close handling runs as it does
    // from its title bar.
    connect(FormTabsBar1, &TFormTabsBar::CloseRequested, this,
            [](QMdiSubWindow* Window) { Window->close(); });
    connect(MdiArea1, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Window) {
        if (Window) // re-showing the frame reports a null activation first
            SyncTabs();
    });
}

void TMainForm::SyncTabs()
{
    // isHidden checks only the bar's own flag, unlike isVisible, so the bar is still refilled
    // while the frame itself is not yet shown.
    if (!FormTabsBar1->isHidden())
        FillTabs();
}

void TMainForm::FillTabs()
{
    // Creation order, not activation order, keeps each tab in place when another clock is
    // activated.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : MdiArea1->subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden()) // a closed window lingers until deleted
            windows.append(window);
    // The active window may be null; the bar receives it to mark the current tab.
    FormTabsBar1->SetWindows(windows, MdiArea1->activeSubWindow());
}

void TMainForm::UpdateLayoutActions()
{
    // subWindowList also counts closed windows not yet deleted, which FillTabs skips; a null
    // MdiArea1 counts as none.
    const bool any = MdiArea1 && !MdiArea1->subWindowList().isEmpty();
    // Each action is checked for null, so this may run before CreateLayoutActions has made them.
    for (QAction* action : {WindowCascade1, WindowTileHorizontal1, WindowTileVertical1})
        if (action)
            action->setEnabled(any);
}

void TMainForm::View1Click()
{
    // The marks are read from the frame's current state, not from anything the check items stored.
    ShowTitleBar1->setChecked(!IsFrameless());
    ShowMenuBar1->setChecked(IsMenuBarShown());
    ShowTabs1->setChecked(!FormTabsBar1->isHidden());
    // currentSubWindow still names the last active clock while the frame is not active; with no
    // current clock, the first in ClockWindows decides, and with no clock the mark is left as it
    // was.
    if (auto* active = qobject_cast<TMDIChild*>(MdiArea1->currentSubWindow()))
        ShowCloseButton1->setChecked(active->HasCloseBox());
    else if (const QList<TMDIChild*> clocks = ClockWindows(); !clocks.isEmpty())
        ShowCloseButton1->setChecked(clocks.first()->HasCloseBox());
}
