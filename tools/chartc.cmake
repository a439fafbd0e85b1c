# The chart compiler (chartc) and its read-back (chartdump).
#
# chartc_core is the compiler itself, with no engine code; chartc runs it at build time (see
# data/rules/charts.cmake). chartdump reads the compiled file back through the engine's chart
# service, so it links the engine.
add_library(chartc_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/chart_compiler.cpp)
target_include_directories(chartc_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})

add_executable(chartc ${CMAKE_CURRENT_SOURCE_DIR}/chartc.cpp)
target_link_libraries(chartc PRIVATE chartc_core)

add_executable(chartcheck ${CMAKE_CURRENT_SOURCE_DIR}/chartcheck.cpp)
target_link_libraries(chartcheck PRIVATE chartc_core)

add_library(chartdump_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/chart_dump.cpp)
target_include_directories(chartdump_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(chartdump_core PUBLIC durno_engine)

add_executable(chartdump ${CMAKE_CURRENT_SOURCE_DIR}/chartdump.cpp)
target_link_libraries(chartdump PRIVATE chartdump_core)

function(durno_link_chart_tool_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE chartc_core chartdump_core)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL durno_link_chart_tool_tests)
