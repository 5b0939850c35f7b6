#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What a pointer (the mouse, or one finger) is doing, handed to every pointer callback.
// The mouse is pointer -1; a finger is its finger id.
struct PointerEventData {
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.f};      // screen pixels, origin bottom-left
    Vector2 delta{0.f};         // movement since the previous frame
    Vector2 pressPosition{0.f}; // where the press began
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f; // unscaled time of the last click

    GameObject* pointerCurrentRaycast = nullptr; // topmost object under the pointer
    GameObject* pointerEnter = nullptr;          // object that received enter
    GameObject* pointerPress = nullptr;          // object that received down
    GameObject* rawPointerPress = nullptr;       // object hit at the press
    GameObject* pointerDrag = nullptr;           // object that takes the drag
    GameObject* pointerClick = nullptr;          // object that will receive the click

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.f || delta.y != 0.f; }
};

} // namespace engine::ui
