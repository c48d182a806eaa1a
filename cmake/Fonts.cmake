# Links the font files of Debian's packages into <build>/content/typefaces/; see docs/formats/fonts.md.
# Defines FONT_OUTPUTS.

set(FONT_OUTPUTS)

function(link_typefaces package)
    foreach(name IN LISTS ARGN)
        find_file(TYPEFACE_${name} ${name} NO_DEFAULT_PATH
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/comfortaa truetype/noto opentype/noto)
        if(NOT TYPEFACE_${name})
            message(FATAL_ERROR "${name} is missing: install ${package}, or give its path as TYPEFACE_${name}")
        endif()
        set(link ${CONTENT_OUTPUT}/typefaces/${name})
        add_custom_command(OUTPUT ${link}
            COMMAND ${CMAKE_COMMAND} -E create_symlink ${TYPEFACE_${name}} ${link}
            COMMENT "Linking ${name}" VERBATIM)
        list(APPEND FONT_OUTPUTS ${link})
    endforeach()
    set(FONT_OUTPUTS ${FONT_OUTPUTS} PARENT_SCOPE)
endfunction()

link_typefaces(fonts-comfortaa Comfortaa-Bold.ttf)
link_typefaces(fonts-noto-core NotoSans-Bold.ttf NotoSansThai-Bold.ttf NotoSansSymbols2-Regular.ttf)
link_typefaces(fonts-noto-cjk NotoSansCJK-Bold.ttc)
