# modeling_add_qt_model(<target> OUTPUT_NAME <name> SOURCES <files...>
#                       [LINK <libraries...>] [DESTINATION <folder>] [NO_PLOT])
#
# A Qt model plug-in: the model's sources (with AUTOMOC) and the plug-in
# frame, linked with Qt 5 Widgets and, unless NO_PLOT, the system's shared
# QCustomPlot; built by modeling_add_plugin into a signed <name>.mdl in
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
  set(plot QCustomPlot::QCustomPlot)
  if(ARG_NO_PLOT)
    set(plot)
  endif()
  modeling_add_plugin(${target} ${options}
    SOURCES ${ARG_SOURCES}
    LINK qt-plugin-frame Qt5::Widgets ${plot} ${ARG_LINK})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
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
