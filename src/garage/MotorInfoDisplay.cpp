/*
 * Fills the bike card from one catalogue record and the player's saved upgrade levels, then hands
 * over to OnDisplay so that a derived display can add its own part. Each widget is optional and
 * skipped when null.
 */
#include "garage/MotorInfoDisplay.h"

#include <string>

#include "catalogue/CatalogueIcons.h"
#include "catalogue/MotorStats.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/StarGroup.h"
#include "motor/BikeLook.h"
#include "persistence/UserMotorData.h"

namespace game {

void MotorInfoDisplay::SetupInfo(const MotorStats* motorStats) {
    // A null record leaves the previous bike on the card, and OnDisplay does not run.
    if (!motorStats) return;
    motorStats_ = motorStats;
    if (icon) {
        icon->gameObject().SetActive(!motorStats->Icon.empty());
        if (!motorStats->Icon.empty()) icon->sprite = CatalogueIcons::Sprite(motorStats->Icon);
        icon->color = BikeLook::InUse(motorStats->GetId()).paint;
    }
    if (nameTxt) nameTxt->SetText(motorStats->newName);
    if (rankTxt) rankTxt->SetText(MotoRankName(motorStats->rank));
    if (starGroup) starGroup->SetStar(motorStats->star);
    int total = 0, sum = 0;
    for (const MotorEngine& engine : motorStats->MotorEngines) {
        total += UserMotorData::GetMotorUpgradeLevel(engine.EngineType, motorStats->GetId());
        sum += engine.UpgradeIncrementMax;
    }
    if (countTxt) countTxt->SetText(engine::text::Format("{0}/{1}", total, sum));
    // A bike without upgrade levels shows "0/0" with an empty bar instead of dividing by zero.
    if (countFill) countFill->fillAmount = sum > 0 ? static_cast<float>(total) / static_cast<float>(sum) : 0.f;
    OnDisplay();
}

} // namespace game
