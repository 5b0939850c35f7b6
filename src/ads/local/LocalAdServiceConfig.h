#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdSdkTypes.h"
#include "common/RecordFields.h"

namespace game {

// A value drawn evenly between two bounds; written {"min": a, "max": b}, or one number.
struct LocalAdRange {
    double min = 0.0;
    double max = 0.0;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("min", &LocalAdRange::min), Field("max", &LocalAdRange::max));
    }
};

// How one format behaves in the local advert service.
struct LocalAdFormatSettings {
    double fillRate = 1.0;              // chance that a load fills
    LocalAdRange loadLatency{0.5, 1.5}; // seconds from a load to its outcome
    // Mediation: the eCPM the auction clears at. Direct: the best bid a request sees;
    // a floor unit fills only when it is at least the unit's floor.
    LocalAdRange ecpm{1.0, 10.0};
    double displayFailRate = 0.0; // chance that a show fails
    double earlyCloseRate = 0.0;  // chance that the player closes before the end
    double watchSeconds = 5.0;    // how long a full-screen advert runs

    static constexpr auto Fields() {
        using game::record::Field;
        using S = LocalAdFormatSettings;
        return game::record::AuthoredFields(Field("fillRate", &S::fillRate), Field("loadLatency", &S::loadLatency),
                                            Field("ecpm", &S::ecpm), Field("displayFailRate", &S::displayFailRate),
                                            Field("earlyCloseRate", &S::earlyCloseRate), Field("watchSeconds", &S::watchSeconds));
    }
};

// The local advert service's configuration: the JSON file resources/Ads/LocalAdService.json,
// or the file given on the command line.
struct LocalAdServiceConfig {
    static constexpr size_t kFormats = 5; // AdFormat's members

    double initLatency = 0.5; // seconds each SDK takes to initialise
    // Mediation: the networks that win auctions, drawn per fill.
    std::vector<std::string> networks{"HouseAds"};
    std::array<LocalAdFormatSettings, kFormats> mediation{};
    // Direct: the currency it pays in, its formats, and the floor of every unit id it
    // knows (in currency units per thousand impressions); other unit ids never fill.
    std::string currencyCode = "USD";
    std::array<LocalAdFormatSettings, kFormats> direct{};
    std::map<std::string, double, std::less<>> directFloors;
    // The house adverts the fills show; drawn per fill.
    std::vector<AdCreative> creatives;

    const LocalAdFormatSettings& Mediation(AdFormat f) const { return mediation[static_cast<size_t>(f)]; }
    const LocalAdFormatSettings& Direct(AdFormat f) const { return direct[static_cast<size_t>(f)]; }
};

// The configuration a text gives: a text that is not a JSON object gives the defaults
// (logged, naming `context`); a missing or mistyped key keeps its default.
LocalAdServiceConfig ParseLocalAdServiceConfig(std::string_view text, std::string_view context);

// The file at `path` when one is given, else the resource "Ads/LocalAdService". A file
// that cannot be read is logged and the resource is used instead.
LocalAdServiceConfig LoadLocalAdServiceConfig(const std::filesystem::path& path = {});

} // namespace game
