#pragma once
// Where a pause holds setup's unpack, told to a test. Its unpackHeld (Unpack.h) takes the place of the
// program's in every test program that uses the call below.
#include <functional>

// Called on the unpack's thread each time a pause holds it, before it waits. nullptr lifts it.
void setUnpackHeldHook(std::function<void()> hook);
