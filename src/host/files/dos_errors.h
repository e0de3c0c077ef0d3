// The DOS error number that stands for a failed system call, by what was being done.
#pragma once

namespace dosfs {

enum class Operation { Open, Create, Read, Write, Rename };

int DosErrorFor(Operation operation, int errnoValue);

}  // namespace dosfs
