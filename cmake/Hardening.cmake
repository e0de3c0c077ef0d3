# ZORVA_HARDENING: the flags a distribution builds its packages with (Debian's dpkg-buildflags
# with hardening=+all, and what newer releases add), for a build that is to be installed. CI
# builds its Release tree with them and with -Werror, so a warning they bring out stops CI, never
# a user's build. Flags the compiler does not know on this target are left out.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Fortification needs the optimiser (glibc warns without it). A level the compiler sets by
# itself is replaced, not redefined, which would be a warning too.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
# Distributions make format-security an error; here it is a warning like any other, which
# CI's -Werror turns into one, so a user's newer compiler cannot stop the build.
add_compile_options(-fstack-protector-strong -Wformat -Wformat-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ZORVA_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(-Wl,-z,relro -Wl,-z,now)
