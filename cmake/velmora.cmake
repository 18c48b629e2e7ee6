# velmora_library(NAME DIR [DEPS ...] [PRIVATE_DEPS ...])
# A static library from every .cpp under DIR (found per folder, so adding a file touches no list).
function(velmora_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# velmora_test(NAME DIR DEPS ...): one test program from every .cpp under DIR, registered with CTest. Its main
# (tests/engine/test_main.cpp) fails a test on any error logged; NO_MAIN leaves the main to the program.
function(velmora_test name dir)
  cmake_parse_arguments(ARG "NO_MAIN" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(main ${PROJECT_SOURCE_DIR}/tests/engine/test_main.cpp)
  list(REMOVE_ITEM sources ${main})
  if(NOT ARG_NO_MAIN)
    list(APPEND sources ${main})
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  # A program of long played runs takes a quarter of an hour under the sanitizers; an hour is its limit.
  set_tests_properties(${name} PROPERTIES TIMEOUT 3600
                       ENVIRONMENT "VELMORA_RESOURCES=${VELMORA_RES_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
