/*
 * Answers a script's questions about the running UI by searching the live game objects by name or
 * path. Presses, visibility checks and text lookups all start from the same search, which returns
 * active objects only, and then differ in what they demand of a match. A press demands the most:
 * its target must be what a raycast at its centre hits. A failed answer gives a reason and a list
 * of what could have been pressed or seen instead. The surface size has to be set before a press
 * can succeed.
 */
#include "app/UiProbe.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

// An alpha at or below this counts as faded out.
constexpr float kFadedOut = 0.01f;
// The most names a message lists before it is cut short.
constexpr size_t kListed = 16;

// "HomeScreen/PlayButton" gives two parts and a plain name gives one. Even an empty path gives one
// empty part, so the result is never empty and MatchesPath always compares at least the object's
// own name.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

// Walks the parts from last to first while climbing from the object to its parents. The path may
// start anywhere in the hierarchy, but each step must be a direct parent: "A/C" does not match C
// inside B inside A. Running out of parents before parts is no match.
bool MatchesPath(const engine::GameObject& object, const std::vector<std::string>& parts) {
    const engine::Transform* at = &object.transform();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!at || at->gameObject().name() != *it) return false;
        at = at->parent();
    }
    return true;
}

// Sorting comes first because std::unique only removes neighbours that are equal. Twenty different
// names give the first sixteen and then ", ...".
std::string Join(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string out;
    for (size_t i = 0; i < names.size() && i < kListed; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > kListed) out += ", ...";
    return out.empty() ? "nothing" : out;
}

} // namespace

void UiProbe::SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    hasWindow_ = true;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    // FindPressable divides by the pixel sizes, so they are kept at 1 or more, even when the
    // surface reports zero.
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

std::string UiProbe::ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

std::vector<engine::GameObject*> UiProbe::Find(const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    std::vector<engine::GameObject*> found;
    // An object waiting to be destroyed can still be in the list, so it is passed over.
    for (const auto& go : engine::AllGameObjects())
        if (!go->destroyPending() && go->activeInHierarchy() && MatchesPath(*go, parts)) found.push_back(go.get());
    return found;
}

// A UI object is visible when its canvas draws and no group above fades it out; others when active.
bool UiProbe::Visible(const engine::GameObject& object) {
    const auto* rt = object.GetComponent<engine::ui::RectTransform>();
    if (!rt) return true;
    if (!rt->canvas()) return false;
    return engine::ui::CanvasGroup::EffectiveState(object).alpha > kFadedOut;
}

// Returns the first obstacle found, or an empty string when the object can be pressed. The centre
// is set only after the earlier checks have passed, so callers should use it only with an empty
// result.
std::string UiProbe::WhyNotPressable(engine::GameObject& object, engine::Vector2& centre) {
    const auto* rt = object.GetComponent<engine::ui::RectTransform>();
    if (!rt || !rt->canvas()) return "is not on a canvas";
    if (!Visible(object)) return "is faded out";
    const auto state = engine::ui::CanvasGroup::EffectiveState(object);
    if (!state.interactable || !state.blocksRaycasts) return "is shown but takes no touches";
    if (const auto* selectable = object.GetComponent<engine::ui::Selectable>(); selectable && !selectable->IsInteractable())
        return "is shown but not interactable";
    centre = rt->screenRect().center();
    const auto& hits = ui_.Raycast(centre);
    if (hits.empty()) return "takes no touch at its centre";
    engine::GameObject* top = hits.front().gameObject;
    // A hit on a descendant counts as a hit on the object itself, such as a label lying on top of
    // its button. Anything else in front is named as the cover.
    if (top != &object && !top->transform().IsChildOf(object.transform())) return "is covered by '" + top->name() + "'";
    return {};
}

std::optional<ScriptProbe::Point> UiProbe::FindPressable(const std::string& name, std::string& why) {
    if (!hasWindow_) {
        why = "the app has no window to click in (a headless run)";
        return std::nullopt;
    }
    const auto candidates = Find(name);
    std::string reasons;
    // The first match that can be pressed wins. The reasons gathered from the others are reported
    // only when none can.
    for (engine::GameObject* object : candidates) {
        engine::Vector2 centre{0.f};
        const std::string reason = WhyNotPressable(*object, centre);
        if (reason.empty()) {
            // The UI's centre is in pixels with y going up, while a click is in window units with
            // y going down. With an 800 x 600 window of 1600 x 1200 pixels, a centre of (400, 900)
            // becomes x = 400 * 800 / 1600 = 200 and y = (1200 - 900) * 600 / 1200 = 150.
            const float x = centre.x * static_cast<float>(windowWidth_) / static_cast<float>(pixelWidth_);
            const float y = (static_cast<float>(pixelHeight_) - centre.y) * static_cast<float>(windowHeight_) /
                            static_cast<float>(pixelHeight_);
            return Point{static_cast<int>(x), static_cast<int>(y)};
        }
        reasons += (reasons.empty() ? "" : "; ") + ("'" + object->name() + "' " + reason);
    }
    why = (candidates.empty() ? "no active object named '" + name + "'" : reasons) + " (pressable now: " + PressableNow() + ")";
    return std::nullopt;
}

bool UiProbe::IsShown(const std::string& name, std::string& why) {
    const auto candidates = Find(name);
    // One visible match is enough, even if others of the same name are faded out.
    for (engine::GameObject* object : candidates)
        if (Visible(*object)) return true;
    why = (candidates.empty() ? "no active object named '" + name + "'" : "'" + name + "' is faded out") +
          " (shown: " + ShownScreens() + ")";
    return false;
}

std::optional<std::string> UiProbe::TextOf(const std::string& name, std::string& why) {
    // Fading is not checked here, so the text of an active but faded object is still returned. A
    // match with no text on it or inside it is passed over for the next one.
    for (engine::GameObject* object : Find(name)) {
        const engine::ui::Text* text = object->GetComponent<engine::ui::Text>();
        if (!text) text = object->GetComponentInChildren<engine::ui::Text>();
        if (text) return text->text;
    }
    why = "no active text named '" + name + "' (shown: " + ShownScreens() + ")";
    return std::nullopt;
}

std::string UiProbe::PressableNow() {
    std::vector<std::string> names;
    // Uses the same test as a real press, but lists only buttons, while FindPressable accepts any
    // object that takes the touch.
    for (auto* button : engine::FindObjectsOfType<engine::ui::Button>()) {
        engine::Vector2 centre{0.f};
        if (WhyNotPressable(button->gameObject(), centre).empty()) names.push_back(button->name());
    }
    return Join(std::move(names));
}

// The screens that are up: the shown children of every drawn canvas.
std::string UiProbe::ShownScreens() {
    std::vector<std::string> names;
    for (auto* canvas : engine::FindObjectsOfType<engine::ui::Canvas>()) {
        // Nested canvases are skipped, so the list stays with the direct children of the root
        // canvases and doesn't go into the parts of a screen.
        if (!canvas->isRootCanvas()) continue;
        for (engine::Transform* child : canvas->transform().children())
            if (child->gameObject().activeInHierarchy() && Visible(child->gameObject()))
                names.push_back(child->gameObject().name());
    }
    return Join(std::move(names));
}

} // namespace app
