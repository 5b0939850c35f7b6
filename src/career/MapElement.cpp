/*
 * Switches a map button between its lit and unlit look, keeping isSelected in step with the icon's
 * colour and the border's visibility.
 */
#include "career/MapElement.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void MapElement::Active() {
    isSelected = true;
    if (imgIcon) imgIcon->color = kActive;
    if (imgBorder) {
        imgBorder->color = kActive;
        imgBorder->gameObject().SetActive(true);
    }
}

void MapElement::DeActive() {
    isSelected = false;
    if (imgIcon) imgIcon->color = kInactive;
    if (imgBorder) imgBorder->gameObject().SetActive(false);
}

} // namespace game
