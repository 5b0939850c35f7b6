#include "screens/TextMove.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/FloatingTextPool.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void TextMove::Initialized(const std::string& message) {
    GoHome();
    if (text) text->SetText(message);
    if (animation) animation->Show(1.f);
    StartCoroutine(IERemove());
}

void TextMove::Rehearse() {
    GoHome();
    if (animation) animation->Show(1.f);
}

bool TextMove::IsShowing() const {
    if (!gameObject().activeInHierarchy()) return false;
    const engine::ui::CanvasGroup* fade = text ? text->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    return !fade || fade->alpha > 0.f;
}

void TextMove::StepAside(float distance) {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition.y -= distance;
}

void TextMove::LetGo() {
    StopAllCoroutines();
    Finish();
}

// A text taken again from its pool may have been stepped aside in its last life.
void TextMove::GoHome() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    if (!homeKnown_) {
        home_ = rect->anchoredPosition;
        homeKnown_ = true;
    }
    rect->anchoredPosition = home_;
}

void TextMove::ReturnTo(FloatingTextPool& pool, size_t kind) {
    pool_ = &pool;
    poolKind_ = kind;
}

// A float whose HUD is switched off would never finish its removal: it goes at once,
// or, when it came from a pool, switches itself off for its pool to take it back.
void TextMove::OnDisable() {
    if (gameObject().destroyPending()) return;
    if (pool_) gameObject().SetActive(false);
    else engine::Destroy(gameObject());
}

engine::Co TextMove::IERemove() {
    co_await engine::WaitForSeconds{kLifetime};
    Finish();
}

void TextMove::Finish() {
    if (FloatingTextPool* pool = pool_.get()) pool->Return(*this);
    else engine::Destroy(gameObject());
}

} // namespace game
