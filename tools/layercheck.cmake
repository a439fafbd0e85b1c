# The include check of the engine's layers (layercheck): every build fails on an include that
# goes up a layer, as the layer file written by the top CMakeLists.txt (DURNO_LAYERS_FILE)
# allows them. layer_check_core is the check itself; its tests (tests/tools) link it.
add_library(layer_check_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/layer_check.cpp)
target_include_directories(layer_check_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(layercheck ${CMAKE_CURRENT_SOURCE_DIR}/layercheck.cpp)
target_link_libraries(layercheck PRIVATE layer_check_core)

set(layer_sources "")
foreach(folder ${DURNO_LAYER_FOLDERS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.hpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND layer_sources ${srcs})
endforeach()
list(REMOVE_DUPLICATES layer_sources)

set(layer_stamp ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${layer_stamp}
  COMMAND layercheck ${CMAKE_SOURCE_DIR} ${DURNO_LAYERS_FILE} ${layer_stamp}
  DEPENDS layercheck ${DURNO_LAYERS_FILE} ${layer_sources}
  COMMENT "Checking the includes against the engine's layers")
add_custom_target(layer_check ALL DEPENDS ${layer_stamp})

function(durno_link_layer_check_tests)
  if(TARGET test_tools)
    target_link_libraries(test_tools PRIVATE layer_check_core)
    target_compile_definitions(test_tools PRIVATE DURNO_LAYERS_FILE="${DURNO_LAYERS_FILE}"
                               DURNO_LAYERCHECK="$<TARGET_FILE:layercheck>"
                               DURNO_LAYER_ARCHIVES="${CMAKE_BINARY_DIR}/layer_archives.txt")
    add_dependencies(test_tools layercheck)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL durno_link_layer_check_tests)
