/*
 * Shows one stat of a bike as a bar, a value text and a stage number. Initialized stores the bike
 * and the one it is measured against, then SetupContent reads the saved level and redraws
 * everything. Selecting the row redraws it too, because the text in front of the value depends on
 * the selection.
 */
#include "garage/MotorUpgradeElement.h"

#include <algorithm>

#include "catalogue/MotorStats.h"
#include "common/AnimatedShow.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/UserMotorData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. `from` must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

float Ratio(float value, float of) { return of > 0.f ? std::clamp(value / of, 0.f, 1.f) : 0.f; }
} // namespace

void MotorUpgradeElement::FillBar::Set(float currentFill, float nextFill, float widthScale) {
    if (current) current->fillAmount = currentFill;
    if (next) next->fillAmount = nextFill;
    // Only the right anchor moves: with the left one at 0.1 and a scale of 0.5 it lands at 0.1 +
    // 0.5 * 0.9 = 0.55. The lower limit of 0.05 keeps a very weak stat's bar from vanishing.
    if (bar) bar->anchorMax.x = bar->anchorMin.x + std::clamp(widthScale, 0.05f, 1.f) * (1.f - bar->anchorMin.x);
}

void MotorUpgradeElement::Initialized(const MotorStats* motorStats, const MotorStats* bestMotorStats) {
    motorStats_ = motorStats;
    // Without a best bike the stat is measured against itself, which gives a full-length bar.
    bestMotorStats_ = bestMotorStats ? bestMotorStats : motorStats;
    motorId_ = motorStats ? motorStats->GetId() : std::string();
    SetupContent();
}

void MotorUpgradeElement::SetupContent() {
    if (!motorStats_) return;
    const MotorStats& bike = *motorStats_;
    const int level = UserMotorData::GetMotorUpgradeLevel(motorEngine, motorId_);
    const int max = bike.GetUpgradeMaxLevel(motorEngine);
    const bool owned = UserMotorData::IsMotorUnlock(motorId_);
    auto v = [&](int n) { return bike.GetUpgradeValue(motorEngine, n); };

    // Fills are shares of the value at the highest level, not of the level count: a stat going
    // from 60 to 80 starts at 60 / 80 = 0.75. At the highest level the next level is capped to the
    // current one, so both fills are equal.
    const float top = v(max);
    const float nextFill = owned ? Ratio(v(std::min(level + 1, max)), top) : 0.f;
    const float best = bestMotorStats_->GetUpgradeValue(motorEngine, 0);
    fillBar.Set(Ratio(v(level), top), nextFill, best > 0.f ? v(0) / best : 1.f);

    std::string value = finalString;
    // The prefix goes in first, so a %current_value% inside one of the prefix strings is filled in
    // by the following call as well.
    ReplaceAll(value, "%params%", ParamsText(level, max, owned));
    ReplaceAll(value, "%current_value%", engine::text::FormatNumber(v(level), "0.0"));
    if (valueTxt) valueTxt->SetText(value);
    if (stageTxt) stageTxt->SetText(engine::text::FormatNumber(level, "00"));
}

// What the value is prefixed with: nothing for a bike not owned; for the stat
// being looked at, what its next level adds or MAX; otherwise the cash sign
// while an upgrade is on offer.
std::string MotorUpgradeElement::ParamsText(int level, int max, bool owned) const {
    if (!owned) return {};
    if (isSelected_) {
        if (level >= max) return maxString;
        std::string add = nextAddString;
        // The highest level has already returned above, so level + 1 exists here.
        const float gain =
            motorStats_->GetUpgradeValue(motorEngine, level + 1) - motorStats_->GetUpgradeValue(motorEngine, level);
        ReplaceAll(add, "%value%", engine::text::FormatNumber(gain, "+0.0"));
        return add;
    }
    return level >= max ? std::string() : canUpgradeString;
}

void MotorUpgradeElement::ToggleSelected(bool isEnable) {
    isSelected_ = isEnable;
    if (selectedAnimation) {
        if (isEnable) ShowAnimated(selectedAnimation->gameObject(), selectedAnimation);
        else HideAnimated(selectedAnimation->gameObject(), selectedAnimation);
    }
    SetupContent();
}

void MotorUpgradeElement::ToggleButtonUpgrade(bool isEnable) {
    if (upgradeButton) upgradeButton->interactable = isEnable;
    if (upgradeMark) upgradeMark->SetActive(isEnable);
}

} // namespace game
