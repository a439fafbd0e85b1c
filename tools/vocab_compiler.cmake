# The vocabulary compiler: vocabulary sources (data/vocab) into the language files of DAT/LAN.
add_executable(vocab_compiler ${CMAKE_CURRENT_SOURCE_DIR}/vocab_compiler.cpp)
target_include_directories(vocab_compiler PRIVATE ${CMAKE_SOURCE_DIR})
