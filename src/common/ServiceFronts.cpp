/*
 * Keeps the installed advert pointer and the two built-in fronts in function-local statics,
 * created on first use, so a call during another file's static initialisation still finds them
 * ready.
 */
#include "common/ServiceFronts.h"

#include "common/NoFillAdvertFront.h"

namespace game {

namespace {
NoFillAdvertFront& NoFill() {
    static NoFillAdvertFront front;
    return front;
}
IAdvertFront*& Installed() {
    static IAdvertFront* front = nullptr;
    return front;
}
} // namespace

// The pointer is read on each call, so a reference a caller keeps does not follow a later
// SetAdverts.
IAdvertFront& ServiceFronts::Adverts() { return Installed() ? *Installed() : NoFill(); }

void ServiceFronts::SetAdverts(IAdvertFront* front) { Installed() = front; }

AnalyticsFront& ServiceFronts::Analytics() {
    static AnalyticsFront front;
    return front;
}

} // namespace game
