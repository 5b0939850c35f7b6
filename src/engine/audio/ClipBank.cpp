#include "engine/audio/ClipBank.h"

#include <functional>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace engine {

namespace {
using Recipe = std::function<Synth::Buffer()>;

struct Entry {
    std::string name;
    Recipe make;
};

// Seeds are fixed per name: the crash the player hears today is the one of tomorrow.
const std::vector<Entry>& Recipes() {
    using namespace Synth;
    static const std::vector<Entry> recipes = {
        {"EngineLoop", [] { return EngineLoop(1); }},
        {"CarCrash1", [] { return Crash(101); }},
        {"CarCrash2", [] { return Crash(102); }},
        {"CarCrash3", [] { return Crash(103); }},
        {"CarCrash4", [] { return Crash(104); }},
        {"CarImpact1", [] { return Impact(201); }},
        {"CarImpact2", [] { return Impact(202); }},
        {"CarImpact3", [] { return Impact(203); }},
        {"TrafficPass1", [] { return Whoosh(301, 0.8f); }},
        {"TrafficPass2", [] { return Whoosh(302, 0.95f); }},
        {"TrafficPass3", [] { return Whoosh(303, 1.1f); }},
        {"CarHorn1", [] { return Horn(HornKind::Car, 0); }},
        {"CarHorn2", [] { return Horn(HornKind::Car, 1); }},
        {"BusHorn1", [] { return Horn(HornKind::Bus, 0); }},
        {"BusHorn2", [] { return Horn(HornKind::Bus, 1); }},
        {"TruckHorn1", [] { return Horn(HornKind::Truck, 0); }},
        {"TruckHorn2", [] { return Horn(HornKind::Truck, 1); }},
        {"MotorHorn", [] { return MotorHornLoop(); }},
        {"MetalScrapeLoop", [] { return MetalScrapeLoop(401); }},
        {"Rain", [] { return RainLoop(501); }},
        {"CoinLoop", [] { return CoinLoop(); }},
        {"Explosion", [] { return Explosion(601); }},
        {"Hit", [] { return Hit(); }},
        {"WheelieEnd", [] { return WheelieEnd(); }},
        {"LevelUp", [] { return LevelUpJingle(); }},
        {"FeatureUnlock", [] { return FeatureUnlock(); }},
        {"MissionReward", [] { return MissionReward(); }},
        {"Buy1", [] { return Buy(0); }},
        {"Buy2", [] { return Buy(1); }},
        {"Buy3", [] { return Buy(2); }},
        {"ClockTick", [] { return ClockTick(); }},
        {"ButtonClick", [] { return UiClick(); }},
        {"ButtonBack", [] { return UiBack(); }},
        {"Popup", [] { return Popup(); }},
        {"Finish", [] { return Finish(); }},
        {"GameOver", [] { return GameOver(); }},
        {"MenuMusic", [] { return MenuMusicLoop(); }},
    };
    return recipes;
}

const Entry* FindRecipe(std::string_view name) {
    for (const Entry& e : Recipes())
        if (e.name == name) return &e;
    return nullptr;
}
} // namespace

ClipBank& ClipBank::Shared() {
    static ClipBank bank;
    return bank;
}

std::shared_ptr<const AudioClip> ClipBank::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    const Entry* recipe = FindRecipe(name);
    if (!recipe) {
        Debug::LogWarning(Debug::Format("No sound named '", name, "'; the source stays silent."));
        return nullptr;
    }
    auto clip = Synth::MakeClip(recipe->name, recipe->make());
    cache_.emplace(recipe->name, clip);
    return clip;
}

bool ClipBank::Knows(std::string_view name) { return FindRecipe(name) != nullptr; }

const std::vector<std::string>& ClipBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Recipes()) out.push_back(e.name);
        return out;
    }();
    return names;
}

} // namespace engine
