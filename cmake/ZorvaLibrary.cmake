# zorva_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR. Globbing keeps
# adding a command to one new file, with no list to edit. Its headers are included by their
# path below src ("host/png/png_writer.h"), so src is the include directory it gives whoever
# links it; it links, in DEPS, every library whose headers it includes (tests/checks/
# library_links.sh holds it to that).
function(zorva_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${ZORVA_SHIPPED_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  zorva_record_sources(${name} ${dir})
endfunction()

# zorva_record_sources(TARGET DIR): the files below DIR are TARGET's, for the check that each
# target links the libraries whose headers it includes. The deepest recorded folder owns a file.
function(zorva_record_sources name dir)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set_property(GLOBAL APPEND PROPERTY ZORVA_SOURCE_DIRS "${rel}=${name}")
endfunction()

# Writes BUILD/library_links.txt, one line per recorded target: its folder, its name, its type
# and the targets it links directly ("src/host/png pngout STATIC_LIBRARY PNG::PNG dosfs editor").
function(zorva_write_library_links)
  get_property(entries GLOBAL PROPERTY ZORVA_SOURCE_DIRS)
  set(content "")
  foreach(entry ${entries})
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 dir)
    list(GET parts 1 name)
    string(APPEND content
      "${dir} ${name} $<TARGET_PROPERTY:${name},TYPE> $<JOIN:$<TARGET_PROPERTY:${name},INTERFACE_LINK_LIBRARIES>, > $<JOIN:$<TARGET_PROPERTY:${name},LINK_LIBRARIES>, >\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/library_links.txt CONTENT "${content}")
endfunction()
