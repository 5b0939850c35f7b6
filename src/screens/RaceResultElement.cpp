#include "screens/RaceResultElement.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace game {

void RaceResultElement::Initialized(float value, int reward) { Initialized(engine::text::FormatNumber(value, "F1"), reward); }

void RaceResultElement::Initialized(std::string_view value, int reward) {
    if (currentValue) currentValue->SetText(value);
    // "#,##" writes nothing for 0: a row that earned nothing shows the dash.
    if (rewardValue) rewardValue->SetText(reward == 0 ? std::string(kNoReward) : engine::text::FormatNumber(reward, "#,##"));
}

} // namespace game
