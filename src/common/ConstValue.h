#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// Constants shared by the screens and the advert front.
struct ConstValue {
    // Where an advert may be shown. The advert front receives the member's
    // name as text (PositionAdsName), so the spellings below are binding,
    // "carrermode" and "upgrade_carrer" included.
    enum class PositionAds : std::int32_t {
        top_bar_open_garage = 0,
        top_bar_open_shop,
        top_bar_back,
        top_bar_open_setting,
        home_open_daily,
        home_play,
        daily_claim_daily,
        shop_top_btn,
        garage_open_upgrade,
        garage_open_customize,
        garage_next,
        garage_select_motor,
        customize_select_tab,
        customize_select_item,
        choosemode_select_mode_play,
        carrermode,
        select_checkpoint,
        select_map,
        upgrade_carrer,
        gameplay_game_finish,
        gameplay_continue_no,
        gameplay_open_pause,
        gameplay_pause_buttons,
        gameplay_open_setting,
        gameplay_setting_back,
        gameplay_motor_crash,
        gameplay_finish_btn,
        gameplay_ok_level_up,
        gameplay_ok_bonus,
    };
    static constexpr int PositionAdsCount = 29;
};

// The placement's name as the advert front expects it ("gameplay_motor_crash");
// empty for a value outside the enumeration.
std::string_view PositionAdsName(ConstValue::PositionAds placement);

} // namespace game
