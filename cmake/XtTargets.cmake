# One helper per kind of target, and the targets gathered from every plug-in at the end.

set(XT_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# xt_compile_in_units(<target>...): the target's files are compiled eight to a unit, unless XT_UNITY is off.
function(xt_compile_in_units)
  if(XT_UNITY)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# xt_add_test(<name> SOURCES ... LIBS ... [DEFINITIONS ...] [DEPENDS ...])
# One gtest binary per component; ctest lists its cases one by one (<name>.<Suite>.<Case>), or with
# XT_TEST_EACH_CASE off runs the binary in XT_TEST_SHARDS parts (<name>.part<k>, gtest's sharding), so that
# a long binary still spreads over the cores. Its files are compiled eight to a unit (xt_compile_in_units).
function(xt_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  xt_compile_in_units(${name})
  if(NOT XT_TEST_EACH_CASE)
    math(EXPR last "${XT_TEST_SHARDS} - 1")
    foreach(part RANGE ${last})
      add_test(NAME ${name}.part${part} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${name}.part${part} PROPERTIES ENVIRONMENT
        "XT_TEST_PLUGIN_DIR=${XT_TEST_PLUGIN_DIR};GTEST_TOTAL_SHARDS=${XT_TEST_SHARDS};GTEST_SHARD_INDEX=${part}")
    endforeach()
    return()
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES NO_PRETTY_TYPES
    PROPERTIES ENVIRONMENT "XT_TEST_PLUGIN_DIR=${XT_TEST_PLUGIN_DIR}")
endfunction()

# xt_add_module(<target> OUTPUT <file name> FOLDER <output folder> SOURCES ... LIBS ... [EXPORTS <map>])
# A module as the host loads one: <OUTPUT>.xnt with hidden visibility, exporting what the version
# script names (by default XTActivateCallback and XTResourceTable only).
function(xt_add_module target)
  cmake_parse_arguments(ARG "" "OUTPUT;FOLDER;EXPORTS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_EXPORTS)
    set(ARG_EXPORTS ${XT_CMAKE_DIR}/plugin-exports.map)
  endif()
  file(RELATIVE_PATH to_root ${ARG_FOLDER} ${CMAKE_BINARY_DIR})
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".xnt" OUTPUT_NAME ${ARG_OUTPUT}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${ARG_FOLDER}
    BUILD_RPATH "$ORIGIN/${to_root}/lib"
    LINK_DEPENDS ${ARG_EXPORTS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE -Wl,--version-script=${ARG_EXPORTS} -Wl,--no-undefined)
endfunction()

# xt_add_plugin(<name> OUTPUT <file name without .xnt> SOURCES ... MODULE_SOURCES ... [LIBS ...]
#               [PROBE_SOURCES ...] [TESTS ...] [TEST_LIBS ...] [TEST_DEFINITIONS ...] [TEST_DEPENDS ...]
#               [SWEEP_SESSIONS ...] [FUZZERS ...] [FUZZ_LIBS ...] [BENCHES ...] [TEST_ONLY])
# Everything a plug-in brings, from its own folder:
# - <name>_lib, a static library of the plug-in's code linking LIBS, and <name>, the module <OUTPUT>.xnt
#   in plugins/ (test-plugins/ with TEST_ONLY) that exports only XTActivateCallback and XTResourceTable;
# - <name>_probe, the module <OUTPUT>Probe.xnt in test-probes/<name>/: the plug-in with PROBE_SOURCES
#   added, which also exports every table named XT...Probe, for tests that run the plug-in's code
#   inside a loaded module (apart from the plug-in folders, so that no folder scan loads it);
# - <name>_tests from TESTS and TEST_LIBS, with XT_MODULE_FILE and XT_PROBE_FILE naming the two modules,
#   XT_PLUGIN_SOURCE_DIR its folder and XT_EXAMPLES_DIR its example sessions, and TEST_DEFINITIONS; they
#   link xt_testing (testing/) and sweep_testing (tools/sweep/testing/), and are built after TEST_DEPENDS;
# - a test per example session examples/<name>/<session>.txt, whose printed output must equal
#   examples/<name>/<session>.expected;
# - its example sessions and SWEEP_SESSIONS in the fault sweep;
# - a libFuzzer target fuzz_<stem> per FUZZERS source <folder>/fuzz_<stem>.cpp, seeded from
#   <folder>/corpus/<stem>/ (in the asan preset, XT_FUZZ), linking <name>_lib and FUZZ_LIBS;
# - a Google Benchmark program build/<preset>/bin/<bench> per BENCHES name, from bench/<bench>.cpp, with
#   XT_MODULE_FILE and XT_PROBE_FILE as for the tests (when Google Benchmark is installed; not in the
#   sanitizer or fuzz builds).
# Its sources (not its tests or fuzzers) may not include a host/ header: a test checks it.
function(xt_add_plugin name)
  cmake_parse_arguments(ARG "TEST_ONLY" "OUTPUT"
    "SOURCES;MODULE_SOURCES;LIBS;PROBE_SOURCES;TESTS;TEST_LIBS;TEST_DEFINITIONS;TEST_DEPENDS;SWEEP_SESSIONS;FUZZERS;FUZZ_LIBS;BENCHES"
    ${ARGN})
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  set_target_properties(${name}_lib PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  xt_compile_in_units(${name}_lib)
  # Each dialog's file names its handlers for the events they answer (onOpened, onItemHit, kQuietEvents), as
  # every other dialog's file does: the files under ui/ are compiled one by one, the others in units.
  foreach(source ${ARG_SOURCES})
    if(source MATCHES "(^|/)ui/")
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_link_libraries(${name}_lib PUBLIC foundation xtapi win32 ${ARG_LIBS})
  target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR})

  set(folder ${XT_PLUGIN_DIR})
  if(ARG_TEST_ONLY)
    set(folder ${XT_TEST_PLUGIN_DIR})
  endif()
  xt_add_module(${name} OUTPUT ${ARG_OUTPUT} FOLDER ${folder} SOURCES ${ARG_MODULE_SOURCES} LIBS ${name}_lib)
  if(ARG_TEST_ONLY)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY XT_PLUGIN_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY XT_PLUGIN_TARGETS ${name})

  if(ARG_PROBE_SOURCES AND (BUILD_TESTING OR XT_FUZZ))
    xt_add_module(${name}_probe OUTPUT ${ARG_OUTPUT}Probe FOLDER ${CMAKE_BINARY_DIR}/test-probes/${name}
      EXPORTS ${XT_CMAKE_DIR}/probe-exports.map
      SOURCES ${ARG_MODULE_SOURCES} ${ARG_PROBE_SOURCES} LIBS ${name}_lib)
    foreach(source ${ARG_PROBE_SOURCES})
      get_filename_component(probe_folder ${source} DIRECTORY)
      set_property(GLOBAL APPEND PROPERTY XT_PROBE_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR}/${probe_folder})
    endforeach()
  endif()

  set(module_files XT_MODULE_FILE="$<TARGET_FILE:${name}>")
  set(modules ${name})
  if(TARGET ${name}_probe)
    list(APPEND module_files XT_PROBE_FILE="$<TARGET_FILE:${name}_probe>")
    list(APPEND modules ${name}_probe)
  endif()

  if(BUILD_TESTING AND ARG_TESTS)
    xt_add_test(${name}_tests SOURCES ${ARG_TESTS}
      LIBS ${name}_lib xt_testing sweep_testing ${ARG_TEST_LIBS}
      DEFINITIONS ${module_files} XT_PLUGIN_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        XT_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples/${name}" ${ARG_TEST_DEFINITIONS}
      DEPENDS ${modules} layout-host ${ARG_TEST_DEPENDS})
  endif()
  if(BUILD_TESTING)
    xt_add_example_sessions(${name})
  endif()

  foreach(session ${ARG_SWEEP_SESSIONS})
    set_property(GLOBAL APPEND PROPERTY XT_SWEEP_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/${session})
  endforeach()

  if(XT_FUZZ)
    foreach(source ${ARG_FUZZERS})
      get_filename_component(stem ${source} NAME_WE)
      get_filename_component(fuzz_folder ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
      string(REGEX REPLACE "^fuzz_" "" short ${stem})
      xt_add_fuzzer(${stem} SOURCES ${source} CORPUS ${fuzz_folder}/corpus/${short}
        LIBS host ${name}_lib ${ARG_FUZZ_LIBS} DEFINITIONS ${module_files} DEPENDS ${modules})
    endforeach()
  endif()

  if(XT_BENCHES)
    foreach(bench ${ARG_BENCHES})
      xt_add_bench(${bench} DEFINITIONS ${module_files} DEPENDS ${modules})
    endforeach()
  endif()
endfunction()

# xt_add_bench(<name> [LIBS ...] [DEFINITIONS ...] [DEPENDS ...])
# A Google Benchmark program from bench/<name>.cpp, driving a host (build the default preset, -O2, to measure).
function(xt_add_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} host xt_testing win32 benchmark::benchmark ${CMAKE_DL_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
endfunction()

# The globs below run again when a file is added to or removed from these folders: a folder's time changes
# then, and CMake re-runs. (A glob with CONFIGURE_DEPENDS would re-check at every build and make `ninja -n`
# always report the build out of date.)
function(xt_reconfigure_when_files_come_or_go)
  foreach(folder ${ARGN})
    if(IS_DIRECTORY ${folder})
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder})
    endif()
  endforeach()
endfunction()

# A test per example session of the plug-in: each runs in a fresh work folder holding a copy of
# examples/example-document.json, on an empty system folder (a fresh machine), and must print exactly
# what <session>.expected holds and write exactly the files <session>.saved/ holds (RunExampleSession.cmake).
function(xt_add_example_sessions name)
  file(GLOB sessions ${PROJECT_SOURCE_DIR}/examples/${name}/*.txt)
  xt_reconfigure_when_files_come_or_go(${PROJECT_SOURCE_DIR}/examples/${name})
  foreach(session ${sessions})
    get_filename_component(stem ${session} NAME_WE)
    get_filename_component(folder ${session} DIRECTORY)
    set(expected ${folder}/${stem}.expected)
    if(NOT EXISTS ${expected})
      message(FATAL_ERROR "The example session ${session} has no expected output ${stem}.expected beside it.")
    endif()
    add_test(NAME ${name}_example_${stem}
      COMMAND ${CMAKE_COMMAND}
        -DHOST=$<TARGET_FILE:layout-host> -DPLUGINS=${XT_PLUGIN_DIR} -DSCRIPT=${session} -DEXPECTED=${expected}
        -DSAVED=${folder}/${stem}.saved
        -DDOCUMENT=${PROJECT_SOURCE_DIR}/examples/example-document.json
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/examples/${stem}
        -P ${XT_CMAKE_DIR}/RunExampleSession.cmake)
    set_property(GLOBAL APPEND PROPERTY XT_SWEEP_SCRIPTS ${session})
    set_property(GLOBAL APPEND PROPERTY XT_EXAMPLE_SCRIPTS ${session})
  endforeach()
endfunction()

# xt_add_fuzzer(<name> SOURCES ... CORPUS <seed folder> LIBS ... [DEFINITIONS ...] [DEPENDS ...])
# A libFuzzer target (the asan preset, XT_FUZZ); fuzz/run-fuzzers.sh finds it and its seeds in fuzzers.txt.
function(xt_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/sanitizer_options.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN/../lib")
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY XT_FUZZERS ${name})
  set_property(GLOBAL APPEND PROPERTY XT_FUZZER_LINES "${name} ${ARG_CORPUS}")
endfunction()

# Called once at the end of the top-level CMakeLists: the targets and tests that take in every plug-in.
function(xt_add_gathered_targets)
  # The fault sweep's scripts: the host's example session and sweep sessions, then each plug-in's.
  file(GLOB host_scripts ${PROJECT_SOURCE_DIR}/examples/*.txt ${PROJECT_SOURCE_DIR}/tools/sweep/sessions/*.txt)
  xt_reconfigure_when_files_come_or_go(${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/tools/sweep/sessions)
  get_property(plugin_scripts GLOBAL PROPERTY XT_SWEEP_SCRIPTS)
  set(scripts ${host_scripts} ${plugin_scripts})
  set(stems "")
  foreach(script ${scripts})
    get_filename_component(stem ${script} NAME_WE)
    if(stem IN_LIST stems)
      message(FATAL_ERROR "Two sweep scripts are named ${stem}: the fault sweep keeps its runs by that name. Rename ${script}.")
    endif()
    list(APPEND stems ${stem})
  endforeach()
  list(JOIN scripts "\n" script_lines)
  file(WRITE ${CMAKE_BINARY_DIR}/sweep-scripts.txt "${script_lines}\n")
  # The plug-ins' own example documents, beside their sessions, go into each run's work folder too.
  file(GLOB own_documents ${PROJECT_SOURCE_DIR}/examples/*/*.json)
  set(work_files --work-file ${PROJECT_SOURCE_DIR}/examples/example-document.json)
  foreach(document ${own_documents})
    list(APPEND work_files --work-file ${document})
  endforeach()
  if(BUILD_TESTING AND TARGET fault-sweep)
    # One test per owner of scripts (the host, each plug-in), so that the sample spreads over the cores
    # and no one test has to sweep every session within the timeout.
    set(owners "")
    foreach(script ${scripts})
      get_filename_component(folder ${script} DIRECTORY)
      get_filename_component(owner ${folder} NAME)
      if(owner STREQUAL "sweep")
        get_filename_component(folder ${folder} DIRECTORY)
        get_filename_component(owner ${folder} NAME)
      endif()
      if(owner STREQUAL "examples" OR owner STREQUAL "sessions")
        set(owner host)
      endif()
      list(APPEND owners ${owner})
      list(APPEND scripts_of_${owner} ${script})
    endforeach()
    list(REMOVE_DUPLICATES owners)
    foreach(owner ${owners})
      add_test(NAME fault_sweep_sample.${owner}
        COMMAND fault-sweep --host $<TARGET_FILE:layout-host> --plugins ${XT_PLUGIN_DIR}
          --out ${CMAKE_BINARY_DIR}/sweep-sample/${owner} --sample ${XT_SWEEP_SAMPLE} --jobs 2
          ${work_files} ${scripts_of_${owner}})
    endforeach()
  endif()
  # The undo check over every example session, the host's and each plug-in's: after each step a session
  # makes, Undo gives back the documents as they were and Redo as the step left them, byte for byte and as
  # their pages show them.
  file(GLOB host_examples ${PROJECT_SOURCE_DIR}/examples/*.txt)
  get_property(plugin_examples GLOBAL PROPERTY XT_EXAMPLE_SCRIPTS)
  if(BUILD_TESTING AND TARGET undo-check)
    add_test(NAME undo_check_examples
      COMMAND undo-check --host $<TARGET_FILE:layout-host> --plugins ${XT_PLUGIN_DIR}
        --out ${CMAKE_BINARY_DIR}/undo-check --jobs 4
        ${work_files} ${host_examples} ${plugin_examples})
  endif()

  # Plug-ins, the shared libraries and the foundation reach the host only through xtapi/, none includes a
  # plug-in's code but its own, and a plug-in's folders include one another one way.
  if(BUILD_TESTING)
    get_property(plugin_folders GLOBAL PROPERTY XT_PLUGIN_FOLDERS)
    get_property(probe_folders GLOBAL PROPERTY XT_PROBE_FOLDERS)
    list(REMOVE_DUPLICATES probe_folders)
    set(plugin_names "")
    foreach(folder ${plugin_folders})
      get_filename_component(plugin_name ${folder} NAME)
      list(APPEND plugin_names ${plugin_name})
    endforeach()
    list(JOIN plugin_folders "," roots)
    list(JOIN probe_folders "," probes)
    list(JOIN plugin_names "," names)
    add_test(NAME plugins_include_no_host_header
      COMMAND ${CMAKE_COMMAND} "-DROOTS=${PROJECT_SOURCE_DIR}/foundation,${PROJECT_SOURCE_DIR}/page_range,${roots}"
        "-DKEEP=${probes}" "-DPLUGINS=${names}" -P ${XT_CMAKE_DIR}/CheckNoHostIncludes.cmake)
    # The check itself: it must find the include in a plug-in source that reaches the host, and one
    # plug-in's include of another's code, in its sources and its tests alike.
    set(sample ${CMAKE_BINARY_DIR}/include-check-sample)
    file(WRITE ${sample}/reaches_host.cpp "// A plug-in source that breaks the rule.\n#include \"xtapi/types.h\"\n#include \"host/host.h\"\n")
    file(WRITE ${sample}/tests/drives_host.cpp "#include \"host/host.h\"\n")
    add_test(NAME plugins_include_check_finds_a_host_header
      COMMAND ${CMAKE_COMMAND} "-DROOTS=${sample}" -P ${XT_CMAKE_DIR}/CheckNoHostIncludes.cmake)
    set_tests_properties(plugins_include_check_finds_a_host_header PROPERTIES
      PASS_REGULAR_EXPRESSION "include-check-sample/reaches_host.cpp:3: #include \"host/host.h\""
      FAIL_REGULAR_EXPRESSION "drives_host")
    set(crossing ${CMAKE_BINARY_DIR}/include-check-crossing)
    file(WRITE ${crossing}/first/uses_second.cpp "#include \"first/own.h\"\n#include \"second/engine.h\"\n")
    file(WRITE ${crossing}/first/tests/also_second.cpp "#include \"second/x.h\"\n")
    add_test(NAME plugins_include_check_finds_another_plugin
      COMMAND ${CMAKE_COMMAND} "-DROOTS=${crossing}/first,${crossing}/second" "-DPLUGINS=first,second"
        -P ${XT_CMAKE_DIR}/CheckNoHostIncludes.cmake)
    set_tests_properties(plugins_include_check_finds_another_plugin PROPERTIES
      PASS_REGULAR_EXPRESSION "tests/also_second.cpp:1: #include \"second/x.h\"\n[^\n]*first/uses_second.cpp:2: #include \"second/engine.h\""
      FAIL_REGULAR_EXPRESSION "first/own.h")
    # A plug-in whose commands include its ui, whose ui includes its settings, which include the commands
    # back: the check names each include inside the loop, and neither the engine's one-way include nor the
    # tests'.
    set(circle ${CMAKE_BINARY_DIR}/include-check-circle/plug)
    file(WRITE ${circle}/commands/run.cpp "#include \"plug/ui/dialog.h\"\n#include \"plug/engine/work.h\"\n")
    file(WRITE ${circle}/ui/dialog.h "#pragma once\n#include \"plug/settings/record.h\"\n")
    file(WRITE ${circle}/settings/record.h "#pragma once\n#include \"plug/commands/state.h\"\n")
    file(WRITE ${circle}/engine/work.h "#pragma once\n#include \"plug/resources/ids.h\"\n")
    file(WRITE ${circle}/tests/run_test.cpp "#include \"plug/commands/run.h\"\n#include \"plug/engine/work.h\"\n")
    add_test(NAME plugins_include_check_finds_a_folder_circle
      COMMAND ${CMAKE_COMMAND} "-DROOTS=${circle}" "-DPLUGINS=plug" -P ${XT_CMAKE_DIR}/CheckNoHostIncludes.cmake)
    set_tests_properties(plugins_include_check_finds_a_folder_circle PROPERTIES
      PASS_REGULAR_EXPRESSION "commands/run.cpp:1: #include \"plug/ui/dialog.h\" \\(plug/ui/ leads back to plug/commands/\\)\n[^\n]*settings/record.h:2: #include \"plug/commands/state.h\" \\(plug/commands/ leads back to plug/settings/\\)\n[^\n]*ui/dialog.h:2: #include \"plug/settings/record.h\" \\(plug/settings/ leads back to plug/ui/\\)"
      FAIL_REGULAR_EXPRESSION "engine/work.h|run_test.cpp")
  endif()

  if(XT_FUZZ)
    get_property(fuzzers GLOBAL PROPERTY XT_FUZZERS)
    get_property(fuzzer_lines GLOBAL PROPERTY XT_FUZZER_LINES)
    list(JOIN fuzzer_lines "\n" lines)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "${lines}\n")
    add_custom_target(fuzzers DEPENDS ${fuzzers})
  endif()
endfunction()
