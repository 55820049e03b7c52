/*
 * Tests how a clock program's main frame records, reopens and writes its set of clock windows. The
 * set lives in the DATAFILE section of a settings file, and the tests also cover the command line,
 * the open dialog, drag and drop, unique file names for clocks, Clear Restart, the help menu and
 * writes that happen without an exit. Each test builds a TClockSetFixture, which points the
 * per-user data location at a temporary directory and writes clock and settings files there. It
 * then builds a TMainForm whose services come from TFrameDoubles, drives it through its actions
 * and TMainFormTestAccess, and reads the files and the doubles' recorded calls back. main runs
 * every slot under a TPendulorApplication.
 */
#include "app/AppConstants.h"
#include "app/MainUnit.h"
#include "app/TMainForm.h"
#include "app/TPendulorApplication.h"
#include "clock/TMDIChild.h"
#include "dialogs/TForm3.h"
#include "dialogs/TFontPreviewEdit.h"
#include "platform/IFontChooser.h"
#include "shell/TShellOpen.h"
#include "widgets/doubles/TFrameDoubles.h"
#include "widgets/doubles/ModalAnswer.h"
#include "widgets/doubles/TMainFormTestAccess.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

using TAccess = TMainFormTestAccess;

using namespace Qt::StringLiterals;

namespace {

// One frame over an empty per-user folder, with every platform service
// doubled; its shell gateway takes the executable to be in Home/bin.
struct TClockSetFixture : TFrameDoubles {
    // Declared before BinGateway because that member's initializer calls Home.filePath, and
    // members are initialized in declaration order; QTemporaryDir removes the directory when the
    // fixture is destroyed.
    QTemporaryDir Home;
    // Built on the doubled Shell and Boxes; Make puts it in place of the services' ShellOpen, so
    // help-menu targets resolve under Home/bin rather than beside the test executable.
    TShellOpen BinGateway{Shell, TMessageDialogs(Boxes), Home.filePath(QStringLiteral("bin/Pendulor"))};
    // Held by pointer so one fixture can build, close and rebuild a frame, as the reopening tests
    // do.
    std::unique_ptr<TMainForm> Frame;

    TClockSetFixture()
    {
        // Set before any frame exists, so every path the fixture and frame resolve falls inside
        // Home; mkpath then creates the data folder, so WriteClock and WriteIni can write into it
        // from the start.
        qputenv("XDG_DATA_HOME", Home.path().toUtf8());
        QDir().mkpath(Folder());
    }
    ~TClockSetFixture()
    {
        // The frame goes before the variable is unset, so anything it does while being destroyed
        // still resolves into Home.
        Frame.reset();
        qunsetenv("XDG_DATA_HOME");
    }

    // IniPath and Folder share one application key, so the settings file and the clock files sit
    // in the same per-user location; InFolder only appends a slash and the name.
    QString IniPath() const { return GetIniFileName(QStringLiteral("Quorvane")); }
    QString Folder() const { return GetDataFolder(QStringLiteral("Quorvane")); }
    QString InFolder(const QString& Name) const { return Folder() + u'/' + Name; }

    // A clock data file holding a name and an offset ("+0900").
    QString WriteClock(const QString& Path, const QString& Name, const QString& Offset = QStringLiteral("+0000")) const
    {
        // Parent folders are made first, so callers can place clocks under new subfolders such as
        // "back/", "cmd/" or deep paths longer than 255 characters.
        QDir().mkpath(QFileInfo(Path).path());
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(Path));
        // Lines end in CRLF, which NameValue and SavedSet split on; e.g. ("Tokyo", "+0900") gives
        // "[NAME]", "Caption=Tokyo", "Offset=+0900".
        file.write(QStringLiteral("[NAME]\r\nCaption=%1\r\nOffset=%2\r\n").arg(Name, Offset).toUtf8());
        return Path;
    }

    // A settings file with the given DATAFILE values (FileName0 first).
    void WriteIni(const QStringList& Paths, const QByteArray& Option = "LastTileMode=-1\r\n") const
    {
        // Option goes into [OPTION] ahead of the list, and the entries are numbered from zero in
        // the order given; e.g. {a, b} gives FileName0=a and FileName1=b, while an empty list
        // leaves only the section header.
        QByteArray text = "[OPTION]\r\n" + Option + "[DATAFILE]\r\n";
        for (int i = 0; i < Paths.size(); ++i)
            text += QStringLiteral("FileName%1=%2\r\n").arg(i).arg(Paths[i]).toUtf8();
        WriteBytes(IniPath(), text);
    }
    // Overwrites whatever is at Path; any failure to open aborts the whole run through qFatal
    // rather than failing a single test.
    static void WriteBytes(const QString& Path, const QByteArray& Bytes)
    {
        QFile file(Path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(Path));
        file.write(Bytes);
    }
    static QByteArray ReadBytes(const QString& Path)
    {
        QFile file(Path);
        // A file that cannot be opened reads as an empty array, so comparisons against a deleted
        // settings file simply fail instead of crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Builds without showing; dialogs are attached and the command line set before any showing,
    // because per the note below the first showing is what reopens the set.
    TMainForm& Make(const QStringList& CommandLine = {})
    {
        TFrameServices services = Services();
        services.ShellOpen = &BinGateway;
        Frame = std::make_unique<TMainForm>(services);
        MakeDialogs(*Frame);
        Frame->SetCommandLine(CommandLine);
        return *Frame;
    }
    // Shows the frame; its first showing reopens the clock set.
    TMainForm& MakeShown(const QStringList& CommandLine = {})
    {
        Make(CommandLine);
        Frame->show();
        // An unexposed window only warns; the processEvents that follows lets the queued work of
        // the first showing run, so the set is open when this returns.
        if (!QTest::qWaitForWindowExposed(Frame.get()))
            qWarning("frame not exposed");
        QCoreApplication::processEvents();
        return *Frame;
    }

    // Clock names in the frame's list order (front first).
    QStringList Names() const
    {
        QStringList names;
        // ClockWindows lists the front window first, so the name of the newest or last activated
        // clock comes first.
        for (TMDIChild* clock : Frame->ClockWindows())
            names << clock->ClockName();
        return names;
    }
    // Clock names in the order the windows were made.
    QStringList NamesInCreationOrder() const
    {
        QStringList names;
        // qobject_cast skips any sub-window that is not a TMDIChild, so only clocks are named.
        for (QMdiSubWindow* window : TAccess::Area(*Frame).subWindowList(QMdiArea::CreationOrder))
            if (auto* clock = qobject_cast<TMDIChild*>(window))
                names << clock->ClockName();
        return names;
    }
    // The value of Key in the [NAME] section of a clock file, or empty.
    static QString NameValue(const QString& Path, const QString& Key)
    {
        // A line starting with '[' switches sections, and a key only matches with its '='
        // attached, so "Font" does not match "FontSize=30"; the first match wins, e.g. Key
        // "Caption" on "Caption=Tokyo" returns "Tokyo".
        bool inSection = false;
        for (const QString& line : QString::fromUtf8(ReadBytes(Path)).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(u'['))
                inSection = line == QStringLiteral("[NAME]");
            else if (inSection && line.startsWith(Key + u'='))
                return line.mid(Key.size() + 1);
        }
        return QString();
    }
    // DATAFILE lines of the written settings file, without their CR.
    QStringList SavedSet() const
    {
        // Whole lines such as "FileName0=/path/A.dat" are kept, with empty lines skipped; a
        // missing settings file or section gives an empty list.
        QStringList lines;
        bool inSection = false;
        for (const QString& line : QString::fromUtf8(ReadBytes(IniPath())).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(u'['))
                inSection = line == QStringLiteral("[DATAFILE]");
            else if (inSection && !line.isEmpty())
                lines << line;
        }
        return lines;
    }
};

// Counts the clock windows at the moment queued events first get a turn.
struct TEventProbe {
    // Stays -1 until the queued call first runs; later runs keep that first count.
    int SeenAt = -1;
    void Arm(const TMainForm& Frame)
    {
        // A zero timer is queued, so it fires only when the event loop next gets a turn; the frame
        // as context object drops the call if the frame is gone first.
        QTimer::singleShot(0, &Frame, [this, &Frame] {
            if (SeenAt < 0)
                SeenAt = TAccess::MDIChildCount(Frame);
        });
    }
};

// The executable was started again without arguments, then the process ended.
void VerifyRelaunchedOnce(const TClockSetFixture& F)
{
    // Exactly one shell call, a StartProgram of this test executable with no arguments, and
    // exactly one termination; anything more or less fails.
    QCOMPARE(F.Shell.Calls.size(), 1);
    QCOMPARE(F.Shell.Calls[0].Operation, QStringLiteral("StartProgram"));
    QCOMPARE(F.Shell.Calls[0].Target, QCoreApplication::applicationFilePath());
    QCOMPARE(F.Shell.Calls[0].Arguments, QStringList());
    QCOMPARE(F.Terminations, 1);
}

void Drop(QWidget& Target, const QList<QUrl>& Urls)
{
    // Sends both events directly at the widget's centre; the enter must be accepted before the
    // drop counts, and processEvents then lets any work the drop queued finish.
    QMimeData data;
    data.setUrls(Urls);
    const QPoint at = Target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &drop);
    QVERIFY(drop.isAccepted());
    QCoreApplication::processEvents();
}

} // namespace

// Each slot with a _data twin runs once for each row that twin adds.
class TestClockSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setIsRecordedInListOrderAndReopenedLastFirst();
    void aSetActivatesOnlyItsLastClock_data();
    void aSetActivatesOnlyItsLastClock();
    void commandLineOpensOnlyClockFiles_data();
    void commandLineOpensOnlyClockFiles();
    void emptyOrAbsentSetOpensNothing_data();
    void emptyOrAbsentSetOpensNothing();
    void clocksWithOneNameKeepFilesOfTheirOwn_data();
    void clocksWithOneNameKeepFilesOfTheirOwn();
    void clocksFromElsewhereWithOneNameBothComeBack();
    void aClockNeverWritesOverTheFileOfAnother();
    void badEntriesNeitherStopTheOthersNorGetOverwritten();
    void closeDuringTheReopeningWaitsForTheWholeSet();
    void fileOpenSetsUpTheDialogAndOpensEveryChoice();
    void fileOpenCascadeRule_data();
    void fileOpenCascadeRule();
    void dropOpensTheFirstFileThenTheLayout();
    void dropTakesAPathLongerThan255Characters();
    void dropOfNothingButAddressesIsRefused();
    void clearRestartWithoutClocksAsksNothing();
    void clearRestartCancelChangesNothing();
    void clearRestartNoThrowsTheClocksAway();
    void clearRestartYesSavesFirst();
    void clearRestartYesStopsWhenAClockCannotBeSaved();
    void helpMenuGoesThroughTheGateway_data();
    void helpMenuGoesThroughTheGateway();
    void changesAreOnDiskWithoutAnExit_data();
    void changesAreOnDiskWithoutAnExit();
    void onlyChangedClocksAreWritten();
    void aClockInItsDialogIsWrittenWhenTheDialogCloses();
};

void TestClockSet::setIsRecordedInListOrderAndReopenedLastFirst()
{
    // The three files are dropped in reverse order, C first, so A ends up in front.
    TClockSetFixture f;
    const QString a = f.WriteClock(f.InFolder("A.dat"), "A");
    const QString b = f.WriteClock(f.InFolder("B.dat"), "B");
    const QString c = f.WriteClock(f.InFolder("C.dat"), "C");
    {
        TMainForm& frame = f.MakeShown();
        for (const QString& path : {c, b, a})
            TAccess::WMDropFiles(frame, {path});
        QCOMPARE(f.Names(), (QStringList{"A", "B", "C"}));
        // Closing writes the set front first, which the comparison below checks: A as FileName0, C
        // as FileName2.
        QVERIFY(frame.close());
    }
    QCOMPARE(f.SavedSet(), (QStringList{"FileName0=" + a, "FileName1=" + b, "FileName2=" + c}));

    // A second frame over the same folder; it is shown by hand so the probe can be queued between
    // show and the reopening's completion.
    f.Make();
    TEventProbe probe;
    f.Frame->show();
    probe.Arm(*f.Frame); // queued behind the first showing's work
    QVERIFY(QTest::qWaitForWindowExposed(f.Frame.get()));
    QCoreApplication::processEvents();
    // The set is opened last entry first, so C is made first and A, made last, ends up in front as
    // it was.
    QCOMPARE(f.NamesInCreationOrder(), (QStringList{"C", "B", "A"}));
    QCOMPARE(f.Names(), (QStringList{"A", "B", "C"}));
    QCOMPARE(TAccess::Area(*f.Frame).activeSubWindow(), f.Frame->ClockWindows().first());
    QCOMPARE(probe.SeenAt, 1); // pending events ran right after the first clock
    // No message box was shown during either run.
    QVERIFY(f.Boxes.Shown.isEmpty());
}

void TestClockSet::aSetActivatesOnlyItsLastClock_data()
{
    // Each row names one route by which the six clocks reach the frame.
    QTest::addColumn<QString>("way");
    QTest::newRow("saved set") << QStringLiteral("saved");
    QTest::newRow("command line") << QStringLiteral("command line");
    QTest::newRow("File Open") << QStringLiteral("open");
}

// Each activation repaints every other window's caption, so activating each
// clock of a set as it opens costs the square of the set's size. The last
// clock opened is activated once the set is open; before that, only the
// frame's own activation may activate a clock (the area's doing).
void TestClockSet::aSetActivatesOnlyItsLastClock()
{
    QFETCH(QString, way);
    TClockSetFixture f;
    QStringList paths;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        paths << f.WriteClock(f.InFolder(QString::fromLatin1(name) + ".dat"), name);
    // Only the saved row writes a list; the other rows get an empty DATAFILE section, so only
    // their own route opens clocks.
    f.WriteIni(way == u"saved" ? paths : QStringList{});

    f.Make(way == u"command line" ? paths : QStringList{});
    QList<QMdiSubWindow*> activated;
    QMdiArea& area = TAccess::Area(*f.Frame);
    // Null windows, which the area reports on deactivation, are not counted; the frame as context
    // disconnects the lambda when the frame is destroyed.
    connect(&area, &QMdiArea::subWindowActivated, f.Frame.get(), [&activated](QMdiSubWindow* Window) {
        if (Window)
            activated << Window;
    });
    f.Frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Frame.get()));
    QCoreApplication::processEvents();
    if (way == u"open") {
        f.OpenDialog.Chosen = paths;
        FrameAction(*f.Frame, "FileOpen1").trigger();
    }

    // The saved set opens last entry first, so A (FileName0) is opened last; the command line and
    // the dialog open in the given order, so F is last.
    const QString last = way == u"saved" ? QStringLiteral("A") : QStringLiteral("F");
    // At most two activations: one caused by the frame's own activation and one for the last
    // clock; six separate activations would exceed this.
    QVERIFY2(activated.size() <= 2, qPrintable(QString::number(activated.size())));
    QCOMPARE(qobject_cast<TMDIChild*>(activated.last())->ClockName(), last);
    QCOMPARE(TAccess::Area(*f.Frame).activeSubWindow(), activated.last());
    QCOMPARE(f.Names().first(), last);
    for (TMDIChild* clock : f.Frame->ClockWindows())
        QVERIFY(clock->isEnabled());
}

void TestClockSet::commandLineOpensOnlyClockFiles_data()
{
    QTest::addColumn<QStringList>("parameters"); // file names in the work folder
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("tiledVertically");

    // Each row gives the parameters, the clock names expected to open, and whether a vertical tile
    // is expected; the extension is matched in any case ("x.DAT", "w.dAt"), while "z.dat.txt",
    // "noext" and a ".dat" only in a folder name ("d.dat/plain") are skipped.
    QTest::newRow("x.DAT y.txt") << QStringList{"x.DAT", "y.txt"} << QStringList{"x"} << true;
    QTest::newRow("no .dat") << QStringList{"y.txt", "z.dat.txt", "noext"} << QStringList{} << false;
    QTest::newRow("dot in folder only") << QStringList{"d.dat/plain", "w.dAt"} << QStringList{"w"} << true;
}

void TestClockSet::commandLineOpensOnlyClockFiles()
{
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, opened);
    QFETCH(bool, tiledVertically);
    TClockSetFixture f;
    const QString saved = f.WriteClock(f.InFolder("Saved.dat"), "Saved");
    // The remembered layout and the saved clock are what a command line with clock files is
    // expected to replace; in the row where nothing opens, the horizontal layout is still
    // expected.
    f.WriteIni({saved}, "LastTileMode=0\r\n"); // rows remembered
    QStringList paths;
    for (const QString& name : parameters)
        paths << f.WriteClock(f.Home.filePath("cmd/" + name), QFileInfo(name).completeBaseName());

    TMainForm& frame = f.MakeShown(paths);
    QCOMPARE(f.Names(), opened);
    QCOMPARE(TAccess::LastAction(frame),
             &FrameAction(frame, tiledVertically ? "WindowTileVertical1" : "WindowTileHorizontal1"));
    QCOMPARE(TAccess::TileMode(frame), tiledVertically ? TAccess::TileVertical : TAccess::TileHorizontal);

    // At close the set is the windows then open, not the one of the last run.
    QVERIFY(frame.close());
    QStringList expected;
    // Expected entries point into the data folder under the clock's name, e.g. "x" becomes
    // Folder/x.dat, not the path given on the command line.
    for (int i = 0; i < opened.size(); ++i)
        expected << QStringLiteral("FileName%1=%2").arg(i).arg(f.InFolder(opened[i] + ".dat"));
    QCOMPARE(f.SavedSet(), expected);
}

void TestClockSet::emptyOrAbsentSetOpensNothing_data()
{
    // An empty value writes no settings file at all.
    QTest::addColumn<QByteArray>("settings"); // empty: no settings file

    QTest::newRow("no settings file") << QByteArray();
    QTest::newRow("no DATAFILE section") << QByteArray("[OPTION]\r\nLastTileMode=1\r\n");
    QTest::newRow("empty DATAFILE section") << QByteArray("[OPTION]\r\nLastTileMode=1\r\n[DATAFILE]\r\n");
}

void TestClockSet::emptyOrAbsentSetOpensNothing()
{
    QFETCH(QByteArray, settings);
    TClockSetFixture f;
    if (!settings.isEmpty())
        f.WriteBytes(f.IniPath(), settings);
    TMainForm& frame = f.MakeShown();
    QCOMPARE(TAccess::MDIChildCount(frame), 0);
    // Style is left unchanged when nothing opens, which the note ties to a later showing still
    // reopening the set.
    QVERIFY(!TAccess::IsStyleChanged(frame)); // a later showing still reopens
    QVERIFY(f.Boxes.Shown.isEmpty());
    QCOMPARE(f.Terminations, 0);
}

void TestClockSet::clocksWithOneNameKeepFilesOfTheirOwn_data()
{
    // Names are set oldest clock first; expected files are in QDir::Name order. An empty name and
    // "(new)" share one file name, "a:b" becomes the full-width colon form, and a later "Oslo (2)"
    // collides with a number already given, so it gets " (2)" of its own.
    QTest::addColumn<QStringList>("names"); // new clocks, oldest first
    QTest::addColumn<QStringList>("files"); // the data folder after the close

    QTest::newRow("two defaults") << QStringList{"(new)", "(new)"} << QStringList{"(new) (2).dat", "(new).dat"};
    QTest::newRow("empty and default") << QStringList{"", "(new)"} << QStringList{"(new) (2).dat", "(new).dat"};
    QTest::newRow("two empty") << QStringList{"", ""} << QStringList{"(new) (2).dat", "(new).dat"};
    QTest::newRow("three equal") << QStringList{"Tokyo", "Tokyo", "Tokyo"}
                                 << QStringList{"Tokyo (2).dat", "Tokyo (3).dat", "Tokyo.dat"};
    QTest::newRow("one name after normalising") << QStringList{"a:b", u"a\uFF1Ab"_s}
                                                << QStringList{u"a\uFF1Ab (2).dat"_s, u"a\uFF1Ab.dat"_s};
    QTest::newRow("a name like a numbered one") << QStringList{"Oslo", "Oslo", "Oslo (2)"}
                                                << QStringList{"Oslo (2) (2).dat", "Oslo (2).dat", "Oslo.dat"};
    QTest::newRow("distinct") << QStringList{"Tokyo", "Lima"} << QStringList{"Lima.dat", "Tokyo.dat"};
}

void TestClockSet::clocksWithOneNameKeepFilesOfTheirOwn()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, files);
    TClockSetFixture f;
    {
        TMainForm& frame = f.MakeShown();
        for (const QString& name : names) {
            // An empty path makes a new clock; it becomes the front window, so first() is the one
            // just made.
            frame.OpenClockFile(QString());
            frame.ClockWindows().first()->SetClockName(name);
        }
        QVERIFY(frame.close());
    }
    QStringList written = QDir(f.Folder()).entryList({"*.dat"}, QDir::Files, QDir::Name);
    QCOMPARE(written, files);
    QStringList listed;
    for (const QString& line : f.SavedSet())
        listed << QFileInfo(line.section(u'=', 1)).fileName();
    listed.sort();
    QCOMPARE(listed, files);

    // Every clock comes back, and closing again writes the same files.
    TMainForm& frame = f.MakeShown();
    // Sorted on both sides because the reopened order need not match the order of making.
    QStringList back = f.Names();
    back.sort();
    names.sort();
    QCOMPARE(back, names);
    QVERIFY(frame.close());
    // A second close writes the same file names, so numbered names do not keep growing from run to
    // run.
    QCOMPARE(QDir(f.Folder()).entryList({"*.dat"}, QDir::Files, QDir::Name), files);
}

void TestClockSet::clocksFromElsewhereWithOneNameBothComeBack()
{
    TClockSetFixture f;
    {
        TMainForm& frame = f.MakeShown();
        // Two files with one name in different folders; the second dropped, offset +0900, ends in
        // front with tag 900.
        TAccess::WMDropFiles(frame, {f.WriteClock(f.Home.filePath("back/Same.dat"), "Same", "+0100")});
        TAccess::WMDropFiles(frame, {f.WriteClock(f.Home.filePath("front/Same.dat"), "Same", "+0900")});
        QCOMPARE(frame.ClockWindows().first()->Tag(), 900);
        QVERIFY(frame.close());
    }
    // The list is written front first; the back window was saved first.
    QCOMPARE(f.SavedSet(), (QStringList{"FileName0=" + f.InFolder("Same (2).dat"), "FileName1=" + f.InFolder("Same.dat")}));
    // The file dropped from outside is not written over: it still holds its own offset.
    QVERIFY(f.ReadBytes(f.Home.filePath("back/Same.dat")).contains("+0100"));

    TMainForm& frame = f.MakeShown();
    QList<int> tags;
    for (TMDIChild* clock : frame.ClockWindows())
        tags << clock->Tag();
    // Tags are sorted because reopening order is not under test; 100 and 900 match the two
    // offsets, so neither clock was lost to the other's file.
    std::sort(tags.begin(), tags.end());
    QCOMPARE(tags, (QList<int>{100, 900}));
}

void TestClockSet::aClockNeverWritesOverTheFileOfAnother()
{
    TClockSetFixture f;
    // Tokyo.dat is the only listed clock; the scenario adds a second window on it and two new
    // clocks named Tokyo.
    const QString tokyo = f.WriteClock(f.InFolder("Tokyo.dat"), "Tokyo", "+0900");
    f.WriteIni({tokyo});
    {
        TMainForm& frame = f.MakeShown();
        // The same file a second time, and a new clock named like it.
        frame.OpenClockFile(tokyo);
        // An offset of -5/24 is five hours behind, written as "-0500"; the untouched new clock
        // keeps the default "+0000", and 1/24 gives "+0100".
        frame.ClockWindows().first()->SetOffset(-5.0 / 24);
        frame.OpenClockFile(QString());
        frame.ClockWindows().first()->SetClockName("Tokyo");
        // A clock closed by the user keeps its file for the rest of the run.
        frame.OpenClockFile(QString());
        frame.ClockWindows().first()->SetClockName("Tokyo");
        frame.ClockWindows().first()->SetOffset(1.0 / 24);
        // Closing this clock writes it before the others, so it takes the first free number,
        // "Tokyo (2).dat".
        QVERIFY(frame.ClockWindows().first()->close());
        QVERIFY(frame.close());
    }
    // The original file still holds +0900, though a second window on it changed its offset.
    QVERIFY(f.ReadBytes(tokyo).contains("Offset=+0900"));
    const auto offsetIn = [&f](const char* Name) {
        // The five characters after "Offset=", e.g. "+0100".
        return QString::fromUtf8(f.ReadBytes(f.InFolder(QString::fromUtf8(Name)))).section("Offset=", 1).left(5);
    };
    QCOMPARE(QDir(f.Folder()).entryList({"Tokyo*.dat"}, QDir::Files, QDir::Name),
             (QStringList{"Tokyo (2).dat", "Tokyo (3).dat", "Tokyo (4).dat", "Tokyo.dat"}));
    QCOMPARE(offsetIn("Tokyo (2).dat"), "+0100"); // the one closed first
    // The two clocks saved at the frame's close may take (3) and (4) in either order, so only the
    // set of their offsets is compared.
    QStringList others{offsetIn("Tokyo (3).dat"), offsetIn("Tokyo (4).dat")};
    others.sort();
    QCOMPARE(others, (QStringList{"+0000", "-0500"}));
}

void TestClockSet::badEntriesNeitherStopTheOthersNorGetOverwritten()
{
    TClockSetFixture f;
    // Entries cover a missing file, a folder named like a clock file, a 10 MiB binary, a name of
    // 5000 characters and the same good file twice.
    const QString missing = f.Home.filePath("gone/Missing.dat");
    const QString folder = f.Home.filePath("adir.dat");
    QDir().mkpath(folder);
    const QString binary = f.Home.filePath("big.bin");
    // Filled with varying bytes rather than left all zero, so the byte comparison after the close
    // would catch any change.
    QByteArray noise(10 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    f.WriteBytes(binary, noise);
    // A file name longer than common file systems allow, so nothing can exist at it.
    const QString tooLong = f.Home.path() + u'/' + QString(5000, u'x') + QStringLiteral(".dat");
    const QString good = f.WriteClock(f.Home.filePath("Good.dat"), "Good", "+0530");
    f.WriteIni({good, missing, folder, binary, tooLong, good});

    TMainForm& frame = f.MakeShown();
    QVERIFY(f.Names().contains("Good"));
    // The duplicated good entry gives two clocks, not one.
    QCOMPARE(f.Names().count("Good"), 2);
    // Only the folder cannot be read; everything else gives a clock.
    QCOMPARE(TAccess::MDIChildCount(frame), 5);
    // Only Plain message boxes are counted, and exactly one is expected, naming the folder.
    const QStringList reports = f.Boxes.Texts(TFakeMessageBoxes::TKind::Plain);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains("adir.dat"), qPrintable(reports[0]));

    QVERIFY(frame.close());
    // The binary, the folder and the missing path are left as they were: nothing is written back
    // to the listed paths.
    QCOMPARE(f.ReadBytes(binary), noise);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QFile::exists(missing));
    // Each clock is saved under its name in the data folder, never at the entry's path.
    QVERIFY(QFile::exists(f.InFolder("Good.dat")));
    // Five clocks are saved, matching the five windows.
    QCOMPARE(f.SavedSet().size(), 5);
}

void TestClockSet::closeDuringTheReopeningWaitsForTheWholeSet()
{
    TClockSetFixture f;
    QStringList paths;
    for (const char* name : {"A", "B", "C"})
        paths << f.WriteClock(f.InFolder(QString::fromLatin1(name) + ".dat"), name);
    f.WriteIni(paths);

    f.Make();
    f.Frame->show();
    // A zero timer fires as soon as the event loop gets a turn, which is while the reopening of
    // the set is still under way.
    QTimer::singleShot(0, f.Frame.get(), [&f] { f.Frame->close(); }); // the user closes at once
    // Polls until the close has gone through rather than assuming it is immediate.
    QTRY_VERIFY(!f.Frame->isVisible());
    // All three entries survive in their original order, so a close that arrives mid-reopening did
    // not save a partial set.
    QCOMPARE(f.SavedSet(), (QStringList{"FileName0=" + paths[0], "FileName1=" + paths[1], "FileName2=" + paths[2]}));
}

void TestClockSet::fileOpenSetsUpTheDialogAndOpensEveryChoice()
{
    TClockSetFixture f;
    TMainForm& frame = f.MakeShown();
    // The choices are a .dat file, a folder and a .txt file, in that order; the middle one cannot
    // be opened as a clock.
    f.OpenDialog.Chosen = {f.WriteClock(f.Home.filePath("p/One.dat"), "One"), f.Home.filePath("p"),
                       f.WriteClock(f.Home.filePath("p/Two.txt"), "Two")};
    TEventProbe probe;
    // Armed before the trigger, so it shows whether events ran between the first and the later
    // clocks.
    probe.Arm(frame);
    QVERIFY(FrameAction(frame, "FileOpen1").isEnabled());
    QVERIFY(FrameMenu(frame, "PopupMenu1").actions().contains(&FrameAction(frame, "FileOpen1")));
    FrameAction(frame, "FileOpen1").trigger();

    QCOMPARE(f.OpenDialog.Shown.size(), 1);
    const TOpenDialogOptions& shown = f.OpenDialog.Shown[0];
    // The initial folder must equal both the frame's data folder and the fixture's, tying the
    // dialog to the per-user location.
    QCOMPARE(shown.InitialDir, TAccess::DataFolder(frame));
    QCOMPARE(shown.InitialDir, f.Folder());
    QCOMPARE(shown.DefaultExt, QStringLiteral("dat"));
    // Two filters, one for .dat files and one for all files, with multiple selection enabled.
    QCOMPARE(shown.NameFilters, (QStringList{u"データファイル (*.dat)"_qs, u"すべてのファイル (*)"_qs}));
    QVERIFY(shown.MultiSelect);

    // The folder is reported; the files around it still open, in order.
    QCOMPARE(f.NamesInCreationOrder(), (QStringList{"One", "Two"}));
    QCOMPARE(f.Boxes.Texts(TFakeMessageBoxes::TKind::Plain).size(), 1);
    QCOMPARE(probe.SeenAt, 1);
}

void TestClockSet::fileOpenCascadeRule_data()
{
    // Cascade is expected to be remembered exactly in the rows where the clocks afterwards number
    // one, e.g. 1 before and 0 chosen, or 0 before and 1 chosen; 0 afterwards or 2 afterwards keep
    // the earlier action.
    QTest::addColumn<int>("clocksBefore");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("cascadeRemembered");

    QTest::newRow("one file, no clock") << 0 << 1 << true;
    QTest::newRow("cancelled, no clock") << 0 << 0 << false;
    QTest::newRow("cancelled, one clock") << 1 << 0 << true;
    QTest::newRow("one file, one clock") << 1 << 1 << false;
    QTest::newRow("two files, no clock") << 0 << 2 << false;
}

void TestClockSet::fileOpenCascadeRule()
{
    QFETCH(int, clocksBefore);
    QFETCH(int, chosen);
    QFETCH(bool, cascadeRemembered);
    TClockSetFixture f;
    f.WriteIni({}, "LastTileMode=1\r\n");
    TMainForm& frame = f.MakeShown();
    for (int i = 0; i < clocksBefore; ++i)
        FrameAction(frame, "FileNew1").trigger();
    // LastAction is assigned vertical tiling first, so any switch to cascade is visible in the
    // result.
    TAccess::LastAction(frame) = &FrameAction(frame, "WindowTileVertical1");
    for (int i = 0; i < chosen; ++i)
        f.OpenDialog.Chosen << f.WriteClock(f.Home.filePath(QStringLiteral("c%1.dat").arg(i)), QString::number(i));

    FrameAction(frame, "FileOpen1").trigger();
    QCOMPARE(TAccess::MDIChildCount(frame), clocksBefore + chosen);
    QCOMPARE(TAccess::LastAction(frame),
             &FrameAction(frame, cascadeRemembered ? "WindowCascade1" : "WindowTileVertical1"));
}

void TestClockSet::dropOpensTheFirstFileThenTheLayout()
{
    TClockSetFixture f;
    // LastTileMode=1 is the columns layout, per the note.
    f.WriteIni({}, "LastTileMode=1\r\n"); // columns remembered
    TMainForm& frame = f.MakeShown();
    QList<QUrl> urls;
    for (const char* name : {"First.txt", "Second.dat", "Third.dat"})
        urls << QUrl::fromLocalFile(f.WriteClock(f.Home.filePath(QString::fromLatin1(name)), name));

    Drop(frame, urls);
    // Only the first URL opens a clock; the rest are ignored, and its ".txt" extension does not
    // stop it.
    QCOMPARE(f.Names(), QStringList{"First.txt"}); // whatever its extension
    // The columns layout ran after the file's own cascade: one window fills the area.
    QCOMPARE(frame.ClockWindows().first()->geometry(), TAccess::Area(frame).viewport()->rect());
}

void TestClockSet::dropTakesAPathLongerThan255Characters()
{
    TClockSetFixture f;
    TMainForm& frame = f.MakeShown();
    // Three folder levels of 120, 120 and 40 characters push the full path past 255 characters,
    // which the check below confirms.
    const QString deep = f.Home.filePath(QString(120, u'd') + u'/' + QString(120, u'e') + u'/' + QString(40, u'f'));
    const QString path = f.WriteClock(deep + QStringLiteral("/Deep.dat"), "Deep");
    QVERIFY(path.size() > 255);

    Drop(frame, {QUrl::fromLocalFile(path)});
    QCOMPARE(f.Names(), QStringList{"Deep"});
}

void TestClockSet::dropOfNothingButAddressesIsRefused()
{
    TClockSetFixture f;
    TMainForm& frame = f.MakeShown();
    QMimeData data;
    // The only URL is a web address, not a local file.
    data.setUrls({QUrl(QStringLiteral("https://example.org/a.dat"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    // Drag enter is refused, so no drop event is sent and no clock opens.
    QVERIFY(!enter.isAccepted());
    QCOMPARE(TAccess::MDIChildCount(frame), 0);
}

void TestClockSet::clearRestartWithoutClocksAsksNothing()
{
    TClockSetFixture f;
    f.WriteIni({});
    TMainForm& frame = f.MakeShown();
    // The command is enabled even when there are no clocks.
    QVERIFY(FrameAction(frame, "ClearRestart1").isEnabled());
    FrameAction(frame, "ClearRestart1").trigger();

    QVERIFY(f.Boxes.Shown.isEmpty());
    // With no clocks, no question is asked; saving is off, the settings file is deleted and the
    // program is relaunched.
    QVERIFY(!TAccess::SaveDataFiles(frame));
    QVERIFY(!QFile::exists(f.IniPath()));
    VerifyRelaunchedOnce(f);
}

void TestClockSet::clearRestartCancelChangesNothing()
{
    TClockSetFixture f;
    // The Caption under [OPTION] becomes the caption of the question box, as checked below.
    f.WriteIni({}, "Caption=My Clocks\r\n");
    const QByteArray before = f.ReadBytes(f.IniPath());
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    frame.ClockWindows().first()->SetClockName(QStringLiteral("Kept"));
    // Answers are consumed in order, one per question box shown.
    f.Boxes.Answers = {TMessageAnswer::Cancel};

    FrameAction(frame, "ClearRestart1").trigger();
    QCOMPARE(f.Boxes.Shown.size(), 1);
    QCOMPARE(f.Boxes.Shown[0].Kind, TFakeMessageBoxes::TKind::Ask);
    QCOMPARE(f.Boxes.Shown[0].Caption, QStringLiteral("My Clocks"));
    QCOMPARE(f.Boxes.Shown[0].Text, QStringLiteral("Save current data BEFORE Clear Restart?"));
    // Cancel leaves saving on, the settings bytes unchanged, and no relaunch or termination.
    QVERIFY(TAccess::SaveDataFiles(frame));
    QCOMPARE(f.ReadBytes(f.IniPath()), before);
    QVERIFY(f.Shell.Calls.isEmpty());
    QCOMPARE(f.Terminations, 0);

    // Exit after a cancelled Clear Restart still writes the clock and lists it as the only entry.
    FrameAction(frame, "Exit1").trigger(); // a later Exit still saves every clock
    QVERIFY(!frame.isVisible());
    QVERIFY(QFile::exists(f.InFolder("Kept.dat")));
    QCOMPARE(f.SavedSet(), QStringList{"FileName0=" + f.InFolder("Kept.dat")});
}

void TestClockSet::clearRestartNoThrowsTheClocksAway()
{
    TClockSetFixture f;
    f.WriteIni({});
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    frame.ClockWindows().first()->SetClockName(QStringLiteral("Dropped"));
    // Watched names the files whose presence Shell.Existing reports; the single empty list
    // expected below shows neither was present.
    f.Shell.Watched = {f.IniPath(), f.InFolder("Dropped.dat")};
    // No means discard: saving is switched off before the relaunch.
    f.Boxes.Answers = {TMessageAnswer::No};

    FrameAction(frame, "ClearRestart1").trigger();
    QVERIFY(!TAccess::SaveDataFiles(frame));
    QCOMPARE(f.Shell.Existing, QList<QStringList>{QStringList{}}); // settings gone, clock never written
    VerifyRelaunchedOnce(f);
    // Ended without close queries: the frame was never asked to close.
    QVERIFY(frame.isVisible());
    QCOMPARE(TAccess::MDIChildCount(frame), 1);
}

void TestClockSet::clearRestartYesSavesFirst()
{
    TClockSetFixture f;
    f.WriteIni({});
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    frame.ClockWindows().first()->SetClockName(QStringLiteral("Saved"));
    f.Shell.Watched = {f.IniPath(), f.InFolder("Saved.dat")};
    // Yes closes the frame, which writes the clock; the settings file written by that close is
    // then deleted before the relaunch.
    f.Boxes.Answers = {TMessageAnswer::Yes};

    FrameAction(frame, "ClearRestart1").trigger();
    QVERIFY(TAccess::SaveDataFiles(frame));
    QVERIFY(!frame.isVisible());
    // The clock was written by the close, the settings file it wrote deleted again.
    QCOMPARE(f.Shell.Existing, QList<QStringList>{QStringList{f.InFolder("Saved.dat")}});
    VerifyRelaunchedOnce(f);
}

void TestClockSet::clearRestartYesStopsWhenAClockCannotBeSaved()
{
    TClockSetFixture f;
    f.WriteIni({});
    const QByteArray before = f.ReadBytes(f.IniPath());
    TMainForm& frame = f.MakeShown();
    FrameAction(frame, "FileNew1").trigger();
    frame.ClockWindows().first()->SetClockName(QStringLiteral("Blocked"));
    // A folder occupying the clock's file name makes its write fail.
    QVERIFY(QDir().mkpath(f.InFolder("Blocked.dat"))); // a folder holds its file name
    // The first answer accepts saving first; the second declines going on once that save has
    // failed.
    f.Boxes.Answers = {TMessageAnswer::Yes, TMessageAnswer::No}; // save first; not without it

    FrameAction(frame, "ClearRestart1").trigger();
    // The frame stays open with the settings unchanged, and nothing is relaunched or terminated.
    QVERIFY(frame.isVisible());
    QCOMPARE(f.ReadBytes(f.IniPath()), before);
    QVERIFY(f.Shell.Calls.isEmpty());
    QCOMPARE(f.Terminations, 0);
    const QStringList asked = f.Boxes.Texts(TFakeMessageBoxes::TKind::Ask);
    QCOMPARE(asked.size(), 2); // save first?, then the failed save
    // The second question names the clock whose save failed.
    QVERIFY2(asked[1].contains(QStringLiteral("The clock \"Blocked\"")), qPrintable(asked[1]));
}

void TestClockSet::helpMenuGoesThroughTheGateway_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("operation");
    // Set DateTime expects an empty target.
    QTest::addColumn<QString>("target"); // "<bin>" stands for the gateway's executable folder

    // Help opens an HTML file beside the gateway's executable as a file URL; Properties targets
    // the executable itself.
    QTest::newRow("Help") << "ShowHelp1" << "OpenUrl" << "file://<bin>/Pendulor.html";
    QTest::newRow("Properties") << "Properties1" << "ShowItemProperties" << "<bin>/Pendulor";
    QTest::newRow("Donation") << "Donation1" << "OpenUrl" << DonationUrl();
    QTest::newRow("HomeSite") << "HomeSite1" << "OpenUrl" << HomeSiteUrl();
    QTest::newRow("Set DateTime") << "SetDateTime1" << "OpenDateTimeSettings" << QString();
}

void TestClockSet::helpMenuGoesThroughTheGateway()
{
    QFETCH(QString, item);
    QFETCH(QString, operation);
    QFETCH(QString, target);
    TClockSetFixture f;
    const QString bin = f.Home.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // The help page is created so its target exists in Home/bin.
    f.WriteBytes(bin + QStringLiteral("/Pendulor.html"), "<html></html>");
    TMainForm& frame = f.MakeShown();
    // Maps each row's item name to its action, so the data rows can stay plain strings.
    const std::map<QString, QAction*> items{{"ShowHelp1", &FrameAction(frame, "ShowHelp1")},
                                            {"Properties1", &FrameAction(frame, "Properties1")},
                                            {"Donation1", &FrameAction(frame, "Donation1")},
                                            {"HomeSite1", &FrameAction(frame, "HomeSite1")},
                                            {"SetDateTime1", &FrameAction(frame, "SetDateTime1")}};
    QAction* action = items.at(item);
    // The action must sit in the Help menu, not merely exist on the frame.
    QVERIFY(FrameMenu(frame, "Help1").actions().contains(action));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();

    QCOMPARE(f.Shell.Calls.size(), 1);
    QCOMPARE(f.Shell.Calls[0].Operation, operation);
    // The placeholder is replaced in a copy, so the fetched row value stays as given.
    QCOMPARE(f.Shell.Calls[0].Target, QString(target).replace(QStringLiteral("<bin>"), bin));
    // Going through the gateway shows no message box.
    QVERIFY(f.Boxes.Shown.isEmpty());
}

namespace {

// The single change each row of the on-disk test makes to a two-clock set.
enum class TSetChange { New, Font, Alignment, Close };

// Runs the clock's edit command; Act works on the shown properties dialog,
// which is then ended with "Ok".
void EditWithDialog(TMDIChild& Clock, const std::function<void(TForm3&)>& Act)
{
    // AnswerModal runs the first callable, which opens the modal properties dialog, and hands the
    // shown dialog to the second; every button labelled "Ok" is clicked after Act returns.
    AnswerModal<TForm3>([&] { Clock.EditItem2Click(); },
                        [&](TForm3& Form) {
                            Act(Form);
                            for (QPushButton* button : Form.findChildren<QPushButton*>())
                                if (button->text() == QStringLiteral("Ok"))
                                    button->click();
                        });
}

} // namespace

// Registering the enum as a metatype lets it be a test-data column.
Q_DECLARE_METATYPE(TSetChange)

void TestClockSet::changesAreOnDiskWithoutAnExit_data()
{
    // Each row gives the change, the expected list by file name front first, and one key of one
    // clock file expected to be written.
    QTest::addColumn<TSetChange>("change");
    QTest::addColumn<QStringList>("set");     // the settings' list afterwards, by file name
    QTest::addColumn<QString>("changedFile"); // written anew, or empty
    QTest::addColumn<QString>("key");         // of its [NAME] section
    QTest::addColumn<QString>("value");
    // A new clock is named "(new)" and goes to the front of the list; the font row expects size 30
    // and right alignment "1"; a closed Tokyo leaves only Paris, with no file to check.
    QTest::newRow("new clock") << TSetChange::New << QStringList{"(new).dat", "Tokyo.dat", "Paris.dat"}
                               << "(new).dat" << "Caption" << "(new)";
    QTest::newRow("line font") << TSetChange::Font << QStringList{"Tokyo.dat", "Paris.dat"} << "Tokyo.dat"
                               << "FontSize" << "30";
    QTest::newRow("alignment") << TSetChange::Alignment << QStringList{"Tokyo.dat", "Paris.dat"} << "Tokyo.dat"
                               << "Alignment" << "1";
    QTest::newRow("closed clock") << TSetChange::Close << QStringList{"Paris.dat"} << QString() << QString()
                                  << QString();
}

// What a crash a few seconds after a change leaves is already this run's
// set: no exit is needed for the files to hold it.
void TestClockSet::changesAreOnDiskWithoutAnExit()
{
    QFETCH(TSetChange, change);
    QFETCH(QStringList, set);
    QFETCH(QString, changedFile);
    QFETCH(QString, key);
    QFETCH(QString, value);

    TClockSetFixture f;
    f.WriteIni({f.WriteClock(f.InFolder("Tokyo.dat"), "Tokyo", "+0900"),
                f.WriteClock(f.InFolder("Paris.dat"), "Paris", "+0100")});
    TMainForm& frame = f.MakeShown();
    QCOMPARE(f.Names(), (QStringList{"Tokyo", "Paris"}));
    TMDIChild* tokyo = frame.ClockWindows().first();
    // Each row first runs the clock's context menu on Tokyo, the front clock.
    tokyo->ContextMenu();
    switch (change) {
    case TSetChange::New: FrameAction(frame, "FileNew1").trigger(); break;
    case TSetChange::Font:
        // The font double returns this choice, so the written FontSize is 30.
        f.Fonts.Answer = TFontChoice{QFont(QStringLiteral("Serif"), 30), QColor(Qt::black)};
        tokyo->NameFont2->trigger();
        break;
    case TSetChange::Alignment: tokyo->NameRight2->trigger(); break;
    case TSetChange::Close: tokyo->close(); break;
    }

    QStringList expected;
    for (int i = 0; i < set.size(); ++i)
        expected << QStringLiteral("FileName%1=%2").arg(i).arg(f.InFolder(set[i]));
    // Writes are delayed, so the check polls for up to two seconds; no exit or close of the frame
    // happens first.
    QTRY_COMPARE_WITH_TIMEOUT(f.SavedSet(), expected, 2000);
    if (!changedFile.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(f.NameValue(f.InFolder(changedFile), key), value, 2000);
    // No message box was shown along the way.
    QVERIFY(f.Boxes.Shown.isEmpty());
}

void TestClockSet::onlyChangedClocksAreWritten()
{
    TClockSetFixture f;
    const QString tokyo = f.WriteClock(f.InFolder("Tokyo.dat"), "Tokyo", "+0900");
    const QString paris = f.WriteClock(f.InFolder("Paris.dat"), "Paris", "+0100");
    f.WriteIni({tokyo, paris});
    // Both files' exact bytes are kept before the frame starts, to detect any rewrite.
    const QByteArray parisBefore = f.ReadBytes(paris);
    const QByteArray iniBefore = f.ReadBytes(f.IniPath());
    TMainForm& frame = f.MakeShown();
    TMDIChild* first = frame.ClockWindows().first();
    first->ContextMenu();
    // Centring is written as Alignment=2, the only change made.
    first->NameCenter2->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(f.NameValue(tokyo, "Alignment"), QStringLiteral("2"), 2000);
    // The set is the one read: the settings stay; Paris is as it was read.
    QCOMPARE(f.ReadBytes(f.IniPath()), iniBefore);
    QCOMPARE(f.ReadBytes(paris), parisBefore);
}

void TestClockSet::aClockInItsDialogIsWrittenWhenTheDialogCloses()
{
    TClockSetFixture f;
    f.WriteIni({f.WriteClock(f.InFolder("Tokyo.dat"), "Tokyo", "+0900")});
    TMainForm& frame = f.MakeShown();
    TMDIChild* clock = frame.ClockWindows().first();
    // Starts true, so if the dialog callback never runs the check after fails.
    bool writtenDuringEdit = true;
    EditWithDialog(*clock, [&](TForm3& Dialog) {
        // The name edit is the dialog's first line edit with a font preview.
        Dialog.findChild<TFontPreviewEdit*>()->setText(QStringLiteral("Kyoto"));
        // Longer than the write's delay, with the dialog still open.
        QTest::qWait(1500);
        // Looked up while the dialog is still open, after a wait longer than the write delay.
        writtenDuringEdit = QFile::exists(f.InFolder("Kyoto.dat"));
    });
    QVERIFY(!writtenDuringEdit);
    // Once the dialog is closed with Ok, the list holds only the renamed clock's file, and its
    // caption is the new name.
    QTRY_COMPARE_WITH_TIMEOUT(f.SavedSet(), QStringList{"FileName0=" + f.InFolder("Kyoto.dat")}, 2000);
    QCOMPARE(f.NameValue(f.InFolder("Kyoto.dat"), "Caption"), QStringLiteral("Kyoto"));
}


int main(int argc, char** argv)
{
    // The application object is made before the test object, so every widget built in a slot has
    // an application.
    TPendulorApplication app(argc, argv);
    TestClockSet test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestClockSet.moc"
