# Unity build: each target's sources compile a batch at a time, a batch being
# one generated source that includes them. The headers (Qt's above all) are
# parsed, and the inline functions and templates they share are generated,
# once a batch rather than once a source: a sanitized debug build compiles
# several times faster.
#
# CMake's own unity build names the sources by their absolute paths, so that
# every clone would compile them anew rather than share the compiler cache;
# these batches name them relative to the project's root, which every target
# has on its include path. Every source of a target joins a batch: no two
# sources of a target share a file-local name (docs/ARCHITECTURE.md, "File-local
# names").
option(DYX_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(DYX_UNITY_BATCH 8 CACHE STRING "Sources a unity batch includes")

# dyx_unity_build(): every target of the project, from the top folder down.
function(dyx_unity_build)
  if(NOT DYX_UNITY_BUILD)
    return()
  endif()
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      dyx_unity_batches(${target})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
endfunction()

# dyx_unity_batches(TARGET): TARGET's C++ sources of the project's tree in
# batches of DYX_UNITY_BATCH, in the order the target lists them; the
# sources stay in the target as headers (for the IDEs and Qt's moc). A
# source the build generates compiles alone, once it is made.
function(dyx_unity_batches target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  set(batch "")
  set(count 0)
  set(index 0)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE in_tree)
    if(NOT path MATCHES "\\.cpp$" OR NOT in_tree)
      continue()
    endif()
    get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
    if(generated)
      continue()
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    string(APPEND batch "#include \"${relative}\"\n")
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL DYX_UNITY_BATCH)
      dyx_unity_batch(${target} ${binary_dir} ${index} "${batch}")
      set(batch "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(count GREATER 0)
    dyx_unity_batch(${target} ${binary_dir} ${index} "${batch}")
  endif()
  if(index GREATER 0 OR count GREATER 0)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# The batch's source, rewritten only when its list changes.
function(dyx_unity_batch target binary_dir index includes)
  set(file ${binary_dir}/unity/${target}_${index}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// A unity batch of ${target}'s sources.\n${includes}" @ONLY)
  target_sources(${target} PRIVATE ${file})
endfunction()
