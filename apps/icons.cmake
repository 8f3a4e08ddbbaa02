# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icons: each picture is an SVG in the repository, installed as the theme's scalable icon,
# and PNGs drawn from it at build time at the sizes desktops look up (the icon theme asks for
# 48x48 at least); the window's own icon is made of the same PNGs.
find_program(VARNETH_RSVG_CONVERT rsvg-convert REQUIRED)
set(VARNETH_ICON_SIZES 16 24 32 48 64 128 256)

# varneth_icon(SVG NAME CONTEXT PNGS): SVG as the icon NAME of the theme's CONTEXT (apps,
# mimetypes) at every size; PNGS names the variable that gets the drawn files, one folder
# for each icon (build/apps/icons/NAME/SIZE.png).
function(varneth_icon svg name context pngs)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons/${name})
  file(MAKE_DIRECTORY ${folder})
  set(drawn)
  foreach(size ${VARNETH_ICON_SIZES})
    set(png ${folder}/${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${VARNETH_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
        ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
      DEPENDS ${svg} VERBATIM)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context}
      RENAME ${name}.png)
    list(APPEND drawn ${png})
  endforeach()
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context}
    RENAME ${name}.svg)
  set(${pngs} ${drawn} PARENT_SCOPE)
endfunction()
