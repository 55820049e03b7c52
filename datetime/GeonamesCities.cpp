#include "datetime/GeonamesCities.h"

#include "common/GettextCatalog.h"

#include <QHash>

#include <cstring>

#include <geonames.h>

namespace {

// Names users still look for that GeoNames does not hold as the city's name:
// former names, and the English name of a city it calls otherwise. Keyed by
// GeoNames id, which does not change when a city is renamed.
struct TOtherName {
    const char* GeonameId;
    const char* Name;
};
constexpr TOtherName OtherNames[] = {
    {"1275339", "Bombay"},     // Mumbai
    {"1275004", "Calcutta"},   // Kolkata
    {"1264527", "Madras"},     // Chennai
    {"1277333", "Bangalore"},  // Bengaluru
    {"1816670", "Peking"},     // Beijing
    {"1809858", "Canton"},     // Guangzhou
    {"1566083", "Saigon"},     // Ho Chi Minh City
    {"703448", "Kiev"},        // Kyiv
    {"1298824", "Rangoon"},    // Yangon
    {"1526273", "Astana"},     // Nur-Sultan (named Astana again in 2022)
    {"4140963", "Washington"}, // Washington D.C.
};

// A city of libgeonames is a GVariant (id, name, state code, state,
// country code, country, zone, population, latitude, longitude); the
// library's own getters translate through the process locale, which is not
// the language asked for.
constexpr const char* CityType = "(sssssssudd)";
constexpr const char* CityTypeFields = "(&s&s&s&s&s&s&sudd)";
constexpr int CityStrings = 7;

struct TCityFields {
    const char* Text[CityStrings]; // id, name, state code, state, country code, country, zone
    guint32 Population = 0;
    gdouble Latitude = 0;
    gdouble Longitude = 0;
};

// The fields straight from the city's serialised form, which GLib documents:
// the strings one after another, each ending in a nul, the end of each given
// by a framing offset at the back of the record (last string's first), then
// the population aligned to 4 bytes and the two coordinates aligned to 8.
// Unpacking the tuple through
// g_variant_get costs ten times as much. False when the bytes do not fit.
bool ReadSerialised(GeonamesCity* City, TCityFields& Fields)
{
    const gsize Size = g_variant_get_size(City);
    const auto* Data = static_cast<const guchar*>(g_variant_get_data(City));
    if (!Data)
        return false;
    const gsize Width = Size <= 0xff ? 1 : Size <= 0xffff ? 2 : 4;
    if (Size < Width * CityStrings)
        return false;
    const gsize Framing = Size - Width * CityStrings;
    gsize Start = 0;
    for (int i = 0; i < CityStrings; ++i) {
        gsize End = 0;
        const guchar* Offset = Data + Size - Width * gsize(i + 1);
        for (gsize b = 0; b < Width; ++b)
            End |= gsize(Offset[b]) << (8 * b);
        if (End <= Start || End > Framing || Data[End - 1] != 0)
            return false;
        Fields.Text[i] = reinterpret_cast<const char*>(Data + Start);
        Start = End;
    }
    const gsize PopulationAt = (Start + 3) & ~gsize(3);
    const gsize LatitudeAt = (PopulationAt + sizeof(guint32) + 7) & ~gsize(7);
    const gsize LongitudeAt = LatitudeAt + sizeof(gdouble);
    if (LongitudeAt + sizeof(gdouble) > Framing)
        return false;
    std::memcpy(&Fields.Population, Data + PopulationAt, sizeof(guint32));
    std::memcpy(&Fields.Latitude, Data + LatitudeAt, sizeof(gdouble));
    std::memcpy(&Fields.Longitude, Data + LongitudeAt, sizeof(gdouble));
    return true;
}

// libgeonames' translations of one language: cities by id, states by
// "country.state" ("US.OR").
struct TTranslations {
    QHash<quint32, QString> Cities;
    QHash<QByteArray, QString> States;
};

TTranslations Translations(const QString& Language)
{
    TTranslations Result;
    if (Language.isEmpty() || Language.startsWith(u"en"))
        return Result;
    const QStringList Paths = GettextCatalogPaths(QStringLiteral("geonames"), Language);
    if (Paths.isEmpty())
        return Result;
    ForEachGettextMessage(Paths.front(), [&Result](QByteArrayView Id, QByteArrayView Text) {
        if (const quint32 City = ParseGeonamesId(Id))
            Result.Cities.insert(City, QString::fromUtf8(Text));
        else
            Result.States.insert(Id.toByteArray(), QString::fromUtf8(Text));
    });
    return Result;
}

// The same text as the last city's shares its string: cities come by
// country, and most of a country's share their zone and many their state.
class TRepeated {
public:
    const QString& Of(const char* Text)
    {
        if (Last_ != Text) {
            Last_ = Text;
            Value_ = QString::fromUtf8(Last_);
        }
        return Value_;
    }

private:
    QByteArray Last_;
    QString Value_;
};

} // namespace

quint32 ParseGeonamesId(QByteArrayView Text)
{
    if (Text.isEmpty() || Text.size() > 9)
        return 0;
    quint32 Id = 0;
    for (const char Digit : Text) {
        if (Digit < '0' || Digit > '9')
            return 0;
        Id = Id * 10 + quint32(Digit - '0');
    }
    return Id;
}

std::vector<TGeonamesCity> ReadGeonamesCities(const QString& Language)
{
    const TTranslations Local = Translations(Language);
    QHash<quint32, QStringList> Other;
    for (const TOtherName& Each : OtherNames)
        Other[ParseGeonamesId(Each.GeonameId)].append(QString::fromUtf8(Each.Name));
    TRepeated States, StateCodes, CountryCodes, Zones;
    QString LastCountry, LastStateCode, LocalState;

    std::vector<TGeonamesCity> Cities;
    const int Count = geonames_get_n_cities();
    Cities.reserve(std::size_t(std::max(Count, 0)));
    for (int i = 0; i < Count; ++i) {
        GeonamesCity* Raw = geonames_get_city(i);
        if (!Raw)
            continue;
        TGeonamesCity City;
        TCityFields Fields;
        const bool Known = g_variant_is_of_type(Raw, G_VARIANT_TYPE(CityType));
        if (Known && !ReadSerialised(Raw, Fields)) {
            const gchar** T = Fields.Text;
            g_variant_get(Raw, CityTypeFields, &T[0], &T[1], &T[2], &T[3], &T[4], &T[5], &T[6], &Fields.Population,
                          &Fields.Latitude, &Fields.Longitude);
        }
        if (Known) {
            const auto& [Id, Name, StateCode, State, CountryCode, Country, Zone] = Fields.Text;
            City.Name = QString::fromUtf8(Name);
            City.CountryCode = CountryCodes.Of(CountryCode);
            City.TimeZone = Zones.Of(Zone);
            City.Population = Fields.Population;
            City.Latitude = Fields.Latitude;
            City.Longitude = Fields.Longitude;
            City.State = States.Of(State);
            City.StateCode = StateCodes.Of(StateCode);
            City.Id = ParseGeonamesId(Id);
            if (!Local.Cities.isEmpty())
                City.LocalName = Local.Cities.value(City.Id);
            if (!Local.States.isEmpty()) {
                // The texts are shared while the state stays the same.
                if (!City.CountryCode.isSharedWith(LastCountry) || !City.StateCode.isSharedWith(LastStateCode)) {
                    LastCountry = City.CountryCode;
                    LastStateCode = City.StateCode;
                    LocalState = Local.States.value(QByteArray(CountryCode) + '.' + StateCode);
                }
                City.LocalState = LocalState;
            }
            if (City.Id)
                City.OtherNames = Other.value(City.Id);
        } else {
            City.Name = QString::fromUtf8(geonames_city_get_name(Raw));
            City.State = QString::fromUtf8(geonames_city_get_state(Raw));
            City.CountryCode = QString::fromUtf8(geonames_city_get_country_code(Raw));
            City.TimeZone = QString::fromUtf8(geonames_city_get_timezone(Raw));
            City.Population = geonames_city_get_population(Raw);
            City.Latitude = geonames_city_get_latitude(Raw);
            City.Longitude = geonames_city_get_longitude(Raw);
        }
        geonames_city_free(Raw);
        if (City.LocalName == City.Name)
            City.LocalName.clear();
        if (City.LocalState == City.State)
            City.LocalState.clear();
        Cities.push_back(std::move(City));
    }
    return Cities;
}
