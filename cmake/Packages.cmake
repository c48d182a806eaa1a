# The game with content packages switched on, in <build>/packaged/ with the content it ships and what its host serves.
# See docs/packages.md.
set(PACKAGED_OUTPUT ${PROJECT_BINARY_DIR}/packaged)

add_custom_command(OUTPUT ${PACKAGED_OUTPUT}/sizes.txt
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/pack_bundles.py ${CONTENT_OUTPUT} ${PACKAGED_OUTPUT}
    DEPENDS ${CONTENT_OUTPUTS} ${PROJECT_SOURCE_DIR}/tools/pack_bundles.py COMMENT "Packing bundles" VERBATIM)
add_custom_target(bundles DEPENDS ${PACKAGED_OUTPUT}/sizes.txt)
add_dependencies(bundles content_files)

# A program that has this object never takes the plain switches out of their archive.
add_library(packaged_switches OBJECT EXCLUDE_FROM_ALL game/core/BuildSwitches.cpp)
target_compile_definitions(packaged_switches PRIVATE QUAYSIDE_PACKAGED)
target_link_libraries(packaged_switches PRIVATE engine)

add_executable(quayside_packaged EXCLUDE_FROM_ALL)
target_link_libraries(quayside_packaged PRIVATE app engine game input_script packaged_switches)
set_target_properties(quayside_packaged PROPERTIES OUTPUT_NAME quayside RUNTIME_OUTPUT_DIRECTORY ${PACKAGED_OUTPUT})
add_dependencies(quayside_packaged bundles)
