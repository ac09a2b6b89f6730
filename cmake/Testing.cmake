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

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# modeling_add_e2e_test(<name> SCRIPT <file.py> FIXTURES <folder> [WINDOW_MANAGER]
#                       [ARGUMENTS <arguments...>] [ENVIRONMENT <VAR=value...>])
#
# An end-to-end test: the script, on the helpers of tests/e2e, drives the real
# Modeling, each of its cases under an Xvfb server of its own (and a window
# manager with WINDOW_MANAGER), started by run() of tests/e2e/modeling_e2e.py.
# It finds the program in MODELING_EXE, the plug-ins it copies in
# E2E_FIXTURES, and leaves its screenshots and program folders in
# e2e-artefacts/<name>/ of the build tree (E2E_ARTEFACTS).
function(modeling_add_e2e_test name)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "SCRIPT;FIXTURES" "ARGUMENTS;ENVIRONMENT" ${ARGN})
  if(NOT TARGET Modeling)
    return()
  endif()
  set(wm_flag 0)
  if(ARG_WINDOW_MANAGER)
    set(wm_flag 1)
  endif()
  set(environment ${MODELING_TRUSTED_ENV} MODELING_EXE=$<TARGET_FILE:Modeling> E2E_FIXTURES=${ARG_FIXTURES}
      E2E_ARTEFACTS=${CMAKE_BINARY_DIR}/e2e-artefacts/${name} E2E_WM=${wm_flag}
      PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/e2e PYTHONDONTWRITEBYTECODE=1 ${ARG_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT} ${ARG_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES LABELS "x11;e2e" ENVIRONMENT "${environment}")
endfunction()

# Benchmark programs and memory growth programs are run once each as tests
# labelled "benchmark-run", on a short case, so that every one keeps ending
# cleanly (exit code 0, and no sanitizer report in the sanitizer pass); the
# target benchmark-runs builds them. Their figures come from runs by hand.
add_custom_target(benchmark-runs)

# modeling_add_benchmark_run(<target> [X11] [PLAIN] [FILTER <regex>] [ARGS <arguments...>])
# A Google Benchmark program runs each of its cases (those FILTER matches)
# for one iteration; a PLAIN program (a memory growth program) runs with ARGS
# alone. X11 runs it under its own Xvfb server.
function(modeling_add_benchmark_run target)
  cmake_parse_arguments(ARG "X11;PLAIN" "FILTER" "ARGS" ${ARGN})
  set(arguments ${ARG_ARGS})
  if(NOT ARG_PLAIN)
    list(APPEND arguments --benchmark_min_time=0)
    if(ARG_FILTER)
      list(APPEND arguments --benchmark_filter=${ARG_FILTER})
    endif()
  endif()
  add_dependencies(benchmark-runs ${target})
  set(name benchmark-run-${target})
  set(runtime ${CMAKE_BINARY_DIR}/test-runtime)
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(ARG_X11)
    modeling_add_x11_test(${name} COMMAND $<TARGET_FILE:${target}> ${arguments}
      ENVIRONMENT XDG_RUNTIME_DIR=${runtime} LABELS benchmark-run)
  else()
    add_test(NAME ${name} COMMAND ${target} ${arguments})
    set_tests_properties(${name} PROPERTIES LABELS benchmark-run
      ENVIRONMENT "${MODELING_TRUSTED_ENV};XDG_RUNTIME_DIR=${runtime}")
  endif()
endfunction()
