# Renders content/music/*.abc and content/sounds/*.sounds to Ogg Vorbis; see docs/formats/sound.md.
# Defines SOUND_OUTPUTS.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED
          DOC "The General MIDI sound font that plays the music")

set(SOUND_OUTPUTS)

# Adds the rule that turns `source` into one file in `folder` for each further argument.
function(render_sounds source folder)
  set(renderer ${PROJECT_SOURCE_DIR}/tools/render_sound.py)
  set(out_dir ${PROJECT_BINARY_DIR}/content/${folder})
  list(TRANSFORM ARGN REPLACE ".+" "${out_dir}/\\0.ogg" OUTPUT_VARIABLE outputs)
  cmake_path(GET source FILENAME name)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND Python3::Interpreter ${renderer} ${SOUND_FONT} ${source} ${out_dir}
    DEPENDS ${source} ${renderer}
    COMMENT "Rendering ${name}"
    VERBATIM)
  set(SOUND_OUTPUTS ${SOUND_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/music/*.abc)
foreach(tune IN LISTS tunes)
  cmake_path(GET tune STEM name)
  render_sounds(${tune} music ${name})
endforeach()

file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.sounds)
# A table names its own outputs, so a change to one has to be read here again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tables})
foreach(table IN LISTS tables)
  cmake_path(GET table STEM folder)
  file(STRINGS ${table} names REGEX "^[A-Za-z]")
  list(TRANSFORM names REPLACE " .*" "")
  render_sounds(${table} sounds/${folder} ${names})
endforeach()
