# Precompiled headers. Each set compiles once, with an empty target of its
# own (cmake/PchAnchor.cpp), and the targets with the same compile options
# reuse it.

# dyx_pch_checksum(TARGET): the checksum of TARGET's precompiled header
# beside it, written once the header is built, before any target that
# reuses the header compiles; the compiler cache hashes it in the header's
# place (CCACHE_PCH_EXTSUM).
function(dyx_pch_checksum target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPCH=${binary_dir}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch
            -P ${CMAKE_SOURCE_DIR}/cmake/PchChecksum.cmake
    VERBATIM)
endfunction()

# dyx_qt_pch(): Qt's widget headers, which take most of the time a source of
# windows compiles, precompiled for the program's libraries: every static
# library under app/ that uses Qt's widgets reuses them. (The program is an
# executable, compiled position-independent for an executable rather than a
# library, and the tests' libraries have options of their own: they use
# other headers or parse these themselves.)
function(dyx_qt_pch)
  if(NOT DYX_WITH_QT)
    return()
  endif()
  add_library(DyxQtHeaders STATIC ${CMAKE_SOURCE_DIR}/cmake/PchAnchor.cpp)
  target_link_libraries(DyxQtHeaders PRIVATE DyxWarnings Qt6::Widgets)
  target_precompile_headers(DyxQtHeaders PRIVATE <QtWidgets>)
  dyx_pch_checksum(DyxQtHeaders)
  set(dirs ${CMAKE_SOURCE_DIR}/app)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(type STREQUAL "STATIC_LIBRARY" AND NOT target STREQUAL "DyxQtHeaders" AND "Qt6::Widgets" IN_LIST links)
        target_precompile_headers(${target} REUSE_FROM DyxQtHeaders)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
endfunction()
