#pragma once
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

// Walks every active root canvas in drawing order (sortingOrder, then creation
// order; inside a canvas parents before children, siblings in order) to build
// the frame's draw list and to find what a touch hits. Owns only reusable
// storage: a steady frame allocates nothing. The renderer and the EventSystem
// each keep one.
class UiSystem {
public:
    // This frame's draw list (kept in this system).
    const DrawList& Build();
    // The same, into the caller's list (cleared first; its storage is reused).
    void Build(DrawList& out);
    const DrawList& drawList() const { return list_; }

    // Graphics that take a touch at the screen point, topmost first: active and
    // enabled, raycastTarget set, no CanvasGroup above with blocksRaycasts off,
    // inside every RectMask2D above.
    const std::vector<RaycastHit>& Raycast(Vector2 screenPoint);

private:
    struct Node {
        RectTransform::Resolved layout;
        CanvasGroup::State group;
        Rect clip = Rect::Infinite();
        float scaleFactor = 1.f;
    };
    void CollectCanvases();
    template <class Visit>
    void Walk(Visit& visit);
    template <class Visit>
    void WalkNode(Transform& t, const Node& parent, Visit& visit, bool isRoot, const Canvas& canvas);
    void BuildOnce(DrawList& out);

    std::vector<Canvas*> canvases_;
    DrawList list_;
    std::vector<RaycastHit> hits_;
};

} // namespace engine::ui
