#include "rewards/ShopFreePack.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "uianim/TweenAnimationBase.h"

namespace game {

void ShopFreePack::Initialized(CurrencyType currency, int value) {
    rewardCurrency = currency;
    rewardValue = value;
    if (labelTxt) labelTxt->SetText(std::string(CurrencyTypeName(currency)) + "s");
    if (rewardTxt) rewardTxt->SetText(engine::text::FormatNumber(value, "#,##"));
}

void ShopFreePack::ToggleClaimed(bool isEnable) {
    isClaimed = isEnable;
    if (claimed) claimed->SetActive(isEnable);
}

// The overlay shows exactly while the pack is neither claimable nor claimed,
// and moves only when that changes.
void ShopFreePack::ToggleButtonClaim(bool isEnable) {
    if (btnClaim) btnClaim->SetActive(isEnable);
    const bool waiting = !isEnable && !isClaimed;
    if (isShow && !waiting) {
        isShow = false;
        // Put away once faded, unless the pack is waiting again by then.
        engine::Ref<ShopFreePack> self(this);
        auto putAway = [self] {
            if (ShopFreePack* pack = self.get(); pack && !pack->isShow && pack->overlay) pack->overlay->SetActive(false);
        };
        if (animation) animation->Hide(1.f, putAway);
        else putAway();
    } else if (!isShow && waiting) {
        isShow = true;
        if (overlay) overlay->SetActive(true);
        if (animation) animation->Show(1.f);
    }
}

} // namespace game
