/*
 * Hands out floating texts by template path, reusing a finished one before building another. An
 * entry moves between two lists: out_ while its text is on screen, resting_ while it waits under
 * the pool. Texts come back through Return when they finish, or through Reclaim at the next Take
 * when they were switched off without returning. A text without a TextMove is built and handed
 * over but enters neither list.
 */
#include "screens/FloatingTextPool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "screens/TextMove.h"

namespace game {

namespace {
constexpr size_t kRoomPerTemplate = 16;
}

// The index serves as the template's kind for good: templates_ only grows, so kinds stored in
// entries stay valid.
size_t FloatingTextPool::KindOf(const std::string& templatePath) {
    auto it = std::find(templates_.begin(), templates_.end(), templatePath);
    if (it != templates_.end()) return static_cast<size_t>(it - templates_.begin());
    templates_.push_back(templatePath);
    // Room grows with the templates: the second one raises both lists to 16 * 2 = 32 entries.
    resting_.reserve(kRoomPerTemplate * templates_.size());
    out_.reserve(kRoomPerTemplate * templates_.size());
    return templates_.size() - 1;
}

engine::GameObject* FloatingTextPool::Take(const std::string& templatePath, engine::GameObject& parent) {
    const size_t templatesBefore = templates_.size();
    const size_t kind = KindOf(templatePath);
    const bool firstOfTemplate = templates_.size() > templatesBefore;
    // Comes before the search, so texts switched off since the last call can serve this one and
    // dead entries are gone from resting_.
    Reclaim();
    auto it = std::find_if(resting_.begin(), resting_.end(), [&](const Entry& e) { return e.kind == kind; });
    if (it != resting_.end()) {
        engine::GameObject* text = it->text.get();
        out_.push_back(std::move(*it));
        resting_.erase(it);
        text->transform().SetParent(&parent.transform(), false);
        text->SetActive(true);
        return text;
    }
    engine::GameObject* copy = Make(templatePath, kind, parent);
    if (copy && firstOfTemplate && copy->GetComponent<TextMove>()) MakeSpares(templatePath, kind, parent);
    return copy;
}

// Made under the HUD all at once, so they wake as the shown one does and the HUD
// has room for a burst of them, then put to rest.
void FloatingTextPool::MakeSpares(const std::string& templatePath, size_t kind, engine::GameObject& parent) {
    // The text just made for the caller is already in out_ and must stay there. If it sits at
    // index 0, first is 1 and the seven spares at 1 to 7 are put to rest.
    const size_t first = out_.size();
    for (int i = 0; i < kSpares; ++i) {
        engine::GameObject* spare = Make(templatePath, kind, parent);
        if (!spare) break;
        spare->GetComponent<TextMove>()->Rehearse();
    }
    for (size_t i = first; i < out_.size(); ++i) Rest(std::move(out_[i]));
    out_.erase(out_.begin() + static_cast<long>(first), out_.end());
}

engine::GameObject* FloatingTextPool::Make(const std::string& templatePath, size_t kind, engine::GameObject& parent) {
    engine::GameObject* copy = engine::Templates::Instantiate(templatePath, &parent.transform());
    if (!copy) return nullptr;
    // Only a text that removes itself comes back; any other is left to its own devices.
    if (TextMove* move = copy->GetComponent<TextMove>()) {
        move->ReturnTo(*this, kind);
        out_.push_back({kind, copy});
    }
    return copy;
}

void FloatingTextPool::Return(TextMove& text) {
    engine::GameObject* go = &text.gameObject();
    auto it = std::find_if(out_.begin(), out_.end(), [&](const Entry& e) { return e.text.get() == go; });
    // A text that isn't listed as out is ignored, so returning it twice can't put it in resting_
    // twice.
    if (it == out_.end()) return;
    Entry entry = std::move(*it);
    out_.erase(it);
    Rest(std::move(entry));
}

void FloatingTextPool::Reclaim() {
    for (size_t i = 0; i < out_.size();) {
        engine::GameObject* text = out_[i].text.get();
        if (text && text->activeSelf()) {
            ++i;
            continue;
        }
        Entry entry = std::move(out_[i]);
        // The index stays put after an erase, as the next entry has slid into this place.
        out_.erase(out_.begin() + static_cast<long>(i));
        if (text) Rest(std::move(entry)); // gone with its scene part otherwise
    }
    std::erase_if(resting_, [](const Entry& e) { return !e.text; });
}

void FloatingTextPool::Rest(Entry entry) {
    entry.text->transform().SetParent(&transform(), false);
    resting_.push_back(std::move(entry));
}

} // namespace game
