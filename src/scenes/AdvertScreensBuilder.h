#pragma once

namespace game {

class LocalAdverts;

// The window's adverts, over every scene: the full-screen panel of interstitial,
// rewarded and app-open adverts, the banner strip, and the banner canvas a native
// advert may take the strip's place in. Built once, before the adverts start; the
// objects survive every scene.
struct AdvertScreensBuilder {
    static constexpr int kPanelOrder = 1000; // over every screen of the game
    static constexpr int kBannerOrder = 900;

    static void Build(LocalAdverts& adverts);

private:
    static void BuildPanel(LocalAdverts& adverts);
    static void BuildBanner(LocalAdverts& adverts);
    static void BuildNativeBanner(LocalAdverts& adverts);
};

} // namespace game
