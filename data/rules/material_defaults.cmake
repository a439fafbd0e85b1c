# The material defaults tables N_MTLDEF (design code 1), N_MTLCDP (design code 2) and
# N_MTLDIN (design code 3), compiled from their word-record sources in data/std/ into DAT/PDA/
# of the program folder.
foreach(name N_MTLDEF N_MTLCDP N_MTLDIN)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/std/${name}.words)
  set(out ${DURNO_PROG_DIR}/DAT/PDA/${name}.PDA)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DURNO_PROG_DIR}/DAT/PDA
    COMMAND wordrec ${src} ${out}
    DEPENDS wordrec ${src}
    COMMENT "Compiling ${name}.PDA")
  list(APPEND DURNO_PROG_OUTPUTS ${out})
endforeach()
