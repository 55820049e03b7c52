/*
 * Builds a TMainForm over the TFrameDoubles services with XDG_DATA_HOME pointed at a fresh
 * temporary folder. Helpers write and read the ini file, create the frame (Make) or create, show
 * and settle it (MakeShown). Two free helpers write a minimal clock file and look up a frame's
 * clock window by name.
 */
#pragma once

#include "app/MainUnit.h"
#include "app/TMainForm.h"
#include "clock/TMDIChild.h"
#include "widgets/doubles/TFrameDoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One frame on doubles over an empty per-user folder.
struct TFrameFixture : TFrameDoubles {
    QTemporaryDir Home;
    std::unique_ptr<TMainForm> Frame;

    // Set in the constructor, before any frame is made, so the frame sees the temporary folder in
    // its environment from its start.
    TFrameFixture() { qputenv("XDG_DATA_HOME", Home.path().toUtf8()); }
    ~TFrameFixture()
    {
        // The frame goes first, while XDG_DATA_HOME still points at Home, so its teardown sees the
        // same folder.
        Frame.reset();
        qunsetenv("XDG_DATA_HOME");
    }

    QString IniPath() const { return GetIniFileName(QStringLiteral("Quorvane")); }
    QString Folder() const { return GetDataFolder(QStringLiteral("Quorvane")); }

    void WriteIni(const QByteArray& Bytes) const
    {
        // A fresh Home has no data folder yet; if opening fails, QVERIFY marks the test failed and
        // returns from WriteIni.
        QDir().mkpath(Folder());
        QFile file(IniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }
    QByteArray ReadIni() const
    {
        QFile file(IniPath());
        // A missing or unreadable file reads as empty, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TMainForm& Make()
    {
        // Any earlier frame is released only after the new one is built.
        Frame = std::make_unique<TMainForm>(Services());
        MakeDialogs(*Frame);
        Frame->SetCommandLine({});
        return *Frame;
    }
    TMainForm& MakeShown()
    {
        Make();
        Frame->show();
        // A frame that never gets exposed only logs a warning; the test goes on.
        if (!QTest::qWaitForWindowExposed(Frame.get()))
            qWarning("frame not exposed");
        // Runs the events queued by the first show before the test looks at the frame.
        QCoreApplication::processEvents(); // the first showing's work
        return *Frame;
    }
};

// A clock file in Dir named Name, in the zone Zone, its time line in hh:nn.
inline QString WriteZoneClock(const QTemporaryDir& Dir, const QString& Name, const QString& Zone)
{
    // For Name "Tokyo" the file is Dir/Tokyo.dat; Caption takes Name and TimeZone takes Zone.
    const QString path = Dir.filePath(Name + QStringLiteral(".dat"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral("[NAME]\r\nCaption=%1\r\nLocaleID=1033\r\nTimeZone=%2\r\n\r\n[TIME]\r\n"
                                  "UseFormatList=1\r\nListFormat=hh:nn\r\n\r\n")
                       .arg(Name, Zone)
                       .toUtf8());
    // The path is returned even when the file could not be opened and nothing was written.
    return path;
}

// The frame's clock named Name, or null.
inline TMDIChild* ClockNamed(const TMainForm& Frame, const QString& Name)
{
    // The first clock whose name matches exactly wins.
    for (TMDIChild* clock : Frame.ClockWindows())
        if (clock->ClockName() == Name)
            return clock;
    return nullptr;
}
