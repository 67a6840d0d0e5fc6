# Installs the general libraries, each with its headers and a CMake package: find_package(kivcore) gives kiv::kivcore.
include(CMakePackageConfigHelpers)

# quelm_package(<name> <folder> [NEEDS <package>...] [INTERNAL <header>...]): the INTERNAL headers stay uninstalled.
function(quelm_package name folder)
    cmake_parse_arguments(ARG "" "" "NEEDS;INTERNAL" ${ARGN})
    set(PACKAGE_NAME ${name})
    set(PACKAGE_NEEDS ${ARG_NEEDS})
    set(internal)
    foreach(header ${ARG_INTERNAL})
        list(APPEND internal PATTERN ${header} EXCLUDE)
    endforeach()
    set(destination "${CMAKE_INSTALL_LIBDIR}/cmake/${name}")
    set(config "${PROJECT_BINARY_DIR}/package/${name}Config")

    # Built with its final run path: the room that CMake otherwise keeps for rewriting it holds empty entries, which
    # the loader takes for the working folder.
    set_target_properties(${name} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${name} EXPORT ${name} INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
    install(DIRECTORY ${folder}/ DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${folder}" FILES_MATCHING PATTERN "*.h"
            ${internal})
    install(EXPORT ${name} NAMESPACE kiv:: FILE ${name}Targets.cmake DESTINATION "${destination}")

    configure_file(cmake/PackageConfig.cmake.in "${config}.cmake" @ONLY)
    write_basic_package_version_file("${config}Version.cmake" COMPATIBILITY SameMajorVersion)
    install(FILES "${config}.cmake" "${config}Version.cmake" DESTINATION "${destination}")
endfunction()

quelm_package(kivcore kivcore INTERNAL CKiv_Platform.h)
quelm_package(kivdata kits/kivdata NEEDS kivcore)
quelm_package(kivscript kivscript NEEDS kivcore kivdata INTERNAL TextView.h MacroExpander.h CodeState.h MacroCallRun.h)
