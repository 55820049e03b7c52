// What keeping the clock set on disk costs in writes: the real frame with 50
// clocks showing seconds (hh:nn:ss) ticks through an hour, one tick per
// second of a settable clock, with its events processed after each tick as
// the running program would. The data folder is watched with inotify and
// every file written there is counted: clock files and the settings file,
// as writes per hour. Left alone the set must cost no writes at all; the peer
// in the same run changes one clock (its time line aligned right) halfway
// through the hour, which should cost that one clock file and nothing else.
// A write is due a second after a change, on a real timer: after the hour
// the events run for a little longer, so a write still pending is counted.

#include "ShownFrame.h"

#include "clock/TClockTicker.h"
#include "clock/TMDIChild.h"
#include "widgets/doubles/TMainFormTestAccess.h"
#include "widgets/doubles/TSettableNow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

int Argc = 1;
char Arg0[] = "BenchKeptClockSet";
char* Argv[] = {Arg0, nullptr};

QApplication& App()
{
    static QApplication app(Argc, Argv);
    return app;
}

// Files written in one folder, by name, from the kernel's own account. An
// atomic replace shows as the name moved (or linked) into place, a plain
// write as the name closed after writing; the temporary names the atomic
// writes go through are not counted.
class TFolderWrites {
public:
    struct TCount {
        int ClockFiles = 0;
        int Settings = 0;
    };

    TFolderWrites(const QString& Folder, const QString& SettingsName)
        : Fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), SettingsName_(SettingsName)
    {
        if (Fd_ < 0 || inotify_add_watch(Fd_, QFile::encodeName(Folder).constData(),
                                         IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0)
            qFatal("cannot watch %s: %s", qPrintable(Folder), std::strerror(errno));
    }
    ~TFolderWrites() { ::close(Fd_); }
    TFolderWrites(const TFolderWrites&) = delete;
    TFolderWrites& operator=(const TFolderWrites&) = delete;

    // The writes since the last call.
    TCount Take()
    {
        TCount count;
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(Fd_, buffer, sizeof buffer);
            if (got <= 0)
                return count;
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                at += sizeof(inotify_event) + event->len;
                Note(event->len ? QFile::decodeName(event->name) : QString(), event->mask, count);
            }
        }
    }

private:
    int Fd_;
    QString SettingsName_;
    QString Created_; // a name made by this write, whose close is the same write

    void Note(const QString& Name, quint32 Mask, TCount& Count)
    {
        if (Trace_)
            std::printf("  %s%s%s %s\n", Mask & IN_CREATE ? "create " : "", Mask & IN_MOVED_TO ? "moved-to " : "",
                        Mask & IN_CLOSE_WRITE ? "close-write " : "", qPrintable(Name));
        if ((Mask & IN_CLOSE_WRITE) && Name == Created_) {
            Created_.clear();
            return;
        }
        Created_ = Mask & IN_CREATE ? Name : QString();
        if (Name == SettingsName_)
            ++Count.Settings;
        else if (Name.endsWith(QStringLiteral(".dat")))
            ++Count.ClockFiles;
    }

    const bool Trace_ = qEnvironmentVariableIsSet("PENDULOR_TRACE_WRITES");
};

// Runs the frame's events for Ms of real time: long enough for a write due
// a second after a change.
void RunEventsFor(int Ms)
{
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < Ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void UseSeconds(TMDIChild& Clock)
{
    TClockData data = Clock.ClockData();
    data.TimeFormat.InEffect = QStringLiteral("hh:nn:ss");
    Clock.SetClockData(data);
}

// The clock's own menu: Time > Left, Center or Right.
QAction& AlignTime(TMDIChild& Clock, const QString& Item)
{
    for (QAction* line : Clock.ContextMenu()->actions())
        if (line->menu() && line->text() == QStringLiteral(" &Time"))
            for (QAction* item : line->menu()->actions())
                if (item->text() == Item)
                    return *item;
    qFatal("the clock's menu has no Time > %s", qPrintable(Item));
}

constexpr int Clocks = 50;
constexpr int SecondsPerHour = 3600;
constexpr int KeepDelayMs = 1000; // the frame's, plus the margin below
constexpr int SettleMs = KeepDelayMs + 500;

// An hour of ticks; with Edit, the first clock's time line is aligned at
// half past, right and left in turn.
void TickAnHour(benchmark::State& State, bool Edit)
{
    App();
    TSettableNow now(46027.5); // 2026-01-05 12:00
    TShownFrame shown({}, &now);
    TMainForm& frame = *shown.Frame;
    QAction& fileNew = FrameAction(frame, "FileNew1");
    for (int i = 0; i < Clocks; ++i)
        fileNew.trigger();
    const QList<TMDIChild*> clocks = frame.findChildren<TMDIChild*>();
    if (clocks.size() != Clocks)
        qFatal("%lld clocks made, not %d", static_cast<long long>(clocks.size()), Clocks);
    for (TMDIChild* clock : clocks)
        UseSeconds(*clock);
    // Ticked by hand from here on, by the settable clock.
    auto* ticker = frame.findChild<TClockTicker*>();
    ticker->Stop();

    TFolderWrites writes(TMainFormTestAccess::DataFolder(frame),
                         QFileInfo(TMainFormTestAccess::IniFileName(frame)).fileName());
    RunEventsFor(SettleMs); // the new clocks and the list written once
    const TFolderWrites::TCount made = writes.Take();
    TFolderWrites::TCount hour;
    bool right = false;
    for (auto _ : State) {
        right = !right;
        for (int second = 1; second <= SecondsPerHour; ++second) {
            now.Set(46027.5 + double(second) / 86400);
            ticker->Tick();
            if (Edit && second == SecondsPerHour / 2)
                AlignTime(*clocks.front(), right ? QStringLiteral(" &Right") : QStringLiteral(" &Left")).trigger();
            QCoreApplication::processEvents();
        }
        State.PauseTiming();
        RunEventsFor(SettleMs);
        const TFolderWrites::TCount one = writes.Take();
        hour.ClockFiles += one.ClockFiles;
        hour.Settings += one.Settings;
        State.ResumeTiming();
    }
    const double hours = double(State.iterations());
    State.counters["clock_writes_per_hour"] = hour.ClockFiles / hours;
    State.counters["settings_writes_per_hour"] = hour.Settings / hours;
    // The set's making, written once: 50 clock files and one list.
    State.counters["clock_writes_making"] = made.ClockFiles;
    State.counters["settings_writes_making"] = made.Settings;
}

void BM_HourUnchanged(benchmark::State& State) { TickAnHour(State, false); }
void BM_HourOneEdit(benchmark::State& State) { TickAnHour(State, true); }

} // namespace

// An hour is long: one of each is the figure.
BENCHMARK(BM_HourUnchanged)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourOneEdit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
