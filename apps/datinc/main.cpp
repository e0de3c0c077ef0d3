// datinc: files into one Pascal include file of assembler procedures.
#include <iostream>
#include <string>
#include <vector>

#include "converter/converter.h"
#include "host/files/dos_file_service.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dosfs::DosFileService files;
  int code = datinc::RunConverter(args, files, std::cout, ZORVA_VERSION);
  std::cout.flush();
  return code;
}
