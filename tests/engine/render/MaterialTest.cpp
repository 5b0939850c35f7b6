/*
 * Checks how materials store properties by name and how renderers share them. Colours and vectors
 * are two views of one store, and a renderer copies its shared material when its own is first
 * asked for.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"

using namespace engine;

TEST(Material, NamedPropertiesShareOneColourAndVectorStore) {
    Material m("Scenery");
    EXPECT_EQ(m.color(), Color::White());
    // An unset colour reads as all zeros, so only FindVector() or HasProperty() can tell it from a
    // stored zero.
    EXPECT_EQ(m.GetColor("_MainColor1"), Color(0, 0, 0, 0));
    EXPECT_EQ(m.FindVector("_echoRGBA"), nullptr);
    m.SetVector("_echoRGBA", {0.5f, 0.6f, 0.7f, 1.f});
    EXPECT_EQ(m.GetColor("_echoRGBA"), Color(0.5f, 0.6f, 0.7f, 1.f));
    m.SetColor("_MainColor1", {1, 0, 0, 1});
    EXPECT_EQ(m.GetVector("_MainColor1"), Vector4(1, 0, 0, 1));
    auto skin = Texture2D::Solid({0, 1, 0, 1});
    m.SetTexture("_MainTex", skin);
    EXPECT_EQ(m.mainTexture(), skin);
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_FALSE(m.transparent());
    // Nothing but the name is given, so transparency follows from it.
    EXPECT_TRUE(Material("Particles/Additive").transparent());
}

TEST(MeshRenderer, OwnMaterialIsACopyMadeOnce) {
    engine::testing::World world;
    auto shared = std::make_shared<Material>("Paint", Color(0.2f, 0.2f, 0.2f));
    auto& a = world.Spawn("A").AddComponent<MeshRenderer>(shared);
    auto& b = world.Spawn("B").AddComponent<MeshRenderer>(shared);
    Material& own = a.material();
    // This write goes to a's private copy; b and the shared material must not see it.
    own.SetColor("_MainColor1", {1, 0, 0, 1});
    EXPECT_EQ(&a.material(), &own);
    EXPECT_NE(a.sharedMaterial(), shared.get());
    EXPECT_EQ(b.sharedMaterial(), shared.get());
    EXPECT_FALSE(shared->HasProperty("_MainColor1"));
    EXPECT_EQ(own.color(), Color(0.2f, 0.2f, 0.2f));
}
