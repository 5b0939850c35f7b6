/*
 * Shows one of three price layouts according to the buy method and hides the other two.
 * Initialized stores the offer, starts the show animation and fills in the content; SetupContent
 * can be called again alone to refresh the advert count.
 */
#include "garage/ButtonBuyMethod.h"

#include "common/AnimatedShow.h"
#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonBuyMethod::Initialized(const BuyProperties& properties, int currentAdsValue) {
    buyProperties = properties;
    // Must come before SetupContent, which hides the button again when the method is none of the
    // three.
    Enable();
    SetupContent(currentAdsValue);
}

void ButtonBuyMethod::SetupContent(int currentAdsValue) {
    currentValue = currentAdsValue;
    const BuyMethod method = buyProperties.BuyMethod;
    if (cashContent) cashContent->SetActive(method == BuyMethod::CASH);
    if (diamondContent) diamondContent->SetActive(method == BuyMethod::DIAMOND);
    if (adsContent) adsContent->SetActive(method == BuyMethod::REWARD_ADS);
    switch (method) {
    case BuyMethod::CASH:
        if (cashTxt) cashTxt->SetText(engine::text::Format("<sprite=0> {0:#,##0,00}", buyProperties.Cost));
        break;
    case BuyMethod::DIAMOND:
        if (diamondTxt) diamondTxt->SetText(engine::text::Format("<sprite=0> {0:#,##0,00}", buyProperties.Cost));
        break;
    case BuyMethod::REWARD_ADS:
        // A cost of one advert or less shows no counter; cost 3 with 1 watched reads "WATCH AD
        // (1/3)", the counter in white.
        if (adsTxt)
            adsTxt->SetText(buyProperties.Cost < 2
                                ? std::string("WATCH AD")
                                : engine::text::Format("WATCH AD <color=white>({0}/{1})", currentValue, buyProperties.Cost));
        break;
    default: Disable(); break;
    }
}

void ButtonBuyMethod::Enable() { ShowAnimated(gameObject(), animation); }

void ButtonBuyMethod::Disable() { HideAnimated(gameObject(), animation); }

bool ButtonBuyMethod::IsShown() const { return gameObject().activeSelf(); }

} // namespace game
