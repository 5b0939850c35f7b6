#pragma once
#include <random>
#include <string>

#include "ads/Level2AdMediation.h"

namespace Ombra_Library::NET {

// Core 3: as core 2, but the banner is the direct SDK's collapsible banner, asked for
// from the highest of three floors down, and asked for again from the top every
// refreshTime seconds while it shows.
class Level3AdMediation : public Level2AdMediation {
public:
    void Init(const NetworkInfor& netStats) override;
    void ShowBanner() override;
    void HiddenBanner() override;
    void DestroyBanner() override;

    // The unit of the current floor: high, medium, all (always "all" without floors).
    std::string UnitIdByLevel() const;

    bool isUseCollapFloor = false;
    std::string bannerIdHi;
    std::string bannerIdMe;
    std::string bannerIdAll;
    int refreshTime = 0; // seconds; 0 or less: no refresh
    bool isBannerShow = false;
    float timer = 0.f;
    bool IsCollapBanner = false; // asks for the collapsible kind; takes effect with the next request
    int currentRequestOrder = 0;
    std::string currentId;
    bool isWaitingReloadAd = false;
    float reloadTimer = 0.f;
    game::DirectAdHandle bannerView = 0;

    // How long the banner waits after failing on every floor, in real time.
    static constexpr float kReloadSeconds = 20.f;

protected:
    void Update() override;
    void OnDestroy() override;
    void OnAdmobLoaded(game::DirectAdHandle ad) override;
    void OnAdmobFailedToLoad(game::DirectAdHandle ad) override;
    void OnAdmobPaid(game::DirectAdHandle ad, const game::AdValue& value) override;

private:
    void RequestBanner();
    void WaitToReload();
    std::string NewRequestId();
    engine::Co IERequestWhenDirectReady();

    std::mt19937_64 requestIds_{std::random_device{}()};
};

} // namespace Ombra_Library::NET
