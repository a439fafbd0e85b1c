# wordrec: the word-record compiler of the standard data files (data/std/*.words).
add_executable(wordrec ${CMAKE_CURRENT_SOURCE_DIR}/wordrec.cpp)
target_include_directories(wordrec PRIVATE ${CMAKE_SOURCE_DIR})
