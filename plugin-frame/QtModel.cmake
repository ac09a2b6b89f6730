# modeling_add_qt_model(<target> OUTPUT_NAME <name> SOURCES <files...>
#                       [LINK <libraries...>] [DESTINATION <folder>] [NO_PLOT])
#
# A Qt model plug-in: the model's sources (with AUTOMOC) and the plug-in
# frame, linked with Qt 5 Widgets and, unless NO_PLOT, the system's shared
# QCustomPlot with the frame's plot pieces (plot/); built by modeling_add_plugin into a signed <name>.mdl in
# <folder> (by default the program folder's Plugins/). The model's sources
# define createModelWindow() and modelTitle() (ModelDefinition.h).
function(modeling_add_qt_model target)
  cmake_parse_arguments(ARG "NO_PLOT" "OUTPUT_NAME;DESTINATION" "SOURCES;LINK" ${ARGN})
  set(options)
  if(ARG_OUTPUT_NAME)
    list(APPEND options OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  if(ARG_DESTINATION)
    list(APPEND options DESTINATION ${ARG_DESTINATION})
  endif()
  set(plot qt-plugin-plot QCustomPlot::QCustomPlot)
  if(ARG_NO_PLOT)
    set(plot)
  endif()
  modeling_add_plugin(${target} ${options}
    SOURCES ${ARG_SOURCES}
    LINK qt-plugin-frame Qt5::Widgets ${plot} ${ARG_LINK})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# modeling_add_model_library(<target> SOURCES <files...> [LINK <libraries...>])
#
# A model's own computation (its model/ folder): a static library without
# Qt widgets that the plug-in, the unit tests and the benchmarks link, with
# the plug-ins' hidden visibility; model/ is its include folder. LINK names
# the libraries its headers build on (another model library, space-vector).
function(modeling_add_model_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/model)
  if(ARG_LINK)
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
  endif()
endfunction()

# modeling_add_model_pictures(<target> SOURCES <files...> PICTURES <names...>
#                             COMMENT <text>)
#
# Pictures painted at build time: a program on the schematic painter
# (pictures/) that writes the named files into the folder given as its
# argument, the program folder's Plugins/. <target> is built with everything
# and names the pictures for the tests that need them.
function(modeling_add_model_pictures target)
  cmake_parse_arguments(ARG "" "COMMENT" "SOURCES;PICTURES" ${ARGN})
  set(program ${target}-program)
  add_executable(${program} ${ARG_SOURCES})
  target_link_libraries(${program} PRIVATE qt-schematic-painter)
  list(TRANSFORM ARG_PICTURES PREPEND ${MODELING_PLUGIN_DIR}/ OUTPUT_VARIABLE files)
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${program}> ${MODELING_PLUGIN_DIR}
    DEPENDS ${program}
    COMMENT ${ARG_COMMENT}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${files})
endfunction()

# modeling_add_model_checks()
#
# The model's tests/ and benchmarks/ folders (those it has), when the tests
# are built.
function(modeling_add_model_checks)
  if(NOT MODELING_TESTS)
    return()
  endif()
  foreach(folder tests benchmarks)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# modeling_add_qt_plugin_test(<name> SOURCES <files...> [X11] [WINDOW_MANAGER]
#                             [PLUGINS <targets...>] [LINK <libraries...>]
#                             [ENVIRONMENT <VAR=value...>])
#
# A test program on the plug-in test harness (plugin-frame/testing). It runs
# on Qt's offscreen platform, or with X11 under its own Xvfb server (and a
# window manager with WINDOW_MANAGER). PLUGINS are built before it.
function(modeling_add_qt_plugin_test name)
  cmake_parse_arguments(ARG "X11;WINDOW_MANAGER" "" "SOURCES;PLUGINS;LINK;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE qt-plugin-testing GTest::gtest_main ${ARG_LINK})
  add_dependencies(plugin-tests ${name})
  foreach(plugin IN LISTS ARG_PLUGINS)
    add_dependencies(${name} ${plugin})
  endforeach()

  # Qt wants a private runtime folder.
  set(runtime ${CMAKE_BINARY_DIR}/test-runtime)
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(environment XDG_RUNTIME_DIR=${runtime} ${ARG_ENVIRONMENT})

  if(ARG_X11 OR ARG_WINDOW_MANAGER)
    set(wm)
    if(ARG_WINDOW_MANAGER)
      set(wm WINDOW_MANAGER)
    endif()
    modeling_add_x11_test(${name} ${wm} COMMAND $<TARGET_FILE:${name}>
      ENVIRONMENT QT_QPA_PLATFORM=xcb ${environment} LABELS plugin)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS plugin
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${environment}")
  endif()
endfunction()

# Writes the source that tells a test or benchmark which model it is about
# (testing/ModelUnderTest.h) and adds it to the program.
function(modeling_describe_model program model)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${program}-model-under-test.cpp)
  file(GENERATE OUTPUT ${source} CONTENT
"#include \"ModelUnderTest.h\"
const char* modelPluginPath() { return \"$<TARGET_FILE:${model}>\"; }
const char* modelProgramDir() { return \"${MODELING_PROGRAM_DIR}\"; }
const char* modelArtefactsDir() { return \"${CMAKE_BINARY_DIR}/test-artefacts/${program}\"; }
")
  target_sources(${program} PRIVATE ${source})
  add_dependencies(${program} ${model})
endfunction()

# modeling_add_model_test(<name> MODEL <plug-in target> SOURCES <files...>
#                         [X11] [WINDOW_MANAGER] [PLUGINS <targets...>]
#                         [LINK <libraries...>] [ENVIRONMENT <VAR=value...>])
#
# A plug-in test of a model on the test base (ModelWindowTest.h): built with
# the plot test helpers and QCustomPlot, after the model and the PLUGINS
# (its pictures, say), and told the model's paths (ModelUnderTest.h).
function(modeling_add_model_test name)
  cmake_parse_arguments(ARG "X11;WINDOW_MANAGER" "MODEL" "SOURCES;PLUGINS;LINK;ENVIRONMENT" ${ARGN})
  set(options)
  foreach(flag X11 WINDOW_MANAGER)
    if(ARG_${flag})
      list(APPEND options ${flag})
    endif()
  endforeach()
  modeling_add_qt_plugin_test(${name} ${options} SOURCES ${ARG_SOURCES} PLUGINS ${ARG_PLUGINS}
    LINK qt-plugin-plot-testing ${ARG_LINK} ENVIRONMENT ${ARG_ENVIRONMENT})
  modeling_describe_model(${name} ${ARG_MODEL})
endfunction()

# modeling_add_model_benchmark(<name> MODEL <plug-in target> SOURCES <files...>
#                              [LINK <libraries...>])
#
# A benchmark program that drives the real plug-in on Qt's offscreen
# platform, on the shared benchmark main (SharedFixture.h keeps a fixture
# between runs); run once as a test with modeling_add_benchmark_run.
function(modeling_add_model_benchmark name)
  cmake_parse_arguments(ARG "" "MODEL" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE qt-plugin-benchmark-main qt-plugin-plot-testing ${ARG_LINK})
  modeling_describe_model(${name} ${ARG_MODEL})
endfunction()

# modeling_add_model_program(<name> MODEL <plug-in target> SOURCES <files...>
#                            [LINK <libraries...>])
#
# A program on the plug-in harness that drives the real plug-in, such as a
# memory growth program (HeapInUse.h); run once as a test with
# modeling_add_benchmark_run PLAIN.
function(modeling_add_model_program name)
  cmake_parse_arguments(ARG "" "MODEL" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE qt-plugin-testing ${ARG_LINK})
  modeling_describe_model(${name} ${ARG_MODEL})
endfunction()

# modeling_add_model_e2e(<name> SCRIPT <file.py>)
#
# An end-to-end test of a model in the real Modeling under Xvfb and a window
# manager, on tests/e2e/model_e2e.py: the script finds the built plug-ins and
# pictures in MODEL_PLUGIN_DIR.
function(modeling_add_model_e2e name)
  cmake_parse_arguments(ARG "" "SCRIPT" "" ${ARGN})
  modeling_add_e2e_test(${name} SCRIPT ${ARG_SCRIPT} FIXTURES ${CMAKE_BINARY_DIR}/e2e-fixtures WINDOW_MANAGER
    ENVIRONMENT MODEL_PLUGIN_DIR=${MODELING_PLUGIN_DIR})
endfunction()
