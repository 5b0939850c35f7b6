// A claimed day or free pack survives the app being killed.
//
// A child process opens the garage on a store on disk, and at a set frame
// claims day 1 of the calendar (or earns the first free pack of the shop);
// it reports every frame, the claim once the call is back (the panel is then
// up), and waits for the parent's go-ahead before the next frame. The parent
// kills it with SIGKILL after a seeded number of frames, between two frames
// or just after letting the next one run, so the kill lands inside it (inside
// the claim and its save, for the claim's frame). Then it reads the store: the
// reward and the claim are there together or not at all, certainly once the
// claim was reported (the panel announced it) and certainly not before.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "garage/MainGarageManager.h"
#include "persistence/Globals.h"
#include "persistence/UserDaily.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserShopData.h"
#include "rewards/DailyLoginManager.h"
#include "rewards/ReceivedReward.h"
#include "rewards/ShopManager.h"
#include "scenes/GameScenes.h"
#include "support/KillHarness.h"
#include "support/RecordingServices.h"
#include "support/ScratchDir.h"

namespace {

using namespace game;

constexpr int kClaimFrame = 90;

constexpr int kClaimed = 1;

enum class What { DailyDay, FreePack };

using testsupport::AwaitGoAhead;
using testsupport::KillReport;
using testsupport::SendReport;

void Claim(What what, MainGarageManager& garage, testsupport::RecordingAdverts& adverts) {
    if (what == What::DailyDay) {
        garage.dailyLoginManager->ClaimReward();
        return;
    }
    garage.shopManager->ClaimFreePack();
    if (adverts.pendingRewards.empty()) _exit(6);
    adverts.pendingRewards.back()();
}

[[noreturn]] void RunChild(What what, const std::filesystem::path& file, int fd, int goAhead) {
    engine::testing::World world;
    if (!engine::PlayerPrefs::Open(file)) _exit(2);
    UserDataSave::UnloadAllUserData();
    Globals::isInitialized = false;
    testsupport::RecordingAdverts adverts;
    adverts.rewardedReady = true;
    GameScenes::RegisterAll();
    world.engine.scenes().LoadNow("MainGarage");
    world.Step();
    MainGarageManager* garage = MainGarageManager::Instance();
    if (!garage) _exit(2);
    if (what == What::FreePack) garage->CallBack_OpenShop(2);
    else garage->CallBack_DailyLogin();
    for (int frame = 1;; ++frame) {
        world.Step();
        if (frame == kClaimFrame) {
            Claim(what, *garage, adverts);
            if (!ReceivedReward::Instance() || !ReceivedReward::Instance()->IsShown()) _exit(4);
            SendReport(fd, {kClaimed, frame, 0});
        }
        SendReport(fd, {KillReport::kFrame, frame, 0});
        AwaitGoAhead(goAhead);
    }
}

struct ChildRun {
    bool claimed = false;
    bool killed = false;
    int exitCode = 0;
};

ChildRun RunOnce(What what, const std::filesystem::path& file, int killAfterFrames, bool inside) {
    ChildRun run;
    const testsupport::KilledRun killed =
        testsupport::RunKilled([&](int reports, int goAhead) { RunChild(what, file, reports, goAhead); }, killAfterFrames, inside,
                               [&](const KillReport& report) { run.claimed = run.claimed || report.kind == kClaimed; });
    run.killed = killed.killed;
    run.exitCode = killed.exitCode;
    return run;
}

// What the claim pays, and whether the store on disk holds the claim itself.
struct Stored {
    int paid = 0;
    bool claimed = false;
};

Stored ReadStore(What what) {
    Stored s;
    if (what == What::DailyDay) {
        s.paid = UserInventory::GetCurrencyValue(CurrencyType::Gold);
        s.claimed = UserDaily::IsClaim(1);
        return s;
    }
    const auto packs = ResourcesWrapper::SortedByIndex(ResourcesWrapper::GetAllShopFreePackStats());
    s.paid = packs.empty() ? 0
                           : UserInventory::GetCurrencyValue(packs.front()->rewardCurrency == 1 ? CurrencyType::Diamond
                                                                                                : CurrencyType::Gold);
    s.claimed = UserShopData::GetCurrentClaim() == 1;
    return s;
}

class ClaimKill : public ::testing::TestWithParam<What> {};

TEST_P(ClaimKill, KilledAroundAClaimTheRewardAndTheClaimAreOnDiskTogether) {
    const What what = GetParam();
    engine::PlayerPrefs::UseMemoryStore(); // the parent holds no connection while children write
    std::mt19937 random(what == What::DailyDay ? 20240613 : 20240614);
    for (int iteration = 0; iteration < 10; ++iteration) {
        testsupport::ScratchDir dir("closecall-claim-kill");
        const std::filesystem::path file = dir / "prefs.db";
        const int killAfter = iteration < 4 ? std::uniform_int_distribution<int>(kClaimFrame - 2, kClaimFrame + 1)(random)
                                            : std::uniform_int_distribution<int>(1, kClaimFrame + 30)(random);
        const bool inside = iteration % 2 == 0;
        SCOPED_TRACE("killed after frame " + std::to_string(killAfter) + (inside ? ", inside the next" : ""));
        const ChildRun run = RunOnce(what, file, killAfter, inside);
        ASSERT_TRUE(run.killed) << "child exit code " << run.exitCode;

        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        UserDataSave::UnloadAllUserData();
        const Stored stored = ReadStore(what);
        EXPECT_EQ(stored.paid > 0, stored.claimed) << "paid " << stored.paid << ": all or nothing";
        if (run.claimed) {
            EXPECT_TRUE(stored.claimed) << "an announced claim is on disk";
        }
        if (killAfter + (inside ? 1 : 0) < kClaimFrame) {
            EXPECT_FALSE(stored.claimed) << "nothing is claimed before the press";
        }
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
    }
}

std::string Name(const ::testing::TestParamInfo<What>& param) { return param.param == What::DailyDay ? "DailyDay" : "FreePack"; }

INSTANTIATE_TEST_SUITE_P(DayAndPack, ClaimKill, ::testing::Values(What::DailyDay, What::FreePack), Name);

} // namespace
