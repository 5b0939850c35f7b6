/*
 * Builds the draw list for one frame of UI and points the renderer's atlas record at the sprite
 * and glyph bitmaps. The pixels are handed over as raw pointers, not copied, so they must be used
 * while the shared atlases still hold those buffers.
 */
#include "app/UiFrame.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

namespace app {

void BuildUiFrame(engine::ui::UiSystem& ui, engine::ui::DrawList& list, platform::gl::UiAtlases& atlases, int width, int height) {
    ui.Build(list);
    // A build that leaves no usable screen size falls back to the size passed in.
    if (list.screenSize.x <= 0.f || list.screenSize.y <= 0.f)
        list.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    // With nothing to draw, the atlas record keeps whatever the caller had in it.
    if (list.quads.empty()) return;
    const auto& sprites = engine::ui::SpriteAtlas::Default();
    atlases.spritePixels = sprites.pixels().data();
    atlases.spriteWidth = sprites.width();
    atlases.spriteHeight = sprites.height();
    atlases.spriteVersion = sprites.version();
    // Read after the build, so that anything the build adds to the atlas is covered by this size
    // and version.
    auto& glyphs = engine::text::GlyphAtlas::Default();
    atlases.glyphPixels = glyphs.pixels().data();
    atlases.glyphWidth = glyphs.width();
    atlases.glyphHeight = glyphs.height();
    atlases.glyphVersion = glyphs.version();
}

} // namespace app
