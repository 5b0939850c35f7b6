#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
} // namespace engine::ui

namespace game {

// Scrolls the career map sideways so that a mission's point sits in the middle of the window.
class RoadMapScroll : public engine::Component {
public:
    static constexpr float kScrollSeconds = 0.5f;

    engine::ui::RectTransform* listContent = nullptr;
    engine::ui::RectTransform* listViewPort = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    std::vector<engine::ui::Button*> mapButtons; // the points' buttons, in mission order
    int currentNumber = 0;
    engine::tween::Tween listTween;

    void ScrollMap(int index);
    void UpdateScrollToButton(int buttonIndex, bool isMove);
    // The scroll position that centres a button in the window.
    float TargetPosition(int buttonIndex) const;

protected:
    void OnDestroy() override { listTween.Kill(); }
};

} // namespace game
