#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdSdkTypes.h"
#include "ads/AdsNoticeRelay.h"
#include "ads/native/NativeAd.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class EventTrigger;
class Graphic;
} // namespace engine::ui
namespace game {
class IDirectAdSdk;
}

namespace Ombra_Library::NET {
class IAdsCoreHost;
struct NativeInfor;
} // namespace Ombra_Library::NET

namespace Ombra_Library::NET::Native_custom {

class NativeUIManager;

// The "normal" native advert, drawn by the game into a layout of its own (the results
// screen's panel). It loads from the direct SDK walking down three price floors, keeps
// at most one advert, replaces the advert on show every timeDestroy seconds, and after
// three failed floors waits 30 s (game time) before it tries again.
class NativeManager : public engine::Component {
public:
    NativeManager();
    ~NativeManager() override;

    static constexpr float kReloadSeconds = 30.f;
    static constexpr int kLevels = 3; // high, medium, all

    // Set before Init. `host` brings the SDK's notices onto the main thread.
    void Connect(IAdsCoreHost* host, game::IDirectAdSdk* direct);

    virtual void Init(const NativeInfor& infor);
    void ShowNative(NativeUIManager* ui);
    void FinishNative();
    // An advert is loaded; when none is (and the manager is on), a load starts.
    bool CheckNative();

    // A part of the layout shows this advert: taps on it go to the advert.
    void RegisterWidget(engine::GameObject& widget);
    // The unit id of the current floor: high, medium, all; empty below.
    std::string UnitIdByLevel() const;
    const std::optional<NativeAd>& nativeAd() const { return _nativeAd; }
    NativeUIManager* currentLayout() const { return _currentNativeUI.get(); }
    int impressions() const { return impressions_; }

    std::string hiId, meId, allId;
    float timeDestroy = 0.f;
    bool isEnableAd = false;
    bool isShowing = false;
    float refreshTimer = 0.f;
    bool ableAdsButNotShow = false; // loaded, waiting to be drawn
    bool enableRefreshTimer = false;
    bool isBanner = false;
    int _currentRequestOrder = 0;
    std::string _currentId;
    bool _isLoadingNativeAds = false;
    bool _isLoadingAgainWhenFail = false; // the 30 s wait after every floor failed
    float _reloadTimer = 0.f;

protected:
    void Update() override; // the per-frame step
    void OnDestroy() override;
    // Every floor failed; the wait has started.
    virtual void LoadFailAllNA() {}
    // Draws the advert into the current layout.
    virtual void DisplayNativeOnScreen();

    void Request();
    void ResetState();
    void DestroyAd();
    void StartRefreshTimer();

    std::optional<NativeAd> _nativeAd;
    engine::Ref<NativeUIManager> _currentNativeUI;
    IAdsCoreHost* host_ = nullptr;
    game::IDirectAdSdk* direct_ = nullptr;

private:
    class Notices;
    struct Registered {
        engine::Ref<engine::ui::EventTrigger> trigger;
        engine::ui::ListenerId listener = 0;
        engine::Ref<engine::ui::Graphic> graphic;
        bool wasRaycastTarget = false;
    };

    engine::Co IERequestWhenReady();
    void OnLoaded(game::DirectAdHandle ad);
    void OnFailed(game::DirectAdHandle ad);
    void OnPaid(game::DirectAdHandle ad, const game::AdValue& value);
    void UnregisterWidgets();

    std::unique_ptr<Notices> notices_;
    AdsNoticeRelay relay_;
    game::DirectAdHandle loading_ = 0;
    std::vector<Registered> registered_;
    int impressions_ = 0;
};

} // namespace Ombra_Library::NET::Native_custom
