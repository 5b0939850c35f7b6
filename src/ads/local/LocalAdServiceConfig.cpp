#include "ads/local/LocalAdServiceConfig.h"

#include <fstream>
#include <sstream>

#include "ads/AdsRecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
using namespace Ombra_Library::NET::adsjson;

constexpr const char* kResourcePath = "Ads/LocalAdService";
constexpr std::array<const char*, LocalAdServiceConfig::kFormats> kFormatKeys = {"interstitial", "rewarded", "banner",
                                                                                 "appOpen", "native"};

// A [min, max] pair written as {"min": a, "max": b}, or one number for both.
void ReadRange(const nlohmann::json& j, const char* key, double& min, double& max) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) {
        min = max = it->get<double>();
    } else if (it->is_object()) {
        Read(*it, "min", min);
        Read(*it, "max", max);
    }
}

void ReadFormat(const nlohmann::json& j, LocalAdFormatSettings& v) {
    Read(j, "fillRate", v.fillRate);
    ReadRange(j, "loadLatency", v.loadLatencyMin, v.loadLatencyMax);
    ReadRange(j, "ecpm", v.ecpmMin, v.ecpmMax);
    Read(j, "displayFailRate", v.displayFailRate);
    Read(j, "earlyCloseRate", v.earlyCloseRate);
    Read(j, "watchSeconds", v.watchSeconds);
}

// Every format's settings, each starting from the "defaults" object when there is one.
void ReadFormats(const nlohmann::json& j, std::array<LocalAdFormatSettings, LocalAdServiceConfig::kFormats>& out) {
    LocalAdFormatSettings shared;
    ReadObject(j, "defaults", shared, ReadFormat);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = shared;
        ReadObject(j, kFormatKeys[i], out[i], ReadFormat);
    }
}

void ReadCreative(const nlohmann::json& j, AdCreative& v) {
    Read(j, "headline", v.headline);
    Read(j, "body", v.body);
    Read(j, "callToAction", v.callToAction);
    Read(j, "advertiser", v.advertiser);
    Read(j, "price", v.price);
    Read(j, "store", v.store);
    Read(j, "starRating", v.starRating);
    Read(j, "icon", v.icon);
    Read(j, "image", v.image);
    Read(j, "hasAdChoices", v.hasAdChoices);
}

void ReadMediation(const nlohmann::json& j, LocalAdServiceConfig& config) {
    ReadFormats(j, config.mediation);
    Read(j, "networks", config.networks);
    if (config.networks.empty()) config.networks = LocalAdServiceConfig{}.networks;
}

void ReadDirect(const nlohmann::json& j, LocalAdServiceConfig& config) {
    ReadFormats(j, config.direct);
    Read(j, "currencyCode", config.currencyCode);
    auto units = j.find("units");
    if (units == j.end() || !units->is_array()) return;
    for (const auto& unit : *units) {
        std::string id;
        double floor = 0.0;
        if (!unit.is_object()) continue;
        Read(unit, "id", id);
        Read(unit, "floor", floor);
        if (!id.empty()) config.directFloors[id] = floor;
    }
}
} // namespace

LocalAdServiceConfig ParseLocalAdServiceConfig(std::string_view text, std::string_view context) {
    LocalAdServiceConfig config;
    auto json = ObjectFromText(text, context);
    if (!json) return config;
    Read(*json, "initLatency", config.initLatency);
    if (auto it = json->find("mediation"); it != json->end() && it->is_object()) ReadMediation(*it, config);
    if (auto it = json->find("direct"); it != json->end() && it->is_object()) ReadDirect(*it, config);
    ReadList(*json, "creatives", config.creatives, ReadCreative);
    return config;
}

LocalAdServiceConfig LoadLocalAdServiceConfig(const std::filesystem::path& path) {
    if (!path.empty()) {
        std::ifstream file(path, std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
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
