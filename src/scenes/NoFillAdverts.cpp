#include "scenes/NoFillAdverts.h"

#include "engine/GameObject.h"

namespace game {

void NoFillAdverts::ShowInterstitial(std::string_view, std::function<void()> onDone) {
    if (onDone) onDone();
}

void NoFillAdverts::ShowRewardVideo(std::string_view, std::function<void()>) {}

// No advert to lay out: the slot stays hidden, as a native layout with no advert is.
void NoFillAdverts::ShowNormalNative(engine::GameObject* slot) {
    if (slot) slot->SetActive(false);
}

} // namespace game
