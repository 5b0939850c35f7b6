#pragma once

namespace game {

// Paints the riding gloves the glove items name ("Textures/Glove/Glove 1", ...)
// from their authored look (resources/Textures/Gloves.json) and registers them
// with the pictures made in code. Safe to call more than once.
struct GloveTextures {
    static void RegisterAll();
};

} // namespace game
