set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The game's working folder. Run paths are relative, so a copy of it works anywhere.
set(QUELM_DIST "${PROJECT_BINARY_DIR}/dist")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")

add_compile_options(-Wall -Wextra $<$<BOOL:${QUELM_WERROR}>:-Werror>)

if(QUELM_SANITIZE)
    set(QUELM_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${QUELM_SANITIZER_FLAGS} -fno-omit-frame-pointer)
    add_link_options(${QUELM_SANITIZER_FLAGS})
    set(QUELM_KEEP_MODULES "${CMAKE_CURRENT_LIST_DIR}/KeepModulesLoaded.cpp")
endif()
