#include "garage/StarGroup.h"

#include "engine/GameObject.h"

namespace game {

// A rating of n lights n stars: star i is lit when i < n (counting from 0).
void StarGroup::SetStar(int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const bool lit = static_cast<int>(i) < count;
        const auto& children = stars[i]->transform().children();
        if (children.size() > 0) children[0]->gameObject().SetActive(!lit);
        if (children.size() > 1) children[1]->gameObject().SetActive(lit);
    }
}

} // namespace game
