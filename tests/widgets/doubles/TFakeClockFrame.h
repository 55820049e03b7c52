/*
 * Stands in for IClockFrame with public fields a test presets: each getter returns its field,
 * SetMenuBarShown stores the flag and counts the call, and ReportClockError keeps each reported
 * exception so a test can inspect it afterwards.
 */
#pragma once

#include "clock/IClockFrame.h"

#include <QList>

// A frame with a menu bar to switch, a data folder and an error list.
class TFakeClockFrame final : public IClockFrame {
public:
    bool MenuBarShown = true;
    // Counts every SetMenuBarShown call, including ones that leave the flag unchanged.
    int Switches = 0;
    QString DataFolder;
    QString Settings;
    LCID Locale = 1033;
    bool SaveFiles = true;
    bool FitLines = true;
    QList<std::exception_ptr> Errors;
    TDataFileClaims Claims;

    bool IsMenuBarShown() const override { return MenuBarShown; }
    void SetMenuBarShown(bool Show) override
    {
        MenuBarShown = Show;
        ++Switches;
    }
    QString ClockDataFolder() const override { return DataFolder; }
    QString SettingsFolder() const override { return Settings; }
    LCID DefaultClockLocale() const override { return Locale; }
    bool ClocksSaveFiles() const override { return SaveFiles; }
    bool FitsLines() const override { return FitLines; }
    // Errors are appended in the order reported.
    void ReportClockError(std::exception_ptr Error) override { Errors.append(Error); }
    TDataFileClaims& DataFileClaims() override { return Claims; }
};
