# Test helpers. Unit tests carry the label "unit" and are built by the target
# unit-tests; plug-in tests (plugin-frame/QtModel.cmake, models/Nodalis) carry the label
# "plugin" and are built by plugin-tests. The sanitizer pass builds and runs
# those two kinds.
add_custom_target(unit-tests)
add_custom_target(plugin-tests)

# Environment in which the development CA is the trusted one.
set(MODELING_TRUSTED_ENV "SSL_CERT_DIR=${MODELING_TRUST_DIR}")

# modeling_add_unit_test(<name> SOURCES <files...> [LINK <libs...>]
#                        [DEPENDS <targets...>] [ENVIRONMENT <VAR=value...>])
function(modeling_add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;DEPENDS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LINK})
  add_dependencies(unit-tests ${name})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit
    ENVIRONMENT "${MODELING_TRUSTED_ENV};${ARG_ENVIRONMENT}")
endfunction()

# modeling_add_x11_test(<name> [WINDOW_MANAGER] COMMAND <command...> [ENVIRONMENT ...])
# Runs the command under its own Xvfb server (and openbox when asked).
function(modeling_add_x11_test name)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
  set(wm)
  if(ARG_WINDOW_MANAGER)
    set(wm --wm)
  endif()
  add_test(NAME ${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb.sh ${wm} -- ${ARG_COMMAND})
  set(labels x11 ${ARG_LABELS})
  set_tests_properties(${name} PROPERTIES LABELS "${labels}"
    ENVIRONMENT "${MODELING_TRUSTED_ENV};${ARG_ENVIRONMENT}")
endfunction()
