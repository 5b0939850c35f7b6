#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Objects made first, canvases put on them later in another order: drawing
// goes by sorting order, then by when the objects were made.
struct CanvasOrder {
    engine::testing::World world;
    std::vector<GameObject*> objects;
    UiSystem ui;

    CanvasOrder() {
        for (const char* name : {"O1", "O2", "O3", "O4", "O5"}) objects.push_back(&world.Spawn(name));
    }

    Canvas& MakeCanvas(GameObject& go, int sortingOrder) {
        auto& canvas = go.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        canvas.screenSizeOverride = {1280.f, 720.f};
        AddImage(go, go.name() + ".image");
        return canvas;
    }
    void AddImage(GameObject& parent, const std::string& name) {
        auto& go = world.Spawn(name, &parent.transform());
        go.AddComponent<RectTransform>().Stretch();
        go.AddComponent<Image>();
    }
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawQuad& q : ui.Build().quads) names.push_back(q.source->gameObject().name());
        return names;
    }
};

} // namespace

TEST(CanvasOrder, BySortingOrderThenByTheObjectsCreation) {
    CanvasOrder scene;
    GameObject &o1 = *scene.objects[0], &o2 = *scene.objects[1], &o3 = *scene.objects[2], &o4 = *scene.objects[3],
               &o5 = *scene.objects[4];
    scene.MakeCanvas(o3, 0);
    scene.MakeCanvas(o1, 0);
    Canvas& top = scene.MakeCanvas(o2, 2);
    scene.MakeCanvas(o5, -1);
    Canvas& off = scene.MakeCanvas(o4, 0);
    off.SetEnabled(false);
    // A canvas inside another is a part of its tree, not a root of its own.
    auto& nested = scene.world.Spawn("Nested", &o1.transform());
    scene.MakeCanvas(nested, 10);

    EXPECT_EQ(scene.Drawn(), (std::vector<std::string>{"O5.image", "O1.image", "Nested.image", "O3.image", "O2.image"}));

    off.SetEnabled(true);
    EXPECT_EQ(scene.Drawn(),
              (std::vector<std::string>{"O5.image", "O1.image", "Nested.image", "O3.image", "O4.image", "O2.image"}));

    Destroy(o3);
    top.sortingOrder = -5;
    o5.SetActive(false);
    scene.world.Step();
    EXPECT_EQ(scene.Drawn(), (std::vector<std::string>{"O2.image", "O1.image", "Nested.image", "O4.image"}));

    // A canvas left as the root once its parent canvas goes.
    Destroy(*o1.GetComponent<Canvas>());
    scene.world.Step();
    EXPECT_EQ(scene.Drawn(), (std::vector<std::string>{"O2.image", "O4.image", "Nested.image"}));
}
