#include "scenes/GarageUi.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/MainGarageManager.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::ui::TextAlignment;

void GarageUi::Bind(engine::ui::Button& button, std::function<void()> action, bool isBack) {
    button.onClick.AddListener([action = std::move(action), isBack] {
        if (MainGarageManager* garage = MainGarageManager::Instance()) {
            if (isBack) garage->CallBack_ButtonBack();
            else garage->CallBack_ButtonClick();
        }
        action();
    });
}

void GarageUi::BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action, bool isBack) {
    Bind(button, [action = std::move(action)] {
        if (MainGarageManager* garage = MainGarageManager::Instance()) action(*garage);
    }, isBack);
}

namespace {
GameObject& Row(const std::string& name, Transform& parent, float anchorY, float offset, float height, float left,
                float right) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    auto& rt = go.AddComponent<engine::ui::RectTransform>();
    rt.SetAnchors({0.f, anchorY}, {1.f, anchorY});
    rt.pivot = {0.5f, anchorY};
    rt.sizeDelta = {-(left + right), height};
    rt.anchoredPosition = {(left - right) * 0.5f, offset};
    return go;
}
} // namespace

GameObject& GarageUi::TopRow(const std::string& name, Transform& parent, float top, float height, float left,
                             float right) {
    return Row(name, parent, 1.f, -top, height, left, right);
}

GameObject& GarageUi::BottomRow(const std::string& name, Transform& parent, float bottom, float height, float left,
                                float right) {
    return Row(name, parent, 0.f, bottom, height, left, right);
}

GameObject& GarageUi::ScreenRoot(const std::string& name, Transform& canvas, const std::string& title, bool backdrop,
                                 Tern::TweenAnimation::TweenAnimationBase*& animation) {
    GameObject& screen = UiKit::Stretched(name, canvas);
    animation = &UiKit::Fade(screen, kScreenFade);
    screen.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    if (backdrop) {
        // Opaque, and it takes the touches the drag area would otherwise orbit the camera with.
        UiKit::Fill(UiKit::Stretched("Backdrop", screen.transform()), UiKit::kInk, nullptr);
        // Two faint road lines running out of the bottom corner, as on the start-up screen.
        for (float x : {-260.f, -60.f}) {
            auto& line = UiKit::Decor("RoadLine", screen.transform(), {1.f, 0.72f, 0.1f, 0.07f}, nullptr, {1.f, 0.f},
                                      {0.5f, 0.5f}, {x, 260.f}, {26.f, 1400.f});
            line.transform().SetLocalEulerAngles({0.f, 0.f, 38.f});
        }
    }
    GameObject& caption = UiKit::Label("Title", screen.transform(), title, 76.f, UiKit::kText, TextAlignment::Left,
                                       {0.f, 1.f}, {0.f, 1.f}, {70.f, -170.f}, {1200.f, 100.f})
                              .gameObject();
    UiKit::Layout(caption, {0.f, 1.f}, {0.f, 1.f}, {70.f, -170.f}, {1200.f, 100.f}, {0.f, 1.f}, {0.f, 1.f},
                  {44.f, -165.f}, {890.f, 100.f});
    UiKit::Decor("TitleBar", caption.transform(), UiKit::kAccent, nullptr, {0.f, 0.f}, {0.f, 1.f}, {2.f, -4.f},
                 {120.f, 8.f});
    return screen;
}

} // namespace game
