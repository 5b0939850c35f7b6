#pragma once
#include <string>

#include "ads/native/NativeUIBase.h"

namespace engine::ui {
class Text;
}

namespace Ombra_Library::NET::Native_custom {

// What the text parts of a layout share: the advert's text when it has one (and the
// widget registered with the advert), else the layout's fallback, unregistered.
class NativeUIText : public NativeUIBase {
public:
    void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) override;

protected:
    virtual engine::ui::Text* Widget() const = 0;
    virtual const std::string& Part(const NativeAd& nativeAd) const = 0;
    virtual const std::string& Fallback() const = 0;
};

} // namespace Ombra_Library::NET::Native_custom
