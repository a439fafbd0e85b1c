# The scan for bare record words (word_scan_core): engine code names the words of the shared
# records and the component numbers from the layout headers of frame/layout/. The scan has no
# program of its own; its tests (tests/tools) link it and run it over the source tree.
# tools/bare_words.sh is the quick lister of the same forms.
add_library(word_scan_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/word_scan.cpp)
target_include_directories(word_scan_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

function(durno_link_word_scan_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE word_scan_core)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL durno_link_word_scan_tests)
