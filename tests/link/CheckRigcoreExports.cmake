# Checks that a library exports exactly the functions listed in a file, one
# name a line, and nothing else: run as
#   cmake -DNM=<nm> -DLIBRARY=<library> -DEXPECTED=<list> -P CheckRigcoreExports.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

# Every defined dynamic symbol; functions as "<name>", anything else as
# "<name> (<type>)", so that it shows as unexpected.
set(exported)
string(REPLACE "\n" ";" lines "${symbols}")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) (.+)$")
    if(CMAKE_MATCH_1 STREQUAL "T")
      list(APPEND exported "${CMAKE_MATCH_2}")
    else()
      list(APPEND exported "${CMAKE_MATCH_2} (${CMAKE_MATCH_1})")
    endif()
  endif()
endforeach()

file(STRINGS ${EXPECTED} expected)
list(LENGTH expected expectedCount)
if(NOT expectedCount EQUAL 189)
  message(FATAL_ERROR "${EXPECTED} lists ${expectedCount} functions, not 189")
endif()

set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
set(unexpected ${exported})
list(REMOVE_ITEM unexpected ${expected})
list(LENGTH exported exportedCount)
if(missing OR unexpected OR NOT exportedCount EQUAL 189)
  message(FATAL_ERROR "${LIBRARY} exports ${exportedCount} symbols\n"
                      "missing: ${missing}\nunexpected: ${unexpected}")
endif()
if("RsGetIfshift_Sub" IN_LIST exported)
  message(FATAL_ERROR "${LIBRARY} exports RsGetIfshift_Sub")
endif()
message(STATUS "${LIBRARY} exports exactly the ${exportedCount} functions")
