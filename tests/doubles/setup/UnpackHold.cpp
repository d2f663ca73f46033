#include "UnpackHold.h"

#include "setup/Unpack.h"

namespace {
std::function<void()> heldHook;
}

// In place of the program's weak definition, which does nothing.
void unpackHeld()
{
    if (heldHook) heldHook();
}

void setUnpackHeldHook(std::function<void()> hook) { heldHook = std::move(hook); }
