/*
 * Builds a world with one canvas for the UI tests and plays the pointer for them. Each pointer
 * helper first sets the input state and then steps the world once, so the frame that handles it
 * has run when the helper returns. A fresh fixture per test or table row keeps the objects of one
 * case out of the next.
 */
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A fresh engine and one 1280 x 720 canvas authored at the same size (scale 1).
struct UiFixture {
    engine::testing::World world;
    engine::ui::Canvas* canvas = nullptr;

    UiFixture() {
        auto& go = world.Spawn("Canvas");
        canvas = &go.AddComponent<engine::ui::Canvas>();
        canvas->screenSizeOverride = {1280.f, 720.f};
        canvas->referenceResolution = {1280.f, 720.f};
    }

    // A child rectangle: bottom-left anchored at `pos` with `size` (pivot bottom-left).
    engine::ui::RectTransform& Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                                   engine::Transform* parent = nullptr) {
        // Without a parent the box hangs directly under the canvas.
        auto& go = world.Spawn(name, parent ? parent : &canvas->transform());
        auto& rt = go.AddComponent<engine::ui::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        return rt;
    }

    void Press(engine::Vector2 at) {
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(0, true);
        world.Step();
    }
    // Leaves the button as it is, so between Press and Release this is a drag.
    void MoveTo(engine::Vector2 at) {
        engine::Input::SetMousePosition(at);
        world.Step();
    }
    void Release(engine::Vector2 at) {
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(0, false);
        world.Step();
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
};
