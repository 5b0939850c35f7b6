/*
 * Keeps a free pack's name and derives its claim position from it.
 */
#include "catalogue/ShopFreePackStats.h"

#include "catalogue/ItemStats.h"

namespace game {

void ShopFreePackStats::SetName(const std::string& name) {
    name_ = name;
    index_ = IndexOfId(name);
}

} // namespace game
