#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "ride/RideFixture.h"
#include "screens/GamePause.h"
#include "sim/RideAutopilot.h"

namespace {

using game::GameManager;
using game::GameMode;

// The app drives the autopilot before every frame, whatever ride is loaded.
class AutopilotRide : public RideFixture {
protected:
    void Ride(float seconds) {
        const int frames = static_cast<int>(seconds / world.frameSeconds);
        for (int i = 0; i < frames; ++i, ++frame_) {
            if (GameManager* now = GameManager::Instance()) {
                pilot_.Drive(*now, frame_);
                if (now->motorMover) topKmh_ = std::max(topKmh_, now->motorMover->GetSpeedKmh());
            }
            world.Step();
        }
    }
    // Restart from the pause panel, as a player would, and wait for the new ride.
    GameManager* Restart() {
        engine::Ref<GameManager> before(GameManager::Instance());
        auto* pause = engine::FindObjectOfType<game::GamePause>();
        if (!pause) return nullptr;
        pause->Show();
        Ride(0.5f);
        pause->CallBack_Reset();
        for (int i = 0; i < 600 && before.get(); ++i) Ride(world.frameSeconds);
        topKmh_ = 0.f;
        return before.get() ? nullptr : GameManager::Instance();
    }

    game::RideAutopilot pilot_;
    int64_t frame_ = 0;
    float topKmh_ = 0.f; // since the last restart
};

// The pool of traffic goes with its scene: the autopilot must look at the new
// ride's vehicles, not at the ones a restart destroyed.
TEST_F(AutopilotRide, RidesOnThroughTwoRestartsFromThePausePanel) {
    BuildRide(GameMode::Endless);
    Ride(20.f);
    ASSERT_GT(gm->distanceInMeters, 200.f);
    for (int restart = 1; restart <= 2; ++restart) {
        gm = Restart();
        ASSERT_NE(gm, nullptr) << "restart " << restart << " built no new ride";
        Ride(25.f);
        ASSERT_NE(gm->motorMover, nullptr);
        // Riding for real: well under way, and past the close-call speed at times.
        EXPECT_GT(gm->distanceInMeters, 200.f) << "restart " << restart;
        EXPECT_GT(topKmh_, 100.f) << "restart " << restart;
    }
}

} // namespace
