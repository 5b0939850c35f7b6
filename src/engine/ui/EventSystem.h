#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Turns the mouse and touches of engine::Input into pointer events on the UI,
// once per frame (Update). Touches take precedence: while any finger is down
// the mouse is not read (phones report touches as mouse too). The UI is hit-tested
// only on a frame where a pointer moves, presses or releases; a pointer at rest
// keeps what it was over (hover follows the pointer, not the UI moving under it).
//
// Press: the topmost raycast target is hit; PointerDown goes to the nearest
// object from it upwards that handles it (or, if none does, the press is held
// by the nearest click handler). Release: PointerUp to the pressed object,
// then PointerClick when the click handler under the pointer is the one found
// at the press. Moving dragThreshold pixels with a drag handler starts a drag
// (BeginDrag, Drag per move, EndDrag at release); when the drag goes to another
// object than the pressed one, that press is cancelled (PointerUp, no click).
class EventSystem : public Component {
public:
    int dragThreshold = 10;

    // True while the pointer (-1 the mouse, else a finger id) is over a UI raycast target.
    bool IsPointerOverGameObject(int pointerId = -1);

    // One pointer's state this frame, as Update reads it from engine::Input.
    struct PointerInput {
        int pointerId = -1;
        Vector2 position{0.f};
        bool pressed = false;  // went down this frame
        bool released = false; // went up this frame
    };
    // Routes one frame of pointer input (Update calls it; usable directly for tools).
    void Process(const PointerInput& input);

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        // The objects the event data names, held weakly: one may be destroyed mid-press.
        Ref<GameObject> over, enter, press, rawPress, drag, click;
        bool down = false;
        bool seen = false;
        bool hasPosition = false;
        void Load();  // refs -> data (null when gone)
        void Store(); // data -> refs
    };
    Pointer& PointerFor(int id);
    GameObject* RaycastTop(Vector2 position);
    void UpdateHover(Pointer& p, GameObject* over);
    void Press(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p);
    void ReadMouse();
    void ReadTouches();

    UiSystem raycaster_;
    std::vector<Pointer> pointers_;
};

} // namespace engine::ui
