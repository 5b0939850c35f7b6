/*
 * Takes a career map's number from the end of its record name.
 */
#include "catalogue/CareerMapStats.h"

#include "catalogue/ItemStats.h"

namespace game {

void CareerMapStats::SetName(const std::string& name) { index_ = IndexOfId(name); }

} // namespace game
