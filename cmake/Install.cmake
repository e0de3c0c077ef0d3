# What `cmake --install` puts on a system: the two programs, the window host's module, a manual
# page for each, the user's manual README.TXT, the copyright and changelog files, a desktop
# entry, its AppStream metadata and the icon in the hicolor theme's sizes. The icons are
# pictures drawn with zorva (data/icon): 16, 24, 32 and 48 pixels each drawn for its size and
# turned into a PNG by the zorva just built; 64, 128 and 256 the 32-pixel picture with each
# pixel a 2, 4 or 8 pixel square, so they stay sharp. The manual pages get the project version in their heading and are
# compressed as Debian installs them.
include(GNUInstallDirs)

set(icon_dir ${CMAKE_SOURCE_DIR}/data/icon)
set(icon_palette ${icon_dir}/ZORVAICO.PAL)
set(ZORVA_ICON_PNGS)
foreach(size_picture_factor 16:ZORVA16:1 24:ZORVA24:1 32:ZORVAICO:1 48:ZORVA48:1
                            64:ZORVAICO:2 128:ZORVAICO:4 256:ZORVAICO:8)
  string(REPLACE ":" ";" parts ${size_picture_factor})
  list(GET parts 0 size)
  list(GET parts 1 picture)
  list(GET parts 2 factor)
  set(png ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}/zorva.png)
  if(factor EQUAL 1)
    set(convert zorva --to-png ${icon_dir}/${picture}.SPR ${png} --palette ${icon_palette}
                --transparent-zero)
    set(tool zorva)
  else()
    set(convert icon_png ${icon_dir}/${picture}.SPR ${icon_palette} ${factor} ${png})
    set(tool icon_png)
  endif()
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data/icons/${size}x${size}
    COMMAND ${convert}
    DEPENDS ${tool} ${icon_dir}/${picture}.SPR ${icon_palette}
    COMMENT "Making the ${size}x${size} icon"
    VERBATIM)
  list(APPEND ZORVA_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zorva_icon ALL DEPENDS ${ZORVA_ICON_PNGS})

set(manuals)
foreach(page zorva.1 datinc.1)
  set(page_file ${CMAKE_BINARY_DIR}/man/${page})
  set(packed ${page_file}.gz)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page} ${page_file} @ONLY)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${page_file} ${packed}
    DEPENDS ${page_file}
    VERBATIM)
  list(APPEND manuals ${packed})
endforeach()
add_custom_target(zorva_manuals ALL DEPENDS ${manuals})

# The package's changelog, compressed as Debian installs it: changelog.gz, as a package whose
# version has no Debian revision is native.
set(ZORVA_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${ZORVA_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/data/debian/changelog
          ${ZORVA_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog
  VERBATIM)
add_custom_target(zorva_changelog ALL DEPENDS ${ZORVA_CHANGELOG})

install(TARGETS zorva datinc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window host's module, where the program looks for it (apps/zorva/CMakeLists.txt); it is
# opened, never run, so it has a library's mode.
if(ZORVA_SDL)
  install(TARGETS zorva-window LIBRARY DESTINATION ${ZORVA_WINDOW_MODULE_DIR}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/docs/README.TXT ${CMAKE_SOURCE_DIR}/data/debian/copyright
              ${ZORVA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorva)
install(FILES ${CMAKE_SOURCE_DIR}/data/zorva.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/io.github.zorva_editor.zorva.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
