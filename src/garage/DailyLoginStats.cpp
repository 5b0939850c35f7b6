/*
 * Keeps a record's name and derives its day from that name through IndexOfId.
 */
#include "garage/DailyLoginStats.h"

#include "garage/ItemStats.h"

namespace game {

void DailyLoginStats::SetName(const std::string& name) {
    name_ = name;
    day_ = IndexOfId(name);
}

} // namespace game
