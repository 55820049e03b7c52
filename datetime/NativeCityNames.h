#pragma once

#include <QString>

#include <atomic>
#include <vector>

// Where a city is, for finding its name in its own country's language.
struct TCityOrigin {
    quint32 Id = 0;      // GeoNames' id
    QString CountryCode; // ISO 3166 ("DE")
};

// The language of a country as ICU's likely subtags give it ("DE" → "de",
// "CN" → "zh-CN", "TW" → "zh-TW"): a BCP 47 name with the country when the
// language is written differently in its countries. Empty when ICU has none.
QString CountryLanguage(const QString& CountryCode);

// Each city's name in its country's language (Wien, München, Москва, 東京都),
// from libgeonames' catalog of that language; empty where the catalog has
// none, where the language is English (GeoNames' own names) or Skip (a
// language whose names the caller has already). Reads only the catalogs of
// the cities' countries; returns early, with what it has, once Stop is set.
std::vector<QString> ReadNativeCityNames(const std::vector<TCityOrigin>& Cities, const QString& Skip,
                                         const std::atomic<bool>& Stop);
