# chartc: the compiler of the external-pressure chart sources (data/charts/*.chart).
add_executable(chartc ${CMAKE_CURRENT_SOURCE_DIR}/chartc.cpp)
target_include_directories(chartc PRIVATE ${CMAKE_SOURCE_DIR})
