# Debian's Emscripten (package emscripten) for programs that run under node: the unit tests of
# the core, which ctest and the test discovery start through node (CMAKE_CROSSCOMPILING_EMULATOR,
# set by Emscripten's own toolchain file below).
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-node.cmake
# em++ needs NODE_PATH=/usr/share/nodejs when the node on PATH is not Debian's.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Exceptions are thrown and caught (Emscripten's default aborts at a throw). The programs read
# and write this machine's files through node (NODERAWFS), as the tests' temporary directories
# need, and compile their wasm before main: asynchronous compilation fetches the .wasm file, and
# node's fetch takes no file path.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 \
-sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
