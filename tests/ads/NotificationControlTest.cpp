/*
 * Drives the reminder component from its start to what it hands to the notification service. The
 * fixture sets a recording fake as the global transport, spawns a control with a frozen clock and
 * steps a test world past the two-second delay, after which the recorded reminders can be read.
 * The transport and the language are global state, so the fixture puts both back after each test.
 * Several tests start a control in a world of their own, because one live instance makes any later
 * one remove itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ads/MyNotification.h"
#include "ads/NotificationControl.h"
#include "ads/ServiceTransports.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/testing/World.h"
#include "support/Fakes.h"

namespace {

using namespace std::chrono;
using Ombra_Library::NET::Noti::NotificationControl;

class NotificationControlTest : public ::testing::Test {
protected:
    // The transport holds a pointer to this fixture's fake, so it has to be cleared in TearDown
    // before the fake is destroyed.
    void SetUp() override { game::ServiceTransports::SetNotifications(&service); }
    void TearDown() override {
        game::ServiceTransports::Clear();
        // The language outlives a test, and the language test ends in French; without this the
        // tests that follow would start in French.
        engine::Localization::SetLanguage("English");
    }

    // Returns before the world has stepped, so a test can still set fields on the control, as the
    // scene-text test does, and have the plan use them. The clock keeps answering the same moment
    // however far the world is stepped.
    NotificationControl& Spawn(local_seconds now) {
        auto& control = world.Spawn("NotificationControl").AddComponent<NotificationControl>();
        control.clock = [now] { return now; };
        return control;
    }
    std::vector<std::string> ScheduledIds() const {
        std::vector<std::string> ids;
        for (const auto& n : service.scheduled) ids.push_back(n.id);
        return ids;
    }

    testsupport::RecordingNotifications service;
    engine::testing::World world;
    const local_days day = local_days{year{2024} / 6 / 11};
};

} // namespace

TEST_F(NotificationControlTest, AStartMakesTheChannelCancelsEverythingThenPlansTwoSecondsLater) {
    Spawn(day + 7h + 30min);
    world.Step();
    ASSERT_EQ(service.calls.size(), 2u);
    EXPECT_EQ(service.calls[0], "channel");
    EXPECT_EQ(service.calls[1], "cancel");
    EXPECT_EQ(service.channel.id, Ombra_Library::NET::Noti::MyNotification::kChannelId);
    // 1.9 s stays just under the delay and the further 0.2 s brings the total to 2.1 s, just over
    // it.
    world.StepSeconds(1.9f);
    EXPECT_TRUE(service.scheduled.empty()) << "nothing before two seconds";
    world.StepSeconds(0.2f);
    // A start at 07:30 plans two reminders for the same day, d0 and d0-1, and 27 for the days
    // after.
    ASSERT_EQ(service.scheduled.size(), 29u);
    for (const auto& n : service.scheduled) {
        EXPECT_EQ(n.title, "Close Call");
        EXPECT_FALSE(n.text.empty()) << n.id;
    }
}

TEST_F(NotificationControlTest, TodaysRemindersAt0730At1000AndAt1500) {
    struct Case {
        hours h;
        minutes m;
        std::vector<std::string> today;
    };
    for (const Case& c : {Case{7h, 30min, {"d0", "d0-1"}}, Case{10h, 0min, {"d0-2"}}, Case{15h, 0min, {}}}) {
        // All three cases share the fixture's fake, so what the previous case scheduled is dropped
        // before the next start.
        service.scheduled.clear();
        // A new world for each case gives its control a start of its own, with no earlier instance
        // alive beside it.
        engine::testing::World start;
        auto& control = start.Spawn("NotificationControl").AddComponent<NotificationControl>();
        control.clock = [t = day + c.h + c.m] { return t; };
        start.StepSeconds(2.1f);
        std::vector<std::string> today;
        // Anything before the next midnight counts as today, whatever its id says.
        for (const auto& n : service.scheduled)
            if (n.fireAt < day + days{1}) today.push_back(n.id);
        EXPECT_EQ(today, c.today) << c.h.count() << ":" << c.m.count();
        EXPECT_EQ(service.scheduled.size(), c.today.size() + 27) << "and the 27 of the days after";
    }
}

TEST_F(NotificationControlTest, TwoStartsOnOneDayLeaveOnePlan) {
    {
        // The inner block destroys this world before the afternoon one exists; with both alive the
        // second control would remove itself and plan nothing.
        engine::testing::World morning;
        auto& control = morning.Spawn("NotificationControl").AddComponent<NotificationControl>();
        control.clock = [t = day + 7h] { return t; };
        morning.StepSeconds(2.1f);
    }
    EXPECT_EQ(service.scheduled.size(), 29u);
    {
        engine::testing::World afternoon;
        auto& control = afternoon.Spawn("NotificationControl").AddComponent<NotificationControl>();
        control.clock = [t = day + 13h] { return t; };
        afternoon.StepSeconds(2.1f);
    }
    std::vector<std::string> ids = ScheduledIds();
    // At 13:00 one reminder is left for today, so 1 + 27 = 28. Had the morning's 29 not been
    // cancelled, the list would hold 57.
    EXPECT_EQ(ids.size(), 28u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "no reminder twice";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "d0"), 0) << "the morning's noon reminder went with its plan";
}

TEST_F(NotificationControlTest, TheFirstIsTheInstanceAndALaterOneRemovesItself) {
    auto& first = Spawn(day + 7h);
    world.Step();
    // The Ref turns false once its object is destroyed, which lets the test ask about the object
    // after it has gone; a plain reference would dangle.
    engine::Ref<engine::GameObject> second(&world.Spawn("Another"));
    second->AddComponent<NotificationControl>();
    world.StepSeconds(2.5f);
    EXPECT_EQ(NotificationControl::Ins(), &first);
    EXPECT_FALSE(second) << "the later one took its object with it";
    // One cancel shows that the second control removed itself before it touched the service and
    // the first one's plan.
    EXPECT_EQ(std::count_if(service.calls.begin(), service.calls.end(), [](auto& c) { return c == "cancel"; }), 1);
    EXPECT_EQ(service.scheduled.size(), 29u);
}

TEST_F(NotificationControlTest, TextsSetInTheSceneAreDrawnFromTheirSlot) {
    auto& control = Spawn(day + 6h);
    control.txt8h = {"morning a", "morning b"};
    control.txt12h = {"noon"};
    control.txt20h = {"evening"};
    world.StepSeconds(2.1f);
    std::set<std::string> morning;
    for (const auto& n : service.scheduled) {
        // Today's ids are shifted against the other days. From a 06:00 start d0 is noon and d0-1
        // evening, while on later days the bare id is morning, -1 noon and -2 evening.
        if (n.id == "d0" || (n.id.ends_with("-1") && n.id != "d0-1")) {
            EXPECT_EQ(n.text, "noon") << n.id;
        } else if (n.id == "d0-1" || n.id.ends_with("-2")) {
            EXPECT_EQ(n.text, "evening") << n.id;
        } else {
            morning.insert(n.text);
        }
    }
    // The 11 mornings are d1, d2, d3, d5, d7, d14, d21, d30, d40, d50 and d60, each with a draw of
    // its own.
    EXPECT_EQ(morning, (std::set<std::string>{"morning a", "morning b"})) << "both morning texts are drawn over 11 days";
}

TEST_F(NotificationControlTest, EveryShippedLanguageHasItsOwnRemindersForEverySlot) {
    auto languages = engine::Localization::Languages();
    ASSERT_GE(languages.size(), 5u);
    for (auto slot : {game::ReminderSlot::Morning, game::ReminderSlot::Noon, game::ReminderSlot::Evening}) {
        // The loop below leaves the last language set, so English is chosen again before the texts
        // to compare with are read.
        engine::Localization::SetLanguage("English");
        auto english = NotificationControl::LocalizedTexts(slot);
        ASSERT_GE(english.size(), 2u);
        for (const std::string& language : languages) {
            engine::Localization::SetLanguage(language);
            auto texts = NotificationControl::LocalizedTexts(slot);
            EXPECT_EQ(texts.size(), english.size()) << language;
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_FALSE(texts[i].empty()) << language;
                // English would be compared with itself here, so it is left out.
                if (language != "English") {
                    EXPECT_NE(texts[i], english[i]) << language << ": not translated";
                }
            }
        }
    }
    // A plan made in French reads French.
    engine::Localization::SetLanguage("French");
    // By 16:00 nothing is left for today, so the front of the plan is d1, a morning reminder. That
    // is why its text is looked up among the morning texts below.
    Spawn(day + 16h);
    world.StepSeconds(2.1f);
    auto french = NotificationControl::LocalizedTexts(game::ReminderSlot::Morning);
    ASSERT_FALSE(service.scheduled.empty());
    EXPECT_NE(std::find(french.begin(), french.end(), service.scheduled.front().text), french.end());
}
