# Checks every quoted #include of the sources against the table of layers.
#   cmake -DROOT=<source root> -DTABLE=<layers.txt> -P CheckLayers.cmake
# An include names a file from the including file's folder, from the source
# root, or (in tests and benchmarks) from tests/ or bench/. The folder that
# owns a file is the longest folder of the table that holds it. Folders
# marked "qt" in the table may also include Qt's headers.

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${TABLE}" table_lines REGEX "^[^#].*:")
set(folders "")
foreach(line IN LISTS table_lines)
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${line}")
  string(STRIP "${CMAKE_MATCH_1}" folder)
  string(STRIP "${CMAKE_MATCH_2}" uses)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(qt_${id} FALSE)
  if(folder MATCHES "^(.*) qt$")
    set(folder "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${folder}" id)
    set(qt_${id} TRUE)
  endif()
  separate_arguments(uses UNIX_COMMAND "${uses}")
  list(APPEND folders "${folder}")
  set(direct_${id} ${uses})
endforeach()

# The folders each folder may use, following the table transitively.
foreach(folder IN LISTS folders)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(reach ${direct_${id}})
  set(todo ${reach})
  while(todo)
    list(POP_FRONT todo next)
    string(MAKE_C_IDENTIFIER "${next}" next_id)
    foreach(use IN LISTS direct_${next_id})
      if(NOT use IN_LIST reach)
        list(APPEND reach "${use}")
        list(APPEND todo "${use}")
      endif()
    endforeach()
  endwhile()
  set(allowed_${id} ${reach})
endforeach()

function(owner_of path out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" len)
    string(LENGTH "${best}" best_len)
    if(path MATCHES "^${folder}/" AND len GREATER best_len)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}"
  "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp"
  "${ROOT}/link/*.h" "${ROOT}/link/*.cpp"
  "${ROOT}/portsearch/*.h" "${ROOT}/portsearch/*.cpp"
  "${ROOT}/sim/*.h" "${ROOT}/sim/*.cpp"
  "${ROOT}/app/*.h" "${ROOT}/app/*.cpp"
  "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp"
  "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
  "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")

set(faults 0)
foreach(source IN LISTS sources)
  owner_of("${source}" from)
  if(from STREQUAL "")
    message(SEND_ERROR "${source}: its folder is not in the table of layers")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${from}" from_id)
  get_filename_component(dir "${source}" DIRECTORY)
  if(NOT qt_${from_id})
    file(STRINGS "${ROOT}/${source}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    if(qt_includes)
      message(SEND_ERROR "${source}: includes Qt, but ${from} builds without Qt")
      math(EXPR faults "${faults} + 1")
    endif()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    set(name "${CMAKE_MATCH_1}")
    if(EXISTS "${ROOT}/${dir}/${name}")
      set(target "${dir}/${name}")
    elseif(EXISTS "${ROOT}/${name}")
      set(target "${name}")
    elseif(EXISTS "${ROOT}/tests/${name}")
      set(target "tests/${name}")
    elseif(EXISTS "${ROOT}/bench/${name}")
      set(target "bench/${name}")
    else()
      continue() # a generated file, or one the compiler will report
    endif()
    owner_of("${target}" to)
    if(to STREQUAL from OR to IN_LIST allowed_${from_id})
      continue()
    endif()
    message(SEND_ERROR "${source}: includes \"${name}\", but ${from} may not use ${to}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers")
endif()
message(STATUS "${checked} files follow the layers")
