// The window host comes from a module of its own, opened only when a window is wanted, so that
// script runs and conversions never load SDL and the X libraries.
#pragma once

#include <string>

#include "host/sdl/sdl_host.h"

using WindowHostMaker = decltype(&ZorvaCreateWindowHost);

// Opens the module beside the program (never one named by the environment), whose symbols are
// all bound as it opens; nullptr, with why on *error, when it is missing or broken.
WindowHostMaker OpenWindowModule(std::string* error);
