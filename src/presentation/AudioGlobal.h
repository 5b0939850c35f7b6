#pragma once

namespace game {

// What a button binds to for its click or back sound, without holding the
// audio manager itself (it is created on first use and may not exist yet).
struct AudioGlobal {
    static void CallBack_ButtonClick();
    static void CallBack_ButtonBack();
};

} // namespace game
