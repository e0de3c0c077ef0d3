// The one entry point of the window host built as a module of its own (zorva-window.so): the
// program opens the module only when a window is wanted, so a run without one never loads
// SDL or the X libraries. The editor the host drives is the program's, which exports it.
#include "host/sdl/sdl_host.h"

extern "C" zorva::Host* ZorvaCreateWindowHost(const zorva::SdlHostOptions& options,
                                              std::string* error) {
  return zorva::CreateSdlHost(options, error).release();
}
