# cmake -DOUTPUT=out.cpp -DNAMES=A,B -DFILES=a.bin,b.bin -P EmbedFiles.cmake
# Writes each file as a byte array NAME with its size NAMESize, in namespace zorva::embedded,
# so that data the program needs is part of the program and no file is looked for at run time.
string(REPLACE "," ";" NAMES "${NAMES}")
string(REPLACE "," ";" FILES "${FILES}")
file(WRITE "${OUTPUT}.tmp" "// Made by cmake/EmbedFiles.cmake at build time; do not edit.\n#include <cstddef>\n\nnamespace zorva::embedded {\n")
foreach(name file IN ZIP_LISTS NAMES FILES)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # 16 bytes a line (CMake's expressions know no counted repeats).
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n  " bytes "${bytes}")
  file(APPEND "${OUTPUT}.tmp" "\nextern const unsigned char ${name}[] = {\n  ${bytes}};\nextern const size_t ${name}Size = ${size};\n")
endforeach()
file(APPEND "${OUTPUT}.tmp" "\n}  // namespace zorva::embedded\n")
# Only a real change touches the output, so nothing rebuilds for nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
