#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class TextMove;

// Keeps the floating texts that have finished ("+300", "+0.1s") for the next
// ones, so a close call reuses a text instead of building its template again.
// It lives on an inactive object; resting texts wait under it, out of the HUD,
// switched off (a pooled text switches itself off whenever its HUD goes).
class FloatingTextPool : public engine::Component {
public:
    // Made with the first text of a template: a burst of close calls keeps about this many more on screen.
    static constexpr int kSpares = 7;

    // A text of that template under `parent` as its last child, as a fresh copy
    // would be; null when the template is unknown.
    engine::GameObject* Take(const std::string& templatePath, engine::GameObject& parent);
    // Takes back a text that has finished: it goes inactive under the pool.
    void Return(TextMove& text);

private:
    struct Entry {
        size_t kind; // index in templates_
        engine::Ref<engine::GameObject> text;
    };
    size_t KindOf(const std::string& templatePath);
    engine::GameObject* Make(const std::string& templatePath, size_t kind, engine::GameObject& parent);
    void MakeSpares(const std::string& templatePath, size_t kind, engine::GameObject& parent);
    // Texts switched off with their HUD wait, inactive, where they were: they come back here.
    void Reclaim();
    void Rest(Entry entry);

    std::vector<std::string> templates_;
    std::vector<Entry> resting_;
    std::vector<Entry> out_; // shown, or switched off and waiting to be reclaimed
};

} // namespace game
