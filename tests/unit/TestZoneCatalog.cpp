/*
 * Tests for TZoneCatalog search, folding and row texts, using libgeonames' real city data and a
 * small hand-made city list. Search returns indexes. Indexes below Size() are zones and the rest
 * are cities, and Id, Name, RowText and OffsetAt take either kind. English and Japanese catalogs
 * are built once per test object and shared by every slot. Other tests cover tz links and the city
 * reader checked against the library's own getters.
 */
#include "datetime/GeonamesCities.h"
#include "datetime/TZoneCatalog.h"
#include "datetime/TzLinks.h"

#include <QDateTime>
#include <QTest>

#include <geonames.h>

using namespace Qt::StringLiterals;

namespace {

// One fixed instant for every search and row, so offsets and their order do not depend on when or
// in which season the tests run.
const qint64 January = QDateTime::fromString(u"2026-01-15T12:00:00Z"_s, Qt::ISODate).toMSecsSinceEpoch();

} // namespace

// Finding a zone by what a user knows of it.
class TestZoneCatalog : public QObject {
    Q_OBJECT

private:
    // Built once when the test object is constructed and reused by every slot, so each slot must
    // leave the catalogs' searchable data as it found them.
    TZoneCatalog English{u"en-US"_s};
    TZoneCatalog Japanese{u"ja-JP"_s};

    // Sets only the fields the hand-made tests need. Everything else keeps TGeonamesCity's
    // defaults.
    static TGeonamesCity City(const QString& Name, const QString& State, const QString& Country, const QString& Zone,
                              quint32 People)
    {
        TGeonamesCity C;
        C.Name = Name;
        C.State = State;
        C.CountryCode = Country;
        C.TimeZone = Zone;
        C.Population = People;
        return C;
    }

    static QStringList Ids(TZoneCatalog& Catalog, const QString& Query)
    {
        QStringList Result;
        // Turns each hit, zone or city, into its zone id in ranking order.
        for (const int Index : Catalog.Search(Query, January))
            Result.append(Catalog.Id(Index));
        return Result;
    }

private Q_SLOTS:
    void finds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("within"); // the zone is among the first N hits

        QTest::newRow("city prefix") << u"tok"_s << u"Asia/Tokyo"_s << 1;
        QTest::newRow("city in capitals") << u"TOKYO"_s << u"Asia/Tokyo"_s << 1;
        QTest::newRow("country") << u"Germany"_s << u"Europe/Berlin"_s << 2;
        QTest::newRow("country, part") << u"japa"_s << u"Asia/Tokyo"_s << 1;
        QTest::newRow("id") << u"Asia/Tokyo"_s << u"Asia/Tokyo"_s << 1;
        QTest::newRow("id with blanks") << u"new york"_s << u"America/New_York"_s << 1;
        // Wider limits are for queries that match many zones, such as generic names and
        // abbreviations.
        QTest::newRow("generic name") << u"Pacific Time"_s << u"America/Los_Angeles"_s << 10;
        QTest::newRow("abbreviation") << u"CET"_s << u"Europe/Berlin"_s << 40;
        QTest::newRow("abbreviation of the other season") << u"CEST"_s << u"Europe/Berlin"_s << 40;
        QTest::newRow("accent left out") << u"Sao Paulo"_s << u"America/Sao_Paulo"_s << 1;
        QTest::newRow("accent typed") << u"Zürich"_s << u"Europe/Zurich"_s << 1;
        QTest::newRow("zone ICU names by its old id") << u"kolkata"_s << u"Asia/Kolkata"_s << 1;
        QTest::newRow("zone newer than ICU's data") << u"America/Ciudad_Juarez"_s << u"America/Ciudad_Juarez"_s << 1;
        QTest::newRow("utc") << u"utc"_s << u"UTC"_s << 1;
    }

    void finds()
    {
        QFETCH(QString, query);
        QFETCH(QString, zone);
        QFETCH(int, within);
        const QStringList Found = Ids(English, query);
        const qsizetype At = Found.indexOf(zone);
        // On failure the message lists the first ten ids found.
        QVERIFY2(At >= 0 && At < within, qPrintable(Found.mid(0, 10).join(u' ')));
    }

    // What users type, against the real city and zone data; expected zones
    // from the tz database's zone.tab and each city's country.
    void citiesFirst_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("name"); // of the first row; empty: a zone's own

        QTest::newRow("Delhi") << u"Delhi"_s << u"Asia/Kolkata"_s << u"Delhi"_s;
        QTest::newRow("Mumbai") << u"mumbai"_s << u"Asia/Kolkata"_s << u"Mumbai"_s;
        QTest::newRow("Bombay, former name") << u"Bombay"_s << u"Asia/Kolkata"_s << u"Mumbai"_s;
        QTest::newRow("Calcutta, former name") << u"Calcutta"_s << u"Asia/Kolkata"_s << u"Kolkata"_s;
        QTest::newRow("Bangalore, former name") << u"Bangalore"_s << u"Asia/Kolkata"_s << u"Bengaluru"_s;
        QTest::newRow("Beijing") << u"Beijing"_s << u"Asia/Shanghai"_s << u"Beijing"_s;
        QTest::newRow("San Francisco") << u"San Francisco"_s << u"America/Los_Angeles"_s << u"San Francisco"_s;
        QTest::newRow("Washington") << u"Washington"_s << u"America/New_York"_s << u"Washington D.C."_s;
        QTest::newRow("Kiev") << u"Kiev"_s << u"Europe/Kyiv"_s << u"Kyiv"_s;
        QTest::newRow("Kyiv") << u"Kyiv"_s << u"Europe/Kyiv"_s << u"Kyiv"_s;
        QTest::newRow("Ho Chi Minh City") << u"Ho Chi Minh City"_s << u"Asia/Ho_Chi_Minh"_s << u"Ho Chi Minh City"_s;
        QTest::newRow("Saigon") << u"saigon"_s << u"Asia/Ho_Chi_Minh"_s << u"Ho Chi Minh City"_s;
        // Country and abbreviation rows expect a zone's own row first, so name is empty for them.
        QTest::newRow("country China: its most populous zone") << u"china"_s << u"Asia/Shanghai"_s << QString();
        QTest::newRow("country India, not Indianapolis") << u"india"_s << u"Asia/Kolkata"_s << QString();
        QTest::newRow("EST: the zone most people use it in") << u"EST"_s << u"America/New_York"_s << QString();
        QTest::newRow("são paulo") << u"são paulo"_s << u"America/Sao_Paulo"_s << u"São Paulo"_s;
        QTest::newRow("sao paulo") << u"sao paulo"_s << u"America/Sao_Paulo"_s << u"São Paulo"_s;
        QTest::newRow("former id") << u"Asia/Calcutta"_s << u"Asia/Kolkata"_s << QString();
        // Letters without a decomposition and apostrophes, typed plainly.
        QTest::newRow("tromso") << u"tromso"_s << u"Europe/Oslo"_s << u"Tromsø"_s;
        QTest::newRow("diyarbakir") << u"diyarbakir"_s << u"Europe/Istanbul"_s << u"Diyarbakır"_s;
        QTest::newRow("lodz") << u"lodz"_s << u"Europe/Warsaw"_s << u"Lodz"_s;
        QTest::newRow("łódź") << u"Łódź"_s << u"Europe/Warsaw"_s << u"Lodz"_s;
        QTest::newRow("kazan: Russia's, not Turkey's smaller one") << u"kazan"_s << u"Europe/Moscow"_s << u"Kazan’"_s;
        QTest::newRow("kazan'") << u"kazan'"_s << u"Europe/Moscow"_s << u"Kazan’"_s;
        QTest::newRow("huaian") << u"huaian"_s << u"Asia/Shanghai"_s << u"Huai'an"_s;
        QTest::newRow("huai’an") << u"huai’an"_s << u"Asia/Shanghai"_s << u"Huai'an"_s;
        QTest::newRow("taian") << u"taian"_s << u"Asia/Shanghai"_s << u"Tai’an"_s;
        QTest::newRow("tai`an") << u"tai`an"_s << u"Asia/Shanghai"_s << u"Tai’an"_s;
    }

    void citiesFirst()
    {
        QFETCH(QString, query);
        QFETCH(QString, zone);
        QFETCH(QString, name);
        const QList<int> Found = English.Search(query, January);
        QVERIFY(!Found.isEmpty());
        QCOMPARE(English.Id(Found[0]), zone);
        // An index below Size() is a zone, so name must be empty exactly when the first hit is a
        // zone.
        QCOMPARE(Found[0] >= English.Size(), !name.isEmpty()); // a city, or a zone
        if (!name.isEmpty())
            QCOMPARE(English.Name(Found[0]), name);
    }

    void folded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << u"São Paulo"_s << u"sao paulo"_s;
        QTest::newRow("dotless i") << u"Diyarbakır"_s << u"diyarbakir"_s;
        QTest::newRow("dotted capital I") << u"İzmir"_s << u"izmir"_s;
        QTest::newRow("l with stroke") << u"ŁÓDŹ"_s << u"lodz"_s;
        QTest::newRow("o with stroke") << u"Tromsø"_s << u"tromso"_s;
        QTest::newRow("d with stroke, eth") << u"Đà Nẵng Ðð"_s << u"da nang dd"_s;
        // ß and ẞ both expand to two letters, so folding can make the text longer.
        QTest::newRow("sharp s, both cases") << u"Straße STRAẞE"_s << u"strasse strasse"_s;
        QTest::newRow("ligatures") << u"Æbeltoft Œuvre"_s << u"aebeltoft oeuvre"_s;
        QTest::newRow("thorn, h with stroke") << u"Þórshöfn Ħamrun"_s << u"thorshofn hamrun"_s;
        // Every apostrophe-like sign is removed, not replaced by a blank, so Huai'an and huaian
        // fold alike.
        QTest::newRow("apostrophes go") << u"Kazan’ Huai'an Oʼahu Ma`rib Ba´albek Xi‘an"_s
                                        << u"kazan huaian oahu marib baalbek xian"_s;
        QTest::newRow("underscore as a blank") << u"New_York"_s << u"new york"_s;
        // Folding changes case and drops marks without turning letters into Latin ones: Ё becomes
        // е.
        QTest::newRow("Cyrillic keeps its letters") << u"Казань Ёлки"_s << u"казань елки"_s;
    }

    void folded()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(TZoneCatalog::Folded(text), folded);
    }

    // "City, Country" and "City, State" against the real data: the expected
    // cities, states and countries as GeoNames lists them.
    void narrowedByPlace_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("name"); // of the first row
        QTest::addColumn<QString>("place"); // in every row

        QTest::newRow("country") << false << u"kyiv, ukraine"_s << u"Europe/Kyiv"_s << u"Kyiv"_s << u"Ukraine"_s;
        QTest::newRow("country, not the larger city elsewhere")
            << false << u"hyderabad, pakistan"_s << u"Asia/Karachi"_s << u"Hyderābād"_s << u"Pakistan"_s;
        QTest::newRow("no blank") << false << u"Hyderabad,Pakistan"_s << u"Asia/Karachi"_s << u"Hyderābād"_s
                                  << u"Pakistan"_s;
        QTest::newRow("state") << false << u"portland, oregon"_s << u"America/Los_Angeles"_s << u"Portland"_s
                               << u"Oregon"_s;
        QTest::newRow("state, a word of its name") << false << u"portland, maine"_s << u"America/New_York"_s
                                                   << u"Portland"_s << u"Maine"_s;
        QTest::newRow("state being typed") << false << u"portland, ore"_s << u"America/Los_Angeles"_s
                                           << u"Portland"_s << u"Oregon"_s;
        QTest::newRow("state code") << false << u"Portland, ME"_s << u"America/New_York"_s << u"Portland"_s
                                    << u"Maine"_s;
        QTest::newRow("state, the smaller namesake") << false << u"moscow, idaho"_s << u"America/Los_Angeles"_s
                                                     << u"Moscow"_s << u"Idaho"_s;
        QTest::newRow("country code") << false << u"paris, usa"_s << u"America/Chicago"_s << u"Paris"_s
                                      << u"Texas"_s;
        QTest::newRow("city being typed") << false << u"kaz, russia"_s << u"Europe/Moscow"_s << u"Kazan’"_s
                                          << u"Russia"_s;
        QTest::newRow("country in English, Japanese session")
            << true << u"hyderabad, pakistan"_s << u"Asia/Karachi"_s << u"ハイデラバード"_s << u"パキスタン"_s;
        QTest::newRow("country in Japanese") << true << u"hyderabad, パキスタン"_s << u"Asia/Karachi"_s
                                             << u"ハイデラバード"_s << u"パキスタン"_s;
        QTest::newRow("state in Japanese") << true << u"ポートランド, オレゴン"_s << u"America/Los_Angeles"_s
                                           << u"ポートランド"_s << u"オレゴン州"_s;
        QTest::newRow("state in English, Japanese session") << true << u"portland, oregon"_s
                                                            << u"America/Los_Angeles"_s << u"ポートランド"_s
                                                            << u"オレゴン州"_s;
    }

    void narrowedByPlace()
    {
        QFETCH(bool, japanese);
        QFETCH(QString, query);
        QFETCH(QString, zone);
        QFETCH(QString, name);
        QFETCH(QString, place);
        // The Japanese catalog gives the city and place names in Japanese even when the query is
        // typed in English.
        TZoneCatalog& Catalog = japanese ? Japanese : English;
        const QList<int> Found = Catalog.Search(query, January);
        QVERIFY(!Found.isEmpty());
        QCOMPARE(Catalog.Id(Found[0]), zone);
        QCOMPARE(Catalog.Name(Found[0]), name);
        // Every hit, not just the first, must belong to the named state or country.
        for (const int Index : Found)
            QVERIFY2(Catalog.RowText(Index, January).contains(place), qPrintable(Catalog.RowText(Index, January)));
    }

    void commaWithoutPlace_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::newRow("a name holding a comma") << u"Burgdorf, Hanover"_s << u"Burgdorf, Hanover"_s;
        QTest::newRow("nothing after the comma yet") << u"kyiv, "_s << u"Kyiv"_s;
        QTest::newRow("city, country: also a zone's") << u"tokyo, japan"_s << u"Tokyo"_s;
    }

    void commaWithoutPlace()
    {
        QFETCH(QString, query);
        QFETCH(QString, name);
        // value(0) gives 0 when nothing is found, so a miss shows up as index 0's name rather than
        // an out-of-range access.
        QCOMPARE(English.Name(English.Search(query, January).value(0)), name);
    }

    void citiesByPopulation()
    {
        // Cities whose name starts with the query, the largest first (the
        // order of their GeoNames populations).
        const QList<int> Found = English.Search(u"san"_s, January);
        QStringList First;
        for (const int Index : Found.mid(0, 12))
            First << English.Name(Index);
        const qsizetype Santiago = First.indexOf(u"Santiago"_s);
        const qsizetype SanDiego = First.indexOf(u"San Diego"_s);
        const qsizetype SanFrancisco = First.indexOf(u"San Francisco"_s);
        // Larger cities rank first. The check fails if any of the three is missing from the first
        // twelve names.
        QVERIFY2(Santiago >= 0 && Santiago < SanDiego && SanDiego < SanFrancisco, qPrintable(First.join(u", "_s)));
        // The entries are the zones plus the cities, so there are more than 24000 cities.
        QVERIFY(English.Entries() > English.Size() + 24000);
    }

    void cityRowText()
    {
        const QList<int> Found = English.Search(u"Delhi"_s, January);
        QCOMPARE(English.RowText(Found[0], January),
                 u"(UTC+05:30) Delhi, National Capital Territory of Delhi, India — Asia/Kolkata"_s);
    }

    void citiesInTheUsersLanguage()
    {
        // GeoNames' Japanese names come through libgeonames' gettext catalog.
        const QList<int> Found = Japanese.Search(u"デリー"_s, January);
        QVERIFY(!Found.isEmpty());
        QCOMPARE(Japanese.Id(Found[0]), u"Asia/Kolkata"_s);
        QCOMPARE(Japanese.Name(Found[0]), u"デリー"_s);
        QVERIFY(Japanese.RowText(Found[0], January).contains(u"インド"_s));
        QCOMPARE(Japanese.Id(Japanese.Search(u"東京"_s, January).value(0)), u"Asia/Tokyo"_s);
    }

    void fixtureRanksByClassThenPopulation()
    {
        std::vector<TGeonamesCity> Cities(4);
        Cities[0] = City(u"Springfield"_s, u"Illinois"_s, u"US"_s, u"America/Chicago"_s, 116000);
        Cities[1] = City(u"Springfield"_s, u"Missouri"_s, u"US"_s, u"America/Chicago"_s, 169000);
        Cities[2] = City(u"Springvale"_s, u"Victoria"_s, u"AU"_s, u"Australia/Melbourne"_s, 900000);
        // US/Eastern is a tz link and resolves to its target zone. OtherNames gives an extra name
        // to search by.
        Cities[3] = City(u"Old Spring"_s, u"Nowhere"_s, u"US"_s, u"US/Eastern"_s, 20000);
        Cities[3].OtherNames = {u"Springtown"_s};
        TZoneCatalog Catalog(u"en-US"_s, Cities);
        const QList<int> Found = Catalog.Search(u"springfield"_s, January);
        // Only the two Springfields match. Springvale does not contain the whole query.
        QCOMPARE(Found.size(), 2);
        // Both share the same zone, so the row with more people comes first.
        QVERIFY(Catalog.RowText(Found[0], January).contains(u"Missouri"_s)); // more people
        // A start of a name before a word inside one; another name counts;
        // a link of the tz database finds its zone.
        const QList<int> Spring = Catalog.Search(u"spring"_s, January);
        // Names starting with the query come first, largest first: Springvale and then both
        // Springfields. The word inside "Old Spring" ranks last, at index 3.
        QCOMPARE(Catalog.Name(Spring.value(0)), u"Springvale"_s);
        QCOMPARE(Catalog.Name(Spring.value(3)), u"Old Spring"_s);
        QCOMPARE(Catalog.Id(Spring.value(3)), u"America/New_York"_s);
        // A state finds its cities.
        QCOMPARE(Catalog.Name(Catalog.Search(u"nowhere"_s, January).value(0)), u"Old Spring"_s);
        // A link and its target find the same zone.
        QCOMPARE(Catalog.Find(u"Asia/Calcutta"), Catalog.Find(u"Asia/Kolkata"));
    }

    void citiesReadAsTheLibraryGivesThem()
    {
        // The reader unpacks the records itself; the library's own getters
        // (English under this test's locale) are the reference.
        const std::vector<TGeonamesCity> Cities = ReadGeonamesCities(u"en-US"_s);
        QCOMPARE(qsizetype(Cities.size()), qsizetype(geonames_get_n_cities()));
        QVERIFY(Cities.size() > 24000);
        for (int i = 0; i < int(Cities.size()); ++i) {
            // The library hands out a city object that the test frees after reading it, one at a
            // time, before asserting.
            GeonamesCity* City = geonames_get_city(i);
            const TGeonamesCity& Read = Cities[std::size_t(i)];
            // LocalName must stay empty here. Native names are filled in elsewhere.
            const bool Same = Read.Name == QString::fromUtf8(geonames_city_get_name(City))
                              && Read.State == QString::fromUtf8(geonames_city_get_state(City))
                              && Read.CountryCode == QString::fromUtf8(geonames_city_get_country_code(City))
                              && Read.TimeZone == QString::fromUtf8(geonames_city_get_timezone(City))
                              && Read.Population == geonames_city_get_population(City) && Read.LocalName.isEmpty()
                              && Read.Latitude == geonames_city_get_latitude(City)
                              && Read.Longitude == geonames_city_get_longitude(City);
            geonames_city_free(City);
            QVERIFY2(Same, qPrintable(QString::number(i) + u' ' + Read.Name));
        }
    }

    void tzLinks()
    {
        // Only lines starting with L and having both a target and a link are kept. The comment,
        // the Z line and the short "L broken" line are ignored, and extra blanks are allowed.
        const QHash<QString, QString> Links =
            ParseTzLinks("# comment\nZ Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\nL Asia/Kolkata Asia/Calcutta\n"
                         "L  Europe/Kyiv   Europe/Kiev  \nL broken\n");
        QCOMPARE(Links.size(), 2);
        QCOMPARE(Links.value(u"Asia/Calcutta"_s), u"Asia/Kolkata"_s);
        QCOMPARE(Links.value(u"Europe/Kiev"_s), u"Europe/Kyiv"_s);
    }

    void findsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        QTest::newRow("country") << u"ドイツ"_s << u"Europe/Berlin"_s;
        QTest::newRow("zone name") << u"日本標準時"_s << u"Asia/Tokyo"_s;
        QTest::newRow("English still") << u"Tokyo"_s << u"Asia/Tokyo"_s;
    }

    void findsInTheUsersLanguage()
    {
        QFETCH(QString, query);
        QFETCH(QString, zone);
        QVERIFY(Ids(Japanese, query).contains(zone));
        // A query whose first character is not an ASCII letter must find the zone only in
        // Japanese. "Tokyo" is found in both, so that row skips this check.
        if (!query.front().isLetter() || query.front().unicode() > 0x7F)
            QVERIFY(!Ids(English, query).contains(zone));
    }

    // A city by its name in its own country's language, in a session of
    // another language (the names as GeoNames lists them).
    void findsNativeNames_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("name"); // of the first row

        QTest::newRow("München") << false << u"München"_s << u"Europe/Berlin"_s << u"Munich"_s;
        QTest::newRow("munchen") << false << u"munchen"_s << u"Europe/Berlin"_s << u"Munich"_s;
        QTest::newRow("Wien") << false << u"Wien"_s << u"Europe/Vienna"_s << u"Vienna"_s;
        QTest::newRow("wien: Vienna, not Wiener Neustadt") << false << u"wien"_s << u"Europe/Vienna"_s
                                                           << u"Vienna"_s;
        QTest::newRow("Köln") << false << u"Köln"_s << u"Europe/Berlin"_s << u"Cologne"_s;
        QTest::newRow("Warszawa") << false << u"Warszawa"_s << u"Europe/Warsaw"_s << u"Warsaw"_s;
        QTest::newRow("Lisboa") << false << u"Lisboa"_s << u"Europe/Lisbon"_s << u"Lisbon"_s;
        QTest::newRow("Москва") << false << u"Москва"_s << u"Europe/Moscow"_s << u"Moscow"_s;
        QTest::newRow("東京") << false << u"東京"_s << u"Asia/Tokyo"_s << u"Tokyo"_s;
        QTest::newRow("서울") << false << u"서울"_s << u"Asia/Seoul"_s << u"Seoul"_s;
        QTest::newRow("native name with a country") << false << u"wien, austria"_s << u"Europe/Vienna"_s
                                                    << u"Vienna"_s;
        QTest::newRow("Japanese session: wien") << true << u"wien"_s << u"Europe/Vienna"_s << u"Vienna"_s;
        QTest::newRow("Japanese session: münchen") << true << u"münchen"_s << u"Europe/Berlin"_s << u"ミュンヘン"_s;
        QTest::newRow("Japanese session: Москва") << true << u"Москва"_s << u"Europe/Moscow"_s << u"モスクワ"_s;
    }

    void findsNativeNames()
    {
        QFETCH(bool, japanese);
        QFETCH(QString, query);
        QFETCH(QString, zone);
        QFETCH(QString, name);
        TZoneCatalog& Catalog = japanese ? Japanese : English;
        // Native names arrive after the catalog is built, so searches by them must wait for that
        // loading to finish first.
        Catalog.WaitForNativeNames();
        const QList<int> Found = Catalog.Search(query, January);
        QVERIFY(!Found.isEmpty());
        QCOMPARE(Catalog.Id(Found[0]), zone);
        QCOMPARE(Catalog.Name(Found[0]), name);
    }

    void nothingForNonsense()
    {
        QVERIFY(Ids(English, u"qqqzzz"_s).isEmpty());
        // Kana keep their voicing marks: ヘルリン is not ベルリン.
        QVERIFY(Ids(Japanese, u"ベルリン"_s).contains(u"Europe/Berlin"_s));
        // Folding must not strip the voicing marks from kana, otherwise this would match Berlin.
        QVERIFY(Ids(Japanese, u"ヘルリン"_s).isEmpty());
    }

    void emptyQueryListsEveryZoneByOffset()
    {
        // A query of blanks only counts as empty. It returns only zones, exactly Size() of them,
        // with no cities.
        const QList<int> All = English.Search(u"  "_s, January);
        QCOMPARE(All.size(), English.Size());
        QVERIFY(English.Size() > 300);
        // Offsets at the fixed instant never decrease down the list.
        for (qsizetype i = 1; i < All.size(); ++i)
            QVERIFY(English.OffsetAt(All[i - 1], January) <= English.OffsetAt(All[i], January));
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("Tokyo") << u"Asia/Tokyo"_s << u"(UTC+09:00) Tokyo, Japan — Asia/Tokyo"_s
                               << u"(UTC+09:00) 東京, 日本 — Asia/Tokyo"_s;
        QTest::newRow("Kathmandu") << u"Asia/Kathmandu"_s << u"(UTC+05:45) Kathmandu, Nepal — Asia/Kathmandu"_s
                                   << u"(UTC+05:45) カトマンズ, ネパール — Asia/Kathmandu"_s;
        QTest::newRow("St. John's, half an hour") << u"America/St_Johns"_s
                                                  << u"(UTC-03:30) St. John’s, Canada — America/St_Johns"_s
                                                  << u"(UTC-03:30) セントジョンズ, カナダ — America/St_Johns"_s;
    }

    void rowTexts()
    {
        QFETCH(QString, zone);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        // The row text is the offset, the localized city and country, then the id after a dash.
        // Half-hour and quarter-hour offsets keep their minutes.
        QCOMPARE(English.RowText(English.Find(zone), January), english);
        QCOMPARE(Japanese.RowText(Japanese.Find(zone), January), japanese);
    }
};

QTEST_GUILESS_MAIN(TestZoneCatalog)
#include "TestZoneCatalog.moc"
