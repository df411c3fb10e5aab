# How a folder of sources becomes a target.

# zubbly_module(<name> <folder> [USES <targets its headers need>] [HIDES <targets only it needs>]
#               [EXCEPT <subfolders that are modules of their own>])
function(zubbly_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES;EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(except ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${folder}/${except}(/|$)")
  endforeach()
  add_library(zubbly_${name} STATIC ${sources})
  target_include_directories(zubbly_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(zubbly_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# zubbly_tests(<folder> <targets>): the program <folder>-tests, from every source in the folder.
function(zubbly_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}-tests ${sources})
  target_include_directories(${folder}-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_compile_options(${folder}-tests PRIVATE $<$<CONFIG:Release>:-O0>)
  gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
