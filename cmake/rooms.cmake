# SPDX-License-Identifier: GPL-3.0-or-later
# A room of the sources: one folder, one static library. Its files include only the core, the
# room itself and the rooms it USES (each room's README says which, and why); the build checks
# every include (cmake/check_includes.cmake) and fails on one that breaks the rule, and a call into
# a room it does not link fails to link.
function(voltaris_room target room)
    cmake_parse_arguments(arg "" "" "USES;LINKS;PRIVATE_LINKS;EXCLUDE" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/src/${room})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    foreach(name ${arg_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "/${name}$")
    endforeach()
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # TBB's headers use `emit` as a name; the sources write Q_EMIT.
    target_compile_definitions(${target} PRIVATE QT_NO_EMIT)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set(used)
    foreach(other ${arg_USES})
        get_property(other_target GLOBAL PROPERTY voltaris_room_${other})
        list(APPEND used ${other_target})
    endforeach()
    target_link_libraries(${target} PUBLIC voltaris_core ${used} ${arg_LINKS}
                          PRIVATE ${arg_PRIVATE_LINKS} voltaris_warnings)
    set_property(GLOBAL PROPERTY voltaris_room_${room} ${target})

    string(REPLACE ";" "," allowed "${room};${arg_USES}")
    string(REPLACE ";" "," files "${sources}")
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked
        COMMAND ${CMAKE_COMMAND} -DROOM=${room} -DALLOWED=${allowed} -DFILES=${files}
                -DSTAMP=${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking the includes of ${room}" VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
    add_dependencies(${target} ${target}_includes)
endfunction()
