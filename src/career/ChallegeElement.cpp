/*
 * Draws one point of the career map and switches it between a resting look and a selected one. The
 * caller binds a mission record first, then sets texts, lock and completion, because the colours
 * and texts are read from that record. Selecting opens the bubble that fits the lock and the
 * difficulty and starts the tweens; deselecting kills them and restores the resting pose. Both
 * paths share the tween handles, so a new animation begins by stopping the old one.
 */
#include "career/ChallegeElement.h"

#include <string>

#include "catalogue/MissionStats.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/Utility.h"
#include "persistence/UserProfileData.h"

namespace game {

namespace {
constexpr float kSelectedScale = 1.2f;
constexpr float kGrowSeconds = 0.12f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 1.f;
constexpr float kSpinSeconds = 4.f;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetParentShown(engine::ui::Text* text, bool shown) {
    if (!text) return;
    if (engine::Transform* parent = text->transform().parent()) parent->gameObject().SetActive(shown);
}

std::string Decimal(float value) { return engine::text::Format("{0}", value); }
} // namespace

void ChallegeElement::Initialized(MissionStats& stats) { missionStats = &stats; }

void ChallegeElement::SetUpText() {
    if (!missionStats) return;
    if (powerNeededTxt) powerNeededTxt->SetText("Power Needed: " + Decimal(missionStats->missionDifficulty));
    const std::string name = "Mission " + std::to_string(id);
    if (missionIdTxt) missionIdTxt->SetText(name);
    if (missionId1Txt) missionId1Txt->SetText(name);
}

void ChallegeElement::MovePoint(engine::Vector2 position) {
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    rt->anchoredPosition = position;
    const engine::Transform* map = transform().parent();
    const auto* mapRect = map ? map->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!mapRect) return;
    // How far the map reaches above the point's centre.
    const float room = mapRect->rect().height * (1.f - rt->anchorMax.y) - position.y;
    // A bubble goes below when its rise plus its height exceeds the room. With a map 600 high,
    // anchors at 0.5 and y at 200, the room is 100; a bubble 80 high needs 62 + 80 = 142 and so
    // hangs.
    for (engine::GameObject* bubble : {complete, inComplete}) {
        const auto* bubbleRect = bubble ? bubble->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (bubbleRect) PlaceBubble(*bubble, kBubbleRise + bubbleRect->sizeDelta.y > room);
    }
}

void ChallegeElement::PlaceBubble(engine::GameObject& bubble, bool below) {
    constexpr float kPointerReach = 5.f; // the pointer's centre beyond the bubble's edge
    if (auto* rt = bubble.GetComponent<engine::ui::RectTransform>()) {
        // The pivot is the edge facing the dot, so the offset fixes that edge and a bubble of any
        // height grows away from the dot.
        rt->pivot.y = below ? 1.f : 0.f;
        rt->anchoredPosition.y = below ? -kBubbleDrop : kBubbleRise;
    }
    engine::Transform* pointer = bubble.transform().Find("Pointer");
    auto* pointerRect = pointer ? pointer->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!pointerRect) return;
    // Both anchors go to the edge facing the dot, so the pointer follows that edge if the bubble's
    // height changes, 5 units outside it.
    pointerRect->anchorMin.y = pointerRect->anchorMax.y = below ? 1.f : 0.f;
    pointerRect->pivot.y = 0.5f;
    pointerRect->anchoredPosition.y = below ? kPointerReach : -kPointerReach;
    pointer->SetLocalEulerAngles({0.f, 0.f, below ? 0.f : 180.f});
}

// Needs the record already graded, as the dot's colour comes from it. It paints over the grey of a
// completed mission, so ChangeChallegeStatus has to follow.
void ChallegeElement::SetUnlock(bool unlock) {
    isUnlocked = unlock;
    if (imgIconLock) imgIconLock->gameObject().SetActive(!unlock);
    if (!imgCheckPoint || !missionStats) return;
    imgCheckPoint->color = missionStats->IsEasy() ? kEasy : missionStats->IsHard() ? kHard : kNormal;
    if (iconGlow) iconGlow->color = imgCheckPoint->color;
}

void ChallegeElement::ChangeChallegeStatus(bool isComplete) {
    if (imgIconDone) imgIconDone->gameObject().SetActive(isComplete);
    if (!isComplete) {
        challegeStatus = ChallegeStatus::Incomplete;
        SetShown(iconGems, false);
        return;
    }
    challegeStatus = ChallegeStatus::Complete;
    if (imgCheckPoint) imgCheckPoint->color = kCompleted;
    SetShown(iconGems, UserProfileData::GetBonusMissionData(id));
    if (iconGlow && imgCheckPoint) iconGlow->color = imgCheckPoint->color;
    if (missionStats) missionStats->missionState = MissionState::Completed;
}

void ChallegeElement::Selected(int motoPower) {
    // A second call before DeActive changes nothing, so new texts or a new power show only after
    // deselecting.
    if (isSelected) return;
    isSelected = true;
    // Drawn after the other points, so that no neighbour's dot or caption covers its bubble.
    transform().SetAsLastSibling();
    ShowSelectionInfo(motoPower);
    Animate();
}

// A locked mission tells how much power it wants; a playable one its best score.
void ChallegeElement::ShowSelectionInfo(int motoPower) {
    // Chooses the bubble by difficulty first; the unlocked case further down then overrides it, so
    // the order of the two blocks matters.
    if (missionStats) {
        const MissionStats& m = *missionStats;
        if (m.IsEasy()) {
            SetShown(mission, true);
            SetShown(complete, false);
            SetShown(inComplete, false);
        } else if (m.IsHard() || m.IsNormal()) {
            SetShown(mission, true);
            SetShown(inComplete, true);
            SetShown(complete, false);
            const bool hard = m.IsHard();
            // A hard mission shows the shortfall: difficulty 120 with power 95 gives 25. A normal
            // one shows the whole difficulty as a recommendation.
            if (hard && powerNeededTxt)
                powerNeededTxt->SetText("power needed: " + Decimal(m.missionDifficulty - static_cast<float>(motoPower)));
            if (!hard && recommendedPowerTxt) recommendedPowerTxt->SetText("power Recommended: " + Decimal(m.missionDifficulty));
            SetParentShown(powerNeededTxt, hard);
            SetParentShown(recommendedPowerTxt, !hard);
        }
    }
    if (isUnlocked) {
        SetShown(mission, false);
        SetShown(inComplete, false);
        SetShown(complete, true);
        const int best = UserProfileData::GetHighScoreCarrerMode(id);
        if (highestScoreTxt) highestScoreTxt->SetText(best == 0 ? std::string("-") : Utility::IntToStr(best));
    }
}

// The dot grows, then its glow breathes and turns, without end, on real time.
void ChallegeElement::Animate() {
    StopTweens();
    if (iconObj) {
        iconTween_ = engine::tween::ScaleTo(iconObj->transform(), {kSelectedScale, kSelectedScale, 1.f}, kGrowSeconds)
                         .SetEase(engine::tween::Ease::InQuad)
                         .SetUpdate(true);
    }
    if (!iconGlow) return;
    engine::Transform& glow = iconGlow->transform();
    iconGlow->gameObject().SetActive(true);
    glow.SetLocalScale({1.f, 1.f, 1.f});
    glow.SetLocalEulerAngles({0.f, 0.f, 0.f});
    engine::Transform* glowTransform = &glow;
    // The pulse waits for the dot to finish growing, or starts at once when there is no dot to
    // grow. Going from 1 to 1.5 and back takes two seconds.
    auto startPulse = [this, glowTransform] {
        pulseTween_ = engine::tween::ScaleTo(*glowTransform, {kPulseScale, kPulseScale, 1.f}, kPulseSeconds)
                          .SetEase(engine::tween::Ease::InQuad)
                          .SetLoops(-1, engine::tween::LoopType::Yoyo)
                          .SetUpdate(true);
    };
    if (iconTween_) iconTween_.OnComplete(startPulse);
    else startPulse();
    // A full turn ends where it began, so restarting from 0 shows no jump; with linear easing it
    // turns 90 degrees each second.
    spinTween_ = engine::tween::Virtual(0.f, -360.f, kSpinSeconds,
                                        [glowTransform](float angle) {
                                            glowTransform->SetLocalEulerAngles({0.f, 0.f, angle});
                                        })
                     .SetEase(engine::tween::Ease::Linear)
                     .SetLoops(-1, engine::tween::LoopType::Restart)
                     .SetUpdate(true)
                     .SetTarget(*iconGlow);
}

void ChallegeElement::DeActive() {
    isSelected = false;
    // Tweens stop before the scales are reset, or a running one would write over the resting
    // values.
    StopTweens();
    if (iconObj) iconObj->transform().SetLocalScale({1.f, 1.f, 1.f});
    if (iconGlow) {
        iconGlow->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
        iconGlow->transform().SetLocalScale({1.f, 1.f, 1.f});
        iconGlow->gameObject().SetActive(false);
    }
    SetShown(mission, true);
    SetShown(complete, false);
    SetShown(inComplete, false);
}

// Leaves the dot grown and the point selected, with the glow still visible at its last scale and
// angle.
void ChallegeElement::StopGlow() {
    pulseTween_.Kill();
    spinTween_.Kill();
}

void ChallegeElement::StopTweens() {
    iconTween_.Kill();
    StopGlow();
}

// The endless tweens and the pulse callback hold pointers to this point's objects, so they must
// not outlive it.
void ChallegeElement::OnDestroy() { StopTweens(); }

} // namespace game
