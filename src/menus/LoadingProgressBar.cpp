/*
 * Fills an image by the share of duration passed since Start: with 5 seconds, 2 seconds in gives
 * 0.4, and it stops at 1.
 */
#include "menus/LoadingProgressBar.h"

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingProgressBar::Start() { startTime_ = engine::Time::time(); }

void LoadingProgressBar::Update() {
    if (!fill || duration <= 0.f) return;
    fill->fillAmount = engine::Mathf::Clamp01((engine::Time::time() - startTime_) / duration);
}

} // namespace game
