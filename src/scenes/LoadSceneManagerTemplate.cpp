/*
 * Registers a recipe that fills a root object with the transition manager, its canvas and a
 * full-screen cover. Register only stores Build under the manager's template path, and the screen
 * is made when the template is used. The manager is linked to the cover's fade, while the caption
 * runs a tween of its own.
 */
#include "scenes/LoadSceneManagerTemplate.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/LoadSceneManager.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

namespace {

constexpr int kAboveEverything = 1000;

void Build(engine::GameObject& root) {
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kAboveEverything;
    canvas.referenceResolution = UiKit::kReference;
    canvas.matchWidthOrHeight = 0.5f;
    auto& manager = root.AddComponent<LoadSceneManager>();

    // Opaque, and it takes every touch while it shows: nothing is pressed mid-transition.
    engine::GameObject& cover = UiKit::Stretched("Cover", root.transform());
    UiKit::Fill(cover, UiKit::kInk, nullptr);
    auto& fade = UiKit::Fade(cover, 0.3f);
    // The group is read back unchecked, so UiKit::Fade has to run first. The cover starts
    // invisible and lets touches through, otherwise it would block the screens below before any
    // transition.
    cover.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    cover.GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    manager.animation = &fade;

    UiKit::Decor("Stripe", cover.transform(), UiKit::kAccent, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -70.f}, {220.f, 8.f});
    engine::ui::Text& text =
        UiKit::Label("Loading", cover.transform(), "LOADING", 64.f, UiKit::kText, engine::ui::TextAlignment::Center, {0.5f, 0.5f},
                     {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 100.f});
    // The word breathes while the next scene loads.
    auto& pulse = UiKit::Fade(text.gameObject(), 0.6f);
    pulse._canvasGroupOptions.From = 0.35f;
    pulse._baseOptions.LoopTime = -1;
    pulse._baseOptions.LoopType = engine::tween::LoopType::Yoyo;
    pulse._baseOptions.ShowEase = engine::tween::Ease::InOutSine;
    pulse._showOn = Tern::TweenAnimation::EShow::Enable;
}

} // namespace

void LoadSceneManagerTemplate::Register() {
    // Templates are looked up by path, so a repeated call leaves the first registration in place.
    if (!engine::Templates::Has(LoadSceneManager::kTemplatePath))
        engine::Templates::Register(LoadSceneManager::kTemplatePath, Build);
}

} // namespace game
