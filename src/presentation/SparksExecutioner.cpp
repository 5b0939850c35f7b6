/*
 * Schedules the destruction of its own object once at start; the callback does nothing if the Ref
 * yields null by then.
 */
#include "presentation/SparksExecutioner.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {

void SparksExecutioner::Start() {
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::DelayedCall(Lifetime, [self] {
        if (engine::GameObject* obj = self.get()) engine::Destroy(*obj);
    });
}

} // namespace game
