// Cities' names in their own countries' languages, read on a thread of
// their own and added to the search when they are in.
#include "datetime/TZoneCatalog.h"

#include "datetime/NativeCityNames.h"

#include <system_error>

TZoneCatalog::~TZoneCatalog()
{
    StopNativeNames_ = true;
}

void TZoneCatalog::StartNativeNames(const QString& UserLocale)
{
    if (Cities_.empty())
        return; // a catalog of zones alone: no names to read
    std::vector<QString> CodeOf(Countries_.size());
    for (auto Code = CountryIndex_.cbegin(); Code != CountryIndex_.cend(); ++Code)
        CodeOf[std::size_t(*Code)] = Code.key();
    std::vector<TCityOrigin> Origins;
    Origins.reserve(Cities_.size());
    for (const TCity& City : Cities_)
        Origins.push_back({City.Id, City.Country >= 0 ? CodeOf[std::size_t(City.Country)] : QString()});
    // The user's own language came with the cities.
    auto Read = [this, Origins = std::move(Origins), Skip = UserLocale]() mutable {
        std::vector<QString> Names = ReadNativeCityNames(Origins, Skip, StopNativeNames_);
        Origins = {}; // the task is kept until the names are taken

        // Folded here, off the searching thread: the search only adds them.
        for (QString& Name : Names) {
            if (!Name.isEmpty())
                Name = Folded(Name);
        }
        return Names;
    };
    try {
        NativeNames_ = std::async(std::launch::async, std::move(Read));
    } catch (const std::system_error&) {
        // No thread to spare: read them now.
        std::promise<std::vector<QString>> Now;
        Now.set_value(Read());
        NativeNames_ = Now.get_future();
    }
}

void TZoneCatalog::TakeNativeNames()
{
    if (!NativeNames_.valid() || NativeNames_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const std::vector<QString> Names = NativeNames_.get();
    for (std::size_t c = 0; c < Names.size() && c < Cities_.size(); ++c) {
        QStringList& Keys = Cities_[c].Keys;
        if (!Names[c].isEmpty() && !Keys.contains(Names[c]))
            Keys.append(Names[c]);
    }
}

void TZoneCatalog::WaitForNativeNames()
{
    if (NativeNames_.valid())
        NativeNames_.wait();
    TakeNativeNames();
}
