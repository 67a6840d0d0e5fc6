include(GNUInstallDirs)

# Sets `variable` to the C++ sources in the given folders.
function(quelm_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quelm_library(<name> SHARED|STATIC FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# A library of all sources in its folders. Headers are included from the project's root; a shared library goes to dist/.
function(quelm_library name type)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    quelm_sources(sources ${ARG_FOLDERS})
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_compile_features(${name} PUBLIC cxx_std_17)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(type STREQUAL "SHARED")
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${QUELM_DIST}")
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
