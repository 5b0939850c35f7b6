#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

// The unqualified class name of T ("TrafficManager" for game::TrafficManager).
template <class T>
std::string TypeName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Base of the managers that exist once. Instance() returns the cached instance;
// when there is none it looks for an existing T in the loaded scenes, and when
// there is none either it creates an object named after the type with a T.
template <class T>
class SingleComponent : public Component {
public:
    static T& Instance() {
        if (T* cached = cached_.get()) return *cached;
        if (T* found = FindObjectOfType<T>(true)) {
            cached_ = Ref<T>(found);
            return *found;
        }
        T& created = CreateGameObject(TypeName<T>()).template AddComponent<T>();
        cached_ = Ref<T>(&created);
        return created;
    }
    // True when the cached instance is gone (or there never was one).
    static bool IsDestroyed() { return cached_.get() == nullptr; }

protected:
    // Subclasses that override Awake call this first, so Instance() finds them.
    void Awake() override { RegisterInstance(); }
    void RegisterInstance() {
        if (!cached_.get()) cached_ = Ref<T>(static_cast<T*>(this));
    }

private:
    static inline Ref<T> cached_;
};

} // namespace engine
