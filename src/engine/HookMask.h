#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
class Collider;

// Which of the engine's repeating hooks a component class overrides. The frame
// step and the trigger reports visit only the components whose class has its own
// version of the hook: a component without Update costs the Update pass nothing.
using HookMask = uint8_t;
inline constexpr HookMask kFixedUpdateHook = 1 << 0;
inline constexpr HookMask kUpdateHook = 1 << 1;
inline constexpr HookMask kLateUpdateHook = 1 << 2;
inline constexpr HookMask kTriggerHooks = 1 << 3;     // OnTriggerEnter, OnTriggerExit
inline constexpr HookMask kApplicationHooks = 1 << 4; // OnApplicationPause, OnApplicationQuit
inline constexpr HookMask kAllHooks = 0x1f;

namespace detail {

// Looks at T's hooks from a class derived from it, which may name the protected
// ones. A hook T still inherits from Component names Component's own version; one
// T (or a class between) overrides names that class's, or cannot be named at all
// when the override is private. Both of those count as overridden.
template <class T>
struct HookProbe : T {
    // True when the hook, as T has it, is not Component's own empty version.
#define CLOSECALL_OWNS_HOOK(hook, Signature)                                                                  \
    [] {                                                                                                      \
        if constexpr (requires { &HookProbe::hook; })                                                         \
            return !std::is_same_v<decltype(&HookProbe::hook), std::type_identity_t<Signature> Component::*>; \
        else return true;                                                                                     \
    }()

    static constexpr HookMask Mask() {
        HookMask mask = 0;
        if (CLOSECALL_OWNS_HOOK(FixedUpdate, void())) mask |= kFixedUpdateHook;
        if (CLOSECALL_OWNS_HOOK(Update, void())) mask |= kUpdateHook;
        if (CLOSECALL_OWNS_HOOK(LateUpdate, void())) mask |= kLateUpdateHook;
        if (CLOSECALL_OWNS_HOOK(OnTriggerEnter, void(Collider&)) || CLOSECALL_OWNS_HOOK(OnTriggerExit, void(Collider&)))
            mask |= kTriggerHooks;
        if (CLOSECALL_OWNS_HOOK(OnApplicationPause, void(bool)) || CLOSECALL_OWNS_HOOK(OnApplicationQuit, void()))
            mask |= kApplicationHooks;
        return mask;
    }
#undef CLOSECALL_OWNS_HOOK
};

} // namespace detail

// The hooks class T overrides; a final class, which cannot be looked into, counts as overriding all.
template <class T>
constexpr HookMask HooksOf() {
    if constexpr (std::is_final_v<T>) return kAllHooks;
    else return detail::HookProbe<T>::Mask();
}

} // namespace engine
