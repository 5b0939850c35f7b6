#pragma once
#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
} // namespace engine::ui

namespace game {

// A horizontal list that brings a chosen entry into view: entries of equal
// width with equal gaps, snapped by the scroll view's normalised position.
class SnapScroll : public engine::Component {
public:
    static constexpr float kSnapSeconds = 0.5f;

    engine::ui::RectTransform* content = nullptr;
    engine::ui::RectTransform* viewport = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;
    engine::ui::Button* rightArrow = nullptr;
    engine::ui::Button* leftArrow = nullptr;
    int maxItem = 0;
    float itemLength = 200.f;
    int itemSpace = 20;
    float contentLength = 0.f;
    float viewPortLength = 0.f;
    float contentMoveLength = 0.f;

    int currentNumber() const { return currentNumber_; }
    // Clamped to 0 ... maxItem.
    void SetCurrentNumber(int value);

    // Sizes the content for maxItem entries and measures the viewport.
    void SetupList();
    // Brings entry `order` into view: at once, or with a short overshooting glide when `isMove`.
    void UpdateScroll(int order, bool isMove);
    void UpdateScroll(bool isMove) { UpdateScroll(currentNumber_, isMove); }
    // The arrows take touches as `active` says, except at the ends of the list.
    void SetActiveArrowBtn(bool active);

    // The scroll position that shows entry `order` (0 shows the start, 1 the end).
    float TargetPosition(int order) const;

protected:
    void OnDestroy() override;

private:
    int currentNumber_ = 0;
    engine::tween::Tween tween_;
};

} // namespace game
