#pragma once
#include "motor/UIHandlebar.h"

namespace game {

// The newer handle widget: turns and tracks the pointer like the handlebar and
// marks it held, but gives no steering value of its own.
class UIHandle : public UIHandlebar {
public:
    UIHandle() { setsSteering = false; }
};

} // namespace game
