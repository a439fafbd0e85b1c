# The external-pressure chart file: data/charts/*.chart compiled by chartc into K_EXPCHR.PDA
# in DAT/PDA/ of the program folder.
file(GLOB chart_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/charts/*.chart)
list(SORT chart_sources)
set(chart_out ${DURNO_PROG_DIR}/DAT/PDA/K_EXPCHR.PDA)
add_custom_command(OUTPUT ${chart_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DURNO_PROG_DIR}/DAT/PDA
  COMMAND chartc ${chart_out} ${chart_sources}
  DEPENDS chartc ${chart_sources}
  COMMENT "Compiling K_EXPCHR.PDA")
list(APPEND DURNO_PROG_OUTPUTS ${chart_out})
