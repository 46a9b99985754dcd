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
if(PORTAL_SANITIZE OR PORTAL_TSAN)
  # Some eighty test programs each link most of the program: line tables (enough for sanitizer
  # reports) instead of full debug information keep the build within a CI machine's disk.
  add_compile_options(-g1)
endif()
if(PORTAL_SANITIZE)
  # Position-dependent programs need no load-time relocations for the sanitizers' per-check data,
  # which would otherwise be a third of every test program.
  add_compile_options(-fno-pie)
  add_link_options(-no-pie)
endif()
# Asio is header-only: every translation unit must see it configured alike, or one program links
# two different layouts of the same classes.
add_compile_definitions(BOOST_ASIO_NO_DEPRECATED)
add_link_options(${PORTAL_SAN_FLAGS})

# A library may compile its sources in batches (a CMake unity build; portal_library(UNITY ...)): the
# files of a folder share the same heavy headers (JSON, the engine), which a batch parses and
# instantiates once instead of once a file. Names in a file's anonymous namespace must then be
# unique within its library; a file that cannot join a batch is marked SKIP_UNITY_BUILD_INCLUSION in
# its folder. Test programs are not batched. -DPORTAL_UNITY=OFF builds every library file by file.
option(PORTAL_UNITY "Compile the sources of libraries that allow it in batches (unity builds)" ON)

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

# portal_library([UNITY] [DEPS targets...] [SOURCES extra...] [EXCLUDE files...])
# Builds the *.cpp of the current folder (not below) into a static library named after the folder;
# EXCLUDE names files of the folder that another library of the folder builds. UNITY: in batches.
function(portal_library)
  cmake_parse_arguments(A "UNITY" "" "DEPS;SOURCES;EXCLUDE" ${ARGN})
  portal_folder_name(name)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name} STATIC ${srcs} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} Threads::Threads)
  if(A_UNITY AND PORTAL_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  endif()
  set(PORTAL_LIB ${name} PARENT_SCOPE)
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
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE PORTAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PORTAL_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "${A_LABELS}")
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
