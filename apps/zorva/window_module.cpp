#include "window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// The program's own file, as the kernel started it: no link or search path stands between.
std::filesystem::path ProgramFile() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace

WindowHostMaker OpenWindowModule(std::string* error) {
  const std::filesystem::path program = ProgramFile();
  if (program.empty()) {
    *error = "cannot find the window host: /proc/self/exe does not name the program";
    return nullptr;
  }
  const std::string module = (program.parent_path() / ZORVA_WINDOW_MODULE).lexically_normal();
  // Closed never: the host's code is in it until the process ends.
  void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) {
    *error = std::string("cannot open the window host: ") + ::dlerror();
    return nullptr;
  }
  void* entry = ::dlsym(handle, "ZorvaCreateWindowHost");
  if (!entry) {
    *error = "cannot open the window host: " + module + " is not zorva's window host";
    ::dlclose(handle);
    return nullptr;
  }
  return reinterpret_cast<WindowHostMaker>(entry);
}
