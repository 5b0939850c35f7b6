/*
 * Keeps a record's name and the day number read from its end.
 */
#include "catalogue/DailyLoginStats.h"

#include "catalogue/ItemStats.h"

namespace game {

void DailyLoginStats::SetName(const std::string& name) {
    name_ = name;
    day_ = IndexOfId(name);
}

} // namespace game
