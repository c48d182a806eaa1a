# Renders music/*.abc and sounds/*.sounds to Ogg Vorbis (see docs/formats/sound.md), and lists the results in SOUND_OUTPUTS.
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
    DOC "The General MIDI sound font that plays the music")

# Adds the rule that turns `file` into one clip in `folder` for each of `names`, and appends the clips to `result`.
function(quayside_render_sounds file folder names result)
    set(renderer ${PROJECT_SOURCE_DIR}/tools/render_sound.py)
    list(TRANSFORM names REPLACE ".+" "${folder}/\\0.ogg" OUTPUT_VARIABLE clips)
    cmake_path(GET file FILENAME title)
    add_custom_command(OUTPUT ${clips}
        COMMAND Python3::Interpreter ${renderer} ${SOUND_FONT} ${file} ${folder}
        DEPENDS ${file} ${renderer} COMMENT "Rendering ${title}" VERBATIM)
    set(${result} ${${result}} ${clips} PARENT_SCOPE)
endfunction()

# Adds the rules for the tunes and sound tables of one content folder, and appends what they make to `result`.
function(quayside_sound_rules source output result)
    set(made ${${result}})

    file(GLOB tunes CONFIGURE_DEPENDS ${source}/music/*.abc)
    foreach(tune IN LISTS tunes)
        cmake_path(GET tune STEM name)
        quayside_render_sounds(${tune} ${output}/music ${name} made)
    endforeach()

    # A table names its own clips, so a change to one has to be read here again.
    file(GLOB tables CONFIGURE_DEPENDS ${source}/sounds/*.sounds)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tables})
    foreach(table IN LISTS tables)
        cmake_path(GET table STEM folder)
        file(STRINGS ${table} names REGEX "^[A-Za-z]")
        list(TRANSFORM names REPLACE " .*" "")
        quayside_render_sounds(${table} ${output}/sounds/${folder} "${names}" made)
    endforeach()

    set(${result} ${made} PARENT_SCOPE)
endfunction()

quayside_sound_rules(${CONTENT_SOURCE} ${CONTENT_OUTPUT} SOUND_OUTPUTS)
