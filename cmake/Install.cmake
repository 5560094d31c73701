# Lays the game out as Linux programs are, for `cmake --install build [--prefix PREFIX]`, and DESTDIR to stage it: the
# game in bin, its files in share/dogear (see Bundle.cmake), and its entry and icon where desktops look for them.

install(TARGETS dogear DESTINATION bin)
# Only for the tests that play the installed game.
install(TARGETS dogear-pilot DESTINATION bin COMPONENT pilot EXCLUDE_FROM_ALL)

set(icon_drawing ${PROJECT_SOURCE_DIR}/assets/launch/icon_logo_large.svg)
set(icons "")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size})
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
        OUTPUT ${folder}/dogear.png
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/dogear.png ${icon_drawing}
        DEPENDS ${icon_drawing} ${PROJECT_SOURCE_DIR}/assets/launch/_mark.svg
        COMMENT "Drawing the ${size} pixel icon"
        VERBATIM)
    list(APPEND icons ${folder}/dogear.png)
    install(FILES ${folder}/dogear.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# With the game, so that building it is all that installing it needs.
add_custom_target(dogear_icons DEPENDS ${icons})
add_dependencies(dogear dogear_icons)

# The entry starts the game by its whole path, which is known only once `cmake --install` is told the prefix. The path
# is quoted, with the characters that quotes reserve escaped, and then escaped again as the entry's text.
set(fill_in_entry [[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    set(program "${prefix}/bin/dogear")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    set(program "\"${program}\"")
    configure_file("${entry_template}" "${entry}" @ONLY)
    file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
]])
install(CODE "set(entry_template [==[${CMAKE_CURRENT_LIST_DIR}/dogear.desktop.in]==])
              set(entry [==[${PROJECT_BINARY_DIR}/dogear.desktop]==])
              ${fill_in_entry}")
