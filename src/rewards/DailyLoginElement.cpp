/*
 * Fills the card of one login day and shows its state. Initialized must run first: it stores the
 * stats that SetUpReward reads and the day that UpdateContent compares. UpdateContent then sets
 * markers, title and size from UserDaily and returns whether the day can be claimed now.
 * UpdateScale hides the content while the card is outside the canvas sideways, using the size
 * UpdateContent gave it.
 */
#include "rewards/DailyLoginElement.h"

#include <cmath>

#include "catalogue/CatalogueIcons.h"
#include "catalogue/DailyLoginStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserDaily.h"

namespace game {

using ERewardType = DailyLoginStats::ERewardType;

void DailyLoginElement::Initialized(engine::ui::Canvas* parentCanvas, const DailyLoginStats& stats, bool lastDay) {
    canvas = parentCanvas;
    // Keeps a pointer, not a copy, so the stats must outlive the card's use of them.
    dailyLoginStats = &stats;
    dailyDay = stats.Day();
    isLastDay = lastDay;
    if (!rect) rect = GetComponent<engine::ui::RectTransform>();
    if (titleTxt) titleTxt->SetText("DAY " + std::to_string(dailyDay));
    if (line) line->SetActive(!isLastDay);
    SetUpReward();
}

// Cash shows its amount under the cash picture; a bike or a skin its title and
// picture. A diamond reward is drawn as cash is, with the diamond.
void DailyLoginElement::SetUpReward() {
    const DailyLoginStats& stats = *dailyLoginStats;
    const bool money = stats.RewardType == ERewardType::Gold || stats.RewardType == ERewardType::Diamond;
    if (goldGroup) goldGroup->SetActive(money);
    if (motorGroup) motorGroup->SetActive(!money);
    if (money) {
        // Both kinds take their amount from stats.gold; only the number format differs.
        if (goldTxt)
            goldTxt->SetText(stats.RewardType == ERewardType::Gold ? engine::text::Format("{0:#,##0,00}", stats.gold)
                                                                   : Utility::IntToStr(stats.gold));
        if (goldIcon) goldIcon->sprite = CatalogueIcons::Sprite(stats.Icon);
        return;
    }
    // From here on, a reward that is not a bike is handled as a skin.
    const bool bike = stats.RewardType == ERewardType::Motor;
    if (motorTitleTxt) {
        motorTitleTxt->gameObject().SetActive(bike);
        // A bike without a motor record shows its raw carId as the title.
        const MotorStats* motor = bike ? ResourcesWrapper::GetMotorStats(stats.carId) : nullptr;
        motorTitleTxt->SetText(motor ? motor->newName : stats.carId);
    }
    if (skinTitleTxt) {
        skinTitleTxt->gameObject().SetActive(!bike);
        skinTitleTxt->SetText(stats.carSkin);
    }
    if (motorIcon) {
        motorIcon->sprite = CatalogueIcons::Sprite(stats.Icon);
        // Only a bike tints the picture; a skin leaves the icon's colour as it was.
        if (bike) motorIcon->color = CatalogueIcons::BikeColor(stats.carId);
    }
}

bool DailyLoginElement::UpdateContent() {
    const int loginDays = UserDaily::GetCurrentDay();
    const bool claimed = UserDaily::IsClaim(dailyDay);
    // With 3 login days, day 2 is claimable if not yet claimed, and day 4 is still locked.
    const bool claimable = loginDays >= dailyDay && !claimed;
    if (lock) lock->SetActive(loginDays < dailyDay);
    if (claimMarker) claimMarker->SetActive(claimable);
    if (claimedMarker) claimedMarker->SetActive(claimed);
    if (completed) completed->SetActive(claimed);
    ShowAll(canClaims, claimable);
    ShowAll(cantClaims, !claimable);
    if (titleTxt) {
        // Claimable is tested first, so each reached, unclaimed day reads TODAY, not just the
        // latest. With 3 login days, day 4 reads TOMORROW, while day 5 and a claimed day 2 show
        // their numbers.
        titleTxt->SetText(claimable                   ? std::string("TODAY")
                          : dailyDay == loginDays + 1 ? std::string("TOMORROW")
                                                      : "DAY " + std::to_string(dailyDay));
    }
    if (content) {
        const float scale = claimable ? kClaimableScale : kRestingScale;
        content->transform().SetLocalScale({scale, scale, 1.f});
    }
    if (claimed)
        for (engine::ui::Graphic* graphic : changeToBlackColors)
            if (graphic) graphic->color = color;
    return claimable;
}

// The card's distance from the middle of the screen against half the canvas
// and half the card as drawn, in canvas units.
void DailyLoginElement::UpdateScale() {
    if (!content || !rect || !canvas) return;
    const float scaleFactor = canvas->scaleFactor();
    // Guards the division below against a canvas whose scale is zero.
    if (scaleFactor <= 0.f) return;
    // Screen pixels are divided by the canvas scale so the offset can be compared with widths in
    // canvas units.
    const float x = (rect->screenRect().center().x - canvas->screenSize().x * 0.5f) / scaleFactor;
    const float contentScale = content->transform().localScale().x;
    // On a canvas 1000 wide, a card 200 wide at scale 1 gives 500 + 100 = 600: a centre 590 from
    // the middle still shows its edge, and at 600 the content is switched off.
    const float visibleHalf = canvas->canvasRect().width * 0.5f + rect->rect().width * contentScale * 0.5f;
    content->SetActive(std::fabs(x) < visibleHalf);
}

// Null entries are skipped, so the lists may have empty slots.
void DailyLoginElement::ShowAll(const std::vector<engine::GameObject*>& objects, bool shown) {
    for (engine::GameObject* object : objects)
        if (object) object->SetActive(shown);
}

} // namespace game
