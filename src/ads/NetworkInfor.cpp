/*
 * Turns a configuration text into a NetworkInfor through the shared JSON record reader.
 */
#include "ads/NetworkInfor.h"

#include "ads/AdsRecordJson.h"

namespace Ombra_Library::NET {

NetworkInfor ParseNetworkInfor(std::string_view text, std::string_view context) {
    return adsjson::RecordFromText<NetworkInfor>(text, context);
}

} // namespace Ombra_Library::NET
