// The city catalog against the zones-only catalog (the zone search before
// cities) and against itself without the cities' names in their own
// countries' languages, in one run: building it, the first search (also
// when the build was started as the box opened), one keystroke's search,
// the rows a keystroke shows, and the memory each adds.
#include "datetime/GeonamesCities.h"
#include "datetime/NativeCityNames.h"
#include "datetime/TZoneCatalog.h"
#include "datetime/TZoneCatalogSource.h"

#include <QDateTime>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Kinds of catalog, the argument of each benchmark.
enum TKind { ZonesOnly, Cities, NativeNames };
const char* const KindLabel[] = {"zones only", "zones and cities", "zones, cities and native names"};
// The user's language, the second argument: Japanese or English.
const QString Languages[] = {QStringLiteral("ja-JP"), QStringLiteral("en-US")};
const std::vector<TGeonamesCity> NoCities;

// What a user types, one key after another.
const QString Keystrokes[] = {
    QStringLiteral("d"), QStringLiteral("de"), QStringLiteral("del"), QStringLiteral("delh"), QStringLiteral("delhi"),
    QStringLiteral("s"), QStringLiteral("sa"), QStringLiteral("san"), QStringLiteral("san f"), QStringLiteral("ch"),
    QStringLiteral("chin"), QStringLiteral("china"), QStringLiteral("e"), QStringLiteral("es"), QStringLiteral("est"),
    QStringLiteral("東"), QStringLiteral("東京"), QStringLiteral("kiev"), QStringLiteral("são p"), QStringLiteral("x"),
    QStringLiteral("portland, o"), QStringLiteral("portland, oregon"), QStringLiteral("wien"), QStringLiteral("łódź")};

// Without GeoNames ids no city has a native name: the catalog as it was
// before they were read.
std::vector<TGeonamesCity> WithoutIds(std::vector<TGeonamesCity> All)
{
    for (TGeonamesCity& City : All)
        City.Id = 0;
    return All;
}

std::unique_ptr<TZoneCatalog> Make(TKind Kind, const QString& Language)
{
    switch (Kind) {
    case ZonesOnly:
        return std::make_unique<TZoneCatalog>(Language, NoCities);
    case Cities:
    case NativeNames:
        break;
    }
    auto Catalog = Kind == Cities ? std::make_unique<TZoneCatalog>(Language, WithoutIds(ReadGeonamesCities(Language)))
                                  : std::make_unique<TZoneCatalog>(Language);
    Catalog->WaitForNativeNames(); // finds none without ids
    return Catalog;
}

TZoneCatalog& Shared(TKind Kind)
{
    static std::unique_ptr<TZoneCatalog> Catalogs[3];
    if (!Catalogs[Kind])
        Catalogs[Kind] = Make(Kind, Languages[0]);
    return *Catalogs[Kind];
}

// Building a catalog; with native names, until they are in (they are read
// on a thread of their own while the user already searches).
void BM_Build(benchmark::State& State)
{
    const auto Kind = TKind(State.range(0));
    for (auto _ : State) {
        const auto Catalog = Make(Kind, Languages[State.range(1)]);
        benchmark::DoNotOptimize(Catalog->Entries());
    }
    State.SetLabel(KindLabel[Kind] + std::string(" ") + Languages[State.range(1)].toStdString());
}

// What the user waits for at the first search of a run: the catalog (its
// native names still being read) and the search.
void BM_FirstSearch(benchmark::State& State)
{
    const QString& Language = Languages[State.range(0)];
    const qint64 Now = QDateTime::currentMSecsSinceEpoch();
    for (auto _ : State) {
        auto Catalog = std::make_unique<TZoneCatalog>(Language);
        benchmark::DoNotOptimize(Catalog->Search(QStringLiteral("w"), Now).constData());
        State.PauseTiming(); // the user waits neither for the reader's end nor for the clean-up
        Catalog->WaitForNativeNames();
        Catalog.reset();
        State.ResumeTiming();
    }
    State.SetLabel(Language.toStdString());
}

// The same when the box started the build as it opened and the first key
// comes 200 ms later (a quick typist): what is left of the build, and the
// search.
void BM_FirstSearchPrepared(benchmark::State& State)
{
    const QString& Language = Languages[State.range(0)];
    const qint64 Now = QDateTime::currentMSecsSinceEpoch();
    for (auto _ : State) {
        State.PauseTiming();
        auto Source = std::make_unique<TZoneCatalogSource>([&Language] { return Language; });
        Source->Prepare();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        State.ResumeTiming();
        benchmark::DoNotOptimize(Source->Catalog().Search(QStringLiteral("w"), Now).constData());
        State.PauseTiming();
        Source->Catalog().WaitForNativeNames();
        Source.reset();
        State.ResumeTiming();
    }
    State.SetLabel(Language.toStdString());
}

// The part of a build that reads libgeonames and its translations.
void BM_ReadCities(benchmark::State& State)
{
    for (auto _ : State) {
        const std::vector<TGeonamesCity> Cities = ReadGeonamesCities(Languages[0]);
        benchmark::DoNotOptimize(Cities.data());
    }
}

// Reading every city's native name (off the searching thread).
void BM_ReadNativeNames(benchmark::State& State)
{
    std::vector<TCityOrigin> Origins;
    for (const TGeonamesCity& City : ReadGeonamesCities(Languages[0]))
        Origins.push_back({City.Id, City.CountryCode});
    const std::atomic<bool> Go{false};
    const QString Skip = State.range(0) == 0 ? Languages[0] : QString();
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadNativeCityNames(Origins, Skip, Go).data());
    State.SetLabel(Skip.isEmpty() ? "every language" : "but Japanese");
}

void BM_Keystroke(benchmark::State& State)
{
    TZoneCatalog& Catalog = Shared(TKind(State.range(0)));
    const qint64 Now = QDateTime::currentMSecsSinceEpoch();
    std::size_t i = 0;
    for (auto _ : State) {
        const QList<int> Found = Catalog.Search(Keystrokes[i++ % std::size(Keystrokes)], Now);
        benchmark::DoNotOptimize(Found.constData());
    }
    State.SetLabel(KindLabel[State.range(0)]);
}

// The search as the field runs it: the matches and the text of the rows it
// lists (at most 300).
void BM_KeystrokeWithRows(benchmark::State& State)
{
    TZoneCatalog& Catalog = Shared(TKind(State.range(0)));
    const qint64 Now = QDateTime::currentMSecsSinceEpoch();
    std::size_t i = 0;
    for (auto _ : State) {
        for (const int Index : Catalog.Search(Keystrokes[i++ % std::size(Keystrokes)], Now).mid(0, 300))
            benchmark::DoNotOptimize(Catalog.RowText(Index, Now).constData());
    }
    State.SetLabel(KindLabel[State.range(0)]);
}

long ResidentKiB()
{
    QFile Status(QStringLiteral("/proc/self/statm"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Fields = Status.readAll().split(' ');
    return Fields.size() > 1 ? Fields[1].toLong() * 4 : 0; // pages of 4 KiB
}

// Resident memory and heap in use after building a catalog, less before;
// the catalog stays alive while measured. One built and dropped before
// leaves out what the libraries keep for good (ICU's zone names, Qt's zones).
void BM_MemoryAdded(benchmark::State& State)
{
    const auto Kind = TKind(State.range(0));
    Make(Kind, Languages[State.range(1)]).reset();
    double Resident = 0;
    double Heap = 0;
    for (auto _ : State) {
        malloc_trim(0);
        const long ResidentBefore = ResidentKiB();
        const std::size_t HeapBefore = mallinfo2().uordblks;
        const auto Catalog = Make(Kind, Languages[State.range(1)]);
        malloc_trim(0); // what the reader's thread took and gave back
        Resident = double(ResidentKiB() - ResidentBefore) / 1024;
        Heap = double(mallinfo2().uordblks - HeapBefore) / (1024 * 1024);
        benchmark::DoNotOptimize(Catalog->Entries());
    }
    State.counters["resident_MiB"] = Resident;
    State.counters["heap_MiB"] = Heap;
    State.SetLabel(KindLabel[Kind] + std::string(" ") + Languages[State.range(1)].toStdString());
}

} // namespace

// Memory first, before the shared catalogs of the searches exist.
BENCHMARK(BM_MemoryAdded)
    ->ArgsProduct({{ZonesOnly, Cities, NativeNames}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)
    ->ArgsProduct({{ZonesOnly, Cities, NativeNames}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstSearchPrepared)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadCities)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadNativeNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Keystroke)->Arg(ZonesOnly)->Arg(Cities)->Arg(NativeNames)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeystrokeWithRows)->Arg(ZonesOnly)->Arg(Cities)->Arg(NativeNames)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
