#pragma once
// The moment a run has taken the shared places (SharedPlaces.h), told to a test. Its sharedPlacesHeld
// takes the place of the program's in every test program that uses the call below.
#include <functional>

// Called each time a SharedPlacesLock has been taken, before its holder changes anything. nullptr lifts it.
void setSharedPlacesHeldHook(std::function<void()> hook);
