/*
 * Keeps a text label in step with one currency of UserInventory. Awake subscribes to changes and
 * OnDestroy unsubscribes. A change is either written at once or starts a delay tween, which in
 * turn starts the counting tween; each path ends in Write, which puts the amount into the
 * template.
 */
#include "rewards/CurrencyDisplay.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kValueKey = "{value}";
}

std::string CurrencyDisplay::CountText(int value) { return engine::text::Format("{0:#,##0,00}", value); }

void CurrencyDisplay::Awake() {
    // The handler captures this, so its id is kept for OnDestroy to remove it before the object
    // goes.
    listener_ = UserInventory::CurrencyChangedHandler.Add(
        [this](CurrencyType type, int before, int added) { OnCurrencyChanged(type, before, added); });
}

void CurrencyDisplay::Start() { Write(engine::text::FormatNumber(UserInventory::GetCurrencyValue(displayCurrency), "N0")); }

void CurrencyDisplay::OnDestroy() {
    UserInventory::CurrencyChangedHandler.Remove(listener_);
    // The tween callbacks also capture this and must not outlive it.
    StopCounting();
}

// Any change stops a count under way first: a spend during a count-up would
// otherwise be overwritten by the count's later values.
void CurrencyDisplay::OnCurrencyChanged(CurrencyType type, int before, int added) {
    if (type != displayCurrency) return;
    StopCounting();
    const int after = before + added;
    if (added <= 0) {
        Write(CountText(after));
        return;
    }
    delayTween_ = engine::tween::DelayedCall(
        delayUpdate,
        [this, before, after] {
            // Counts in floats and rounds to the nearest whole amount: from 100 to 150, the
            // halfway point shows 125.
            countTween_ = engine::tween::Virtual(static_cast<float>(before), static_cast<float>(after), runUpdate,
                                                 [this](float v) { Write(CountText(static_cast<int>(std::lround(v)))); })
                              .SetEase(engine::tween::Ease::Linear)
                              .SetUpdate(true)
                              .SetTarget(*this);
        },
        true);
    delayTween_.SetTarget(*this);
}

void CurrencyDisplay::Write(const std::string& amount) {
    if (!valueTxt) return;
    std::string text = textConvert;
    const size_t at = text.find(kValueKey);
    // Only the first placeholder is replaced, so "{value} G" with 50 gives "50 G"; a template
    // without one is replaced entirely by the amount.
    if (at == std::string::npos) text = amount;
    else text.replace(at, std::string(kValueKey).size(), amount);
    valueTxt->SetText(text);
}

void CurrencyDisplay::StopCounting() {
    // Either stage may be pending: the wait before the count, or the count itself.
    delayTween_.Kill();
    countTween_.Kill();
}

} // namespace game
