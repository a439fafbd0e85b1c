# The report blocks: each source data/blocks/<FAMILY>.<LANGUAGE>.blk compiled by blkc into
# DAT/LAN/<FAMILY>.<LANGUAGE> and DAT/LAN/<FAMILY>INDX.<LANGUAGE> of the program folder.
file(GLOB block_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/blocks/*.blk)
list(SORT block_sources)
foreach(src ${block_sources})
  get_filename_component(file_name ${src} NAME)
  if(NOT file_name MATCHES "^([A-Z0-9_][A-Z0-9_][A-Z0-9_][A-Z0-9_])\\.([A-Z][A-Z][A-Z])\\.blk$")
    message(FATAL_ERROR "${src}: a block source is named <FAMILY>.<LANGUAGE>.blk, such as K_MA.ENG.blk")
  endif()
  set(block_family ${CMAKE_MATCH_1})
  set(block_language ${CMAKE_MATCH_2})
  set(block_file ${DURNO_PROG_DIR}/DAT/LAN/${block_family}.${block_language})
  set(block_index ${DURNO_PROG_DIR}/DAT/LAN/${block_family}INDX.${block_language})
  add_custom_command(OUTPUT ${block_file} ${block_index}
    COMMAND blkc ${src} ${DURNO_PROG_DIR}/DAT/LAN
    DEPENDS blkc ${src}
    COMMENT "Report blocks ${block_family}.${block_language}")
  list(APPEND DURNO_PROG_OUTPUTS ${block_file} ${block_index})
endforeach()
