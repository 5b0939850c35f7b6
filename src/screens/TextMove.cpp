#include "screens/TextMove.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/FloatingTextPool.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TextMove::Initialized(const std::string& message) {
    if (text) text->SetText(message);
    if (animation) animation->Show(1.f);
    StartCoroutine(IERemove());
}

void TextMove::Rehearse() {
    if (animation) animation->Show(1.f);
}

void TextMove::ReturnTo(FloatingTextPool& pool, size_t kind) {
    pool_ = &pool;
    poolKind_ = kind;
}

// A float whose HUD is switched off would never finish its removal: it goes at once,
// or, when it came from a pool, switches itself off for its pool to take it back.
void TextMove::OnDisable() {
    if (gameObject().destroyPending()) return;
    if (pool_)
        gameObject().SetActive(false);
    else
        engine::Destroy(gameObject());
}

engine::Co TextMove::IERemove() {
    co_await engine::WaitForSeconds{kLifetime};
    Finish();
}

void TextMove::Finish() {
    if (FloatingTextPool* pool = pool_.get())
        pool->Return(*this);
    else
        engine::Destroy(gameObject());
}

} // namespace game
