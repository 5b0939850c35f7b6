#pragma once
#include "presentation/CameraDistanceFlare.h"

namespace game {

// The garage's front lamp flare.
class FrontLens : public CameraDistanceFlare<FrontLens> {};

} // namespace game
