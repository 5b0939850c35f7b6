#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Image;
}

namespace game {

// The start-up screen's bar: fills over the wait before the garage loads, on
// the same game clock as the wait.
class LoadingProgressBar : public engine::Component {
public:
    engine::ui::Image* fill = nullptr;
    float duration = 5.f;

protected:
    void Start() override;
    void Update() override;

private:
    float startTime_ = 0.f;
};

} // namespace game
