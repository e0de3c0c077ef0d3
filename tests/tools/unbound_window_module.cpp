// A window host module that calls a function no program has: zorva must refuse it as it opens
// it, in one line, and never start a host that ends on a missing symbol later.
#include <string>

namespace zorva {
class Host;
}

extern "C" void ZorvaFunctionNoProgramHas();

extern "C" zorva::Host* ZorvaCreateWindowHost(const void*, std::string*) {
  ZorvaFunctionNoProgramHas();
  return nullptr;
}
