#include "platform/TLinuxShell.h"
#include "shell/MessageDialogs.h"
#include "shell/TShellOpen.h"
#include "tests/widgets/doubles/TFakeMessageBoxes.h"
#include "tests/widgets/doubles/TScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using TKind = TFakeMessageBoxes::TKind;

namespace {

// This is the exact text expected when no settings program can be found; its line break is CR LF,
// as handed to the message dialogs.
const QString NoneFound = u"No date and time settings were found on this desktop.\r\n"
                          u"Set the date and time in your system's settings, or install your desktop's settings "
                          u"(such as GNOME Settings or KDE System Settings)."_s;

} // namespace

// Help > Set DateTime through the real desktop shell, on a search path of
// stand-in settings programs that each write down how they were started.
class TestDateTimeSettings : public QObject {
    Q_OBJECT

private:
    // Both members are optional so that init can emplace a fresh folder and a fresh environment
    // for each case, replacing those of the case before.
    std::optional<QTemporaryDir> Root;
    std::optional<TScopedEnvironment> Environment;
    // Records every message box the code under test would show instead of displaying it.
    TFakeMessageBoxes Boxes;

    QString Bin() const { return Root->filePath(u"bin"_s); }
    QString Marker() const { return Root->filePath(u"started"_s); }

    // Returns true only if the file opens, every byte of Script is written and the owner execute
    // bit is added, so that the program can be run from PATH.
    bool PutProgram(const QString& Name, const QByteArray& Script)
    {
        QFile File(Bin() + u'/' + Name);
        return File.open(QIODevice::WriteOnly) && File.write(Script) == Script.size()
            && File.setPermissions(File.permissions() | QFileDevice::ExeOwner);
    }
    // Writes "NAME ARGUMENTS" to the marker with shell built-ins only: the
    // search path holds nothing else.
    bool PutStandIn(const QString& Name)
    {
        return PutProgram(Name, "#!/bin/sh\nprintf '%s\\n' \"${0##*/} $*\" > '" + Marker().toUtf8() + "'\n");
    }
    QString Started() const
    {
        QFile File(Marker());
        // A missing marker reads as an empty string, so Started stays empty until some program has
        // run.
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()).trimmed() : QString();
    }
    void SetDateTime()
    {
        TLinuxShell Shell;
        // Each call builds a new shell and a new gateway, with the fake boxes standing behind the
        // message dialogs.
        TShellOpen(Shell, TMessageDialogs(Boxes, u"Pendulor"_s)).SetDateTime1Click();
    }

private Q_SLOTS:
    void init()
    {
        Root.emplace();
        QVERIFY(Root->isValid());
        QVERIFY(QDir(Root->path()).mkpath(u"bin"_s));
        Environment.emplace();
        // Only the temporary bin directory is searched, so nothing installed on the machine can be
        // started.
        Environment->Set("PATH", Bin());
        // Reassigning the boxes discards texts recorded in earlier cases.
        Boxes = TFakeMessageBoxes();
    }
    void cleanup() { Environment.reset(); }

    // The running desktop's own settings first, else the first one installed.
    void opensTheDesktopsOwnSettings_data()
    {
        // A null QString in a row means the variable is left unset rather than set to an empty
        // value.
        QTest::addColumn<QString>("desktop"); // XDG_CURRENT_DESKTOP; null: unset
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("started");

        const QString Gnome = u"gnome-control-center"_s;
        QTest::newRow("GNOME") << u"GNOME"_s << QStringList{u"systemsettings"_s, Gnome, u"time-admin"_s}
                               << u"gnome-control-center datetime"_s;
        QTest::newRow("GNOME in a list") << u"ubuntu:GNOME"_s << QStringList{u"systemsettings"_s, Gnome}
                                         << u"gnome-control-center datetime"_s;
        QTest::newRow("KDE") << u"KDE"_s << QStringList{Gnome, u"systemsettings"_s} << u"systemsettings kcm_clock"_s;
        QTest::newRow("KDE 5") << u"KDE"_s << QStringList{Gnome, u"kcmshell5"_s} << u"kcmshell5 clock"_s;
        QTest::newRow("KDE 6") << u"KDE"_s << QStringList{u"kcmshell6"_s, u"kcmshell5"_s} << u"kcmshell6 kcm_clock"_s;
        QTest::newRow("Xfce") << u"XFCE"_s << QStringList{Gnome, u"xfce4-datetime-settings"_s}
                              << u"xfce4-datetime-settings"_s;
        QTest::newRow("Xfce with the time tool only") << u"XFCE"_s << QStringList{Gnome, u"time-admin"_s}
                                                      << u"time-admin"_s;
        QTest::newRow("Cinnamon") << u"X-Cinnamon"_s << QStringList{Gnome, u"cinnamon-settings"_s}
                                  << u"cinnamon-settings calendar"_s;
        QTest::newRow("MATE") << u"MATE"_s << QStringList{Gnome, u"time-admin"_s} << u"time-admin"_s;
        QTest::newRow("other desktop: the first installed")
            << u"openbox"_s << QStringList{u"time-admin"_s, u"kcmshell5"_s} << u"kcmshell5 clock"_s;
        QTest::newRow("no desktop named") << QString() << QStringList{u"time-admin"_s} << u"time-admin"_s;
        QTest::newRow("own desktop's missing: another")
            << u"KDE"_s << QStringList{u"cinnamon-settings"_s} << u"cinnamon-settings calendar"_s;
    }
    void opensTheDesktopsOwnSettings()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, started);
        Environment->Set("XDG_CURRENT_DESKTOP", desktop);
        for (const QString& Name : installed)
            QVERIFY(PutStandIn(Name));
        SetDateTime();
        // The started program may write its marker only later, so the marker is polled for up to
        // ten seconds. A successful start must also show no message box.
        QTRY_COMPARE_WITH_TIMEOUT(Started(), started, 10000);
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void noSettingsIsSaidInWords_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("search path without any") << u"<bin>"_s;
        // An empty PATH is its own row: with it, no program at all can be found.
        QTest::newRow("empty search path") << u""_s;
    }
    void noSettingsIsSaidInWords()
    {
        QFETCH(QString, path);
        Environment->Set("XDG_CURRENT_DESKTOP", u"GNOME"_s);
        // "<bin>" stands for the temporary bin directory, which holds no programs in this case.
        Environment->Set("PATH", path.replace(u"<bin>"_s, Bin()));
        SetDateTime();
        QCOMPARE(Boxes.Texts(TKind::Fitted), QStringList{NoneFound});
        // No marker file means nothing was started.
        QVERIFY(!QFile::exists(Marker()));
    }

    // Found but not startable: which program, and why.
    void aSettingsProgramThatCannotStartIsNamed()
    {
        Environment->Set("XDG_CURRENT_DESKTOP", u"GNOME"_s);
        // The script names an interpreter that does not exist, so the program is found on PATH but
        // cannot start.
        QVERIFY(PutProgram(u"gnome-control-center"_s, "#!/no/such/interpreter\n"));
        SetDateTime();
        QCOMPARE(Boxes.Texts(TKind::Fitted).size(), 1);
        const QString Text = Boxes.Texts(TKind::Fitted).constFirst();
        QVERIFY2(Text.startsWith(u"The date and time settings could not be started: "_s), qPrintable(Text));
        // The message must end with CR LF and the full path of the program that failed to start.
        QVERIFY2(Text.endsWith(u"\r\n"_s + Bin() + u"/gnome-control-center"_s), qPrintable(Text));
    }
};

QTEST_MAIN(TestDateTimeSettings)
#include "TestDateTimeSettings.moc"
