#pragma once

namespace game {

// Registers "Demo": a road with lane markings and traffic boxes under a sky,
// lit by a sun with fog, to show and test the renderer and the app shell.
void RegisterDemoScene();

// Layer of the sky backdrop: only the sky camera draws it.
inline constexpr int kDemoSkyLayer = 8;

} // namespace game
