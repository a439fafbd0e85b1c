# The word-record data files of data/std/ (the standard data files N_STDOPR, N_STDLAB and
# N_STDMTL, and the material defaults tables N_MTLDEF, N_MTLCDP and N_MTLDIN), each compiled by
# wordrec from its source NAME.words into NAME.PDA in DAT/PDA/ of the program folder.
file(GLOB word_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/std/*.words)
foreach(src ${word_sources})
  get_filename_component(name ${src} NAME_WE)
  set(out ${DURNO_PROG_DIR}/DAT/PDA/${name}.PDA)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DURNO_PROG_DIR}/DAT/PDA
    COMMAND wordrec ${src} ${out}
    DEPENDS wordrec ${src}
    COMMENT "Compiling ${name}.PDA")
  list(APPEND DURNO_PROG_OUTPUTS ${out})
endforeach()
