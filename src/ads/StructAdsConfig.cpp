/*
 * Turns configuration text into a StructAdsConfig through the shared record reader, naming the
 * context.
 */
#include "ads/StructAdsConfig.h"

#include "ads/AdsRecordJson.h"

namespace Ombra_Library::NET {

StructAdsConfig ParseAdsConfig(std::string_view text, std::string_view context) {
    return adsjson::RecordFromText<StructAdsConfig>(text, context);
}

} // namespace Ombra_Library::NET
