/*
 * Turns an advert placement into the text name the advert front receives. PositionAdsName uses the
 * enumerator's number as an index into a fixed table, so the two lists must keep the same order.
 */
#include "common/ConstValue.h"

#include <array>

namespace game {

namespace {
// Position is the only link to the enum: gameplay_ok_bonus is 28, the last of 29 slots. A missing
// entry still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, ConstValue::PositionAdsCount> kPlacementNames = {
    "top_bar_open_garage",
    "top_bar_open_shop",
    "top_bar_back",
    "top_bar_open_setting",
    "home_open_daily",
    "home_play",
    "daily_claim_daily",
    "shop_top_btn",
    "garage_open_upgrade",
    "garage_open_customize",
    "garage_next",
    "garage_select_motor",
    "customize_select_tab",
    "customize_select_item",
    "choosemode_select_mode_play",
    "carrermode",
    "select_checkpoint",
    "select_map",
    "upgrade_carrer",
    "gameplay_game_finish",
    "gameplay_continue_no",
    "gameplay_open_pause",
    "gameplay_pause_buttons",
    "gameplay_open_setting",
    "gameplay_setting_back",
    "gameplay_motor_crash",
    "gameplay_finish_btn",
    "gameplay_ok_level_up",
    "gameplay_ok_bonus",
};
} // namespace

std::string_view PositionAdsName(ConstValue::PositionAds placement) {
    auto index = static_cast<std::int32_t>(placement);
    // Checked before the cast to size_t, which would turn a negative value into a huge index.
    if (index < 0 || index >= ConstValue::PositionAdsCount) return {};
    return kPlacementNames[static_cast<size_t>(index)];
}

} // namespace game
