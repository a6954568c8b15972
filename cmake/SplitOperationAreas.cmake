# Splits xtapi/operations.def by its XT_AREA lines into one header of operation tags per area
# (xtapi/ops/<area>.h, for the host) and one header of typed calls per area
# (foundation/binding/calls/<area>.h, for the plug-ins), so that a file includes only the areas it uses.
# Each header is written only when its content changes: a new operation rebuilds the files that include
# its area, not everything that calls the host.
#
# cmake -DDEF=<operations.def> -DOUT=<generated include root> -DAREAS=<a,b,...> -DAREAS_FILE=<file>
#       -P SplitOperationAreas.cmake
# AREAS are the areas CMake knew when it configured the build (it lists the headers from them); when
# the list has other areas now, AREAS_FILE is rewritten, which makes the next build configure again.

cmake_minimum_required(VERSION 3.25)

function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# CMake lists split at ';' and treat '[' ']' specially; comments in the list hold all three.
file(READ "${DEF}" text)
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "[" "@OPEN@" text "${text}")
string(REPLACE "]" "@CLOSE@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(areas "")
set(area "")
set(line_number 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line MATCHES "^XT_AREA\\(([a-z_]+)\\)$")
    set(area "${CMAKE_MATCH_1}")
    if(area IN_LIST areas)
      message(FATAL_ERROR "${DEF}:${line_number}: the area ${area} is marked twice; keep its operations together")
    endif()
    list(APPEND areas ${area})
    set(body_${area} "")
    set(calls_${area} "")
    set(count_${area} 0)
  elseif(line MATCHES "^XT_AREA")
    message(FATAL_ERROR "${DEF}:${line_number}: an area is XT_AREA(name), lower case and underscores")
  elseif(line MATCHES "^XT_OP\\([^,]+, *([A-Za-z0-9_]+),")
    set(name "${CMAKE_MATCH_1}")
    if(area STREQUAL "")
      message(FATAL_ERROR "${DEF}:${line_number}: ${name} comes before the first XT_AREA line")
    endif()
    list(LENGTH areas area_count)
    math(EXPR area_index "${area_count} - 1")
    string(REGEX REPLACE "^XT_OP\\(" "XT_OP_TAG(${area_index}, ${count_${area}}, " tag "${line}")
    string(APPEND body_${area} "${tag}\n")
    string(APPEND calls_${area} "XT_HOST_CALL(${name})\n")
    math(EXPR count_${area} "${count_${area}} + 1")
  elseif(line MATCHES "^XT_")
    message(FATAL_ERROR "${DEF}:${line_number}: not an XT_OP or XT_AREA line")
  elseif(line MATCHES "^//" AND NOT area STREQUAL "")
    string(APPEND body_${area} "${line}\n")
  endif()
endforeach()

set(all_tags "")
set(all_calls "")
set(sizes "")
set(names "")
foreach(area IN LISTS areas)
  set(body "${body_${area}}")
  string(REPLACE "@SEMICOLON@" ";" body "${body}")
  string(REPLACE "@OPEN@" "[" body "${body}")
  string(REPLACE "@CLOSE@" "]" body "${body}")
  write_if_changed("${OUT}/xtapi/ops/${area}.h"
"// Generated from xtapi/operations.def: the operations of the area \"${area}\". Edit the list, not this file.
#pragma once

#include \"xtapi/operation_tag.h\"

namespace xt::op {
${body}} // namespace xt::op
")
  write_if_changed("${OUT}/foundation/binding/calls/${area}.h"
"// Generated from xtapi/operations.def: typed calls of the area \"${area}\". Edit the list, not this file.
#pragma once

#include \"foundation/binding/host_call.h\"
#include \"xtapi/ops/${area}.h\"

namespace xt::calls {
${calls_${area}}} // namespace xt::calls
")
  string(APPEND all_tags "#include \"xtapi/ops/${area}.h\"\n")
  string(APPEND all_calls "#include \"foundation/binding/calls/${area}.h\"\n")
  string(APPEND sizes "${count_${area}}, ")
  string(APPEND names "\"${area}\", ")
endforeach()
list(LENGTH areas area_count)

write_if_changed("${OUT}/xtapi/ops/all.h"
"// Generated from xtapi/operations.def: every area's operation tags and the size of each area.
#pragma once

#include <cstdint>

${all_tags}
namespace xt {
inline constexpr uint32_t kAreaCount = ${area_count};
inline constexpr uint32_t kAreaSizes[] = {${sizes}};
inline constexpr const char* kAreaNames[] = {${names}};
} // namespace xt
")
write_if_changed("${OUT}/foundation/binding/calls/all.h"
"// Generated from xtapi/operations.def: the typed calls of every area.
#pragma once

${all_calls}")

string(REPLACE "," ";" configured "${AREAS}")
if(NOT "${configured}" STREQUAL "${areas}")
  file(WRITE "${AREAS_FILE}" "${areas}\n")
  message(FATAL_ERROR "The areas of ${DEF} changed (now: ${areas}): build again, and CMake will configure the new ones.")
endif()
