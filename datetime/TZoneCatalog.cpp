/*
 * Builds the searchable catalog of zones and cities. AddZones takes the system's location zones,
 * names each from ICU in English and, for a non-English user, in the user's language, and indexes
 * each zone's id and former ids from the tz links. AddCities then attaches GeoNames cities to
 * those zones through ZoneIndex_, so it must run after AddZones, and shares country and state
 * records through CountryOf and StateOf. Search folds the query, may split off a qualifier after
 * its last comma, classes every city and zone by where the text sits in their folded keys, and
 * sorts the hits by class, people, offset and name.
 */
#include "datetime/TZoneCatalog.h"

#include "datetime/GeonamesCities.h"
#include "datetime/TzLinks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <algorithm>
#include <memory>

namespace {

QString FromIcu(const icu::UnicodeString& Text)
{
    // QString copies the UTF-16 units, so the result stays valid after Text is gone.
    return QString(reinterpret_cast<const QChar*>(Text.getBuffer()), Text.length());
}

icu::UnicodeString ToIcu(const QString& Text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(Text.utf16()), int32_t(Text.size()));
}

icu::Locale IcuLocale(const QString& Tag)
{
    UErrorCode Status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(Tag.toStdString(), Status);
}

bool OwnLanguage(const QString& UserLocale)
{
    // Empty, or any English variant ("en-GB"), means only English names are used; "ja-JP" gives
    // true.
    return !UserLocale.isEmpty() && QLocale(UserLocale).language() != QLocale::English;
}

// A country's name in a language, from ICU.
QString CountryName(const QString& Code, const icu::Locale& Language)
{
    icu::UnicodeString Name;
    // A locale with a country and no language, so only the country's display name is asked for:
    // "JP" in English gives "Japan".
    icu::Locale(nullptr, Code.toLatin1().constData()).getDisplayCountry(Language, Name);
    return FromIcu(Name);
}

// The zones a user can pick: every location zone of the database, and UTC.
// Qt's own "UTC+09:00" forms are fixed offsets, which the clock has already.
QList<QByteArray> LocationZones()
{
    QList<QByteArray> Ids;
    for (const QByteArray& Id : QTimeZone::availableTimeZoneIds()) {
        // Keeps "Europe/Berlin" and "America/Argentina/Buenos_Aires", and drops "Etc/GMT+5" and
        // ids without a slash ("EST5EDT"). "UTC" is then added once by hand.
        if (Id.contains('/') && !Id.startsWith("Etc/"))
            Ids.append(Id);
    }
    Ids.append("UTC");
    return Ids;
}

// Names of one zone in one language, as ICU knows them.
struct TNames {
    QString City;
    QString Region;
    QStringList Names;
};

// Wraps ICU's zone names for one locale. When ICU cannot create them, Names_ stays null and Of
// returns only the region.
class TNameSource {
public:
    explicit TNameSource(const icu::Locale& Locale)
        : Locale_(Locale)
    {
        UErrorCode Status = U_ZERO_ERROR;
        Names_.reset(icu::TimeZoneNames::createInstance(Locale, Status));
        if (U_FAILURE(Status))
            Names_.reset();
    }

    // The region comes from ICU's country names even without zone names. Each of the six name
    // types is asked at both dates, and empty or repeated names are dropped, so a zone without
    // summer time keeps one name per type.
    TNames Of(const icu::UnicodeString& CanonicalId, const QString& Territory, UDate Winter, UDate Summer) const
    {
        TNames N;
        if (!Territory.isEmpty())
            N.Region = CountryName(Territory, Locale_);
        if (!Names_)
            return N;
        // One buffer serves every call. FromIcu copies it before the next call overwrites it.
        icu::UnicodeString Text;
        N.City = FromIcu(Names_->getExemplarLocationName(CanonicalId, Text));
        for (const UTimeZoneNameType Type : {UTZNM_LONG_GENERIC, UTZNM_LONG_STANDARD, UTZNM_LONG_DAYLIGHT,
                                              UTZNM_SHORT_GENERIC, UTZNM_SHORT_STANDARD, UTZNM_SHORT_DAYLIGHT}) {
            for (const UDate At : {Winter, Summer}) {
                const QString Name = FromIcu(Names_->getDisplayName(CanonicalId, Type, At, Text));
                if (!Name.isEmpty() && !N.Names.contains(Name))
                    N.Names.append(Name);
            }
        }
        return N;
    }

private:
    icu::Locale Locale_;
    std::unique_ptr<icu::TimeZoneNames> Names_;
};

// How Query sits in Key: 0 the whole key, 1 its start, 2 the start of a
// word in it, 3 elsewhere; -1 nowhere.
int Rank(QStringView Key, QStringView Query)
{
    // Trace for Key "new york": Query "york" is found at 4 after a blank, giving 2; "ork" is found
    // at 5 after "y", the next search from 6 finds nothing (-1 ends the loop), giving 3.
    qsizetype At = Key.indexOf(Query);
    if (At < 0)
        return -1;
    if (At == 0)
        return Key.size() == Query.size() ? 0 : 1;
    for (; At > 0; At = Key.indexOf(Query, At + 1)) {
        const QChar Before = Key[At - 1];
        if (!Before.isLetterOrNumber())
            return 2;
    }
    return 3;
}

int BestRank(const QStringList& Keys, QStringView Query)
{
    // The smallest non-negative rank over all keys, or -1 when no key holds Query (also for an
    // empty list). It stops at the first 0, which nothing beats.
    int Best = -1;
    for (const QString& Key : Keys) {
        const int R = Rank(Key, Query);
        if (R >= 0 && (Best < 0 || R < Best))
            Best = R;
        if (Best == 0)
            break;
    }
    return Best;
}

void AddKey(QStringList& Keys, const QString& Text)
{
    if (Text.isEmpty())
        return;
    // Keys are stored folded so they compare directly with the folded query; a name that folds
    // like one already present is kept once.
    const QString Key = TZoneCatalog::Folded(Text);
    if (!Keys.contains(Key))
        Keys.append(Key);
}

} // namespace

TZoneCatalog::TZoneCatalog(const QString& UserLocale)
    : TZoneCatalog(UserLocale, ReadGeonamesCities(UserLocale))
{
}

TZoneCatalog::TZoneCatalog(const QString& UserLocale, const std::vector<TGeonamesCity>& Cities)
{
    // AddZones must come first: AddCities finds each city's zone in ZoneIndex_ and adds its
    // population to that zone.
    AddZones(UserLocale);
    AddCities(Cities, UserLocale);
    StartNativeNames(UserLocale);
}

void TZoneCatalog::AddZones(const QString& UserLocale)
{
    // English names are always searched; the user's names are looked up only when OwnLanguage
    // holds.
    const TNameSource English(icu::Locale::getEnglish());
    const bool Own = OwnLanguage(UserLocale);
    const TNameSource User(IcuLocale(UserLocale));

    // Names and abbreviations of both seasons of this year.
    const int Year = QDate::currentDate().year();
    // Noon in mid-January and mid-July sample both seasons in either hemisphere.
    const QDateTime Winter(QDate(Year, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime Summer(QDate(Year, 7, 15), QTime(12, 0), Qt::UTC);
    const UDate WinterMs = UDate(Winter.toMSecsSinceEpoch());
    const UDate SummerMs = UDate(Summer.toMSecsSinceEpoch());

    for (const QByteArray& RawId : LocationZones()) {
        TZone Zone;
        Zone.Id = QString::fromLatin1(RawId);
        // A zone whose offset rules TZoneOffset cannot read is left out entirely.
        Zone.Offset = TZoneOffset(Zone.Id);
        if (!Zone.Offset.IsKnown())
            continue;
        const QTimeZone Rules(RawId);
        // A two-letter code such as "JP"; with no territory the zone gets no region and no
        // country.
        const QString Territory = Rules.territory() == QLocale::AnyTerritory
                                      ? QString()
                                      : QLocale::territoryToCode(Rules.territory());
        // ICU names zones by their CLDR ids (Asia/Calcutta for Asia/Kolkata).
        icu::UnicodeString Canonical;
        UBool System = false;
        UErrorCode Status = U_ZERO_ERROR;
        // ICU's names are keyed by canonical id; when ICU does not know the id, the id itself is
        // used.
        icu::TimeZone::getCanonicalID(ToIcu(Zone.Id), Canonical, System, Status);
        if (U_FAILURE(Status) || Canonical.isEmpty())
            Canonical = ToIcu(Zone.Id);

        const TNames En = English.Of(Canonical, Territory, WinterMs, SummerMs);
        Zone.City = En.City;
        Zone.Region = En.Region;
        // Keys get the city and region, which rank in every class; Labels get the id and zone
        // names, which Search demotes to class 2 unless matched whole.
        AddKey(Zone.Keys, En.City);
        AddKey(Zone.Keys, En.Region);
        AddKey(Zone.Labels, Zone.Id);
        for (const QString& Name : En.Names)
            AddKey(Zone.Labels, Name);
        if (Own) {
            const TNames Local = User.Of(Canonical, Territory, WinterMs, SummerMs);
            AddKey(Zone.Keys, Local.City);
            AddKey(Zone.Keys, Local.Region);
            for (const QString& Name : Local.Names)
                AddKey(Zone.Labels, Name);
            // The user's city and region replace the shown English ones only when present; the
            // English keys stay searchable either way.
            if (!Local.City.isEmpty())
                Zone.City = Local.City;
            if (!Local.Region.isEmpty())
                Zone.Region = Local.Region;
        }
        if (Zone.City.isEmpty()) { // a zone ICU does not know yet
            // "America/Argentina/Buenos_Aires" gives "Buenos Aires".
            Zone.City = Zone.Id.section(u'/', -1).replace(u'_', u' ');
            AddKey(Zone.Keys, Zone.City);
        }
        for (const QDateTime& At : {Winter, Summer}) {
            const QString Abbreviation = Rules.abbreviation(At);
            // Numeric abbreviations such as "+09" are dropped; letter ones such as "JST" are kept.
            if (!Abbreviation.isEmpty() && Abbreviation[0].isLetter())
                AddKey(Zone.Labels, Abbreviation);
        }
        if (!Territory.isEmpty())
            Zone.Country = CountryOf(Territory, UserLocale);
        // The index is taken before push_back, so it is the new zone's position.
        ZoneIndex_.insert(Zone.Id, int(Zones_.size()));
        Zones_.push_back(std::move(Zone));
    }
    // Former ids find their zone, and a clock that stored one shows it.
    const QHash<QString, QString> Links = SystemTzLinks();
    // Each link maps a former id (key) to a current id (value). It is added only when the target
    // is a listed zone and the former id is not a zone of its own.
    for (auto Link = Links.cbegin(); Link != Links.cend(); ++Link) {
        const int Index = ZoneIndex_.value(Link.value(), -1);
        if (Index < 0 || ZoneIndex_.contains(Link.key()))
            continue;
        ZoneIndex_.insert(Link.key(), Index);
        AddKey(Zones_[std::size_t(Index)].Labels, Link.key());
    }
}

void TZoneCatalog::AddCities(const std::vector<TGeonamesCity>& Cities, const QString& UserLocale)
{
    // Keyed by "country|state", so it lives only for this pass.
    QHash<QString, int> StateIndex;
    // Cities come by country and most of a country's share a zone: the last
    // lookup answers most.
    QString LastZoneId;
    int LastZone = -1;
    const TGeonamesCity* Previous = nullptr;
    int Country = -1;
    int State = -1;
    Cities_.reserve(Cities.size());
    for (const TGeonamesCity& Each : Cities) {
        // Only when the zone id changes from the previous city is ZoneIndex_ asked.
        if (Each.TimeZone != LastZoneId) {
            LastZoneId = Each.TimeZone;
            LastZone = ZoneIndex_.value(Each.TimeZone, -1);
        }
        const int Zone = LastZone;
        // Such a city is dropped, and Previous is left as it was.
        if (Zone < 0)
            continue; // a zone this system does not have
        TCity City;
        City.Zone = Zone;
        City.People = Each.Population;
        City.Id = Each.Id;
        City.Name = Each.LocalName.isEmpty() ? Each.Name : Each.LocalName;
        AddKey(City.Keys, Each.Name);
        AddKey(City.Keys, Each.LocalName);
        for (const QString& Other : Each.OtherNames)
            AddKey(City.Keys, Other);
        // Previous points into Cities, which outlives the loop. CountryOf and StateOf run only
        // when country or state changes from the previous city.
        const bool SamePlace = Previous && Previous->CountryCode == Each.CountryCode && Previous->State == Each.State;
        if (!SamePlace) {
            Country = CountryOf(Each.CountryCode, UserLocale);
            State = Each.State.isEmpty() ? -1 : StateOf(Each, StateIndex);
        }
        Previous = &Each;
        City.Country = Country;
        City.State = State;
        // A zone's People is the sum of its cities' populations, which breaks ties in Search.
        Zones_[std::size_t(Zone)].People += Each.Population;
        Cities_.push_back(std::move(City));
    }
}

int TZoneCatalog::StateOf(const TGeonamesCity& City, QHash<QString, int>& Index)
{
    // The country is part of the key, so one state name in two countries gives two states.
    const QString Key = City.CountryCode + u'|' + City.State;
    const auto Known = Index.constFind(Key);
    if (Known != Index.cend())
        return *Known;
    TPlace Place{City.LocalState.isEmpty() ? City.State : City.LocalState, {}, {}};
    AddKey(Place.Keys, City.State);
    AddKey(Place.Keys, City.LocalState);
    // Numeric codes ("40") mean nothing to a user.
    if (std::any_of(City.StateCode.begin(), City.StateCode.end(), [](QChar C) { return C.isLetter(); }))
        AddKey(Place.Codes, City.StateCode);
    States_.push_back(std::move(Place));
    // insert returns the new entry, whose value is the index just pushed.
    return *Index.insert(Key, int(States_.size() - 1));
}

int TZoneCatalog::CountryOf(const QString& Code, const QString& UserLocale)
{
    const auto Known = CountryIndex_.constFind(Code);
    if (Known != CountryIndex_.cend())
        return *Known;
    // Used only for the three-letter code: "US" also gets "USA".
    const icu::Locale Region(nullptr, Code.toLatin1().constData());
    TPlace Country;
    const QString English = CountryName(Code, icu::Locale::getEnglish());
    Country.Name = English;
    AddKey(Country.Keys, English);
    if (OwnLanguage(UserLocale)) {
        const QString Local = CountryName(Code, IcuLocale(UserLocale));
        AddKey(Country.Keys, Local);
        if (!Local.isEmpty())
            Country.Name = Local;
    }
    AddKey(Country.Codes, Code);
    AddKey(Country.Codes, QString::fromLatin1(Region.getISO3Country()));
    Countries_.push_back(std::move(Country));
    return *CountryIndex_.insert(Code, int(Countries_.size() - 1));
}

TZoneCatalog::TWithin TZoneCatalog::Within(QStringView Qualifier) const
{
    // A country or state counts whole, by its start or a word's start
    // ("portland, ore"), or by its code whole.
    const auto Names = [Qualifier](const TPlace& Place) {
        const int R = BestRank(Place.Keys, Qualifier);
        return (R >= 0 && R <= 2) || Place.Codes.contains(Qualifier);
    };
    TWithin W;
    W.Countries.resize(Countries_.size());
    W.States.resize(States_.size());
    for (std::size_t c = 0; c < Countries_.size(); ++c)
        W.Any |= W.Countries[c] = Names(Countries_[c]);
    for (std::size_t s = 0; s < States_.size(); ++s)
        W.Any |= W.States[s] = Names(States_[s]);
    return W;
}

int TZoneCatalog::ZoneOf(int Index) const
{
    // Entries from Size() on are cities, stored in Cities_ at Index - Size().
    return Index < Size() ? Index : Cities_[std::size_t(Index - Size())].Zone;
}

const QString& TZoneCatalog::Name(int Index) const
{
    return Index < Size() ? Zones_[std::size_t(Index)].City : Cities_[std::size_t(Index - Size())].Name;
}

int TZoneCatalog::Find(QStringView Id) const
{
    return ZoneIndex_.value(Id.toString(), -1);
}

QList<int> TZoneCatalog::Search(QStringView Query, qint64 UtcMs)
{
    // Native names read in the background are taken in here, so a search sees them once they are
    // ready.
    TakeNativeNames();
    const QString Wanted = Folded(Query.trimmed());
    // "Kyiv, Ukraine": the part after the last comma may name where to look.
    // The whole text is searched too: a few names hold a comma themselves.
    const qsizetype Comma = Wanted.lastIndexOf(u',');
    // "kyiv, ukraine" gives Part "kyiv" and Qualifier "ukraine"; the whole text "kyiv, ukraine" is
    // still searched as Wanted.
    const QStringView Part = Comma < 0 ? QStringView() : QStringView(Wanted).first(Comma).trimmed();
    const QStringView Qualifier = Comma < 0 ? QStringView() : QStringView(Wanted).sliced(Comma + 1).trimmed();
    const TWithin In = Qualifier.isEmpty() ? TWithin() : Within(Qualifier);
    // "Kyiv," alone: the part before the comma, anywhere.
    const QStringView Narrowed = Comma >= 0 && Qualifier.isEmpty() ? Part : QStringView();
    struct THit {
        int Class;
        qint64 People;
        int Offset;
        int Index;
    };
    std::vector<THit> Hits;
    // Every zone gets class 0 and no people, so the sort orders them by offset, then by name.
    if (Wanted.isEmpty()) {
        for (std::size_t i = 0; i < Zones_.size(); ++i)
            Hits.push_back({0, 0, Zones_[i].Offset.SecondsAt(UtcMs), int(i)});
    } else {
        // The class of an entry for one search text: -1 when it does not match.
        const auto Better = [](int A, int B) { return A < 0 || (B >= 0 && B < A) ? B : A; };
        // A state counts whole or by a word's start: its cities come last.
        const auto StateClasses = [this](QStringView Text) {
            std::vector<int> Classes(States_.size(), -1);
            for (std::size_t s = 0; s < States_.size(); ++s) {
                const int R = BestRank(States_[s].Keys, Text);
                // A state named whole, at its start or at a word's start puts its cities in class
                // 3.
                Classes[s] = R >= 0 && R <= 2 ? 3 : -1;
            }
            return Classes;
        };
        const std::vector<int> StateClass = StateClasses(Wanted);
        // Needed only when the qualifier names a country or state; otherwise it stays empty and is
        // never indexed.
        const std::vector<int> PartStateClass = In.Any ? StateClasses(Part) : std::vector<int>();
        const auto CityClass = [](const TCity& City, QStringView Text, const std::vector<int>& States) {
            const int Class = BestRank(City.Keys, Text);
            // The state's class is used only when none of the city's own names match.
            return Class < 0 && City.State >= 0 ? States[std::size_t(City.State)] : Class;
        };
        // A zone's names and ids count whole or by a word's start only.
        const auto ZoneClass = [Better](const TZone& Zone, QStringView Text) {
            const int Label = BestRank(Zone.Labels, Text);
            // Label rank 0 stays 0, ranks 1 and 2 become 2, and 3 or -1 stay as they are; the
            // better of this and the keys' rank wins.
            const int LabelClass = Label == 0 ? 0 : Label > 0 && Label <= 2 ? 2 : Label;
            return Better(BestRank(Zone.Keys, Text), LabelClass);
        };
        // The best class a city gives each zone: a zone it answers as well
        // is not listed twice.
        std::vector<int> ZoneCityClass(Zones_.size(), 4);
        for (std::size_t c = 0; c < Cities_.size(); ++c) {
            const TCity& City = Cities_[c];
            int Class = CityClass(City, Wanted, StateClass);
            if (!Narrowed.isEmpty())
                Class = Better(Class, CityClass(City, Narrowed, StateClass));
            // Part is tried only for cities in a country or state the qualifier names.
            if (In.Any && ((City.Country >= 0 && In.Countries[std::size_t(City.Country)])
                           || (City.State >= 0 && In.States[std::size_t(City.State)])))
                Class = Better(Class, CityClass(City, Part, PartStateClass));
            if (Class < 0)
                continue;
            ZoneCityClass[std::size_t(City.Zone)] = std::min(ZoneCityClass[std::size_t(City.Zone)], Class);
            // A city's entry number is Size() + its position in Cities_.
            Hits.push_back({Class, City.People, 0, int(Size() + qsizetype(c))});
        }
        for (std::size_t z = 0; z < Zones_.size(); ++z) {
            const TZone& Zone = Zones_[z];
            int Class = ZoneClass(Zone, Wanted);
            if (!Narrowed.isEmpty())
                Class = Better(Class, ZoneClass(Zone, Narrowed));
            if (In.Any && Zone.Country >= 0 && In.Countries[std::size_t(Zone.Country)])
                Class = Better(Class, ZoneClass(Zone, Part));
            // A zone is left out when one of its cities matched at its class or better: a city in
            // class 0 hides its zone in class 2.
            if (Class < 0 || ZoneCityClass[z] <= Class)
                continue;
            Hits.push_back({Class, Zone.People, 0, int(z)});
        }
        for (THit& Hit : Hits)
            Hit.Offset = OffsetAt(Hit.Index, UtcMs);
    }
    // Class first, then more people, then the lower offset, then name by QString's comparison.
    std::sort(Hits.begin(), Hits.end(), [this](const THit& A, const THit& B) {
        if (A.Class != B.Class)
            return A.Class < B.Class;
        if (A.People != B.People)
            return A.People > B.People;
        if (A.Offset != B.Offset)
            return A.Offset < B.Offset;
        return Name(A.Index) < Name(B.Index);
    });
    QList<int> Result;
    Result.reserve(qsizetype(Hits.size()));
    for (const THit& Hit : Hits)
        Result.append(Hit.Index);
    return Result;
}

QString TZoneCatalog::Place(int Index) const
{
    if (Index < Size()) {
        const TZone& Zone = Zones_[std::size_t(Index)];
        // "Tokyo, Japan"; the city alone when the region is missing or repeats it.
        return Zone.Region.isEmpty() || Zone.Region == Zone.City ? Zone.City : Zone.City + QStringLiteral(", ") + Zone.Region;
    }
    const TCity& City = Cities_[std::size_t(Index - Size())];
    QStringList Parts{City.Name};
    const auto Add = [&Parts](const QString& Text) {
        // An empty part, or one equal to the part before it, is skipped, so a state named like its
        // city does not repeat it.
        if (!Text.isEmpty() && Text != Parts.back())
            Parts.append(Text);
    };
    if (City.State >= 0)
        Add(States_[std::size_t(City.State)].Name);
    if (City.Country >= 0)
        Add(Countries_[std::size_t(City.Country)].Name);
    return Parts.join(QStringLiteral(", "));
}

QString TZoneCatalog::RowText(int Index, qint64 UtcMs)
{
    // The offset of the entry's zone at UtcMs, so one city's row changes with summer time.
    const int Seconds = OffsetAt(Index, UtcMs);
    // The sign is shown apart: -19800 seconds gives 330 minutes, shown as "-05:30".
    const int Minutes = std::abs(Seconds) / 60;
    //: A row of the time zone list. %1%2:%3: the sign, hours and minutes of the offset from UTC now;
    //: %4: the zone's place; %5: the zone's name in the tz database (keep it as it is)
    return QCoreApplication::translate("TZoneCatalog", "(UTC%1%2:%3) %4 — %5")
        .arg(QChar(Seconds < 0 ? u'-' : u'+'))
        .arg(Minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(Minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(Place(Index), Id(Index));
}
