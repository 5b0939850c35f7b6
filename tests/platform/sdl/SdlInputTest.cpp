// SDL's events as the game reads them, and what a cover over the window (a
// full-screen advert) keeps from the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Input.h"
#include "platform/sdl/SdlInput.h"

namespace {

using engine::KeyCode;
using engine::Input::GetButton;
using engine::Input::GetKey;
using engine::Input::GetKeyDown;
using engine::Input::GetKeyUp;
using platform::sdl::SdlInput;

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        input.SetSurface(100, 100, 100, 100);
    }
    void TearDown() override { engine::Input::Reset(); }

    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        EXPECT_TRUE(input.Handle(e));
    }
    void PadButton(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        EXPECT_TRUE(input.Handle(e));
    }
    void MouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        EXPECT_TRUE(input.Handle(e));
    }
    static void NextFrame() { engine::Input::EndFrame(); }

    SdlInput input;
};

TEST_F(SdlInputTest, KeysPressAndReleaseAsTheirEventsSay) {
    Key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(GetKey(KeyCode::Escape));
    NextFrame();
    Key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_TRUE(GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(GetKey(KeyCode::Escape));
}

// Escape behind an advert would go back or pause the ride beneath it; W would
// start a wheelie. None of it reaches the game, and nothing pressed then
// counts once the advert has gone.
TEST_F(SdlInputTest, WhileCoveredNoKeyPressReachesTheGame) {
    input.SetCovered(true);
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_W, SDL_SCANCODE_UP}) Key(code, true);
    for (KeyCode key : {KeyCode::Escape, KeyCode::W, KeyCode::UpArrow}) {
        EXPECT_FALSE(GetKeyDown(key));
        EXPECT_FALSE(GetKey(key));
    }
    NextFrame();
    input.SetCovered(false);
    EXPECT_FALSE(GetKey(KeyCode::Escape)) << "a press behind the advert is not held after it";
    Key(SDL_SCANCODE_ESCAPE, false);
    NextFrame();
    Key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(GetKeyDown(KeyCode::Escape)) << "the next press is the game's again";
}

// A key held as the advert comes stays held; let go behind the advert, it is
// released, so the throttle does not stay open once the game goes on.
TEST_F(SdlInputTest, AKeyHeldBeforeTheCoverIsReleasedBehindIt) {
    Key(SDL_SCANCODE_UP, true);
    NextFrame();
    input.SetCovered(true);
    EXPECT_TRUE(GetKey(KeyCode::UpArrow));
    Key(SDL_SCANCODE_UP, false);
    EXPECT_TRUE(GetKeyUp(KeyCode::UpArrow));
    EXPECT_FALSE(GetKey(KeyCode::UpArrow));
}

// The pad reads as at rest behind the advert and as it really is after.
TEST_F(SdlInputTest, WhileCoveredTheGamePadReadsAsAtRest) {
    input.SetCovered(true);
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(GetButton(SdlInput::kThrottle));
    EXPECT_EQ(engine::Input::GetAxis(SdlInput::kThrottle), 0.f);
    input.SetCovered(false);
    EXPECT_TRUE(GetButton(SdlInput::kThrottle)) << "still held once the advert has gone";
    EXPECT_EQ(engine::Input::GetAxis(SdlInput::kThrottle), 1.f);
    input.SetCovered(true);
    EXPECT_FALSE(GetButton(SdlInput::kThrottle));
    PadButton(SDL_CONTROLLER_BUTTON_A, false);
    input.SetCovered(false);
    EXPECT_FALSE(GetButton(SdlInput::kThrottle)) << "let go behind the advert";
}

// The advert's own close button needs the pointer: clicks go on.
TEST_F(SdlInputTest, WhileCoveredThePointerStillClicks) {
    input.SetCovered(true);
    MouseButton(true, 30, 20);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(30.f, 80.f));
    NextFrame();
    MouseButton(false, 30, 20);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
}

} // namespace
