/*
 * Passes one show or hide on to the live members of a composite, walking a copy of its list so
 * that members may change the list meanwhile.
 */
#pragma once
// Internal to the composites: one call on every live member.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "uianim/MemberCopy.h"
#include "uianim/TweenAnimationBase.h"

namespace Tern::TweenAnimation::detail {

inline void ShowMembers(const std::vector<engine::Ref<TweenAnimationBase>>& members, MemberCopy& copy, bool show,
                        float durationDelta, const std::function<void()>& onComplete) {
    std::vector<engine::Ref<TweenAnimationBase>> nested;
    // Chosen before inUse is set below: the first call borrows the kept buffer, while a call made
    // from inside a member's Show gets the local vector.
    std::vector<engine::Ref<TweenAnimationBase>>& now = copy.inUse ? nested : copy.members;
    const bool outermost = !copy.inUse;
    now.assign(members.begin(), members.end());
    copy.inUse = true;
    for (const auto& member : now) {
        if (!member) continue;
        // Each live member receives its own copy of onComplete, so with three members it can run
        // three times.
        if (show) member->Show(durationDelta, onComplete);
        else member->Hide(durationDelta, onComplete);
    }
    // A nested call must not clear the buffer, since the outer loop is still walking it.
    if (outermost) {
        copy.members.clear();
        copy.inUse = false;
    }
}

inline void WarnUnsupported(const engine::Component& composite, std::string_view kind, std::string_view what) {
    engine::Debug::LogWarning(engine::Debug::Format(kind, " on '", composite.gameObject().name(), "': ", what,
                                                    " is not supported by composites; nothing done."));
}

} // namespace Tern::TweenAnimation::detail
