# The material compiler (matc) and its read-back (matdump).
#
# matc_core is the compiler itself, with no engine code; matc runs it at build time (see
# data/rules/materials.cmake). matdump reads the compiled files back through the engine's
# material fetch, so it links the engine.
add_library(matc_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/material_compiler.cpp)
target_include_directories(matc_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})

add_executable(matc ${CMAKE_CURRENT_SOURCE_DIR}/matc.cpp)
target_link_libraries(matc PRIVATE matc_core)

add_library(matdump_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/material_dump.cpp)
target_include_directories(matdump_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(matdump_core PUBLIC durno_engine)

add_executable(matdump ${CMAKE_CURRENT_SOURCE_DIR}/matdump.cpp)
target_link_libraries(matdump PRIVATE matdump_core)

# The compiler's tests (tests/tools) link both cores; that test program is made after this
# folder is read, so the link is added once the whole project is configured.
function(durno_link_material_tool_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE matc_core matdump_core)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL durno_link_material_tool_tests)
