// Lays out and builds the draw list of a busy screen: 300 widgets and 50 texts.
// Counts heap allocations per frame with a replaced global operator new: a
// steady screen must build without allocating.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/GameObject.h"
#include "engine/testing/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include "support/CountingAllocator.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The constructor fills one world and runs it until it is warm; the benchmarks then time Frame or
// Build on it. The pointers in texts do not own the components, which belong to objects spawned in
// the world.
struct Screen {
    testing::World world;
    UiSystem system;
    std::vector<Text*> texts;

    Screen() {
        auto& canvasGo = world.Spawn("Canvas");
        auto& canvas = canvasGo.AddComponent<Canvas>();
        // A fixed size keeps the layout, and so the work measured, the same on every machine.
        canvas.screenSizeOverride = {1920, 1080};
        world.Spawn("EventSystem").AddComponent<EventSystem>();
        for (int p = 0; p < 10; ++p) {
            auto& panel = world.Spawn("Panel", &canvasGo.transform());
            auto& prt = panel.AddComponent<RectTransform>();
            // Panel 3 is anchored from 0.3 to 0.4 of the width, 192 of 1920 pixels, over the full
            // height, so the ten panels stand side by side.
            prt.anchorMin = {0.1f * float(p), 0.f};
            prt.anchorMax = {0.1f * float(p + 1), 1.f};
            prt.sizeDelta = {-8, -8};
            panel.AddComponent<Image>().color = Color(0.1f, 0.1f, 0.1f, 0.8f);
            panel.AddComponent<CanvasGroup>();
            for (int i = 0; i < 29; ++i) { // 10 panels + 290 children = 300 widgets
                auto& w = world.Spawn("Widget", &panel.transform());
                auto& rt = w.AddComponent<RectTransform>();
                rt.anchorMin = rt.anchorMax = {0.5f, 1.f};
                // Rows are 35 apart and 30 high, so 5 stays free between them; the last row, i =
                // 28, lies at -1000, still within the 1080 of the screen.
                rt.anchoredPosition = {0.f, -20.f - 35.f * float(i)};
                rt.sizeDelta = {160.f, 30.f};
                auto& img = w.AddComponent<Image>();
                if (i % 3 == 0) img.SetSprite("rounded");
                // Eight of the 29 widgets are filled ones, and i = 0, 12 and 24 have the sprite as
                // well, so the mix covers both features alone and together.
                if (i % 4 == 0) {
                    img.type = Image::Type::Filled;
                    img.fillAmount = 0.6f;
                }
                if (i % 2 == 0) w.AddComponent<Button>();
                // i = 0, 6, 12, 18 and 24 qualify, five labels to a panel.
                if (i % 6 == 0 && texts.size() < 50) {
                    auto& label = world.Spawn("Label", &w.transform());
                    label.AddComponent<RectTransform>().Stretch();
                    auto& t = label.AddComponent<Text>();
                    t.fontSize = 22.f;
                    // The number differs for each label, since p stays below 1000: i = 6 in panel
                    // 3 gives 6003. No two labels share the same string.
                    t.SetText("<sprite=0> <color=#FFDE00>" + std::to_string(1000 * i + p) + "</color>/40");
                    texts.push_back(&t);
                }
            }
        }
        // Five more texts to make 50: counters in the HUD style.
        while (texts.size() < 50) {
            auto& label = world.Spawn("Counter", &canvasGo.transform());
            auto& rt = label.AddComponent<RectTransform>();
            rt.sizeDelta = {300, 40};
            rt.anchoredPosition = {0.f, 40.f * float(texts.size() - 45)};
            auto& t = label.AddComponent<Text>();
            t.SetText("<mspace=13.5>12</mspace>.<mspace=13.5>50</mspace>");
            texts.push_back(&t);
        }
        for (int i = 0; i < 5; ++i) Frame(); // warm up: atlases, caches, vector capacities
    }

    // The world steps before the build, so the list shows the state this frame has reached.
    const DrawList& Frame() {
        world.Step();
        return system.Build();
    }
};

// The screen is made outside the timed loop, so neither its construction nor its warm-up enters
// the time or the allocation count.
void BM_SteadyScreen(benchmark::State& state) {
    Screen screen;
    long long allocations = 0, frames = 0;
    size_t quads = 0;
    for (auto _ : state) {
        // The counter is read right before and right after the frame; only the difference is
        // added, which leaves out the loop's own bookkeeping.
        long long before = benchsupport::Allocations();
        const DrawList& list = screen.Frame();
        allocations += benchsupport::Allocations() - before;
        quads = list.quads.size();
        ++frames;
        // Marks the result as used, so the compiler cannot drop the work that made it.
        benchmark::DoNotOptimize(list.quads.data());
    }
    // Divided as doubles, so a rare allocation still shows: one in 1000 frames gives 0.001, not 0.
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_SteadyScreen);

// Build only (no engine step): what the renderer pays per frame.
void BM_BuildDrawListOnly(benchmark::State& state) {
    Screen screen;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        long long before = benchsupport::Allocations();
        // The world is not stepped here, so each build sees the same unchanged screen.
        benchmark::DoNotOptimize(screen.system.Build().quads.data());
        allocations += benchsupport::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_BuildDrawListOnly);

// One HUD counter changes every frame (the score): only that text is laid out again.
void BM_OneCounterChanging(benchmark::State& state) {
    Screen screen;
    Text& score = *screen.texts.back();
    long long allocations = 0, frames = 0;
    // Starting at 100000 keeps the number at six digits for the first 899,999 frames, and with it
    // the length of the text.
    int value = 100000;
    std::string buffer;
    for (auto _ : state) {
        // Read before the text is composed, so allocations made by the string work and by SetText
        // count too.
        long long before = benchsupport::Allocations();
        ++value;
        // Same length every frame: the text keeps its storage.
        buffer.assign("<mspace=13.5>");
        buffer.append(std::to_string(value));
        buffer.append("</mspace>");
        score.SetText(buffer);
        benchmark::DoNotOptimize(screen.Frame().quads.data());
        allocations += benchsupport::Allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_OneCounterChanging);

} // namespace

BENCHMARK_MAIN();
