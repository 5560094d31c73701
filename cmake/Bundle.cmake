# Turns a folder of sources into the folder that the game reads.
#
#   NAME.yaml                    is copied
#   NAME.svg                     becomes NAME.png, at the size that the drawing declares
#   NAME.svg and NAME.variants   become one picture for each line "PICTURE: SHEET..." of NAME.variants,
#                                drawn with the style sheets SHEET.css of the same folder
#   _NAME.svg                    holds shapes that its neighbours share, and is not drawn by itself

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(_dogear_draw drawing picture)
    cmake_path(GET drawing PARENT_PATH folder)
    cmake_path(GET picture PARENT_PATH picture_folder)
    file(GLOB shared_shapes CONFIGURE_DEPENDS "${folder}/_*.svg")
    file(MAKE_DIRECTORY "${picture_folder}")

    set(sheets ${ARGN})
    list(TRANSFORM sheets REPLACE "(.+)" "${folder}/\\1.css")
    set(styling "")
    set(join_sheets "")
    if(sheets)
        # rsvg-convert takes a single style sheet.
        string(MD5 name "${picture}")
        set(joined "${CMAKE_BINARY_DIR}/CMakeFiles/${name}.css")
        set(join_sheets COMMAND ${CMAKE_COMMAND} -E cat ${sheets} > "${joined}")
        set(styling --stylesheet "${joined}")
    endif()

    cmake_path(RELATIVE_PATH picture BASE_DIRECTORY "${CMAKE_BINARY_DIR}" OUTPUT_VARIABLE shown)
    add_custom_command(
        OUTPUT "${picture}"
        ${join_sheets}
        COMMAND ${RSVG_CONVERT} ${styling} --output "${picture}" "${drawing}"
        DEPENDS "${drawing}" ${shared_shapes} ${sheets}
        COMMENT "Drawing ${shown}"
        VERBATIM)
    set(outputs ${outputs} "${picture}" PARENT_SCOPE)
endfunction()

# Adds TARGET, which builds the folder DESTINATION from the folder SOURCE; with INSTALL FOLDER, `cmake --install` copies
# what it built into FOLDER under the prefix.
function(dogear_bundle target source destination)
    cmake_parse_arguments(PARSE_ARGV 3 bundle "" "INSTALL" "")
    set(outputs "")

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*.yaml")
    foreach(text IN LISTS texts)
        add_custom_command(
            OUTPUT "${destination}/${text}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}/${text}" "${destination}/${text}"
            DEPENDS "${source}/${text}"
            COMMENT "Copying ${text}"
            VERBATIM)
        list(APPEND outputs "${destination}/${text}")
    endforeach()

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*.svg")
    file(GLOB_RECURSE variant_lists CONFIGURE_DEPENDS "${source}/*.variants")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${variant_lists})
    list(FILTER drawings EXCLUDE REGEX "(^|/)_[^/]*$")
    foreach(drawing IN LISTS drawings)
        cmake_path(REMOVE_EXTENSION drawing OUTPUT_VARIABLE stem)
        if(NOT EXISTS "${source}/${stem}.variants")
            _dogear_draw("${source}/${drawing}" "${destination}/${stem}.png")
            continue()
        endif()
        cmake_path(GET drawing PARENT_PATH folder)
        file(STRINGS "${source}/${stem}.variants" variants REGEX "^[^#].*:")
        foreach(variant IN LISTS variants)
            string(REGEX MATCHALL "[^: ]+" words "${variant}")
            list(POP_FRONT words picture)
            _dogear_draw("${source}/${drawing}" "${destination}/${folder}/${picture}.png" ${words})
        endforeach()
    endforeach()

    add_custom_target(${target} ALL DEPENDS ${outputs})
    if(bundle_INSTALL)
        foreach(output IN LISTS outputs)
            cmake_path(RELATIVE_PATH output BASE_DIRECTORY "${destination}" OUTPUT_VARIABLE inside)
            cmake_path(GET inside PARENT_PATH folder)
            install(FILES "${output}" DESTINATION "${bundle_INSTALL}/${folder}")
        endforeach()
    endif()
endfunction()
