include(GNUInstallDirs)

# Everything that ./run builds.
add_custom_target(programs)

set(ORVELA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(orvela_add_sources target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;EXCLUDE" ${ARGN})
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND ARG_FILES ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM ARG_FILES ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${ARG_FILES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} PRIVATE ${ORVELA_COMMON_HEADERS})
endfunction()

# orvela_library(NAME [FOLDERS ...] [FILES ...] [EXCLUDE files...]): a static library of every source in the folders.
function(orvela_library name)
    add_library(${name} STATIC)
    orvela_add_sources(${name} ${ARGN})
endfunction()

# orvela_program(NAME ...): likewise a program, left at the top of the build folder.
function(orvela_program name)
    add_executable(${name})
    orvela_add_sources(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    add_dependencies(programs ${name})
endfunction()
