/*
 * Maps each of the four item types to the id of its default item, and any other value to an empty
 * optional.
 */
#include "ride/GameConst.h"

namespace game {

std::optional<std::string> GameConst::GetDefaultItem(ItemStats::EType type) {
    switch (type) {
    case ItemStats::EType::Motor: return DefaultMotorId;
    case ItemStats::EType::Glove: return DefaultGloveId;
    case ItemStats::EType::Skin: return DefaultSkinId;
    case ItemStats::EType::Color: return DefaultColorId;
    }
    return std::nullopt;
}

} // namespace game
