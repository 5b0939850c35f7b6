#pragma once
#include "presentation/CameraDistanceFlare.h"

namespace game {

// The garage's rear lamp flare.
class RearLensFlare : public CameraDistanceFlare<RearLensFlare> {};

} // namespace game
