/*
 * Drives TShellOpen against a recording fake shell and recording message boxes, inside a fresh
 * temporary tree for each test. Each test builds a gateway with Gateway(), calls one entry point
 * (an open request, help, a menu command or properties), then checks Shell.Calls for operation,
 * target and arguments, and Boxes for what was reported. init resets the tree and both doubles
 * before every test, so no recorded call or configured result carries over. The last tests check
 * the free helpers ApplicationTitle, TrimmedErrorText and SystemErrorText, and the real
 * TQtMessageBoxes on screen. Those on-screen tests use a zero-delay timer to inspect the modal box
 * while it is open.
 */
#include "app/AppConstants.h"
#include "platform/TQtMessageBoxes.h"
#include "shell/MessageDialogs.h"
#include "shell/TShellOpen.h"
#include "tests/widgets/doubles/TFakeMessageBoxes.h"
#include "tests/widgets/doubles/TFakeShell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <optional>

using TKind = TFakeMessageBoxes::TKind;
using namespace Qt::StringLiterals;

// An executable in <tmp>/a/b/c, a recording shell and recording boxes.
class TestShellOpen : public QObject {
    Q_OBJECT

private:
    // Kept optional so init can emplace a new directory for each test; replacing it destroys the
    // previous QTemporaryDir, which removes its folder.
    std::optional<QTemporaryDir> Root;
    // Records every call it receives and answers with the configured Result; SettingsProgram and
    // PropertiesAvailable change what the date/time and properties calls do.
    TFakeShell Shell;
    // Records every shown box with its kind and caption; Texts(kind) lists the texts of one kind
    // in the order shown.
    TFakeMessageBoxes Boxes;

    // Joins with '/' and no normalisation, so "a" gives <root>/a; only valid after init has
    // engaged Root.
    QString Path(const QString& Relative) const { return Root->path() + QLatin1Char('/') + Relative; }
    // Returns the absolute file name, or an empty string when the file cannot be opened or fully
    // written. QFile creates no folders, so the parent must already exist: init makes only a/b/c,
    // and other tests mkpath first. Executable adds just the owner's execute bit, and the default
    // Content leaves a zero-byte file.
    QString PutFile(const QString& Relative, bool Executable = false, const QByteArray& Content = {})
    {
        QFile F(Path(Relative));
        if (!F.open(QIODevice::WriteOnly) || F.write(Content) != Content.size())
            return {};
        if (Executable)
            F.setPermissions(F.permissions() | QFileDevice::ExeOwner);
        return F.fileName();
    }
    // The executable path lies in a/b/c but the file need not exist; help lookups start from that
    // folder and climb. The dialogs always carry the fixed caption, whatever ExecutableName is.
    TShellOpen Gateway(const QString& ExecutableName = QStringLiteral("Pendulor"))
    {
        return TShellOpen(Shell, TMessageDialogs(Boxes, QStringLiteral("Pendulor")),
                          Path(QStringLiteral("a/b/c/") + ExecutableName));
    }
    // A UUID suffix gives a name that exists nowhere, neither in a folder nor on PATH, for the
    // not-found cases.
    static QString Unique(const QString& Prefix)
    {
        return Prefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    // Gives the target of the single recorded call when it has the wanted operation; otherwise it
    // gives a marker that no expected target equals, so the QCOMPARE fails and names the operation
    // it wanted.
    QString OnlyCall(const QString& Operation) const
    {
        if (Shell.Calls.size() != 1 || Shell.Calls.first().Operation != Operation)
            return QStringLiteral("<not exactly one %1 call>").arg(Operation);
        return Shell.Calls.first().Target;
    }

private Q_SLOTS:
    // Runs before every test function and every data row; reassigning the doubles drops their
    // recorded calls and any configured Result.
    void init()
    {
        Root.emplace();
        QVERIFY(Root->isValid());
        QVERIFY(QDir(Root->path()).mkpath(QStringLiteral("a/b/c")));
        Shell = TFakeShell();
        Boxes = TFakeMessageBoxes();
    }

    // The rows pin the boundary: results up to 32, including 0, are reported as failures; 33 and
    // above are not.
    void result_number_decides_failure_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reported");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("2") << 2 << true;
        QTest::newRow("32 is a failure") << 32 << true;
        QTest::newRow("33 is a success") << 33 << false;
        QTest::newRow("42") << 42 << false;
    }
    void result_number_decides_failure()
    {
        QFETCH(int, code);
        QFETCH(bool, reported);
        // The second value is the error number behind the report's text, so every reported row
        // reads "Permission denied" whatever its code.
        Shell.Result = TShellResult::Failure(code, EACCES);
        // An address is handed to the shell as given, space included, so exactly one call is made
        // for every code.
        Gateway().MyShellExecuteOpen1(QStringLiteral("https://example.org/a b"), QString());
        QCOMPARE(Shell.Calls.size(), 1);
        const QStringList Expected = reported
            ? QStringList{QStringLiteral("Open Failed %1\r\nPermission denied\r\nhttps://example.org/a b").arg(code)}
            : QStringList{};
        QCOMPARE(Boxes.Texts(TKind::Fitted), Expected);
        QVERIFY(Boxes.Texts(TKind::Plain).isEmpty());
        if (reported)
            QCOMPARE(Boxes.Shown.first().Caption, QStringLiteral("Pendulor"));
    }

    void quoted_file_is_reported_with_its_quotes()
    {
        // Outer quotes with doubled inner quotes around a file that does not exist: no call is
        // made, and the report repeats the request exactly as given, quotes included, with code 2.
        const QString Missing = QStringLiteral("\"") + Path(QStringLiteral("no such \"\"help\"\".html")) + QLatin1Char('"');
        Gateway().MyShellExecuteOpen1(Missing, QString());
        QVERIFY(Shell.Calls.isEmpty());
        QCOMPARE(Boxes.Texts(TKind::Fitted),
                 QStringList{QStringLiteral("Open Failed 2\r\nNo such file or directory\r\n") + Missing});
    }

    void quoted_existing_document_is_opened()
    {
        const QString File = PutFile(QStringLiteral("say \"hi\".html"));
        // The embedded quotes are doubled and the whole name is quoted, so the gateway must undo
        // both steps to find the file before it opens it as a file URL.
        Gateway().MyShellExecuteOpen1(QStringLiteral("\"%1\"").arg(QString(File).replace("\"", "\"\"")), QString());
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QUrl::fromLocalFile(File).toString(QUrl::FullyEncoded));
        QVERIFY(Boxes.Shown.isEmpty());
    }

    // What each kind of request is handed to.
    void requests_reach_the_right_operation()
    {
        // Begins with the ELF magic bytes and has the execute bit, so it counts as a program; the
        // other three files are documents.
        const QString Exe = PutFile(QStringLiteral("a/b/c/Pendulor"), true, QByteArrayLiteral("\x7f" "ELF\x02\x01"));
        const QString Memo = PutFile(QStringLiteral("MyMemo.txt"));
        const QString Link = PutFile(QStringLiteral("a/Pendulor.desktop"));
        const QString HtmlWithExecBit = PutFile(QStringLiteral("a/b/Pendulor.html"), true);
        const TShellOpen G = Gateway();

        G.MyShellExecuteOpen1(Exe, QString());
        G.MyShellExecuteOpen1(QStringLiteral("notepad.exe"), Memo);
        // The path is quoted after /select,; the expected ShowItemInFolder target is the bare
        // path, without the quotes.
        G.MyShellExecuteOpen1(QStringLiteral("explorer.exe"), QStringLiteral("/select,\"%1\"").arg(Link));
        G.MyShellExecuteOpen1(Path(QStringLiteral("a")), QString());
        G.MyShellExecuteOpen1(HtmlWithExecBit, QString());
        // A bare program name is resolved on PATH, and the arguments are split with quotes
        // respected: "-c \"exit 0\"" becomes {"-c", "exit 0"}.
        G.MyShellExecuteOpen1(QStringLiteral("sh"), QStringLiteral("-c \"exit 0\""));
        G.MyShellExecuteOpen1(QStringLiteral("ms-settings:dateandtime"), QString());

        QVERIFY(Boxes.Shown.isEmpty());
        // All seven requests reach the shell, in order, and none is reported.
        QCOMPARE(Shell.Calls.size(), 7);
        const auto Check = [this](int I, const char* Operation, const QString& Target, const QStringList& Args = {}) {
            QCOMPARE(Shell.Calls.at(I).Operation, QString::fromLatin1(Operation));
            QCOMPARE(Shell.Calls.at(I).Target, Target);
            QCOMPARE(Shell.Calls.at(I).Arguments, Args);
        };
        // Documents and folders are handed over as fully encoded file URLs; programs are handed
        // over by plain path.
        const auto FileUrl = [](const QString& P) { return QUrl::fromLocalFile(P).toString(QUrl::FullyEncoded); };
        Check(0, "StartProgram", Exe); // relaunch: no arguments
        Check(1, "OpenUrl", FileUrl(Memo));
        Check(2, "ShowItemInFolder", Link);
        Check(3, "OpenUrl", FileUrl(Path(QStringLiteral("a"))));
        Check(4, "OpenUrl", FileUrl(HtmlWithExecBit)); // a document is never executed
        Check(5, "StartProgram", QStandardPaths::findExecutable(QStringLiteral("sh")), {"-c", "exit 0"});
        Check(6, "OpenDateTimeSettings", QString());
    }

    // Only a real program is run; anything else with the executable bit is
    // opened as a document, whatever its name says.
    void what_runs_and_what_opens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("operation");
        // ELF magic followed by a few header bytes; the script starts with a shebang line.
        const QByteArray Elf("\x7f" "ELF\x02\x01\x01", 7);
        const QByteArray Script("#!/bin/sh\nexit 0\n");
        // What decides is the execute bit together with the content: a binary or script with the
        // bit runs, text or an empty file with the bit opens, and a binary without the bit opens.
        QTest::newRow("binary, no suffix") << "Pendulor" << true << Elf << "StartProgram";
        QTest::newRow("binary renamed with a suffix") << "Pendulor.x86_64" << true << Elf << "StartProgram";
        QTest::newRow("script") << "relaunch" << true << Script << "StartProgram";
        QTest::newRow("text with the bit, no suffix") << "README" << true << QByteArray("Read me.\n") << "OpenUrl";
        QTest::newRow("empty file with the bit") << "Empty" << true << QByteArray() << "OpenUrl";
        QTest::newRow("binary without the bit") << "Copied" << false << Elf << "OpenUrl";
    }
    void what_runs_and_what_opens()
    {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(QByteArray, content);
        QFETCH(QString, operation);
        // Folder a exists because init made a/b/c.
        const QString File = PutFile(QStringLiteral("a/") + name, executable, content);
        QVERIFY(!File.isEmpty());
        Gateway().MyShellExecuteOpen1(File, QString());
        const QString Expected = operation == QLatin1String("StartProgram") ? File
                                                                            : QUrl::fromLocalFile(File).toString(QUrl::FullyEncoded);
        QCOMPARE(OnlyCall(operation), Expected);
        QVERIFY(Boxes.Shown.isEmpty());
    }

    // A bare name never runs a program that sits in the current folder.
    void bare_name_in_current_folder_is_never_run()
    {
        // Both names are random, so no program of that name can exist on PATH; the tool is made
        // executable in the current folder.
        const QString Tool = Unique(QStringLiteral("tool-"));
        const QString Note = Unique(QStringLiteral("note-")) + QStringLiteral(".txt");
        PutFile(Tool, true, QByteArrayLiteral("#!/bin/sh\nexit 0\n"));
        PutFile(Note);
        const QString Before = QDir::currentPath();
        // The current folder is the root, so the bare names could only be found there.
        QVERIFY(QDir::setCurrent(Root->path()));
        const TShellOpen G = Gateway();
        G.MyShellExecuteOpen1(Tool, QStringLiteral("x"));
        G.MyShellExecuteOpen1(Note, QString());
        // Restored before the checks, so a failing comparison cannot leave the current folder
        // changed for later tests.
        QDir::setCurrent(Before);
        // The note, which is a document, is found in the current folder and opened, while the tool
        // is reported as not found with code 2.
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QUrl::fromLocalFile(Path(Note)).toString(QUrl::FullyEncoded));
        QCOMPARE(Boxes.Texts(TKind::Fitted),
                 QStringList{QStringLiteral("Open Failed 2\r\nNo such file or directory\r\n") + Tool});
    }

    // The folder view and the text editor show what they are given; they never run it.
    void classic_viewers_never_run_a_program_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::newRow("explorer.exe") << "explorer.exe";
        QTest::newRow("notepad.exe") << "notepad.exe";
    }
    void classic_viewers_never_run_a_program()
    {
        QFETCH(QString, viewer);
        // An executable script is handed to each viewer; it must come out as a file URL to open,
        // never as a StartProgram call.
        const QString Program = PutFile(QStringLiteral("a/tool"), true, QByteArrayLiteral("#!/bin/sh\nexit 0\n"));
        Gateway().MyShellExecuteOpen1(viewer, Program);
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QUrl::fromLocalFile(Program).toString(QUrl::FullyEncoded));
    }

    void unknown_program_is_reported_without_starting_anything()
    {
        // The .exe name is not on PATH, so nothing is started and the name is reported with code
        // 2.
        const QString Name = Unique(QStringLiteral("no-such-program-")) + QStringLiteral(".exe");
        Gateway().MyShellExecuteOpen1(Name, QStringLiteral("x"));
        QVERIFY(Shell.Calls.isEmpty());
        QCOMPARE(Boxes.Texts(TKind::Fitted),
                 QStringList{QStringLiteral("Open Failed 2\r\nNo such file or directory\r\n") + Name});
    }

    void help_menu_finds_help_above_the_executable()
    {
        // The help sits two folders above a/b/c, so the lookup climbs beyond the executable's own
        // folder.
        const QString Help = PutFile(QStringLiteral("a/Pendulor.html"));
        Gateway().ShowHelp1Click();
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QUrl::fromLocalFile(Help).toString(QUrl::FullyEncoded));
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void help_menu_follows_the_executable_name()
    {
        // A file named after the default executable sits nearer; the renamed executable's help
        // wins because the page name follows the executable name with its suffix dropped.
        PutFile(QStringLiteral("a/b/c/Pendulor.html"));
        const QString Own = PutFile(QStringLiteral("a/b/Worldclock.html"));
        Gateway(QStringLiteral("Worldclock.bin")).ShowHelp1Click();
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QUrl::fromLocalFile(Own).toString(QUrl::FullyEncoded));
    }

    // With no help anywhere, two reports follow: the missing file name, then the failure to open
    // the quoted "/<name>.html".
    void help_menu_without_help_reports_twice()
    {
        const QString Name = Unique(QStringLiteral("Clock-"));
        Gateway(Name).ShowHelp1Click();
        QVERIFY(Shell.Calls.isEmpty());
        QCOMPARE(Boxes.Texts(TKind::Fitted),
                 (QStringList{QStringLiteral("HelpFile NotFound\r\n%1.html").arg(Name),
                              QStringLiteral("Open Failed 2\r\nNo such file or directory\r\n\"/%1.html\"").arg(Name)}));
    }

    // An installed executable in PREFIX/bin finds its help in PREFIX/share/pendulor
    // once the climb has found nothing; a help file on the climb comes first.
    void help_lookup_falls_back_to_the_installed_folder_data()
    {
        // The executable's folder a/b/c stands for bin, so a/b is the prefix and
        // a/b/share/pendulor is the installed help folder.
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("topic"); // the properties dialog's button, else Help > Help
        const QString Installed = QStringLiteral("a/b/share/pendulor/Pendulor.html");
        QTest::newRow("menu, installed only") << "Pendulor" << QStringList{Installed} << Installed << false;
        QTest::newRow("topic, installed only") << "Other" << QStringList{Installed} << Installed << true;
        QTest::newRow("menu, climb first") << "Pendulor" << QStringList{Installed, "a/Pendulor.html"}
                                           << "a/Pendulor.html" << false;
        QTest::newRow("menu, renamed executable") << "Worldclock.bin"
                                                  << QStringList{Installed, "a/b/share/pendulor/Worldclock.html"}
                                                  << "a/b/share/pendulor/Worldclock.html" << false;
        // The expected value is empty: a folder with the page's name does not count, so the
        // not-found report follows.
        QTest::newRow("menu, a folder of that name is no help")
            << "Pendulor" << QStringList{"a/b/share/pendulor/Pendulor.html/"} << QString() << false;
    }
    void help_lookup_falls_back_to_the_installed_folder()
    {
        QFETCH(QString, executable);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QFETCH(bool, topic);
        // PutFile makes no folders, so the parents are created first; an entry ending in '/'
        // becomes a folder.
        for (const QString& Relative : present) {
            if (Relative.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(Root->path()).mkpath(Relative));
            else
                QVERIFY(QDir(Root->path()).mkpath(QFileInfo(Relative).path()) && !PutFile(Relative).isEmpty());
        }
        const TShellOpen Open = Gateway(executable);
        if (topic)
            Open.OpenHelpTopic(TShellOpen::DateFormatsTopic);
        else
            Open.ShowHelp1Click();
        // value(0) yields an empty string when nothing was reported, so a missing report also
        // fails the comparison.
        if (expected.isEmpty()) {
            QVERIFY(Shell.Calls.isEmpty());
            QCOMPARE(Boxes.Texts(TKind::Fitted).value(0), QStringLiteral("HelpFile NotFound\r\nPendulor.html"));
            return;
        }
        QUrl Url = QUrl::fromLocalFile(Path(expected));
        // A topic opens the page at that topic's anchor; the menu opens the page alone.
        if (topic)
            Url.setFragment(QStringLiteral("20251023141847363"));
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), Url.toString(QUrl::FullyEncoded));
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void help_topic_opens_anchor_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("anchor");
        // Each topic constant maps to its own fixed anchor in the same help page.
        QTest::newRow("date formats") << TShellOpen::DateFormatsTopic << "20251023141847363";
        QTest::newRow("time formats") << TShellOpen::TimeFormatsTopic << "20251023142213290";
    }
    void help_topic_opens_anchor()
    {
        QFETCH(QString, page);
        QFETCH(QString, anchor);
        const QString Help = PutFile(QStringLiteral("a/b/Pendulor.html"));
        // The buttons look for the fixed name whatever the executable is called.
        Gateway(QStringLiteral("Other")).OpenHelpTopic(page);
        QCOMPARE(OnlyCall(QStringLiteral("OpenUrl")), QStringLiteral("file://") + Help + QLatin1Char('#') + anchor);
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void menu_addresses_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("target");
        // The number picks the handler in the switch below; any value other than 0 or 1 calls
        // SetDateTime1Click.
        QTest::newRow("Donation") << 0 << "OpenUrl" << DonationUrl();
        QTest::newRow("HomeSite") << 1 << "OpenUrl" << HomeSiteUrl();
        QTest::newRow("Set DateTime") << 2 << "OpenDateTimeSettings" << QString();
    }
    void menu_addresses()
    {
        QFETCH(int, command);
        QFETCH(QString, operation);
        QFETCH(QString, target);
        const TShellOpen G = Gateway();
        switch (command) {
        case 0: G.Donation1Click(); break;
        case 1: G.HomeSite1Click(); break;
        default: G.SetDateTime1Click(); break;
        }
        QCOMPARE(OnlyCall(operation), target);
        QVERIFY(Boxes.Shown.isEmpty());
    }

    // In words, naming the program when there is one; never the address of
    // another system's settings page.
    void date_time_settings_failures_are_reported_in_words_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("byAddress"); // asked for through the settings address
        QTest::addColumn<QString>("expected");
        // The text used when the fake has no settings program; the refused text adds the system
        // error text and the program's path.
        const QString None = QStringLiteral(
            "No date and time settings were found on this desktop.\r\n"
            "Set the date and time in your system's settings, or install your desktop's settings "
            "(such as GNOME Settings or KDE System Settings).");
        const QString Refused = QStringLiteral(
            "The date and time settings could not be started: Permission denied.\r\n/usr/bin/time-admin");
        QTest::newRow("none, from the menu") << QString() << false << None;
        QTest::newRow("none, by the address") << QString() << true << None;
        QTest::newRow("refused, from the menu") << u"/usr/bin/time-admin"_s << false << Refused;
        QTest::newRow("refused, by the address") << u"/usr/bin/time-admin"_s << true << Refused;
    }
    void date_time_settings_failures_are_reported_in_words()
    {
        QFETCH(QString, program);
        QFETCH(bool, byAddress);
        QFETCH(QString, expected);
        // An empty SettingsProgram means the fake shell has no settings program.
        Shell.SettingsProgram = program;
        Shell.Result = TShellResult::Failure(EACCES, EACCES);
        if (byAddress)
            Gateway().MyShellExecuteOpen1(TShellOpen::DateTimeSettingsAddress, QString());
        else
            Gateway().SetDateTime1Click();
        // Both routes end in one OpenDateTimeSettings call with an empty target, and the report
        // never shows the settings address.
        QCOMPARE(OnlyCall(QStringLiteral("OpenDateTimeSettings")), QString());
        QCOMPARE(Boxes.Texts(TKind::Fitted), QStringList{expected});
    }

    // A help file that is there but that nothing shows: which file, and how
    // to read it by hand.
    void help_not_shown_says_where_it_is_data()
    {
        QTest::addColumn<bool>("topic"); // the properties dialog's button, else Help > Help
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("why");
        const QString NoBrowser = QStringLiteral("No web browser or other program is set up to show the help.");
        QTest::newRow("menu, no browser") << false << int(TShellResult::NoAssociationCode) << NoBrowser;
        QTest::newRow("topic, no browser") << true << int(TShellResult::NoAssociationCode) << NoBrowser;
        QTest::newRow("topic, browser gone")
            << true << ENOENT
            << QStringLiteral("The program to show the help could not be started: No such file or directory.");
    }
    void help_not_shown_says_where_it_is()
    {
        QFETCH(bool, topic);
        QFETCH(int, code);
        QFETCH(QString, why);
        // A folder name with a space, so the report's address must escape it while the file line
        // keeps the raw path.
        QVERIFY(QDir(Root->path()).mkpath(QStringLiteral("a/b c")));
        const QString Help = PutFile(QStringLiteral("a/b c/Pendulor.html"));
        // The explanation follows the code: NoAssociationCode gives the "no browser" text, and
        // ENOENT gives the start-failure text with the system's wording.
        Shell.Result = TShellResult::Failure(code, code == ENOENT ? ENOENT : EOPNOTSUPP);
        const TShellOpen G = TShellOpen(Shell, TMessageDialogs(Boxes, QStringLiteral("Pendulor")),
                                        Path(QStringLiteral("a/b c/Pendulor")));
        if (topic)
            G.OpenHelpTopic(TShellOpen::TimeFormatsTopic);
        else
            G.ShowHelp1Click();
        const QString Address = QStringLiteral("file://") + QString(Help).replace(u' ', u"%20"_s)
            + (topic ? u"#20251023142213290"_s : QString());
        // The shell was still asked once; the report comes after its failure.
        QCOMPARE(Shell.Calls.size(), 1);
        QCOMPARE(Boxes.Texts(TKind::Fitted),
                 QStringList{why + u"\r\nThe help is the file:\r\n"_s + Help
                             + u"\r\nTo read it, open this address in a web browser:\r\n"_s + Address});
    }

    void properties_of_the_executable()
    {
        const TShellOpen G = Gateway();
        // Properties of the executable itself, with its full path as target.
        G.Properties1Click();
        QCOMPARE(OnlyCall(QStringLiteral("ShowItemProperties")), Path(QStringLiteral("a/b/c/Pendulor")));
        QVERIFY(Boxes.Shown.isEmpty());

        // With properties unavailable, the report has a space after "Failed" and no number,
        // followed by the path.
        Shell.PropertiesAvailable = false;
        G.ShowProperties(QStringLiteral("/x/y.dat"));
        QCOMPARE(Boxes.Texts(TKind::Fitted), QStringList{QStringLiteral("ShowProperties Failed \r\n/x/y.dat")});
    }

    void application_title_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        // The rules these rows show: take the file name, cut it at its first dot, keep the first
        // letter as it is, and lower-case the rest. Dots in folder names are ignored, and
        // non-ASCII letters are lowered too: ÄRGER.exe gives Ärger.
        QTest::newRow("plain") << "/usr/bin/Pendulor" << "Pendulor";
        QTest::newRow("mixed case") << "C:/Tools/AbcDef.exe" << "Abcdef";
        QTest::newRow("upper case") << "PENDULOR.EXE" << "Pendulor";
        QTest::newRow("first letter kept") << "/opt/pendulor" << "pendulor";
        QTest::newRow("up to the first dot") << "/opt/World.Clock.bin" << "World";
        QTest::newRow("dot in folder only") << "/opt/v1.2/CLOCK" << "Clock";
        QTest::newRow("non-ASCII") << "/opt/ÄRGER.exe" << "Ärger";
        QTest::newRow("one letter") << "/opt/Q" << "Q";
    }
    void application_title()
    {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(executable), title);
    }

    void error_text_trimming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        // Trailing dots and whitespace are stripped in any mix, while dots inside the text stay; a
        // text of only dots becomes empty.
        QTest::newRow("stop and line break") << "Access is denied.\r\n" << "Access is denied";
        QTest::newRow("mixed tail") << "Bad thing . .\t \n" << "Bad thing";
        QTest::newRow("inner stops kept") << "Version 1.2 failed" << "Version 1.2 failed";
        QTest::newRow("only stops") << "..." << "";
        QTest::newRow("empty") << "" << "";
    }
    void error_text_trimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimmedErrorText(text), trimmed);
    }

    void system_error_text()
    {
        // The system's text for the error number; even an unknown number gives some text.
        QCOMPARE(SystemErrorText(ENOENT), QStringLiteral("No such file or directory"));
        QCOMPARE(SystemErrorText(EACCES), QStringLiteral("Permission denied"));
        QVERIFY(!SystemErrorText(99999).isEmpty());
    }

    // A report must not open behind a frame that is kept on top: it belongs
    // to the active window, yet sits in the middle of the screen.
    void reports_belong_to_the_active_window_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("plain") << false;
        QTest::newRow("fitted") << true;
    }
    void reports_belong_to_the_active_window()
    {
        QFETCH(bool, fitted);
        // A frame kept on top of other windows, a third of the available area in size, near its
        // top-left corner.
        QWidget Frame(nullptr, Qt::WindowStaysOnTopHint);
        const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
        Frame.setGeometry(Area.left() + 10, Area.top() + 10, Area.width() / 3, Area.height() / 3);
        Frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Frame));
        QApplication::setActiveWindow(&Frame);
        QVERIFY(QTest::qWaitForWindowActive(&Frame));
        QWidget* Owner = nullptr;
        // The starting values cannot pass the checks, so a box that never appears fails the test.
        QPoint Offset(999, 999);
        // ShowFitted and ShowPlain block in the box's own event loop; the zero-delay timer fires
        // inside it, records the parent and the offset of the box's centre from the area's centre,
        // then accepts the box so the call returns.
        QTimer::singleShot(0, this, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Owner = Box->parentWidget();
                Offset = Box->frameGeometry().center() - Area.center();
                Box->accept();
            }
        });
        TQtMessageBoxes Boxes;
        if (fitted)
            Boxes.ShowFitted(QStringLiteral("Pendulor"), QStringLiteral("HelpFile NotFound\r\nPendulor.html"));
        else
            Boxes.ShowPlain(QStringLiteral("Pendulor"), QStringLiteral("Done."));
        QCOMPARE(Owner, &Frame);
        // The box must be centred on the available screen area to within 4 pixels in total.
        QVERIFY2(Offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(Offset.x()).arg(Offset.y())));
    }

    // The owner going away while its report is open takes the report with it.
    void report_outlived_by_its_owner_returns()
    {
        // Made on the heap because the timer deletes it while its box is still open.
        auto* Frame = new QWidget;
        Frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(Frame));
        QApplication::setActiveWindow(Frame);
        QVERIFY(QTest::qWaitForWindowActive(Frame));
        bool Open = false;
        // Records that a modal box is open, then deletes the owner under it; ShowPlain must return
        // rather than wait, and no modal box may remain.
        QTimer::singleShot(0, this, [&] {
            Open = QApplication::activeModalWidget() != nullptr;
            delete Frame;
        });
        TQtMessageBoxes().ShowPlain(QStringLiteral("Pendulor"), QStringLiteral("Done."));
        QVERIFY(Open);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The real fitted dialog: caption, no icon, one OK, CR LF shown as line
    // breaks, a line longer than a message box's usual wrap width kept whole.
    void fitted_dialog_fits_its_longest_line()
    {
        // A path plus 24 x's, longer than the width a message box usually wraps at.
        const QString LongLine = QStringLiteral("/home/someone/.local/share/Quorvane/Pendulor/") + QString(24, QLatin1Char('x'))
            + QStringLiteral(".dat");
        QString Seen, Caption;
        int LabelWidth = 0, LineWidth = 0;
        // Starts as Critical, so a box that is never seen fails the NoIcon comparison.
        QMessageBox::Icon Icon = QMessageBox::Critical;
        int Buttons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Box)
                return;
            // The object name Qt gives the label of a QMessageBox; its width is compared with the
            // long line measured in the label's own font.
            auto* Label = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            Seen = Box->text();
            Caption = Box->windowTitle();
            Icon = Box->icon();
            Buttons = Box->buttons().size();
            if (Label) {
                LabelWidth = Label->width();
                LineWidth = Label->fontMetrics().horizontalAdvance(LongLine);
            }
            Box->accept();
        });
        TQtMessageBoxes().ShowFitted(QStringLiteral("Pendulor"), QStringLiteral("Open Failed 2\r\n") + LongLine);
        // The box shows CR LF as a single line feed.
        QCOMPARE(Seen, QStringLiteral("Open Failed 2\n") + LongLine);
        QCOMPARE(Caption, QStringLiteral("Pendulor"));
        QCOMPARE(Icon, QMessageBox::NoIcon);
        QCOMPARE(Buttons, 1);
        QVERIFY2(LabelWidth >= LineWidth, qPrintable(QStringLiteral("%1 < %2").arg(LabelWidth).arg(LineWidth)));
    }
};

QTEST_MAIN(TestShellOpen)
#include "TestShellOpen.moc"
