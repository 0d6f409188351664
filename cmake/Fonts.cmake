# The game's faces ship with it, as the umpire's voices do: copied from
# Debian's font packages (fonts-dejavu-core, fonts-droid-fallback; installed
# by scripts/install-deps.sh) into <build>/share/baseline/fonts at build time
# and installed into <prefix>/share/baseline/fonts, with their licences. The
# font atlas looks in ../share/baseline/fonts from the folder of the running
# executable, in the build tree and in an installed prefix alike.

set(BASELINE_FONT_DIR "${PROJECT_BINARY_DIR}/share/baseline/fonts")

# face file|Debian package|folders it is found in, by commas
set(BASELINE_FONTS
  "DejaVuSans.ttf|fonts-dejavu-core|/usr/share/fonts/truetype/dejavu"
  "DroidSansFallback.ttf|fonts-droid-fallback|/usr/share/fonts-droid-fallback/truetype,/usr/share/fonts/truetype/droid")

set(font_files "")
foreach(entry ${BASELINE_FONTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 face)
  list(GET parts 1 package)
  list(GET parts 2 folders)
  string(REPLACE "," ";" folders "${folders}")
  string(REPLACE "." "_" var "BASELINE_FONT_${face}")
  find_file(${var} ${face} PATHS ${folders} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${face} not found: install the ${package} package (scripts/install-deps.sh)")
  endif()
  get_filename_component(stem ${face} NAME_WE)
  set(out "${BASELINE_FONT_DIR}/${face}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${BASELINE_FONT_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "${${var}}" "${out}"
    DEPENDS "${${var}}"
    COMMENT "Font ${face}"
    VERBATIM)
  list(APPEND font_files "${out}")
  set(licence "/usr/share/doc/${package}/copyright")
  if(EXISTS "${licence}")
    install(FILES "${licence}" DESTINATION share/baseline/fonts RENAME "${stem}.copyright")
  endif()
endforeach()
add_custom_target(baseline_fonts ALL DEPENDS ${font_files})
add_dependencies(engine_ui baseline_fonts)
install(FILES ${font_files} DESTINATION share/baseline/fonts)
