/*
 * Runs the upgrade popup in two stages: Show brings up the background, then ShowByEngineType takes
 * a bike and a stat, fills in the texts, picks the icon and brings up the popup itself. The choice
 * is kept, so that ReloadContent can redraw it at a new level and PlayAnimationUpgrade knows which
 * icon to move. Show has to come first, because Hide does nothing unless Show has set
 * isShowPanel_.
 */
#include "garage/UpgradePopupManager.h"

#include "catalogue/MotorStats.h"
#include "common/AnimatedShow.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/MotorUpgradeInfoDisplay.h"
#include "persistence/UserMotorData.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
const char* StatName(MotorEngine::MotorEngineType type) {
    switch (type) {
    case MotorEngine::MotorEngineType::TOP_SPEED: return "TOP SPEED";
    case MotorEngine::MotorEngineType::ACCELERATION: return "ACCELERATION";
    case MotorEngine::MotorEngineType::HANDLING: return "HANDLING";
    case MotorEngine::MotorEngineType::BRAKING: return "BRAKING";
    }
    return "";
}
} // namespace

void UpgradePopupManager::Show() {
    if (isShowPanel_) return;
    gameObject().SetActive(true);
    if (backgroundAnimation) ShowAnimated(backgroundAnimation->gameObject(), backgroundAnimation);
    isShowPanel_ = true;
}

void UpgradePopupManager::Hide() {
    if (!isShowPanel_) return;
    if (popupAnimation) HideAnimated(popupAnimation->gameObject(), popupAnimation);
    if (backgroundAnimation) HideAnimated(backgroundAnimation->gameObject(), backgroundAnimation);
    if (infoDisplay) infoDisplay->ChangeUpgradeMode(false);
    isShowPanel_ = false;
}

// The stats are kept by plain pointer and read again by later reloads, so they must outlive the
// popup's use of them.
void UpgradePopupManager::ShowByEngineType(const MotorStats* motorStats, MotorEngine::MotorEngineType motorEngineType) {
    motorStats_ = motorStats;
    motorEngineType_ = motorEngineType;
    ReloadContent();
    ToggleIcon(motorEngineType);
    if (popupAnimation) ShowAnimated(popupAnimation->gameObject(), popupAnimation);
}

void UpgradePopupManager::ReloadContent() {
    if (!motorStats_) return;
    const int level = UserMotorData::GetMotorUpgradeLevel(motorEngineType_, motorStats_->GetId());
    const int max = motorStats_->GetUpgradeMaxLevel(motorEngineType_);
    // A stored level above the maximum counts as full too. At level 3 of 5 the texts read "03" and
    // "/ 05" and the button shows; at 5 of 5 maxObj replaces the button.
    const bool full = level >= max;
    if (currentStageTxt) currentStageTxt->SetText(engine::text::FormatNumber(level, "00"));
    if (maxStageTxt) maxStageTxt->SetText("/ " + engine::text::FormatNumber(max, "00"));
    if (statNameTxt) statNameTxt->SetText(StatName(motorEngineType_));
    if (costTxt) costTxt->SetText(engine::text::Format("<sprite=0> {0:0,0}", motorStats_->GetUpgradePrice(level)));
    if (maxObj) maxObj->SetActive(full);
    if (upgradeButtonObj) upgradeButtonObj->SetActive(!full);
}

void UpgradePopupManager::ToggleIcon(MotorEngine::MotorEngineType motorEngineType) {
    // Cleared first, so that a stat with no icon row leaves PlayAnimationUpgrade nothing to move
    // instead of the previous stat's icon.
    selectedIcon_ = nullptr;
    for (const ContentRow& row : contentRows) {
        if (!row.icon) continue;
        const bool mine = row.Type == motorEngineType;
        row.icon->SetActive(mine);
        if (mine) selectedIcon_ = row.icon;
    }
}

// The stat's icon swells, a shine runs over it, and it settles back.
void UpgradePopupManager::PlayAnimationUpgrade() {
    // A second upgrade during the animation would otherwise leave two sequences scaling the same
    // icon.
    running_.Kill();
    if (!selectedIcon_) return;
    engine::Transform& icon = selectedIcon_->transform();
    // A killed run can leave the icon part-way, up to 1.1, so each run starts from normal size.
    icon.SetLocalScale({1.f, 1.f, 1.f});
    engine::ui::Image* shine = nullptr;
    if (engine::Transform* child = icon.Find("Shine")) shine = child->gameObject().GetComponent<engine::ui::Image>();
    running_ = engine::tween::NewSequence();
    running_.Append(engine::tween::ScaleTo(icon, {1.1f, 1.1f, 1.f}, 0.15f));
    if (shine) {
        shine->fillAmount = 0.f;
        shine->gameObject().SetActive(true);
        running_.Append(
            engine::tween::To([shine] { return shine->fillAmount; }, [shine](float v) { shine->fillAmount = v; }, 1.f, 0.35f));
        running_.AppendCallback([shine] { shine->gameObject().SetActive(false); });
    } else {
        // Takes the place of the shine's 0.35 seconds, so the whole animation lasts 0.65 seconds
        // with or without one.
        running_.AppendInterval(0.35f);
    }
    running_.Append(engine::tween::ScaleTo(icon, {1.f, 1.f, 1.f}, 0.15f));
    running_.SetUpdate(true).SetTarget(*selectedIcon_);
}

// The sequence's steps hold the shine by plain pointer, so it must not run on after the popup is
// gone.
void UpgradePopupManager::OnDestroy() { running_.Kill(); }

} // namespace game
