# Builds content/ into <build>/content/: text is copied, pictures are drawn, music is played.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/content)

# Adds the rules for the YAML, JSON and SVG files of one content folder, and appends what they make to `result`.
function(quayside_content_rules source output result)
    set(made ${${result}})

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.yaml ${source}/*.json)
    foreach(text IN LISTS texts)
        add_custom_command(OUTPUT ${output}/${text}
            COMMAND ${CMAKE_COMMAND} -E copy ${source}/${text} ${output}/${text}
            DEPENDS ${source}/${text} COMMENT "Copying ${text}" VERBATIM)
        list(APPEND made ${output}/${text})
    endforeach()

    # The copy of a file that has since been deleted or renamed would still be found by the game.
    file(GLOB_RECURSE stale ${output}/*.yaml ${output}/*.json ${output}/*.pictures)

    file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${source}/art ${source}/art/*.svg)
    foreach(sheet IN LISTS sheets)
        string(REGEX REPLACE "svg$" "pictures" index ${output}/art/${sheet})
        add_custom_command(OUTPUT ${index}
            COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/pack_art.py ${source}/art ${source}/art/${sheet} ${output}/art
            DEPENDS ${source}/art/${sheet} ${PROJECT_SOURCE_DIR}/tools/pack_art.py
            DEPFILE ${index}.d COMMENT "Drawing ${sheet}" VERBATIM)
        list(APPEND made ${index})
    endforeach()

    list(REMOVE_ITEM stale "" ${made})
    if(stale)
        file(REMOVE ${stale})
    endif()
    set(${result} ${made} PARENT_SCOPE)
endfunction()

include(cmake/Fonts.cmake)
include(cmake/Sounds.cmake)
include(cmake/Video.cmake)
set(CONTENT_OUTPUTS ${FONT_OUTPUTS} ${SOUND_OUTPUTS} ${VIDEO_OUTPUTS})
quayside_content_rules(${CONTENT_SOURCE} ${CONTENT_OUTPUT} CONTENT_OUTPUTS)
add_custom_target(content_files ALL DEPENDS ${CONTENT_OUTPUTS})
