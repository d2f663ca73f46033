#pragma once
// The moment uninst is about to take the folder's lock, told to a test. Its uninstallBeforeLock
// (Uninstall.h) takes the place of the program's in every test program that uses the call below.
#include <functional>

// Called as Uninstall is about to take the folder's lock, once it has found an installation there.
// nullptr lifts it.
void setBeforeLockHook(std::function<void()> hook);
