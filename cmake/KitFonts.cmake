# The fonts the interface names by family come from Debian packages (scripts/setup installs them) and are
# compiled into the library as one resource, :/nelmo/fonts/<file>, which KitFonts registers at start:
# JetBrains Mono (fonts-jetbrains-mono) as "JetBrainsMono", the colour emoji (fonts-noto-color-emoji) as
# "Twemoji", and the Material icons (fonts-material-design-icons-iconfont). The desktop's font matching
# finds a family only by the name inside the font, so the build writes renamed copies
# (tools/fonts/rename_font_family.py). Qt 6.4 draws the Noto font's bitmap glyphs in colour, while the
# COLR glyphs of the npm package twemoji-colr-font stay blank. The emoji font alone is some 11 MB, so the
# resource is made by rcc's two passes straight into an object file instead of a generated C++ array.
set(NELMO_KIT_FONT_DIR /usr/share/fonts/truetype CACHE PATH "Folder of the Debian TrueType fonts")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(kit_fonts_entries "")
set(kit_fonts_files "")
# nelmo_kit_font(<file under the font folder> <family, or "" to keep the font's own>)
function(nelmo_kit_font font family)
  set(source "${NELMO_KIT_FONT_DIR}/${font}")
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "Font missing: ${source}: run scripts/setup first")
  endif()
  get_filename_component(name "${font}" NAME)
  set(path "${source}")
  if(family)
    set(path "${CMAKE_CURRENT_BINARY_DIR}/kit_fonts/${name}")
    add_custom_command(OUTPUT "${path}"
      COMMAND Python3::Interpreter -B "${CMAKE_SOURCE_DIR}/tools/fonts/rename_font_family.py"
        "${source}" "${path}" "${family}"
      DEPENDS "${source}" "${CMAKE_SOURCE_DIR}/tools/fonts/rename_font_family.py"
      VERBATIM)
  endif()
  set(kit_fonts_entries "${kit_fonts_entries}    <file alias=\"${name}\">${path}</file>\n" PARENT_SCOPE)
  set(kit_fonts_files ${kit_fonts_files} "${path}" PARENT_SCOPE)
endfunction()

foreach(weight Regular Medium SemiBold Bold)
  nelmo_kit_font(jetbrains-mono/JetBrainsMono-${weight}.ttf JetBrainsMono)
endforeach()
nelmo_kit_font(noto/NotoColorEmoji.ttf Twemoji)
nelmo_kit_font(material-design-icons-iconfont/MaterialIcons-Regular.ttf "")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/kit_fonts")

set(kit_fonts_qrc "${CMAKE_CURRENT_BINARY_DIR}/kit_fonts.qrc")
file(CONFIGURE OUTPUT "${kit_fonts_qrc}" CONTENT
  "<RCC>\n  <qresource prefix=\"/nelmo/fonts\">\n${kit_fonts_entries}  </qresource>\n</RCC>\n")
add_custom_target(nelmo_kit_fonts DEPENDS ${kit_fonts_files})
qt_add_big_resources(NELMO_KIT_FONT_OBJECTS "${kit_fonts_qrc}" OPTIONS --no-compress)
add_dependencies(big_resources_kit_fonts nelmo_kit_fonts)
