#pragma once
#include <cstdint>

namespace engine {

// Process-unique identities for render resources, so backends can cache uploads
// by identity and never mistake a new object for a freed one at the same address.
uint64_t NextRenderResourceId();

} // namespace engine
