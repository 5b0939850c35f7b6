#pragma once
#include "engine/Component.h"

namespace Ombra_Library::NET::Native_custom {

class NativeManager;
class NativeUIManager;
struct NativeAd;

// One part of a native layout (the headline, the stars, the main image, ...): it
// fills its widget from a loaded advert and registers the widget with it, so that
// taps on it go to the advert; when the advert goes it lets go of the widget.
class NativeUIBase : public engine::Component {
public:
    NativeUIManager* layout = nullptr; // set by the layout before each Setup

    virtual void Setup(const NativeAd& nativeAd, NativeManager& nativeManager) = 0;
    virtual void SetDefaultWhenDestroy() {}
};

} // namespace Ombra_Library::NET::Native_custom
