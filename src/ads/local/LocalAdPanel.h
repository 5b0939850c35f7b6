#pragma once
#include <array>
#include <deque>
#include <optional>

#include "ads/AdsNoticeRelay.h"
#include "ads/local/IAdViewer.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

namespace game {

class LocalAdService;

// The window's full-screen advert: the game's own panel over everything, showing the
// house advert the local service plays (a card for a bike or the shop), a countdown,
// then a close button. A rewarded advert pays only when it was watched to the end; it
// may be closed before, without the reward. Its clock is the service's, which moves on
// while the game behind it stands still.
class LocalAdPanel : public engine::Component, public IAdViewer {
public:
    static constexpr float kBadgePadding = 48.f; // canvas units around the kind's text

    ~LocalAdPanel() override;

    // Wires the panel to the service and makes it the service's viewer.
    void Attach(LocalAdService& service);

    // Any thread (the service's): the advert is brought to the main thread.
    void Present(const AdPresentation& ad) override;

    void CallBack_Close();
    void CallBack_Skip();
    void CallBack_CallToAction();

    bool isShowing() const { return current_.has_value(); }
    bool isShowingRewarded() const { return current_ && current_->format == AdFormat::Rewarded; }
    // Seconds left of the countdown; 0 once the advert may be closed.
    float secondsLeft() const;

    // --- scene references ---
    engine::GameObject* panel = nullptr; // everything shown while an advert plays
    engine::ui::RectTransform* kindBadge = nullptr;
    engine::ui::Text* kindText = nullptr; // "AD", "REWARDED AD", on its badge
    engine::ui::Text* countdownText = nullptr;
    engine::GameObject* countdown = nullptr;
    engine::ui::Image* progressFill = nullptr; // how much of the advert has run
    engine::ui::Text* rewardText = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* skipButton = nullptr;
    engine::ui::Image* picture = nullptr;
    engine::ui::Image* pictureOverlay = nullptr;
    engine::ui::Text* headlineText = nullptr;
    float headlineSize = 64.f; // the largest; a long headline gets smaller
    engine::ui::Text* bodyText = nullptr;
    engine::ui::Text* advertiserText = nullptr;
    engine::ui::Text* storeText = nullptr;
    engine::ui::Text* callToActionText = nullptr;
    engine::GameObject* adChoices = nullptr;
    engine::GameObject* starsRow = nullptr;
    std::array<engine::ui::Image*, 5> stars{};

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowNext();
    void Fill(const AdPresentation& ad);
    static void FitOneLine(engine::ui::Text& text, float largest);
    void Tick();
    void End(bool watchedToEnd);

    LocalAdService* service_ = nullptr;
    Ombra_Library::NET::AdsNoticeRelay relay_;
    std::deque<AdPresentation> waiting_;
    std::optional<AdPresentation> current_;
    double shownAt_ = 0.0;
};

} // namespace game
