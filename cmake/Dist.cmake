# Fills dist/ with what the game reads: configuration, hand-written media, fonts and generated media.

configure_file(config/plugins.cfg.in "${QUELM_DIST}/plugins.cfg" @ONLY)
configure_file(config/resources.cfg.in "${QUELM_DIST}/resources.cfg" @ONLY)

set(dist_files)
function(quelm_copy_to_dist source target)
    add_custom_command(OUTPUT "${QUELM_DIST}/${target}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${QUELM_DIST}/${target}"
        DEPENDS "${source}" COMMENT "Copying ${target}" VERBATIM)
    set(dist_files ${dist_files} "${QUELM_DIST}/${target}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE media CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" media/*)
foreach(file IN LISTS media)
    quelm_copy_to_dist("${PROJECT_SOURCE_DIR}/${file}" "${file}")
endforeach()

# A file that has left media/ must leave dist/ too, or the game would go on loading it.
foreach(file IN LISTS QUELM_COPIED_MEDIA)
    if(NOT file IN_LIST media)
        file(REMOVE "${QUELM_DIST}/${file}")
    endif()
endforeach()
set(QUELM_COPIED_MEDIA "${media}" CACHE INTERNAL "")

find_file(QUELM_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF REQUIRED)
quelm_copy_to_dist("${QUELM_FONT}" media/fonts/DejaVuSans.ttf)

# The player may have changed ogre.cfg, so it is written only where it is missing.
if(NOT EXISTS "${QUELM_DIST}/ogre.cfg")
    file(COPY_FILE "${PROJECT_SOURCE_DIR}/config/ogre.cfg" "${QUELM_DIST}/ogre.cfg")
endif()

set(generated_stamp "${QUELM_DIST}/media/.generated")
add_custom_command(OUTPUT "${generated_stamp}"
    COMMAND makemedia "${QUELM_DIST}/media"
    COMMAND ${CMAKE_COMMAND} -E touch "${generated_stamp}"
    DEPENDS makemedia COMMENT "Generating meshes, textures, heightmaps and music" VERBATIM)

add_custom_target(media ALL DEPENDS ${dist_files} "${generated_stamp}")
