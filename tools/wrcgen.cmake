# wrcgen: the generator of the WRC Bulletin 107 constant tables (data/wrc/*.csv) into a C++
# source compiled into the local-loads library. The rule lives here and adds the generated
# source to durno_localloads, whose folder glob does not see it.
add_executable(wrcgen ${CMAKE_CURRENT_SOURCE_DIR}/wrcgen.cpp)
target_include_directories(wrcgen PRIVATE ${CMAKE_SOURCE_DIR})
set(wrc_cylinder ${CMAKE_SOURCE_DIR}/data/wrc/wrc537-cylinder-curve-fits.csv)
set(wrc_sphere ${CMAKE_SOURCE_DIR}/data/wrc/wrc537-sphere-curve-fits.csv)
set(wrc_tables_out ${CMAKE_BINARY_DIR}/generated/wrc_tables.cpp)
add_custom_command(OUTPUT ${wrc_tables_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND wrcgen ${wrc_cylinder} ${wrc_sphere} ${wrc_tables_out}
  DEPENDS wrcgen ${wrc_cylinder} ${wrc_sphere}
  COMMENT "Generating the WRC 107 tables")
add_custom_target(wrc_tables DEPENDS ${wrc_tables_out})
set_source_files_properties(${wrc_tables_out} PROPERTIES GENERATED TRUE)
target_sources(durno_localloads PRIVATE ${wrc_tables_out})
add_dependencies(durno_localloads wrc_tables)
