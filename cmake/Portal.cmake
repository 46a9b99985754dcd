# Build helpers shared by every folder. A folder under src/ is one static library named after its
# path ("src/platform/engine" -> platform_engine); tests/ mirrors src/ with one test program a folder.

include(GoogleTest)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(PORTAL_WARNINGS -Wall -Wextra)
set(PORTAL_SAN_FLAGS "")
if(PORTAL_SANITIZE)
  set(PORTAL_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(PORTAL_TSAN)
  set(PORTAL_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(PORTAL_FUZZ)
  # -fno-sanitize=function: clang 14 cannot emit its check together with the fuzzer's coverage in
  # coroutine frames ("Cannot represent a difference across sections").
  list(APPEND PORTAL_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
endif()
add_compile_options(${PORTAL_WARNINGS} ${PORTAL_SAN_FLAGS})
# The address-sanitized kind built with clang also builds the fuzz targets, from the same library
# objects: the program's libraries, the sandbox and the targets carry the fuzzer's coverage (the
# root CMakeLists.txt adds PORTAL_FUZZ_COVERAGE to those folders), the test programs' own objects
# do not (it slows what it instruments). The tests link as before: the sanitizer runtime answers
# the coverage hooks with no-ops.
set(PORTAL_FUZZ_COVERAGE "")
set(PORTAL_FUZZ_IN_ASAN OFF)
if(PORTAL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(PORTAL_FUZZ_IN_ASAN ON)
  set(PORTAL_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
  # Nor can clang 14 emit the `function` check in a coroutine frame of a file split into sections
  # (the test programs' objects fail alike without the coverage).
  add_compile_options(-fno-sanitize=function)
endif()
if(PORTAL_SANITIZE OR PORTAL_TSAN OR PORTAL_FUZZ)
  # Some eighty test programs each link most of the program: line tables (enough for sanitizer
  # and fuzzer reports, which nothing else reads) instead of full debug information keep the build
  # within a CI machine's disk and cost less to compile.
  add_compile_options(-g1)
endif()
if(PORTAL_SANITIZE)
  # Position-dependent programs need no load-time relocations for the sanitizers' per-check data,
  # which would otherwise be a third of every test program.
  add_compile_options(-fno-pie)
  add_link_options(-no-pie)
endif()
# Every test program links most of the program, so the sanitized kinds keep their programs small:
# each function and datum in a section of its own lets the linker drop what a program never
# reaches, and the line tables are stored compressed (the sanitizers' symbolizer reads them).
if(PORTAL_SANITIZE OR PORTAL_TSAN)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections -Wl,--compress-debug-sections=zlib)
endif()
# GCC's AddressSanitizer puts a red zone around every global, its own UB-check data among them, and
# lists them all for registration at start-up, so none of that data can be dropped: it was half of
# every test program (170 MB of 350) and a fifth of every object file. Without the global red
# zones an overflow out of a global array indexed directly is still caught by UBSan's bounds
# check; an overflow through a pointer into a global is not. -DPORTAL_ASAN_GLOBALS=ON checks them.
option(PORTAL_ASAN_GLOBALS "AddressSanitizer red zones around globals (much larger test programs)" OFF)
if(PORTAL_SANITIZE AND NOT PORTAL_ASAN_GLOBALS)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-globals=0)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-mllvm -asan-globals=0")
  endif()
endif()
# mold links the many large programs several times faster than GNU ld (scripts/packages.txt);
# -DPORTAL_LINKER= keeps the compiler's default linker.
set(PORTAL_LINKER mold CACHE STRING "Linker for -fuse-ld= (empty: the compiler's default)")
if(PORTAL_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${PORTAL_LINKER} PORTAL_HAVE_LINKER_${PORTAL_LINKER})
  if(PORTAL_HAVE_LINKER_${PORTAL_LINKER})
    add_link_options(-fuse-ld=${PORTAL_LINKER})
  else()
    message(STATUS "Linker ${PORTAL_LINKER} not found: the default linker links")
  endif()
endif()
# Asio is header-only: every translation unit must see it configured alike, or one program links
# two different layouts of the same classes.
add_compile_definitions(BOOST_ASIO_NO_DEPRECATED)
add_link_options(${PORTAL_SAN_FLAGS})

# A library compiles its sources in batches (a CMake unity build): the files of a folder share the
# same heavy headers (JSON, the engine), which a batch parses and instantiates once instead of once a
# file. Names in a file's anonymous namespace must then be unique within its library; a file that
# cannot join a batch is marked SKIP_UNITY_BUILD_INCLUSION in its folder, a library that cannot be
# batched at all says portal_library(NO_UNITY ...). Test programs compile in batches too (their
# files share the fixtures and GoogleTest), by the same rule.
# -DPORTAL_UNITY=OFF builds every library and test program file by file (and must still build: no
# file may lean on what another file of its batch included).
option(PORTAL_UNITY "Compile the sources of libraries in batches (unity builds)" ON)
# Files a batch: larger batches parse the shared headers and generate their inline code fewer
# times, smaller ones recompile less after a one-file change. The release kind (a fresh build, what
# scripts/run.sh builds first) takes 32; the address-sanitized kind, where a developer rebuilds a
# game's tests after editing one of its files, 4 (a batch of 8 alone took 23 s, more than the 20 s
# such a rebuild may take); the others 8. Test programs take at least 8: their files share the fixtures.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(PORTAL_UNITY_BATCH 32 CACHE STRING "Source files a batch of a library's unity build")
elseif(PORTAL_SANITIZE)
  set(PORTAL_UNITY_BATCH 4 CACHE STRING "Source files a batch of a library's unity build")
else()
  set(PORTAL_UNITY_BATCH 8 CACHE STRING "Source files a batch of a library's unity build")
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${PORTAL_UNITY_BATCH})
if(PORTAL_UNITY_BATCH GREATER_EQUAL 8)
  set(PORTAL_UNITY_TEST_BATCH ${PORTAL_UNITY_BATCH})
else()
  set(PORTAL_UNITY_TEST_BATCH 8)
endif()
# Folders whose libraries compile file by file, as if they said NO_UNITY: the hub client (its
# connection and transport files are each long to compile, Asio and Beast, and a batch of them would
# be the longest step of a build). Files that share a name with another file of their folder
# (helpers in anonymous namespaces, or names that a header of the folder also declares) are marked
# SKIP_UNITY_BUILD_INCLUSION in their folder and compile alone.
set(PORTAL_NO_UNITY_FOLDERS src/platform/signalr)

# Headers that nearly every file parses (the standard library's most used, the JSON library, and
# for tests GoogleTest), precompiled once for all libraries and once for all test programs, which
# reuse the two instead of each keeping a copy. Only with GCC (clang refuses a header precompiled
# under other flags instead of reading the text) and with batches on: the file-by-file build is
# the check that every file includes what it uses.
set(PORTAL_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
if(PORTAL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(PORTAL_PCH ON)
  # A precompiled header serves only files compiled with the same macros; the multimedia
  # libraries' flags define _REENTRANT (all of the program is threaded), so every file has it.
  add_compile_definitions(_REENTRANT)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/portal_pch.cpp CONTENT "")  # rewritten only when changed
  add_library(portal_pch_lib OBJECT ${CMAKE_BINARY_DIR}/portal_pch.cpp)
  target_precompile_headers(portal_pch_lib PRIVATE ${PORTAL_PCH_STD})
  add_library(portal_pch_test OBJECT ${CMAKE_BINARY_DIR}/portal_pch.cpp)
  target_link_libraries(portal_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(portal_pch_test PRIVATE ${PORTAL_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
else()
  set(PORTAL_PCH OFF)
endif()

# Adds every folder below ROOT that has a CMakeLists.txt, in path order, filtered by PORTAL_DIRS.
function(portal_add_folders root)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
  list(FILTER lists EXCLUDE REGEX "^${root}/CMakeLists.txt$")
  list(FILTER lists EXCLUDE REGEX "node_modules")
  list(SORT lists)
  foreach(f ${lists})
    get_filename_component(dir ${f} DIRECTORY)
    if(PORTAL_DIRS STREQUAL "" OR dir MATCHES "${PORTAL_DIRS}")
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    endif()
  endforeach()
endfunction()

# The target name of the current folder: its path below the first folder, '/' -> '_'.
function(portal_folder_name out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(FIND ${rel} "/" slash)
  math(EXPR start "${slash} + 1")
  string(SUBSTRING ${rel} ${start} -1 rel)
  string(REPLACE "/" "_" name ${rel})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# portal_library([NO_UNITY] [DEPS targets...] [SOURCES extra...] [EXCLUDE files...])
# Builds the *.cpp of the current folder (not below) into a static library named after the folder;
# EXCLUDE names files of the folder that another library of the folder builds. The sources compile
# in batches unless NO_UNITY (UNITY, the former opt-in, is still accepted and changes nothing).
function(portal_library)
  cmake_parse_arguments(A "UNITY;NO_UNITY" "" "DEPS;SOURCES;EXCLUDE" ${ARGN})
  portal_folder_name(name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name} STATIC ${srcs} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} Threads::Threads)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(PORTAL_UNITY AND NOT A_NO_UNITY AND NOT folder IN_LIST PORTAL_NO_UNITY_FOLDERS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  endif()
  if(PORTAL_PCH)
    target_precompile_headers(${name} REUSE_FROM portal_pch_lib)
  endif()
  set(PORTAL_LIB ${name} PARENT_SCOPE)
endfunction()

# What a test takes of the processors when CTest runs with scripts/test.sh's resource file, which
# gives each processor two "cpu" slots: a test of a program takes a whole processor (two slots), a
# road test half of one (PORTAL_ROAD_CPU), since its program mostly waits on the real clock (an
# address-sanitized road uses 10 to 25 % of a processor and some 280 MB, a release road 4 to 6 %):
# twice as many roads run at a time as other tests. Road tests are the `road.NAME` tests
# (tests/app) and the family road tests: the suites of a test program's `*RoadTest.cpp` files that
# play a road through the real program or the demo's servers (see portal_test). Without the
# resource file (a plain `ctest -j N`) CTest ignores them and runs N tests of any kind at a time.
set(PORTAL_TEST_CPU cpu:2)
set(PORTAL_ROAD_CPU cpu:1)

# portal_road_suites(OUT SOURCES...): the GoogleTest suites of the family road tests among a test
# program's sources, as a GoogleTest filter ("A.*:B.*"; empty when there are none): those of the
# `*RoadTest.cpp` files that run the program or the demo's servers. Other `*RoadTest.cpp` files
# test a table's score road in the test process and stay tests of a program.
function(portal_road_suites out)
  set(filter "")
  foreach(src ${ARGN})
    if(NOT src MATCHES "RoadTest\\.cpp$")
      continue()
    endif()
    file(READ ${src} text)
    if(NOT text MATCHES "PORTAL_PROGRAM|DemoRoadFixture|DemoSandbox|DemoRoad::|FishBRoadRun|RunCheckedRoad|RunPortalRoad")
      continue()
    endif()
    string(REGEX MATCHALL "\n(TEST|TEST_F|TEST_P)\\([ \t]*[A-Za-z0-9_]+" heads "${text}")
    foreach(head ${heads})
      string(REGEX REPLACE ".*\\([ \t]*" "" suite "${head}")
      if(filter STREQUAL "")
        set(filter "${suite}.*")
      elseif(NOT ":${filter}:" MATCHES ":${suite}\\.\\*:")
        string(APPEND filter ":${suite}.*")
      endif()
    endforeach()
  endforeach()
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# portal_test([DEPS targets...]): one GoogleTest program from the *.cpp of the current folder.
# Each test case becomes its own CTest test so the suite runs in parallel.
function(portal_test)
  cmake_parse_arguments(A "" "TIMEOUT" "DEPS;SOURCES;LABELS" ${ARGN})
  portal_folder_name(name)
  set(name test_${name})
  # The thread-sanitized build carries only the tests labelled "tsan".
  if(PORTAL_TSAN AND NOT "tsan" IN_LIST A_LABELS)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${A_SOURCES})
  if(PORTAL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PORTAL_UNITY_TEST_BATCH})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE PORTAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PORTAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(PORTAL_PCH)
    target_precompile_headers(${name} REUSE_FROM portal_pch_test)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set(properties TIMEOUT ${A_TIMEOUT})
  if(A_LABELS)
    # Only when there are any: an empty value is dropped on the way to CTest and the next
    # property's name would be taken for the labels.
    list(APPEND properties LABELS "${A_LABELS}")
  endif()
  # The family road tests take a road's share of the processors, the other cases a program's: the
  # program's cases are discovered twice, each time with one half of a filter, so each case is one
  # CTest test either way.
  portal_road_suites(roads ${srcs} ${A_SOURCES})
  if(roads STREQUAL "")
    set(filters "*")
    set(shares ${PORTAL_TEST_CPU})
  else()
    set(filters "-${roads}" "${roads}")
    set(shares ${PORTAL_TEST_CPU} ${PORTAL_ROAD_CPU})
  endif()
  foreach(filter share IN ZIP_LISTS filters shares)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${filter}"
                         PROPERTIES ${properties} RESOURCE_GROUPS ${share})
  endforeach()
  set(PORTAL_TEST ${name} PARENT_SCOPE)
  if("tsan" IN_LIST A_LABELS)
    set_property(GLOBAL APPEND PROPERTY PORTAL_TSAN_TARGETS ${name})
  endif()
endfunction()

# portal_bench(NAME [DEPS targets...] SOURCES files...): a Google Benchmark program. A sanitized
# build only compiles it (a check that it still builds): timings under a sanitizer mean nothing.
function(portal_bench bname)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  if(PORTAL_SANITIZE OR PORTAL_TSAN OR PORTAL_FUZZ)
    add_library(${bname} OBJECT ${A_SOURCES})
  else()
    add_executable(${bname} ${A_SOURCES})
  endif()
  target_include_directories(${bname} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(${bname} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
  target_compile_definitions(${bname} PRIVATE PORTAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# portal_fuzz(NAME [DEPS targets...] SOURCES files...): a libFuzzer target, built only with clang.
function(portal_fuzz fname)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${fname} ${A_SOURCES})
  target_include_directories(${fname} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
  target_link_libraries(${fname} PRIVATE ${A_DEPS})
  target_link_options(${fname} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY PORTAL_FUZZ_TARGETS ${fname})
endfunction()

find_package(GTest REQUIRED)
if(PORTAL_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Aggregate targets that scripts/build.sh builds for the fuzz and thread-sanitized kinds.
function(portal_finish)
  foreach(kind FUZZ TSAN)
    string(TOLOWER ${kind} lower)
    get_property(list GLOBAL PROPERTY PORTAL_${kind}_TARGETS)
    add_custom_target(${lower}_all)
    if(list)
      add_dependencies(${lower}_all ${list})
    endif()
  endforeach()
endfunction()

# portal_benches(DEPS targets...): one Google Benchmark program per *.cpp of the current folder,
# named bench_<file stem> (FrameBench.cpp -> bench_FrameBench).
function(portal_benches)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    portal_bench(bench_${stem} DEPS ${A_DEPS} SOURCES ${src})
  endforeach()
endfunction()

# portal_fuzzers(DEPS targets...): one libFuzzer target per *.cpp of the current folder, named
# fuzz_<file stem>.
function(portal_fuzzers)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    portal_fuzz(fuzz_${stem} DEPS ${A_DEPS} SOURCES ${src})
  endforeach()
endfunction()
