/*
 * Maps each item kind to the identifier of its default item, or to nothing for an unknown kind.
 */
#include "common/GameConst.h"

namespace game {

std::optional<std::string> GameConst::GetDefaultItem(ItemType type) {
    switch (type) {
    case ItemType::Motor: return DefaultMotorId;
    case ItemType::Glove: return DefaultGloveId;
    case ItemType::Skin: return DefaultSkinId;
    case ItemType::Color: return DefaultColorId;
    }
    return std::nullopt;
}

} // namespace game
