#pragma once

namespace game {

// The outside services' objects of the start-up, which live for the whole run:
// the remote configuration, the start-up order with the attribution, and the
// run earning settings, fed by the configuration once it is final.
struct ServiceObjectsBuilder {
    static void Build();
};

} // namespace game
