#include "catalogue/MotorEngine.h"

namespace game {} // namespace game
