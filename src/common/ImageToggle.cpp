/*
 * Switches a widget between its on and off looks. Toggle records the state, then swaps the two
 * objects and recolours the picture and caption; parts left null are skipped, so one component
 * serves both styles.
 */
#include "common/ImageToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ImageToggle::Toggle(bool isEnable) {
    enabled_ = isEnable;
    ShowObjects(isEnable);
    TintLooks(isEnable);
}

void ImageToggle::ShowObjects(bool isEnable) {
    if (enable) enable->SetActive(isEnable);
    if (disable) disable->SetActive(!isEnable);
}

void ImageToggle::TintLooks(bool isEnable) {
    if (image) {
        image->color = isEnable ? enabledColor : disabledColor;
        const std::string& sprite = isEnable ? enabledSprite : disabledSprite;
        // Only an Image has a sprite; other graphics just change colour.
        if (auto* picture = dynamic_cast<engine::ui::Image*>(image); picture && !sprite.empty()) picture->SetSprite(sprite);
    }
    if (label) label->color = isEnable ? enabledLabelColor : disabledLabelColor;
}

} // namespace game
