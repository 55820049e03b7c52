#pragma once

#include "datetime/TZoneOffset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <future>
#include <vector>

struct TGeonamesCity;

// The zones of the system's tz database and the cities of the world as a
// user looks for them: by city, state, country, zone name, abbreviation, id
// or former id, in English and in the user's language (zone names from ICU,
// rules from the system's database, cities from GeoNames). A city is also
// found by its name in its own country's language (Wien, München, 東京):
// those names are read in the background after the catalog is built, and
// searches find them once they are in.
//
// An entry is a zone (0 .. Size() - 1) or a city (Size() .. Entries() - 1);
// a city's zone is the zone it lies in.
class TZoneCatalog {
public:
    // UserLocale: a BCP 47 name such as "ja-JP"; English is always searched.
    // Reads every city of libgeonames.
    explicit TZoneCatalog(const QString& UserLocale);
    // The same over the given cities only (tests; zones alone when empty).
    TZoneCatalog(const QString& UserLocale, const std::vector<TGeonamesCity>& Cities);
    ~TZoneCatalog();
    TZoneCatalog(const TZoneCatalog&) = delete;
    TZoneCatalog& operator=(const TZoneCatalog&) = delete;

    // Waits until the cities' names in their own languages are searched too.
    void WaitForNativeNames();

    // Zones.
    qsizetype Size() const { return qsizetype(Zones_.size()); }
    // Zones and cities.
    qsizetype Entries() const { return qsizetype(Zones_.size() + Cities_.size()); }
    // The zone entry of an id, also of a former id (Asia/Calcutta), or -1.
    int Find(QStringView Id) const;
    // The zone id of an entry.
    const QString& Id(int Index) const { return Zones_[std::size_t(ZoneOf(Index))].Id; }
    // What a clock for the entry is called: the city (for a zone, its
    // exemplar city), in the user's language.
    const QString& Name(int Index) const;

    // The entries that hold Query, ignoring case and accents, best first:
    //  0. a whole name: a city, a country, a zone's name, abbreviation or id;
    //  1. the start of a city's or a country's name;
    //  2. the start of a word of a name, of a zone's names or of its ids;
    //  3. anything else: a state, or any part of a name.
    // "City, Country" or "City, State" (either in English or in the user's
    // language, by a word's start, or by its code: "portland, or") looks for
    // the city part among that country's or state's cities and zones only.
    // Ties go to the most people (a country or a zone: all the cities in its
    // zone), then by offset from UTC at UtcMs, then by name. A zone a city of
    // it already answers no worse is left out. An empty query lists every
    // zone (no city) by offset.
    QList<int> Search(QStringView Query, qint64 UtcMs);

    // Seconds east of UTC at UtcMs.
    int OffsetAt(int Index, qint64 UtcMs) { return Zones_[std::size_t(ZoneOf(Index))].Offset.SecondsAt(UtcMs); }
    // "(UTC+09:00) Tokyo, Japan — Asia/Tokyo", or for a city
    // "(UTC+05:30) Delhi, National Capital Territory of Delhi, India — Asia/Kolkata",
    // in the user's language.
    QString RowText(int Index, qint64 UtcMs);

    // Lower case without the accents of Latin, Greek and Cyrillic letters,
    // letters of their own spelt plainly (ł as l, ß as ss, æ as ae), without
    // apostrophes (’ ' ` ´), "_" as a blank: the form both sides of a search
    // are compared in.
    static QString Folded(QStringView Text);

private:
    struct TZone {
        QString Id;
        QString City;
        QString Region;
        QStringList Keys;   // folded: whole names and the country (classes 0, 1)
        QStringList Labels; // folded: ids, former ids, zone names, abbreviations
        TZoneOffset Offset;
        qint64 People = 0;
        int Country = -1; // into Countries_
    };
    struct TCity {
        QString Name;
        QStringList Keys; // folded names
        quint32 Id = 0;   // GeoNames'
        int Zone = 0;
        int State = -1;   // into States_
        int Country = -1; // into Countries_
        quint32 People = 0;
    };
    // A country or a state.
    struct TPlace {
        QString Name;      // in the user's language
        QStringList Keys;  // folded names, in English and in the user's language
        QStringList Codes; // folded codes, which count whole only ("us", "usa", "or")
    };
    // Which countries and states a "City, Country" query's qualifier names.
    struct TWithin {
        std::vector<bool> Countries;
        std::vector<bool> States;
        bool Any = false;
    };

    void AddZones(const QString& UserLocale);
    void AddCities(const std::vector<TGeonamesCity>& Cities, const QString& UserLocale);
    int CountryOf(const QString& Code, const QString& UserLocale);
    int StateOf(const TGeonamesCity& City, QHash<QString, int>& Index);
    TWithin Within(QStringView Qualifier) const;
    void StartNativeNames(const QString& UserLocale);
    void TakeNativeNames();
    int ZoneOf(int Index) const;
    QString Place(int Index) const;

    std::vector<TZone> Zones_;
    std::vector<TCity> Cities_;
    std::vector<TPlace> States_;
    std::vector<TPlace> Countries_;
    QHash<QString, int> ZoneIndex_; // ids and former ids
    QHash<QString, int> CountryIndex_; // ISO code into Countries_
    // Read by the reader's thread until the future below is gone: declared
    // first, so it goes last.
    std::atomic<bool> StopNativeNames_{false};
    std::future<std::vector<QString>> NativeNames_; // folded, by city
};
