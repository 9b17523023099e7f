# The fonts the interface names by family come from Debian packages (scripts/setup installs them) and are
# compiled into the library as one resource, :/nelmo/fonts/<file>, which KitFonts registers at start:
# JetBrains Mono (fonts-jetbrains-mono), the Material icons (fonts-material-design-icons-iconfont) and
# the colour emoji (fonts-noto-color-emoji; Qt 6.4 draws its bitmap glyphs in colour, while the COLR
# glyphs of twemoji-colr-font stay blank). The emoji font alone is some 11 MB, so the resource is made
# by rcc's two passes straight into an object file instead of a generated C++ array.
set(NELMO_KIT_FONTS
  jetbrains-mono/JetBrainsMono-Regular.ttf
  jetbrains-mono/JetBrainsMono-Medium.ttf
  jetbrains-mono/JetBrainsMono-SemiBold.ttf
  jetbrains-mono/JetBrainsMono-Bold.ttf
  material-design-icons-iconfont/MaterialIcons-Regular.ttf
  noto/NotoColorEmoji.ttf)
set(NELMO_KIT_FONT_DIR /usr/share/fonts/truetype CACHE PATH "Folder of the Debian TrueType fonts")

set(kit_fonts_entries "")
foreach(font ${NELMO_KIT_FONTS})
  set(path "${NELMO_KIT_FONT_DIR}/${font}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Font missing: ${path}: run scripts/setup first")
  endif()
  get_filename_component(name "${font}" NAME)
  string(APPEND kit_fonts_entries "    <file alias=\"${name}\">${path}</file>\n")
endforeach()
set(kit_fonts_qrc "${CMAKE_CURRENT_BINARY_DIR}/kit_fonts.qrc")
file(CONFIGURE OUTPUT "${kit_fonts_qrc}" CONTENT
  "<RCC>\n  <qresource prefix=\"/nelmo/fonts\">\n${kit_fonts_entries}  </qresource>\n</RCC>\n")
qt_add_big_resources(NELMO_KIT_FONT_OBJECTS "${kit_fonts_qrc}" OPTIONS --no-compress)
