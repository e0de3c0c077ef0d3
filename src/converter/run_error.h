// The report that ends a run on an input or output error.
#pragma once

#include <string>
#include <string_view>

namespace datinc {

// "Runtime error 101: disk write error (ALL.INC)": the DOS error number, what it means, and the
// file it happened to.
std::string RuntimeErrorReport(int error, std::string_view fileName);

}  // namespace datinc
