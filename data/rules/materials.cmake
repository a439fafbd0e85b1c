# The engine's own material files: the sources in data/materials/*.mat compiled by matc into
# the ASME record file and its index in the program data folder.
file(GLOB material_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/materials/*.mat)
list(SORT material_sources)
set(material_out ${DURNO_PROG_DIR}/DAT/PDA)
set(material_files ${material_out}/N_ASMEP.PDA ${material_out}/N_ASMEI.PDA)
add_custom_command(OUTPUT ${material_files}
  COMMAND matc --out ${material_out} ${material_sources}
  DEPENDS matc ${material_sources}
  COMMENT "Compiling the material files")
list(APPEND DURNO_PROG_OUTPUTS ${material_files})
