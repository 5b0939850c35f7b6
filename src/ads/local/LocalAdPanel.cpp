/*
 * Plays full-screen adverts one at a time on the game's own panel. Present hands each advert to
 * the relay, which queues it on the main thread; ShowNext takes the front one, notes the start
 * time and fills the card. From then on Tick derives the countdown, the progress and the buttons
 * from the service's clock on each Update. End reports the outcome to the service and moves on to
 * the next in the queue. Attach has to come first, as ShowNext does nothing without a service.
 */
#include "ads/local/LocalAdPanel.h"

#include <algorithm>
#include <cmath>

#include "ads/AdPictures.h"
#include "ads/AdsManager.h"
#include "ads/local/LocalAdService.h"
#include "ads/native/NativeUIStar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

LocalAdPanel::~LocalAdPanel() = default;

void LocalAdPanel::Attach(LocalAdService& service) {
    // Hidden before the front is looked up, so the panel is out of sight even when the method
    // returns early.
    if (panel) panel->SetActive(false);
    // The adverts reach the panel through the advert front's queue; with no front the
    // service plays them by itself rather than wait for a panel that never shows.
    Ombra_Library::NET::AdsManager* front = Ombra_Library::NET::AdsManager::Ins();
    if (!front) {
        engine::Debug::LogWarning("Advert panel: no advert front; adverts play without it");
        return;
    }
    service_ = &service;
    // The relay gets its host before the service learns of the viewer, because Present may arrive
    // on the service's thread as soon as SetViewer has run.
    relay_.SetHost(front);
    service.SetViewer(this);
}

void LocalAdPanel::OnDestroy() {
    // Once SetViewer returns no Present is running, and none comes.
    if (service_) service_->SetViewer(nullptr);
    relay_.Close();
}

void LocalAdPanel::Present(const AdPresentation& ad) {
    // The advert is captured by value: the lambda runs later on the main thread, when the caller's
    // reference may be gone.
    relay_.PostTo(*this, [ad](LocalAdPanel& p) {
        p.waiting_.push_back(ad);
        // While an advert is playing the new one just waits; End calls ShowNext when its turn
        // comes.
        if (!p.current_) p.ShowNext();
    });
}

void LocalAdPanel::ShowNext() {
    if (waiting_.empty() || !service_) return;
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    shownAt_ = service_->Now();
    Fill(*current_);
    if (panel) panel->SetActive(true);
    // Sets the countdown and buttons at once, so the state left by the previous advert is not seen
    // until the next Update.
    Tick();
}

// A long headline gets a smaller font rather than running off the card.
void LocalAdPanel::FitOneLine(engine::ui::Text& text, float largest) {
    // Back to the largest size before measuring, or the shrinking done for an earlier headline
    // would carry over.
    text.fontSize = largest;
    const auto* rect = text.GetComponent<engine::ui::RectTransform>();
    const float width = rect ? rect->rect().width : 0.f, needed = text.preferredWidth();
    // Text width grows about in step with font size: at 64, a headline needing 800 on a 600 wide
    // line gets 64 * 600 / 800 = 48.
    if (width > 0.f && needed > width) text.fontSize = largest * width / needed;
}

void LocalAdPanel::Fill(const AdPresentation& ad) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    if (kindText) kindText->SetText(rewarded ? "REWARDED AD" : "AD");
    // The badge is as wide as what it says, the reward's countdown just after it.
    if (kindBadge && kindText) {
        // With text 100 wide the badge becomes 148, and the reward text starts 148 + 28.8 = 176.8
        // to the right of the badge's own x.
        kindBadge->sizeDelta.x = kindText->preferredWidth() + kBadgePadding;
        if (auto* reward = rewardText ? rewardText->GetComponent<engine::ui::RectTransform>() : nullptr)
            reward->anchoredPosition.x = kindBadge->anchoredPosition.x + kindBadge->sizeDelta.x + kBadgePadding * 0.6f;
    }
    const AdCreative& c = ad.creative;
    using Ombra_Library::NET::AdPictures;
    if (picture) AdPictures::ApplyAtHeight(*picture, AdPictures::Of(c.image), pictureOverlay);
    if (headlineText) {
        headlineText->SetText(c.headline.empty() ? "Close Call" : c.headline);
        FitOneLine(*headlineText, headlineSize);
    }
    if (bodyText) bodyText->SetText(c.body);
    if (advertiserText) advertiserText->SetText(c.advertiser);
    if (storeText) {
        std::string store = c.store;
        // The separator, a middle dot in UTF-8, goes in only between two texts; without a store
        // name the price stands alone.
        if (!c.price.empty()) store += store.empty() ? c.price : "  \xC2\xB7  " + c.price;
        storeText->SetText(store);
    }
    if (callToActionText) callToActionText->SetText(c.callToAction.empty() ? "OPEN" : c.callToAction);
    if (adChoices) adChoices->SetActive(c.hasAdChoices);
    // Less than half a star is no rating worth showing.
    const float rating = static_cast<float>(c.starRating);
    if (starsRow) starsRow->SetActive(rating >= 0.5f);
    for (size_t k = 0; k < stars.size(); ++k) {
        if (!stars[k]) continue;
        stars[k]->fillAmount = Ombra_Library::NET::Native_custom::NativeUIStar::StarFill(rating, static_cast<int>(k));
    }
}

float LocalAdPanel::secondsLeft() const {
    if (!current_ || !service_) return 0.f;
    // Counted from when the advert was shown, not from when it was queued. Shown at 12 with 5
    // seconds to watch, it has 3 left at 14.
    const double left = current_->watchSeconds - (service_->Now() - shownAt_);
    return left > 0.0 ? static_cast<float>(left) : 0.f;
}

void LocalAdPanel::Update() {
    if (current_) Tick();
}

void LocalAdPanel::Tick() {
    const bool rewarded = current_->format == AdFormat::Rewarded;
    const float left = secondsLeft();
    const bool done = left <= 0.f;
    if (countdown) countdown->SetActive(!done);
    // Rounded up, so 2.1 seconds left reads 3 and the number does not reach 0 before the countdown
    // is over.
    if (countdownText) countdownText->SetText(engine::text::Format("{0}", static_cast<int>(std::ceil(left))));
    if (progressFill) {
        const double total = current_->watchSeconds;
        // With 2 of 5 seconds left the bar is at 0.6. An advert of no length counts as fully run,
        // which also avoids dividing by zero.
        progressFill->fillAmount = total > 0.0 ? std::clamp(1.f - left / static_cast<float>(total), 0.f, 1.f) : 1.f;
    }
    if (closeButton) closeButton->gameObject().SetActive(done);
    // Only a rewarded advert can be left early; the others offer no button until the countdown
    // ends.
    if (skipButton) skipButton->gameObject().SetActive(rewarded && !done);
    if (rewardText) {
        rewardText->gameObject().SetActive(rewarded);
        rewardText->SetText(done ? "Reward earned!" : engine::text::Format("Reward in {0} s", static_cast<int>(std::ceil(left))));
    }
}

void LocalAdPanel::CallBack_Close() {
    // The button shows only once the countdown is over: the advert was watched.
    if (current_ && secondsLeft() <= 0.f) End(true);
}

void LocalAdPanel::CallBack_Skip() {
    if (current_) End(false);
}

void LocalAdPanel::CallBack_CallToAction() {
    // A tap is only reported: the advert stays up and its countdown goes on.
    if (current_ && service_) service_->ClickShow(current_->showId);
}

void LocalAdPanel::End(bool watchedToEnd) {
    // The id is copied first because the reset destroys the record that holds it.
    const uint64_t id = current_->showId;
    current_.reset();
    if (panel) panel->SetActive(false);
    if (service_) service_->EndShow(id, watchedToEnd);
    ShowNext();
}

} // namespace game
