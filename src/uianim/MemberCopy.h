#pragma once
#include <vector>

#include "engine/Object.h"

namespace Tern::TweenAnimation {

class TweenAnimationBase;

// A composite's list of members as it was when a show began (a member's show may
// activate objects whose creation changes the list). The composite keeps the
// buffer, so showing allocates nothing once it has been done; a show nested in
// another of the same composite copies afresh.
struct MemberCopy {
    std::vector<engine::Ref<TweenAnimationBase>> members;
    bool inUse = false;
};

} // namespace Tern::TweenAnimation
