#include "common/ImageToggle.h"

#include "engine/GameObject.h"

namespace game {

void ImageToggle::Toggle(bool isEnable) {
    isEnabled_ = isEnable;
    if (enable) enable->SetActive(isEnable);
    if (disable) disable->SetActive(!isEnable);
}

} // namespace game
