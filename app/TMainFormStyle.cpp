// View > "Select Style...": the style and transparency dialog.
#include "app/TMainForm.h"
#include "dialogs/TForm4.h"
#include "platform/IStyleService.h"
#include "shell/MessageDialogs.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

// Gives the style dialog its services. Whenever the dialog reports a clicked style, that style is
// marked as changed and its name is stored in StyleName. Opacity changes go straight to the
// frame's transparency.
TForm4Services TMainForm::StyleDialogServices()
{
    const auto noteStyle = [this](const QString& Name) {
        IsStyleChanged = true;
        StyleName = Name;
    };
    return {.Styles = &Styles(),
            .WindowSystem = &WindowSystem(),
            .SetOpacity = [this](int Opacity) { SetAlphaBlendValue(Opacity); },
            .StyleClicked = noteStyle};
}

void TMainForm::Style1Click()
{
    // The dialog, made right after the frame, is there whenever a command can run.
    IStyleService& styles = Styles();
    try {
        QStringList names;
        for (int i = 0; i < ListBox1->count(); ++i)
            names << ListBox1->item(i)->text();
        Form4->FillStyleList(names);
        // The style and opacity are read before the dialog opens, so that a result of 2 can put
        // both back.
        const QString old = styles.ActiveStyleName();
        Form4->SelectStyle(old);
        const int oldOpacity = AlphaBlendValue();
        // This is set before the dialog runs, so it holds whatever result the dialog returns.
        IsStyleChanged = true;
        // A result of 2 restores the old opacity and style, then repaints each clock. Any other
        // result keeps what the dialog applied.
        if (Form4->ShowModal() == 2) {
            SetAlphaBlendValue(oldOpacity);
            styles.ActivateStyle(old);
            FocusEachClockAndRepaint();
        } else {
            QCoreApplication::processEvents();
        }
    } catch (const std::exception&) {
        //: %1: the style's name
        TMessageDialogs(MessageBoxes()).ShowPlain(tr("StyleManager SetStyle Error %1").arg(styles.ActiveStyleName()));
    }
    // This runs after the try and after the catch, so StyleName follows the style that is active
    // even when setting a style threw.
    StyleName = styles.ActiveStyleName();
}
