# The report block compiler (blkc): data/blocks/<FAMILY>.<LANGUAGE>.blk into the block file
# and its index file in DAT/LAN of the program folder (see data/rules/blocks.cmake).
#
# blkc_core is the compiler itself, with no engine code; the compiler's tests (tests/tools)
# link it. That test program is made after this folder is read, so the link is added once
# the whole project is configured.
add_library(blkc_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/block_compiler.cpp)
target_include_directories(blkc_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(blkc ${CMAKE_CURRENT_SOURCE_DIR}/blkc.cpp)
target_link_libraries(blkc PRIVATE blkc_core)

function(durno_link_block_compiler_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE blkc_core)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL durno_link_block_compiler_tests)
