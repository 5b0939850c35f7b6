// What the garage sells survives the app being killed right after the press.
//
// A child process opens the garage on a store on disk holding 10,000 cash,
// then buys the second bike, upgrades its top speed once and buys it a
// colour, one press each at fixed frames; it reports every press once the
// press has returned, and every frame, and waits for the parent's go-ahead
// before the next. The parent kills it with SIGKILL after a seeded number of
// frames, between two frames or just after letting the next one run (so a
// kill can land inside a press). The store then holds one of the four states
// the purchases pass through, whole: never the money gone without the item,
// never an item without its price paid, and at least every purchase the
// child reported.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/GarageManager.h"
#include "garage/ItemOption.h"
#include "garage/ListItemOptionManager.h"
#include "garage/MainGarageManager.h"
#include "garage/MotorCustomizePopup.h"
#include "garage/UpgradePopupManager.h"
#include "persistence/Globals.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserInventory.h"
#include "persistence/UserMotorData.h"
#include "scenes/GameScenes.h"
#include "support/KillHarness.h"
#include "support/ScratchDir.h"

namespace {

using namespace game;
using Stat = MotorEngine::MotorEngineType;

constexpr int kStartCash = 10000;
constexpr int kBuyFrame = 20, kUpgradeFrame = 60, kPaintFrame = 120; // the presses
constexpr int kLastFrame = kPaintFrame + 30;

// The states the store passes through, in order.
struct Purchases {
    int cash;
    bool bike;
    int topSpeed;
    bool colour;
    bool operator==(const Purchases&) const = default;
};
// The second bike, its first top-speed level and "Color 3", at the catalogue's prices.
const std::array<Purchases, 4>& States() {
    static const std::array<Purchases, 4> states = [] {
        const int bike = ResourcesWrapper::GetMotorStats("Motor 1")->AllBuyProperties.at(0).Cost;
        const int upgrade = ResourcesWrapper::GetMotorStats("Motor 1")->GetUpgradePrice(0);
        const int colour = ResourcesWrapper::GetItemStats(ItemStats::EType::Color, "Color 3")->AllBuyProperties.at(0).Cost;
        return std::array<Purchases, 4>{Purchases{kStartCash, false, 0, false}, Purchases{kStartCash - bike, true, 0, false},
                                        Purchases{kStartCash - bike - upgrade, true, 1, false},
                                        Purchases{kStartCash - bike - upgrade - colour, true, 1, true}};
    }();
    return states;
}

constexpr int kReady = 1;   // the bike screen is open on the second bike
constexpr int kPressed = 2; // a purchase's press has returned

void Press(engine::ui::Button* button) {
    if (!button || !button->IsInteractable()) _exit(4);
    button->onClick.Invoke();
}

[[noreturn]] void RunChild(const std::filesystem::path& file, int reports, int goAhead) {
    engine::testing::World world;
    if (!engine::PlayerPrefs::Open(file)) _exit(2);
    UserDataSave::UnloadAllUserData();
    Globals::isInitialized = false;
    GameScenes::RegisterAll();
    world.engine.scenes().LoadNow("MainGarage");
    world.StepSeconds(1.f);
    MainGarageManager* garage = MainGarageManager::Instance();
    if (!garage) _exit(2);
    garage->CallBack_OpenGarage();
    world.StepSeconds(1.f);
    GarageManager& bikes = *garage->garageManager;
    bikes.listItemOptionManager->OnClickItem(*bikes.listItemOptionManager->OptionOf("Motor 1"));
    testsupport::SendReport(reports, {kReady, 0, 0});
    for (int frame = 1;; ++frame) {
        world.Step();
        if (frame == kBuyFrame) {
            Press(bikes.buttonBuyMethod->button);
            testsupport::SendReport(reports, {kPressed, frame, 0});
        } else if (frame == kBuyFrame + 10) {
            bikes.CallBack_ClickUpgrade(Stat::TOP_SPEED);
        } else if (frame == kUpgradeFrame) {
            Press(bikes.upgradePopupManager->upgradeButtonObj->GetComponentInChildren<engine::ui::Button>());
            testsupport::SendReport(reports, {kPressed, frame, 0});
        } else if (frame == kUpgradeFrame + 10) {
            garage->CallBack_BackBtn();
            bikes.CallBack_ShowCustomize();
        } else if (frame == kPaintFrame - 5) {
            ListItemOptionManager& paint = *bikes.motorCustomizePopup->allListItemOptions[0];
            paint.OnClickItem(*paint.OptionOf("Color 3"));
        } else if (frame == kPaintFrame) {
            Press(bikes.motorCustomizePopup->buttonBuyMethods[0]->button);
            testsupport::SendReport(reports, {kPressed, frame, 0});
        }
        testsupport::SendReport(reports, {testsupport::KillReport::kFrame, frame, 0});
        testsupport::AwaitGoAhead(goAhead);
    }
}

Purchases ReadStore() {
    Purchases p{};
    p.cash = UserInventory::GetCurrencyValue(CurrencyType::Gold);
    p.bike = UserMotorData::IsMotorUnlock("Motor 1") && UserMotorData::GetUseMotorId() == "Motor 1";
    p.topSpeed = UserMotorData::GetMotorUpgradeLevel(Stat::TOP_SPEED, "Motor 1");
    p.colour = UserMotorData::IsItemUnlock("Motor 1", "Color 3", ItemStats::EType::Color) &&
               UserMotorData::GetCustomizeUseItemId("Motor 1", ItemStats::EType::Color) == "Color 3";
    return p;
}

int StateOf(const Purchases& p) {
    for (int i = 0; i < 4; ++i)
        if (States()[i] == p) return i;
    return -1;
}

// How many presses had run when the kill landed, at most and at least.
int PressesBefore(int frame) {
    int n = 0;
    for (int press : {kBuyFrame, kUpgradeFrame, kPaintFrame}) n += frame >= press ? 1 : 0;
    return n;
}

TEST(PurchaseKill, KilledRightAfterAPressTheStoreKeepsBothTheMoneyAndTheItemOrNeither) {
    engine::PlayerPrefs::UseMemoryStore(); // the parent holds no connection while children write
    ASSERT_GE(States().back().cash, 0) << "the start cash pays for all three";
    std::mt19937 random(20240817);
    for (int iteration = 0; iteration < 16; ++iteration) {
        testsupport::ScratchDir dir("closecall-purchase-kill");
        const std::filesystem::path file = dir / "prefs.db";
        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        UserDataSave::UnloadAllUserData();
        engine::PlayerPrefs::SetInt("FirstTimeOpen", 1);
        UserInventory::ChangeCurrency(CurrencyType::Gold, kStartCash, false);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::UseMemoryStore();

        // Most right around a press, the rest anywhere.
        const int presses[] = {kBuyFrame, kUpgradeFrame, kPaintFrame};
        const int killAfter = iteration < 12 ? presses[iteration % 3] + std::uniform_int_distribution<int>(-1, 1)(random)
                                             : std::uniform_int_distribution<int>(1, kLastFrame)(random);
        const bool inside = iteration % 2 == 0;
        SCOPED_TRACE("killed after frame " + std::to_string(killAfter) + (inside ? ", inside the next" : ""));
        int ready = 0, pressesReported = 0;
        const testsupport::KilledRun run =
            testsupport::RunKilled([&](int reports, int goAhead) { RunChild(file, reports, goAhead); }, killAfter, inside,
                                   [&](const testsupport::KillReport& report) {
                                       ready += report.kind == kReady ? 1 : 0;
                                       pressesReported += report.kind == kPressed ? 1 : 0;
                                   });
        ASSERT_EQ(ready, 1) << "child exit code " << run.exitCode;
        ASSERT_TRUE(run.killed) << "child exit code " << run.exitCode;

        ASSERT_TRUE(engine::PlayerPrefs::Open(file));
        UserDataSave::UnloadAllUserData();
        const Purchases stored = ReadStore();
        const int state = StateOf(stored);
        ASSERT_GE(state, 0) << "cash " << stored.cash << ", bike " << stored.bike << ", top speed " << stored.topSpeed
                            << ", colour " << stored.colour << ": a purchase half made";
        EXPECT_GE(state, pressesReported) << "every reported purchase is on disk";
        EXPECT_LE(state, PressesBefore(killAfter + (inside ? 1 : 0))) << "nothing is bought before its press";
        engine::PlayerPrefs::UseMemoryStore();
        UserDataSave::UnloadAllUserData();
    }
}

} // namespace
