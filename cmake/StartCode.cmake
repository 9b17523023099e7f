# The code a start runs lies side by side at the head of the Release program's code. The kernel maps a
# program's pages around each page it faults in, so start code scattered over all of the code made most
# of it resident; laid together, a start maps little more than the code it runs. cmake/start_sections.txt
# names the code sections of the functions a start runs, as a linker script does
# (tools/start-code/list_start_sections.py writes it from a start under Callgrind and the link map); a
# section missing there, renamed or new, stays in place among the others and only costs residency.
# GNU ld's default layout is kept: the listed sections become one output section placed before .text.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(start_sections_file "${CMAKE_CURRENT_LIST_DIR}/start_sections.txt")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${start_sections_file}")
  file(STRINGS "${start_sections_file}" start_sections)
  list(TRANSFORM start_sections PREPEND "    ")
  list(JOIN start_sections "\n" start_section_rules)
  set(start_code_script "${CMAKE_BINARY_DIR}/start_code.ld")
  file(CONFIGURE OUTPUT "${start_code_script}" CONTENT
    "SECTIONS\n{\n  .text.start :\n  {\n${start_section_rules}\n  }\n}\nINSERT BEFORE .text;\n" @ONLY)
  target_link_options(nelmo PRIVATE "LINKER:-T,${start_code_script}" "LINKER:-Map=$<TARGET_FILE:nelmo>.map")
  set_property(TARGET nelmo APPEND PROPERTY LINK_DEPENDS "${start_code_script}")
endif()
