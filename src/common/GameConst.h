#pragma once
#include <optional>
#include <string>

#include "common/CatalogueKinds.h"

namespace game {

// The items every player owns from the start.
struct GameConst {
    static inline const std::string DefaultMotorId = "Motor 0";
    static inline const std::string DefaultGloveId = "Glove 1";
    static inline const std::string DefaultColorId = "Color 0";
    static inline const std::string DefaultSkinId = "Skin 0";

    // The default identifier of a kind; nothing for a kind outside the four,
    // so callers then count only explicitly owned items as owned.
    static std::optional<std::string> GetDefaultItem(ItemType type);
};

} // namespace game
