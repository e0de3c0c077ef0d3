// Reads include text back into procedures and their bytes, accepting only exactly what the
// include writer writes. The tests and the fuzz target use it to check that no byte is lost or
// changed on the way through the writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datinc {

struct IncludeProcedure {
  std::string name;
  std::vector<uint8_t> bytes;
  bool operator==(const IncludeProcedure&) const = default;
};

// The procedures in order, or nothing when the text differs in any way from the writer's form.
std::optional<std::vector<IncludeProcedure>> ReadInclude(std::string_view text);

}  // namespace datinc
