#pragma once

namespace game {

// Paints the bike-body skins the skin items name ("Textures/Skin/Skin 1", ...)
// from their authored look (resources/Textures/Skins.json) and registers them
// with the pictures made in code. Safe to call more than once: a skin already
// registered keeps its picture.
struct SkinTextures {
    static void RegisterAll();
};

} // namespace game
