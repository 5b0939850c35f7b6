#pragma once
#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

// Something that follows the scene's colour picker: from its start to its end
// it hears every change of the picker's value.
class ColorPickerListener : public engine::Component {
public:
    virtual void OnColorChange() = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ui::ListenerId listener_ = 0;
};

} // namespace game
