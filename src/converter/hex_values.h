// The data text of the include writer: ",$XX" for each byte, capital hexadecimal digits.
// Sixteen values (one whole data line) are the unit the writer spends nearly all its time on.
#pragma once

#include <array>
#include <cstdint>

namespace datinc {

// ",$XX" for every byte value.
extern const std::array<std::array<char, 4>, 256> ValueText;

// Writes ",$XX" for each of the 16 bytes: 64 characters.
void WriteSixteenValues(const uint8_t* bytes, char* text);
// The same through the table, one value at a time: what WriteSixteenValues does where the
// processor offers no vector instructions, and the measure it is tested against.
void WriteSixteenValuesByTable(const uint8_t* bytes, char* text);

}  // namespace datinc
