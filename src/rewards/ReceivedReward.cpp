#include "rewards/ReceivedReward.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

namespace {
engine::Ref<ReceivedReward>& ThePanel() {
    static engine::Ref<ReceivedReward> panel;
    return panel;
}
} // namespace

ReceivedReward* ReceivedReward::Instance() { return ThePanel().get(); }

void ReceivedReward::Awake() { ThePanel() = engine::Ref<ReceivedReward>(this); }

void ReceivedReward::OnDestroy() {
    if (ThePanel().get() == this) ThePanel().reset();
}

void ReceivedReward::ShowReceivedReward(ERewardType rewardType, const std::string& rewardValue,
                                        std::function<void()> onHideAction) {
    if (ReceivedReward* instance = Instance()) {
        instance->Show(rewardType, rewardValue, std::move(onHideAction));
        return;
    }
    // No panel in this scene: the reward is already paid, so nothing is lost but the
    // announcement; what was to follow its closing follows at once.
    engine::Debug::LogWarning("received reward: no panel to show '" + rewardValue + "' on.");
    if (onHideAction) onHideAction();
}

void ReceivedReward::SetImageIcon(const engine::ui::Sprite* sprite, engine::Color tint) {
    ReceivedReward* instance = Instance();
    if (!instance || !instance->imgIcon) return;
    instance->imgIcon->sprite = sprite;
    instance->imgIcon->color = tint;
}

void ReceivedReward::Show(ERewardType rewardType, const std::string& rewardValue, std::function<void()> onHideAction) {
    onHide = std::move(onHideAction);
    // A skin reward leaves the groups as they were.
    if (rewardType != ERewardType::Skin) {
        if (goldGroup) goldGroup->SetActive(rewardType == ERewardType::Gold);
        if (diamondGroup) diamondGroup->SetActive(rewardType == ERewardType::Diamond);
        if (motorGroup) motorGroup->SetActive(rewardType == ERewardType::Motor);
    }
    if (valueTxt) valueTxt->SetText(rewardValue);
    shown_ = true;
    if (panel) panel->SetActive(true);
    if (animation) animation->Show(1.f);
}

void ReceivedReward::HidePanel() {
    if (!shown_) return;
    shown_ = false;
    // Put away once faded, unless a new reward took the panel meanwhile.
    engine::Ref<ReceivedReward> self(this);
    auto putAway = [self] {
        if (ReceivedReward* me = self.get(); me && !me->shown_ && me->panel) me->panel->SetActive(false);
    };
    if (animation) animation->Hide(1.f, putAway);
    else putAway();
    // Taken out before it runs: a second press finds nothing to run.
    std::function<void()> action = std::move(onHide);
    onHide = nullptr;
    if (action) action();
}

bool ReceivedReward::IsShown() const { return shown_; }

} // namespace game
