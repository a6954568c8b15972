# Runs one example session as tools/example.sh would, in a fresh work folder on an empty system folder,
# and compares what it prints with the expected output beside the session, and each file it writes in its
# work folder (the documents it saves, the pages it draws) with the expected copy of that file in the folder
# <session>.saved/ beside it, byte for byte.
# cmake -DHOST=... -DPLUGINS=... -DSCRIPT=... -DEXPECTED=... -DSAVED=... -DDOCUMENT=... -DWORK=... -P RunExampleSession.cmake
#
# With XT_UPDATE_EXAMPLES=1 in the environment, a session that runs to its end has what it printed written to
# its .expected file and what it wrote to its .saved/ folder instead (read `git diff` before committing them).
cmake_minimum_required(VERSION 3.25)

# Where two texts first part: "line N" and that line of each, the expected one first.
# The longest common beginning is found by halving, so a large file costs a few comparisons, not one per line.
function(first_difference expected_var actual_var out_var)
  string(LENGTH "${${expected_var}}" expected_length)
  string(LENGTH "${${actual_var}}" actual_length)
  set(low 0)
  if(expected_length LESS actual_length)
    set(high ${expected_length})
  else()
    set(high ${actual_length})
  endif()
  while(low LESS high)
    math(EXPR middle "(${low} + ${high} + 1) / 2")
    string(SUBSTRING "${${expected_var}}" 0 ${middle} expected_start)
    string(SUBSTRING "${${actual_var}}" 0 ${middle} actual_start)
    if(expected_start STREQUAL actual_start)
      set(low ${middle})
    else()
      math(EXPR high "${middle} - 1")
    endif()
  endwhile()
  string(SUBSTRING "${${expected_var}}" 0 ${low} common)
  string(REGEX REPLACE "[^\n]" "" newlines "${common}")
  string(LENGTH "${newlines}" line)
  math(EXPR line "${line} + 1")
  string(FIND "${common}" "\n" last_newline REVERSE)
  math(EXPR line_start "${last_newline} + 1")
  foreach(side expected actual)
    set(text_of_${side} "(nothing)")
    if(line_start LESS ${side}_length)
      string(SUBSTRING "${${${side}_var}}" ${line_start} -1 rest)
      string(FIND "${rest}" "\n" line_end)
      string(SUBSTRING "${rest}" 0 ${line_end} text)
      string(LENGTH "${text}" text_length)
      if(text_length GREATER 200)
        string(SUBSTRING "${text}" 0 200 text)
        string(APPEND text "...")
      endif()
      set(text_of_${side} "${text}")
    endif()
  endforeach()
  set(${out_var} "line ${line}\n    expected: ${text_of_expected}\n    now:      ${text_of_actual}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DOCUMENT} DESTINATION ${WORK})
# A plug-in's own example documents lie beside its sessions.
get_filename_component(session_folder ${SCRIPT} DIRECTORY)
file(GLOB own_documents ${session_folder}/*.json)
if(own_documents)
  file(COPY ${own_documents} DESTINATION ${WORK})
endif()
# The work folder is named relative to where the host starts, as tools/example.sh names it: a path the
# session hands a plug-in (a chosen folder) must lead to the same place as a whole one would.
get_filename_component(work_parent ${WORK} DIRECTORY)
get_filename_component(work_name ${WORK} NAME)
execute_process(
  COMMAND ${HOST} --plugins ${PLUGINS} --system-dir ${work_name}/system --work-dir ${work_name} --script ${SCRIPT}
  WORKING_DIRECTORY ${work_parent}
  OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE ${WORK}/printed.txt "${printed}")

# What the session wrote: every file of its work folder but its system folder, what it printed and the
# documents it was given, unless it wrote one of those over with other bytes.
set(given ${DOCUMENT} ${own_documents})
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)
set(written "")
foreach(file ${files})
  if(file MATCHES "^system/" OR file STREQUAL "printed.txt")
    continue()
  endif()
  set(given_unchanged FALSE)
  foreach(document ${given})
    get_filename_component(document_name ${document} NAME)
    if(file STREQUAL document_name)
      file(SHA256 ${document} given_hash)
      file(SHA256 ${WORK}/${file} work_hash)
      if(given_hash STREQUAL work_hash)
        set(given_unchanged TRUE)
      endif()
    endif()
  endforeach()
  if(NOT given_unchanged)
    list(APPEND written ${file})
  endif()
endforeach()

# NOTICE prints the text as it is; FATAL_ERROR would fold its lines.
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(NOTICE "${SCRIPT} ended with status ${status}\n"
    "--- it printed (kept in ${WORK}/printed.txt):\n${printed}"
    "--- on the error stream:\n${errors}")
  message(FATAL_ERROR "${SCRIPT} failed.")
endif()

if("$ENV{XT_UPDATE_EXAMPLES}")
  file(WRITE ${EXPECTED} "${printed}")
  file(REMOVE_RECURSE ${SAVED})
  foreach(file ${written})
    get_filename_component(subfolder ${file} DIRECTORY)
    file(COPY ${WORK}/${file} DESTINATION ${SAVED}/${subfolder})
  endforeach()
  list(LENGTH written count)
  message(STATUS "XT_UPDATE_EXAMPLES: wrote ${EXPECTED} and ${count} expected copies in ${SAVED}")
  return()
endif()

set(problems "")
file(READ ${EXPECTED} expected)
if(NOT printed STREQUAL expected)
  first_difference(expected printed where)
  string(APPEND problems "--- it printed what ${EXPECTED} does not hold, from ${where}\n"
    "--- all it printed (kept in ${WORK}/printed.txt):\n${printed}")
endif()
set(copies "")
if(IS_DIRECTORY ${SAVED})
  file(GLOB_RECURSE copies LIST_DIRECTORIES false RELATIVE ${SAVED} ${SAVED}/*)
endif()
foreach(file ${written})
  if(NOT file IN_LIST copies)
    string(APPEND problems "--- it wrote ${file}, of which ${SAVED} holds no expected copy\n")
  endif()
endforeach()
foreach(file ${copies})
  if(NOT EXISTS ${WORK}/${file})
    string(APPEND problems "--- it no longer writes ${file}, of which ${SAVED} holds an expected copy\n")
    continue()
  endif()
  file(SHA256 ${SAVED}/${file} copy_hash)
  file(SHA256 ${WORK}/${file} work_hash)
  if(NOT copy_hash STREQUAL work_hash)
    file(READ ${SAVED}/${file} copy)
    file(READ ${WORK}/${file} wrote)
    first_difference(copy wrote where)
    string(APPEND problems "--- it wrote ${file} otherwise than its expected copy ${SAVED}/${file}, from ${where}\n")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(NOTICE "${SCRIPT} ran, but not as expected (its files are in ${WORK}):\n${problems}"
    "If the change is meant, take this run's output as expected with XT_UPDATE_EXAMPLES=1 ctest -R <this test>, "
    "and read git diff before committing it.")
  message(FATAL_ERROR "${SCRIPT} did not print or write what is expected of it.")
endif()
