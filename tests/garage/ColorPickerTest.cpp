#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "garage/MyColorPicker.h"
#include "garage/UIColorWidget.h"

namespace {

using engine::Color;

// A picker 200 x 100 in the middle of the screen over a spectrum of two
// pixels, red on the left and blue on the right; its thumb starts in the middle.
class ColorPicker : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& canvas = world.Spawn("Canvas");
        canvas.AddComponent<engine::ui::Canvas>().uiScaleMode = engine::ui::Canvas::ScaleMode::ConstantPixelSize;
        engine::GameObject& area = world.Spawn("Picker", &canvas.transform());
        area.AddComponent<engine::ui::RectTransform>().sizeDelta = {200.f, 100.f};
        engine::GameObject& thumb = world.Spawn("Thumb", &area.transform());
        picker = &area.AddComponent<game::MyColorPicker>();
        picker->thumb = &thumb.AddComponent<engine::ui::RectTransform>();
        picker->spectrum = std::make_shared<engine::Texture2D>(2, 1);
        picker->spectrum->SetPixel(0, 0, kRed);
        picker->spectrum->SetPixel(1, 0, kBlue);
        picker->onChange.AddListener([this] { ++changes; });
        engine::GameObject& swatch = world.Spawn("Swatch", &canvas.transform());
        image = &swatch.AddComponent<engine::ui::Image>();
        swatch.AddComponent<game::UIColorWidget>();
        world.Step(); // the picker starts: it reads its rectangle and its thumb
    }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    static constexpr Color kRed{1.f, 0.f, 0.f, 1.f}, kBlue{0.f, 0.f, 1.f, 1.f};

    engine::testing::World world;
    game::MyColorPicker* picker = nullptr;
    engine::ui::Image* image = nullptr;
    int changes = 0;
};

// The colour is the spectrum under the thumb, blended between its pixels; a
// listener follows every change and only a change.
TEST_F(ColorPicker, TheValueIsTheSpectrumUnderTheThumb) {
    EXPECT_EQ(picker->width, 200.f);
    EXPECT_TRUE(Near(picker->Value(), {0.5f, 0.f, 0.5f, 1.f})) << "started in the middle";
    EXPECT_EQ(changes, 1);
    picker->SetThumbPosition({-100.f, 0.f});
    EXPECT_TRUE(Near(picker->Value(), kRed));
    EXPECT_TRUE(Near(image->color, kRed)) << "the widget follows";
    picker->SetThumbPosition({-100.f, 40.f}); // the same colour: no change heard
    picker->SetValue({1.f, 0.f, 0.f, 1.f + 1e-6f});
    EXPECT_EQ(changes, 2);
}

// A press or a drag brings the thumb to the pointer, kept on the picker.
TEST_F(ColorPicker, APressMovesTheThumbThereButNotOffThePicker) {
    engine::ui::PointerEventData e;
    e.position = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()) * 0.5f};
    picker->OnPointerDown(e);
    EXPECT_NEAR(picker->GetThumbPosition().x, 100.f, 1e-3f);
    EXPECT_TRUE(Near(picker->Value(), kBlue));
    e.position.x = 0.f;
    picker->OnPointerUp(e); // a release moves nothing
    EXPECT_NEAR(picker->GetThumbPosition().x, 100.f, 1e-3f);
    e.position.x = static_cast<float>(engine::Screen::width()) * 0.5f - 50.f;
    picker->OnDrag(e);
    EXPECT_NEAR(picker->GetThumbPosition().x, -50.f, 1e-3f);
}

TEST_F(ColorPicker, AnInactivePickerKeepsItsValueQuiet) {
    picker->gameObject().SetActive(false);
    const int before = changes;
    picker->SetValue(kBlue);
    EXPECT_EQ(picker->Value(), kBlue);
    EXPECT_EQ(changes, before);
}

} // namespace
