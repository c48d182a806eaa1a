# Films each animated SVG under content/video/ as Ogg Theora; see docs/formats/video.md.
# Defines VIDEO_OUTPUTS.

set(VIDEO_OUTPUTS)

file(GLOB_RECURSE films CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE}/video ${CONTENT_SOURCE}/video/*.svg)
foreach(film IN LISTS films)
    string(REGEX REPLACE "svg$" "ogv" video ${CONTENT_OUTPUT}/${film})
    add_custom_command(OUTPUT ${video}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/film_svg.py ${CONTENT_SOURCE}/video/${film} ${video}
        DEPENDS ${CONTENT_SOURCE}/video/${film} ${PROJECT_SOURCE_DIR}/tools/film_svg.py
        COMMENT "Filming ${film}" VERBATIM)
    list(APPEND VIDEO_OUTPUTS ${video})
endforeach()
