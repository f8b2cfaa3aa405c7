# Compiler settings shared by every target of the project.
add_library(jh_options INTERFACE)
target_compile_options(jh_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter
  -ffp-contract=off -fno-fast-math)
# GCC 12 at -O3 reports overlapping copies inside its own std::string concatenation that cannot
# happen (a known fault of that release's restrict analysis, gone in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(jh_options INTERFACE -Wno-restrict)
endif()
target_include_directories(jh_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(jh_options INTERFACE
  JH_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/Resources"
  JH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(JH_SANITIZE)
  target_compile_options(jh_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(jh_options INTERFACE -fsanitize=address,undefined)
endif()

# jh_library(NAME SOURCES... [DEPS targets...]): one static library of a layer.
function(jh_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC jh_options ${ARG_DEPS})
endfunction()

# jh_test(NAME SOURCES... [DEPS targets...]): one GoogleTest executable registered with CTest.
function(jh_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE jh_options ${ARG_DEPS} jh_test_main GTest::gtest GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "JH_RESOURCES=${PROJECT_SOURCE_DIR}/Resources;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# The shared main of the test programs: a private data folder per test process.
function(jh_test_main_library)
  if(NOT TARGET jh_test_main)
    add_library(jh_test_main STATIC "${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_link_libraries(jh_test_main PUBLIC jh_options GTest::gtest GTest::gmock)
  endif()
endfunction()

# jh_bench(NAME SOURCES... [DEPS targets...]): one Google Benchmark executable (not run by CTest).
function(jh_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE jh_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# jh_add_group_folders(): adds, in name order, every sub-folder of the current folder that has a
# CMakeLists.txt; each is one group, owned by the layer it exercises.
function(jh_add_group_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
