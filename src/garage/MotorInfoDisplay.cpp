#include "garage/MotorInfoDisplay.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "catalogue/MotorStats.h"

namespace game {

void MotorInfoDisplay::SetupInfo(const MotorStats* motorStats) {
    if (!motorStats) return;
    if (nameTxt) nameTxt->SetText(motorStats->newName);
    if (rankTxt) rankTxt->SetText(MotoRankName(motorStats->rank));
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->color = static_cast<int>(i) < motorStats->star ? starOn : starOff;
}

} // namespace game
