#include "datetime/NativeCityNames.h"

#include "common/GettextCatalog.h"
#include "datetime/GeonamesCities.h"

#include <QHash>

#include <unicode/uloc.h>

namespace {

QString BaseLanguage(const QString& Tag)
{
    return Tag.section(u'-', 0, 0).section(u'_', 0, 0);
}

} // namespace

QString CountryLanguage(const QString& CountryCode)
{
    if (CountryCode.isEmpty())
        return {};
    const QByteArray Undetermined = "und_" + CountryCode.toLatin1();
    char Likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode Status = U_ZERO_ERROR;
    uloc_addLikelySubtags(Undetermined.constData(), Likely, int32_t(sizeof(Likely)), &Status);
    if (U_FAILURE(Status))
        return {};
    char Language[ULOC_LANG_CAPACITY] = {};
    uloc_getLanguage(Likely, Language, int32_t(sizeof(Language)), &Status);
    if (U_FAILURE(Status) || !*Language || std::string_view(Language) == "und")
        return {};
    // The catalogs are named "zh_TW", "pt_BR" ... beside "zh", "pt": the
    // country picks the one written for it where there is one.
    return QString::fromLatin1(Language) + u'-' + CountryCode;
}

std::vector<QString> ReadNativeCityNames(const std::vector<TCityOrigin>& Cities, const QString& Skip,
                                         const std::atomic<bool>& Stop)
{
    std::vector<QString> Names(Cities.size());
    // Each catalog once, with the cities it may name: a language's catalog
    // ("es") serves many countries, a country's own ("zh_TW") comes first.
    struct TWanted {
        std::size_t City;
        int Rank; // of the catalog among the city's: 0 the most specific
    };
    QHash<QString, QStringList> PathsOfCountry;
    QHash<QString, QHash<quint32, std::vector<TWanted>>> Wanted;
    const QString SkipBase = BaseLanguage(Skip);
    for (std::size_t c = 0; c < Cities.size(); ++c) {
        const TCityOrigin& City = Cities[c];
        if (City.Id == 0)
            continue; // nothing to look up: no language, no catalog
        auto Paths = PathsOfCountry.constFind(City.CountryCode);
        if (Paths == PathsOfCountry.cend()) {
            const QString Language = CountryLanguage(City.CountryCode);
            const QString Base = BaseLanguage(Language);
            const bool Own = !Base.isEmpty() && Base != u"en" && Base != SkipBase;
            Paths = PathsOfCountry.insert(City.CountryCode,
                                          Own ? GettextCatalogPaths(QStringLiteral("geonames"), Language) : QStringList());
        }
        for (int Rank = 0; Rank < Paths->size(); ++Rank)
            Wanted[Paths->at(Rank)][City.Id].push_back({c, Rank});
    }
    std::vector<int> FilledBy(Cities.size(), -1);
    for (auto Catalog = Wanted.cbegin(); Catalog != Wanted.cend(); ++Catalog) {
        if (Stop.load(std::memory_order_relaxed))
            break;
        const QHash<quint32, std::vector<TWanted>>& Ids = Catalog.value();
        ForEachGettextMessage(Catalog.key(), [&](QByteArrayView Id, QByteArrayView Text) {
            // States ("AT.09") are not wanted.
            const auto Found = Ids.constFind(ParseGeonamesId(Id));
            if (Found == Ids.cend())
                return;
            for (const TWanted& Each : *Found) {
                if (FilledBy[Each.City] < 0 || Each.Rank < FilledBy[Each.City]) {
                    Names[Each.City] = QString::fromUtf8(Text);
                    FilledBy[Each.City] = Each.Rank;
                }
            }
        });
    }
    return Names;
}
