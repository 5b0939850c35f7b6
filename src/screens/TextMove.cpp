#include "screens/TextMove.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TextMove::Initialized(const std::string& message) {
    if (text) text->SetText(message);
    if (animation) animation->Show(1.f);
    StartCoroutine(IERemove());
}

// A float whose HUD is switched off would never finish its removal: it goes at once.
void TextMove::OnDisable() {
    if (!gameObject().destroyPending()) engine::Destroy(gameObject());
}

engine::Co TextMove::IERemove() {
    co_await engine::WaitForSeconds{kLifetime};
    engine::Destroy(gameObject());
}

} // namespace game
