# Fails when a source of the foundation, a shared library or a plug-in includes what it must not reach:
# - a host/ header (they reach the host only through xtapi/). A folder's tests/ and fuzz/ drive the host
#   and are left out, except the folders in KEEP (a plug-in's probe sources, which are built into a module);
# - another plug-in's header (PLUGINS names the plug-in folders). This holds for tests and fuzzers too:
#   no plug-in calls another's code, and the foundation and the shared libraries call none.
# cmake "-DROOTS=folder,folder" "-DKEEP=folder,folder" "-DPLUGINS=amplex,dotwise" -P CheckNoHostIncludes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" roots "${ROOTS}")
string(REPLACE "," ";" keep "${KEEP}")
string(REPLACE "," ";" plugins "${PLUGINS}")

# The line number of `match` in `content`, for a message an editor can jump to.
function(line_of content match out)
  string(FIND "${content}" "${match}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}\n")
  list(LENGTH breaks number)
  if(match MATCHES "^\n")
    math(EXPR number "${number} + 1")
  endif()
  set(${out} ${number} PARENT_SCOPE)
endfunction()

set(offences "")
foreach(root ${roots})
  get_filename_component(own ${root} NAME)
  set(others ${plugins})
  list(REMOVE_ITEM others ${own})
  list(JOIN others "|" others_pattern)
  file(GLOB_RECURSE sources ${root}/*.h ${root}/*.cpp)
  foreach(source ${sources})
    file(RELATIVE_PATH inside ${root} ${source})
    get_filename_component(folder ${source} DIRECTORY)
    file(READ ${source} content)
    set(found "")
    if(NOT inside MATCHES "^(tests|fuzz)/" OR folder IN_LIST keep)
      string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[\"<]host/[^\n]*" found "${content}")
    endif()
    if(others_pattern)
      string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[\"<](${others_pattern})/[^\n]*" crossing "${content}")
      list(APPEND found ${crossing})
    endif()
    foreach(match ${found})
      line_of("${content}" "${match}" number)
      string(STRIP "${match}" line)
      string(APPEND offences "${source}:${number}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(offences)
  # Printed as they are, one a line, so that an editor can jump to each.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${offences}")
  message(FATAL_ERROR "A plug-in, a shared library or the foundation includes a host header or another plug-in's (above): "
    "it reaches the host through xtapi/ only, and shared code lives in foundation/ or a shared library.")
endif()
