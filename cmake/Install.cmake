# What `cmake --install` puts on a system: the two programs, a manual page for each, the
# user's manual README.TXT, a desktop entry and the icon. The icon is a picture drawn with zorva
# (data/icon), turned into a PNG by the zorva just built; the manual pages get the project
# version in their heading and are compressed as Debian installs them.
include(GNUInstallDirs)

set(ZORVA_ICON_PNG ${CMAKE_BINARY_DIR}/data/zorva.png)
add_custom_command(
  OUTPUT ${ZORVA_ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND zorva --to-png ${CMAKE_SOURCE_DIR}/data/icon/ZORVAICO.SPR ${ZORVA_ICON_PNG}
          --palette ${CMAKE_SOURCE_DIR}/data/icon/ZORVAICO.PAL --transparent-zero
  DEPENDS zorva ${CMAKE_SOURCE_DIR}/data/icon/ZORVAICO.SPR ${CMAKE_SOURCE_DIR}/data/icon/ZORVAICO.PAL
  COMMENT "Converting the icon to PNG with zorva"
  VERBATIM)
add_custom_target(zorva_icon ALL DEPENDS ${ZORVA_ICON_PNG})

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

install(TARGETS zorva datinc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/docs/README.TXT DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/zorva.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The picture is 32x32 pixels, so that is the icon theme's size for it.
install(FILES ${ZORVA_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
