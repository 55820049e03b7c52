// What keeping the clock set on disk costs in writes: the real frame with 50
// clocks showing seconds (hh:nn:ss) ticks through an hour, one tick per
// second of a settable clock, with its events processed after each tick as
// the running program would. The data folder is watched with inotify and
// every file written there is counted: clock files and the settings file,
// as writes per hour. Left alone the set must cost no writes at all; the peer
// in the same run changes one clock (its time line aligned right) halfway
// through the hour, which should cost that one clock file and nothing else;
// a set reopened at the next start must cost nothing either.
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
#include <QHash>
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
// write as the name changed and closed; a file only opened for writing (the
// frame probes the settings file so at start) is no write. The temporary
// names the atomic writes go through are not counted.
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
                                         IN_CLOSE_WRITE | IN_MODIFY | IN_MOVED_TO | IN_CREATE) < 0)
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
            if (got <= 0) {
                if (Trace_)
                    std::printf("  (%d clock files, %d settings)\n", count.ClockFiles, count.Settings);
                return count;
            }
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
    QHash<QString, bool> Open_; // a name being written: true if its write is counted already

    void Note(const QString& Name, quint32 Mask, TCount& Count)
    {
        if (Trace_)
            std::printf("  %s%s%s%s %s\n", Mask & IN_CREATE ? "create " : "", Mask & IN_MOVED_TO ? "moved-to " : "",
                        Mask & IN_MODIFY ? "modify " : "", Mask & IN_CLOSE_WRITE ? "close-write " : "",
                        qPrintable(Name));
        bool written = false;
        if (Mask & IN_MOVED_TO) {
            written = true;
            Open_.remove(Name);
        }
        if (Mask & IN_CREATE) { // its own changes and close, if any, are this write
            written = true;
            Open_[Name] = true;
        }
        if ((Mask & IN_MODIFY) && !Open_.contains(Name))
            Open_[Name] = false;
        if (Mask & IN_CLOSE_WRITE) {
            written = Open_.contains(Name) && !Open_.value(Name);
            Open_.remove(Name);
        }
        if (!written)
            return;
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

enum class THour { Unchanged, OneEdit, Reopened };

// An hour of ticks. OneEdit: the first clock's time line is aligned at half
// past, right and left in turn. Reopened: the hour begins with the next start
// of the set just made (closed, the frame made again), its writes counted in
// the hour's.
void TickAnHour(benchmark::State& State, THour Kind)
{
    App();
    TSettableNow now(46027.5); // 2026-01-05 12:00
    TShownFrame shown({}, &now);
    QAction& fileNew = FrameAction(*shown.Frame, "FileNew1");
    for (int i = 0; i < Clocks; ++i)
        fileNew.trigger();
    for (TMDIChild* clock : shown.Frame->findChildren<TMDIChild*>())
        UseSeconds(*clock);
    TFolderWrites writes(TMainFormTestAccess::DataFolder(*shown.Frame),
                         QFileInfo(TMainFormTestAccess::IniFileName(*shown.Frame)).fileName());
    RunEventsFor(SettleMs); // the new clocks and the list written once
    const TFolderWrites::TCount made = writes.Take();
    if (Kind == THour::Reopened) {
        shown.Frame->close();
        writes.Take();
        shown.Reopen();
    }
    TMainForm& frame = *shown.Frame;
    const QList<TMDIChild*> clocks = frame.findChildren<TMDIChild*>();
    if (clocks.size() != Clocks)
        qFatal("%lld clocks, not %d", static_cast<long long>(clocks.size()), Clocks);
    // Ticked by hand from here on, by the settable clock.
    auto* ticker = frame.findChild<TClockTicker*>();
    ticker->Stop();

    TFolderWrites::TCount hour;
    bool right = false;
    for (auto _ : State) {
        right = !right;
        for (int second = 1; second <= SecondsPerHour; ++second) {
            now.Set(46027.5 + double(second) / 86400);
            ticker->Tick();
            if (Kind == THour::OneEdit && second == SecondsPerHour / 2)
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

void BM_HourUnchanged(benchmark::State& State) { TickAnHour(State, THour::Unchanged); }
void BM_HourOneEdit(benchmark::State& State) { TickAnHour(State, THour::OneEdit); }
void BM_HourReopened(benchmark::State& State) { TickAnHour(State, THour::Reopened); }

} // namespace

// An hour is long: one of each is the figure.
BENCHMARK(BM_HourUnchanged)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourOneEdit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourReopened)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
