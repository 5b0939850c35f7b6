/*
 * Takes a shop pack's position from its record name, which is not kept.
 */
#include "catalogue/ShopPackStats.h"

#include "catalogue/ItemStats.h"

namespace game {

void ShopPackStats::SetName(const std::string& name) { index_ = IndexOfId(name); }

} // namespace game
