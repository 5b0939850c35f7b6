#pragma once
#include "common/AnalyticsFront.h"
#include "common/IAdvertFront.h"

namespace game {

// Where every part of the game finds the advert and analytics services. The
// advert service installs its front when it starts; until then (and in tests
// that install none) the no-fill front answers. The analytics front is one for
// the process; the analytics service attaches to it as its sink.
struct ServiceFronts {
    static IAdvertFront& Adverts();
    // Non-owning; null puts the no-fill front back. The front must outlive its use.
    static void SetAdverts(IAdvertFront* front);

    static AnalyticsFront& Analytics();
};

} // namespace game
