/*
 * Drawing and touch testing share one depth-first walk, so what is hit matches what is drawn. Walk
 * gathers and sorts the root canvases, then WalkNode hands each object a Node holding the layout,
 * group state and clip inherited from above. BuildOnce visits with a function that appends quads,
 * Raycast with one that records hits. The canvas, hit and draw lists are members that get
 * refilled, so returned references show the latest call's result.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

namespace {

// A root canvas takes its size from canvasRect, not from anchors, and its local origin lies at the
// pivot. For an 800 by 600 area, pivot 0.5 and k 2, the rect starts at (-400, -300) and the origin
// is at pixel (800, 600), so the lower-left corner lands on (0, 0).
RectTransform::Resolved CanvasLayout(const Canvas& canvas, const RectTransform* rt) {
    Rect area = canvas.canvasRect();
    Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
    float k = canvas.scaleFactor();
    RectTransform::Resolved r;
    r.rect = Rect(-pivot.x * area.width, -pivot.y * area.height, area.width, area.height);
    r.toScreen.axisX = {k, 0.f};
    r.toScreen.axisY = {0.f, k};
    r.toScreen.origin = Vector2(pivot.x * area.width, pivot.y * area.height) * k;
    return r;
}

// Higher sorting orders draw later; ties go by the order the objects were made in.
bool DrawsAfter(const Canvas& a, const Canvas& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.gameObject().instanceId() > b.gameObject().instanceId();
}

// All four corners are needed because a rotated or mirrored rect can have its extremes at any of
// them. The result is the upright box around them.
Rect ScreenBounds(const RectTransform::Resolved& r) {
    const Rect& q = r.rect;
    Vector2 c[4] = {r.toScreen.Apply({q.xMin(), q.yMin()}), r.toScreen.Apply({q.xMin(), q.yMax()}),
                    r.toScreen.Apply({q.xMax(), q.yMax()}), r.toScreen.Apply({q.xMax(), q.yMin()})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

} // namespace

void UiSystem::CollectCanvases() {
    canvases_.clear();
    // The engine keeps every canvas. An object's first canvas speaks for it: it is a
    // root when enabled, on an active object, with no canvas above.
    for (Component* component : Engine::Current().ComponentsOfKind<Canvas>()) {
        GameObject& go = component->gameObject();
        if (go.destroyPending()) continue;
        Canvas* c = go.GetComponent<Canvas>();
        // The engine lists components, so an object with two canvases comes up twice; only the
        // entry for its first canvas passes.
        if (c != ComponentCast<Canvas>(*component)) continue;
        if (!c->enabled() || !go.activeInHierarchy() || !c->isRootCanvas()) continue;
        // Insertion keeps creation order among equal sorting orders (and never allocates once grown).
        canvases_.push_back(c);
        for (size_t i = canvases_.size() - 1; i > 0 && DrawsAfter(*canvases_[i - 1], *c); --i)
            std::swap(canvases_[i], canvases_[i - 1]);
    }
}

template <class Visit>
void UiSystem::Walk(Visit& visit) {
    // Gathered afresh on each walk; BuildOnce also reads canvases_ afterwards for the screen size.
    CollectCanvases();
    for (Canvas* canvas : canvases_) {
        Node root;
        root.scaleFactor = canvas->scaleFactor();
        WalkNode(canvas->transform(), root, visit, true, *canvas);
    }
}

template <class Visit>
void UiSystem::WalkNode(Transform& t, const Node& parent, Visit& visit, bool isRoot, const Canvas& canvas) {
    GameObject& go = t.gameObject();
    // activeSelf is enough here: the walk never goes below an inactive object, and the root was
    // checked against its whole hierarchy.
    if (!go.activeSelf() || go.destroyPending()) return;
    // A copy, so that changes made for this object reach its children but not its siblings. An
    // object with no RectTransform keeps the parent's layout.
    Node node = parent;
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (isRoot) node.layout = CanvasLayout(canvas, rt);
    else if (rt) node.layout = rt->Resolve(parent.layout);
    if (const auto* group = go.GetComponent<CanvasGroup>()) node.group = group->Apply(parent.group);
    // Visited before the children so they draw on top, and before the mask below narrows the clip,
    // so a mask does not cut its own object's graphic.
    if (Graphic* g = go.GetComponent<Graphic>(); g && g->enabled()) visit(*g, node);
    if (const auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled())
        node.clip = node.clip.Intersect(ScreenBounds(node.layout));
    for (Transform* child : t.children()) WalkNode(*child, node, visit, false, canvas);
}

const DrawList& UiSystem::Build() {
    Build(list_);
    return list_;
}

void UiSystem::Build(DrawList& out) {
    text::GlyphAtlas& glyphs = text::GlyphAtlas::Default();
    // A second pass can simply follow the first, since BuildOnce starts by clearing the list.
    const int resets = glyphs.resets();
    BuildOnce(out);
    // The glyph atlas started over while text was being placed: the earlier quads point at stale cells.
    if (glyphs.resets() != resets) BuildOnce(out);
}

void UiSystem::BuildOnce(DrawList& out) {
    out.Clear();
    auto draw = [&out](Graphic& g, const Node& node) {
        if (node.group.alpha <= 0.f) return; // a faded-out group draws nothing (it still takes touches)
        DrawContext context{out, node.layout.rect, node.layout.toScreen, node.group.alpha, node.clip, node.scaleFactor};
        g.Populate(context);
    };
    Walk(draw);
    out.screenSize = canvases_.empty() ? Canvas::kFallbackScreenSize : canvases_.front()->screenSize();
    // Versions are read after the walk, because Populate fetches glyphs from the atlas while it
    // runs.
    out.spriteAtlasVersion = SpriteAtlas::Default().version();
    out.glyphAtlasVersion = text::GlyphAtlas::Default().version();
}

const std::vector<RaycastHit>& UiSystem::Raycast(Vector2 screenPoint) {
    hits_.clear();
    auto test = [&](Graphic& g, const Node& node) {
        if (!g.raycastTarget || !node.group.blocksRaycasts || !node.clip.Contains(screenPoint)) return;
        Vector2 local = node.layout.toScreen.InverseApply(screenPoint);
        // A transform collapsed to zero scale has no inverse, so the local point computed above is
        // not used for it.
        if (node.layout.toScreen.determinant() == 0.f || !g.HitTest(local, node.layout.rect)) return;
        hits_.push_back({&g, &g.gameObject()});
    };
    Walk(test);
    // The walk runs from back to front, so the last graphic visited is the topmost one.
    std::reverse(hits_.begin(), hits_.end());
    return hits_;
}

} // namespace engine::ui
