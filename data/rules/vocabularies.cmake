# The engine's vocabularies, compiled from data/vocab/<NAME>.<LANGUAGE>.vocab into
# DAT/LAN/<NAME>.<LANGUAGE> of the program folder.
file(GLOB vocab_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/vocab/*.vocab)
foreach(src ${vocab_sources})
  get_filename_component(file_name ${src} NAME)
  string(REGEX REPLACE "\\.vocab$" "" out_name ${file_name})        # K_KVOS.ENG
  string(REGEX REPLACE "\\.[^.]*$" "" vocab_name ${out_name})       # K_KVOS
  set(out ${DURNO_PROG_DIR}/DAT/LAN/${out_name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DURNO_PROG_DIR}/DAT/LAN
    COMMAND vocab_compiler ${vocab_name} ${src} ${out}
    DEPENDS vocab_compiler ${src}
    COMMENT "Vocabulary ${out_name}")
  list(APPEND DURNO_PROG_OUTPUTS ${out})
endforeach()
