/*
 * Connects scene objects and components to the running engine. A change of an active or enabled
 * flag is stored here, then the engine is asked to refresh liveness. Look-ups by name, path or tag
 * walk the engine's whole object list, pass over inactive objects and those waiting for
 * destruction, and give null or an empty list when nothing fits. An engine must be current before
 * nearly any of this is called.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough for false, even when this object's own flag is true. Nothing
    // is cached, so the cost grows with depth.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Engine::Current().RefreshLiveness(*this);
}

// A child's own scene_ is ignored while it has a parent; the root decides for the whole tree.
int GameObject::sceneHandle() const { return transform_.parent() ? transform_.root().gameObject().scene_ : scene_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The back pointer and the ownership are both in place before Register, so the engine is
    // handed a component that can already reach its object.
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().Register(ref);
}

void GameObject::OnParentChanged(bool /*wasActiveInHierarchy*/) { Engine::Current().RefreshLiveness(*this); }

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return FindPath(name);
    for (auto& go : AllGameObjects())
        if (!go->destroyPending_ && go->name_ == name && go->activeInHierarchy()) return go.get();
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    size_t slash = path.find('/');
    // For "Canvas/Panel/Title" the root name is "Canvas" and Transform::Find gets "Panel/Title".
    // For "/Canvas" no slash is left, so the root itself is the result.
    std::string_view rootName = path.substr(0, slash);
    for (auto& go : AllGameObjects()) {
        if (go->transform_.parent() || go->destroyPending_ || go->name_ != rootName) continue;
        Transform* found = slash == std::string_view::npos ? &go->transform_ : go->transform_.Find(path.substr(slash + 1));
        // A miss or an inactive hit moves on to the next root of the same name.
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& go : AllGameObjects())
        if (!go->destroyPending_ && go->tag_ == tag && go->activeInHierarchy()) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& go : AllGameObjects())
        if (!go->destroyPending_ && go->tag_ == tag && go->activeInHierarchy()) out.push_back(go.get());
    return out;
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
void Destroy(Component& component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() { return Engine::Current().objects(); }

// --- Component ---

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Current().RefreshLiveness(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

CoroutineId Component::StartCoroutine(Co sequence) { return Engine::Current().StartCoroutine(*this, std::move(sequence)); }
void Component::StopCoroutine(CoroutineId id) { Engine::Current().StopCoroutine(id); }
void Component::StopAllCoroutines() { Engine::Current().StopCoroutines(*this); }

} // namespace engine
