#include "SharedPlacesHold.h"

#include "setup/SharedPlaces.h"

namespace {
std::function<void()> heldHook;
}

// In place of the program's weak definition, which does nothing.
void sharedPlacesHeld()
{
    if (heldHook) heldHook();
}

void setSharedPlacesHeldHook(std::function<void()> hook) { heldHook = std::move(hook); }
