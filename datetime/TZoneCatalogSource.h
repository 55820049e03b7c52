#pragma once

#include "datetime/TZoneCatalog.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <system_error>

// The zone and city catalog of a run, built when a search first needs it and
// then shared by every search field: the cities alone take some 9 MiB.
class TZoneCatalogSource {
public:
    // UserLocale names the language searched besides English ("ja-JP"); it is
    // asked when the catalog is built, on the thread that asks for it.
    explicit TZoneCatalogSource(std::function<QString()> UserLocale) : UserLocale_(std::move(UserLocale)) {}

    // Starts building the catalog on a thread of its own unless it is built
    // or being built: a search box that opens calls it, so that the first
    // key typed finds the catalog ready, or nearly.
    void Prepare()
    {
        if (Catalog_ || Building_.valid())
            return;
        const QString Locale = UserLocale_ ? UserLocale_() : QString();
        try {
            Building_ = std::async(std::launch::async, [Locale] { return std::make_unique<TZoneCatalog>(Locale); });
        } catch (const std::system_error&) {
            // No thread to spare: the first search builds it.
        }
    }

    // The catalog; waits for a build that Prepare started.
    TZoneCatalog& Catalog()
    {
        if (!Catalog_)
            Catalog_ = Building_.valid() ? Building_.get()
                                         : std::make_unique<TZoneCatalog>(UserLocale_ ? UserLocale_() : QString());
        return *Catalog_;
    }

private:
    std::function<QString()> UserLocale_;
    std::unique_ptr<TZoneCatalog> Catalog_;
    std::future<std::unique_ptr<TZoneCatalog>> Building_;
};
