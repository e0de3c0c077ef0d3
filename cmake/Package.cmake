# `cpack -G DEB` in the build directory: a Debian package of everything cmake --install puts
# in place, under /usr. Its library dependencies (SDL2, libpng, the C++ run-time) come from
# dpkg-shlibdeps, so they name the packages that hold the libraries the programs were linked
# with.
set(ZORVA_MAINTAINER "zorva maintainers <maintainers@users.noreply.c-seed-3fc74dee.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME zorva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZORVA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "256-colour sprite editor on an emulated VGA screen, and the datinc converter")
# Wrapped for the package managers' screens; the empty line separates the two paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "zorva is a full-screen, keyboard-driven editor for 256-colour pictures of up
to 161x161 pixels, shown on an emulated VGA 320x200 screen. It draws with dots,
lines, fills, blocks, shapes, shaded discs and colour filters, edits the
256-colour palette, writes pictures as Pascal or C source, converts pictures
to and from PNG, and runs scripts of keys without a window.

datinc turns files into one Pascal include file, one assembler procedure of
bytes per file.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORVA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
