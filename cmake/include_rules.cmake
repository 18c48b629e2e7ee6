# The build fails when a source breaks the include rules of docs/architecture.md (tools/check_includes.sh);
# the check runs again whenever a source of the game changes.
file(GLOB_RECURSE velmora_rule_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/core/*.cpp
     ${PROJECT_SOURCE_DIR}/core/*.h ${PROJECT_SOURCE_DIR}/pet/*.cpp ${PROJECT_SOURCE_DIR}/pet/*.h
     ${PROJECT_SOURCE_DIR}/rooms/*.cpp ${PROJECT_SOURCE_DIR}/rooms/*.h ${PROJECT_SOURCE_DIR}/economy/*.cpp
     ${PROJECT_SOURCE_DIR}/economy/*.h ${PROJECT_SOURCE_DIR}/minigames/*.cpp ${PROJECT_SOURCE_DIR}/minigames/*.h
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
set(velmora_rule_stamp ${CMAKE_BINARY_DIR}/include_rules.stamp)
add_custom_command(OUTPUT ${velmora_rule_stamp}
                   COMMAND ${PROJECT_SOURCE_DIR}/tools/check_includes.sh ${PROJECT_SOURCE_DIR}
                   COMMAND ${CMAKE_COMMAND} -E touch ${velmora_rule_stamp}
                   DEPENDS ${velmora_rule_sources} ${PROJECT_SOURCE_DIR}/tools/check_includes.sh
                   COMMENT "Checking the include rules" VERBATIM)
add_custom_target(velmora_include_rules ALL DEPENDS ${velmora_rule_stamp})
