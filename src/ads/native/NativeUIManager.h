#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Ombra_Library::NET::Native_custom {

class NativeManager;
class NativeUIBase;
struct NativeAd;

// A layout a native advert is drawn into: its parts, and what each part shows when
// the advert has none of its own. Its object is shown while it holds an advert.
class NativeUIManager : public engine::Component {
public:
    std::vector<NativeUIBase*> elements;

    std::string defaultPrice = "FREE";
    std::string defaultStore = "STORE";
    float defaultStar = 4.5f;
    std::string defaultAdBody = "We apologize for any inconvenience the advertisement may cause!";
    std::string defaultAdHeadLine = "ADVERTISEMENT";
    std::string defaultButtonText = "GET IT!";
    std::string defaultAdvertiserText = "Google";
    std::string defaultIcon; // picture names (see AdPictures); empty: none
    std::string defaultImage;

    // Shows the layout with `nativeAd` in every part; hides it when there is none.
    void Display(const NativeAd* nativeAd, NativeManager& nativeManager);
    // The advert is gone: every part goes back to what it shows without one.
    void SetDefaultWhenDestroy();
};

} // namespace Ombra_Library::NET::Native_custom
