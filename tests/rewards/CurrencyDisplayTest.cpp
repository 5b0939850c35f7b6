// The currency counters: the stored amount at start, a gain counted up after
// a delay, a loss shown at once, and nothing from the other currency.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/UserInventory.h"
#include "rewards/CurrencyDisplay.h"
#include "support/GameState.h"

namespace {

using game::CurrencyDisplay;
using game::CurrencyType;
using game::UserInventory;

// One live counter on a Text under a canvas. text and display point to objects that live in world,
// so they may be used only until the world or that object goes.
struct Counter {
    engine::testing::World world;
    engine::ui::Text* text = nullptr;
    CurrencyDisplay* display = nullptr;

    explicit Counter(int stored, CurrencyType currency = CurrencyType::Gold) {
        testsupport::ResetGameState();
        // Stored before the display exists, so the first text has to come from the stored amount
        // and not from a change the counter heard.
        UserInventory::ChangeCurrency(currency, stored, false);
        engine::GameObject& canvas = world.Spawn("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& go = world.Spawn("Amount", &canvas.transform());
        go.AddComponent<engine::ui::RectTransform>();
        text = &go.AddComponent<engine::ui::Text>();
        display = &go.AddComponent<CurrencyDisplay>();
        display->displayCurrency = currency;
        display->valueTxt = text;
        // A gain therefore stands still until 0.3 s and has finished counting at 1.3 s; the steps
        // in the tests are chosen around these two times.
        display->delayUpdate = 0.3f;
        display->runUpdate = 1.f;
        world.Step();
    }
};

TEST(CurrencyDisplay, AGainWaitsThenCountsUpInItsTimeALossShowsAtOnce) {
    Counter c(1000);
    EXPECT_EQ(c.text->text, "1,000");
    UserInventory::ChangeCurrency(CurrencyType::Gold, 500, true);
    c.world.StepSeconds(0.28f);
    EXPECT_EQ(c.text->text, "1,000") << "still waiting";
    // 0.28 + 0.52 = 0.80 s, which is 0.5 s into the one-second count: an even count from 1,000 to
    // 1,500 would read 1,250, and the bounds leave 100 on either side.
    c.world.StepSeconds(0.52f); // half way through the count
    // Reads a text of the form "1,250" as 1 * 1000 + 250. It fits only amounts of four digits,
    // with the comma at index 1.
    const int halfway = std::stoi(c.text->text.substr(0, 1)) * 1000 + std::stoi(c.text->text.substr(2));
    EXPECT_GT(halfway, 1150);
    EXPECT_LT(halfway, 1350);
    c.world.StepSeconds(0.55f);
    EXPECT_EQ(c.text->text, "1,500");

    // No frame is stepped before the check, so the listener itself must write the loss: 1500 - 800
    // = 700.
    UserInventory::ChangeCurrency(CurrencyType::Gold, -800, true);
    EXPECT_EQ(c.text->text, "700") << "at once";
}

// A spend during a count ends on the amount that is left, not on the gain.
TEST(CurrencyDisplay, ASpendDuringACountShowsWhatIsLeft) {
    Counter c(1000);
    UserInventory::ChangeCurrency(CurrencyType::Gold, 500, true);
    c.world.StepSeconds(0.6f);
    UserInventory::ChangeCurrency(CurrencyType::Gold, -300, true);
    EXPECT_EQ(c.text->text, "1,200");
    // Runs well past 1.3 s, when the first count would have ended: had the spend not stopped it,
    // the text would move on from 1,200.
    c.world.StepSeconds(2.f);
    EXPECT_EQ(c.text->text, "1,200");
}

TEST(CurrencyDisplay, TheCountPatternGroupsThousandsAndShowsThreeDigits) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{50, "050"}, Case{0, "000"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"}})
        EXPECT_EQ(CurrencyDisplay::CountText(c.value), c.text) << c.value;
}

TEST(CurrencyDisplay, TheOtherCurrencyAndAGoneCounterChangeNothing) {
    Counter c(40, CurrencyType::Diamond);
    // Set after the start, so the text stays a plain "40" until the next change of this currency.
    // That change goes through the pattern, which pads to three digits: 40 - 10 gives "x030".
    c.display->textConvert = "x{value}";
    UserInventory::ChangeCurrency(CurrencyType::Gold, 500, true);
    c.world.StepSeconds(2.f);
    EXPECT_EQ(c.text->text, "40");
    UserInventory::ChangeCurrency(CurrencyType::Diamond, -10, true);
    EXPECT_EQ(c.text->text, "x030");
    engine::Destroy(c.display->gameObject());
    c.world.Step();
    UserInventory::ChangeCurrency(CurrencyType::Diamond, 5, true); // no listener left to reach
    c.world.StepSeconds(2.f);
    EXPECT_EQ(UserInventory::GetCurrencyValue(CurrencyType::Diamond), 35);
}

} // namespace
