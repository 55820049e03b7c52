#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs Command, which shows a modal dialog of type TDialog and waits for it;
// Answer works on the dialog once it shows, and ends it. False when no such
// dialog showed up.
template <typename TDialog>
bool AnswerModal(const std::function<void()>& Command, const std::function<void(TDialog&)>& Answer)
{
    bool shown = false;
    QObject scope; // ends the waiting answer when no dialog showed
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &scope, answer);
            return;
        }
        shown = true;
        Answer(*dialog);
    };
    QTimer::singleShot(0, &scope, answer);
    Command();
    return shown;
}
