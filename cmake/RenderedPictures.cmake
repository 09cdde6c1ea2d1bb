# add_rendered_pictures(<target> PICTURES <path> <svg> <side> <colour> [<path> <svg> <side> <colour>...])
# A static library holding one compiled-in resource of PNG pictures that the
# build renders from SVG files with tools/svgtopng: each picture is four
# values, its path under ":/", the SVG file, its side in pixels and its colour
# (QColor name). The resource is named after the target: the program
# registers it with Q_INIT_RESOURCE(<target>).
function(add_rendered_pictures target)
    cmake_parse_arguments(ARG "" "" "PICTURES" ${ARGN})
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(entries ${ARG_PICTURES})
    set(qrc_files "")
    while(entries)
        list(POP_FRONT entries path svg side colour)
        if(NOT colour)
            message(FATAL_ERROR "add_rendered_pictures: ${path} needs a path, an SVG file, a side and a colour")
        endif()
        if(NOT EXISTS "${svg}")
            message(FATAL_ERROR "The SVG picture ${svg} of ${path} is missing: run ./scripts/setup "
                                "(scripts/fetch-site-libs fetches the Font Awesome icons)")
        endif()
        get_filename_component(png_dir ${out_dir}/${path} DIRECTORY)
        add_custom_command(OUTPUT ${out_dir}/${path}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
            COMMAND svgtopng ${svg} ${out_dir}/${path} ${side} ${colour}
            DEPENDS svgtopng ${svg}
            COMMENT "Rendering the picture ${path}"
            VERBATIM)
        string(APPEND qrc_files "    <file>${path}</file>\n")
    endwhile()
    # Written only when its content changes, so that a new configuration does not rebuild the resource.
    file(CONFIGURE OUTPUT ${out_dir}/${target}.qrc
         CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n@qrc_files@</qresource>\n</RCC>\n"
         @ONLY)
    qt5_add_resources(compiled_resource ${out_dir}/${target}.qrc)
    add_library(${target} STATIC ${compiled_resource})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${target} PUBLIC Qt5::Core)
endfunction()
