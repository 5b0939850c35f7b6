/*
 * Builds the local advert service's configuration from JSON text, taken from a given file or from
 * the built-in resource. Small key structs describe parts of the document to the record reader,
 * and the parser moves their values into LocalAdServiceConfig. Format settings are layered:
 * built-in values, then the SDK's "defaults", then the format's own section.
 */
#include "ads/local/LocalAdServiceConfig.h"

#include <fstream>
#include <sstream>

#include "ads/AdsRecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
constexpr const char* kResourcePath = "Ads/LocalAdService";
// The order has to match AdFormat's numbering: ReadFormats stores by position in this list, while
// the configuration's Mediation and Direct look up by the enum's value.
constexpr std::array<const char*, LocalAdServiceConfig::kFormats> kFormatKeys = {"interstitial", "rewarded", "banner", "appOpen",
                                                                                 "native"};

struct LocalAdUnit {
    std::string id;
    double floor = 0.0;

    static constexpr auto Fields() {
        using record::Field;
        return record::AuthoredFields(Field("id", &LocalAdUnit::id), Field("floor", &LocalAdUnit::floor));
    }
};

// The keys of the file other than the per-format settings.
struct ServiceKeys {
    // Taken from a default configuration, so the built-in value is written in one place only.
    double initLatency = LocalAdServiceConfig{}.initLatency;
    std::vector<AdCreative> creatives;

    static constexpr auto Fields() {
        using record::Field;
        return record::AuthoredFields(Field("initLatency", &ServiceKeys::initLatency),
                                      Field("creatives", &ServiceKeys::creatives));
    }
};

struct MediationKeys {
    std::vector<std::string> networks = LocalAdServiceConfig{}.networks;

    static constexpr auto Fields() { return record::AuthoredFields(record::Field("networks", &MediationKeys::networks)); }
};

struct DirectKeys {
    std::string currencyCode = LocalAdServiceConfig{}.currencyCode;
    std::vector<LocalAdUnit> units;

    static constexpr auto Fields() {
        using record::Field;
        return record::AuthoredFields(Field("currencyCode", &DirectKeys::currencyCode), Field("units", &DirectKeys::units));
    }
};

const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    // A member that is not an object is treated like a missing one. The pointer leads into `j` and
    // is good only while that document lives and is unchanged.
    return it != j.end() && it->is_object() ? &*it : nullptr;
}

// A range written as one number stands for both bounds.
void ReadShorthand(const nlohmann::json& j, const char* key, LocalAdRange& range) {
    auto it = j.find(key);
    // "ecpm": 4 gives min and max 4, so the draw has a single outcome.
    if (it != j.end() && it->is_number()) range.min = range.max = it->get<double>();
}

void ReadFormat(const nlohmann::json& j, LocalAdFormatSettings& settings) {
    // The shorthands come after the record's own fields, so a plain number has the last word on a
    // range.
    record::ReadFields(j, settings);
    ReadShorthand(j, "loadLatency", settings.loadLatency);
    ReadShorthand(j, "ecpm", settings.ecpm);
}

// Every format's settings of one SDK, each starting from its "defaults".
void ReadFormats(const nlohmann::json* section, std::array<LocalAdFormatSettings, LocalAdServiceConfig::kFormats>& out) {
    // Without the section the array keeps the values it came with.
    if (!section) return;
    LocalAdFormatSettings shared;
    if (const nlohmann::json* defaults = Member(*section, "defaults")) ReadFormat(*defaults, shared);
    for (size_t i = 0; i < out.size(); ++i) {
        // Each format starts from a copy of the shared settings. With fillRate 0.8 in "defaults"
        // and 0.5 in "banner", banners get 0.5 and the other four formats 0.8.
        out[i] = shared;
        if (const nlohmann::json* format = Member(*section, kFormatKeys[i])) ReadFormat(*format, out[i]);
    }
}

template <class Keys>
Keys KeysOf(const nlohmann::json* section, std::string_view context) {
    if (!section) return Keys{};
    // A section that gives no record falls back to the same defaults as a missing one.
    return record::FromJson<Keys>(*section, context).value_or(Keys{});
}
} // namespace

LocalAdServiceConfig ParseLocalAdServiceConfig(std::string_view text, std::string_view context) {
    LocalAdServiceConfig config;
    auto json = Ombra_Library::NET::adsjson::ObjectFromText(text, context);
    if (!json) return config;
    const nlohmann::json* mediation = Member(*json, "mediation");
    const nlohmann::json* direct = Member(*json, "direct");

    // These keys sit at the top level, so the whole document is read as the record.
    ServiceKeys service = KeysOf<ServiceKeys>(&*json, context);
    config.initLatency = service.initLatency;
    config.creatives = std::move(service.creatives);
    ReadFormats(mediation, config.mediation);
    MediationKeys mediationKeys = KeysOf<MediationKeys>(mediation, context);
    // An empty list in the file does not replace the built-in one, so there is still a network to
    // draw.
    if (!mediationKeys.networks.empty()) config.networks = std::move(mediationKeys.networks);
    ReadFormats(direct, config.direct);
    DirectKeys directKeys = KeysOf<DirectKeys>(direct, context);
    config.currencyCode = directKeys.currencyCode;
    for (const LocalAdUnit& unit : directKeys.units) {
        // A unit without an id is skipped, and when an id is listed twice the later floor wins.
        if (!unit.id.empty()) config.directFloors[unit.id] = unit.floor;
    }
    return config;
}

LocalAdServiceConfig LoadLocalAdServiceConfig(const std::filesystem::path& path) {
    if (!path.empty()) {
        std::ifstream file(path, std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            // Once the file opens its text decides: if it is not a JSON object the result is the
            // defaults, not the resource.
            return ParseLocalAdServiceConfig(text.str(), path.string());
        }
        engine::Debug::LogWarning(
            engine::Debug::Format("Advert service: cannot read ", path.string(), "; using the built-in configuration"));
    }
    auto text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        engine::Debug::LogWarning(engine::Debug::Format(kResourcePath, ": resource missing; using the defaults"));
        return LocalAdServiceConfig{};
    }
    return ParseLocalAdServiceConfig(*text, kResourcePath);
}

} // namespace game
