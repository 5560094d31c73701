# Copies the game's typefaces from the system into its assets folder, so that an installed game carries them too.
foreach(font IN ITEMS Vollkorn-Regular Vollkorn-Italic Vollkorn-Bold Vollkorn-BoldItalic
                      Lato-Regular Lato-Italic Lato-Bold Lato-BoldItalic)
    find_file(FONT_${font} ${font}.ttf REQUIRED
              PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
              PATH_SUFFIXES share/fonts/truetype/vollkorn share/fonts/truetype/lato)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/assets/fonts/${font}.ttf COPYONLY)
    install(FILES ${PROJECT_BINARY_DIR}/assets/fonts/${font}.ttf DESTINATION share/dogear/assets/fonts)
endforeach()
