# modeling_add_plugin(<target> OUTPUT_NAME <name> SOURCES <files...>
#                     [LINK <libraries...>] [EXPORTS <symbols...>]
#                     [DESTINATION <folder>] [UNSIGNED])
#
# Builds a plug-in library <name>.mdl that exports only the given symbols
# (by default the five plain-named plug-in entry points), looks for its
# dependencies in its own folder first, and places a signed copy of it in
# <folder> (by default the program folder's Plugins/). Symbols are hidden by
# default, so each exported function must be declared with
# __attribute__((visibility("default"))) as well as listed in EXPORTS.
set(MODELING_PLUGIN_EXPORTS pmGetName pmInit pmDone pmRun pmGetHandle)

function(modeling_add_plugin target)
  cmake_parse_arguments(ARG "UNSIGNED" "OUTPUT_NAME;DESTINATION" "SOURCES;LINK;EXPORTS" ${ARGN})
  if(NOT ARG_OUTPUT_NAME)
    set(ARG_OUTPUT_NAME ${target})
  endif()
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION ${MODELING_PLUGIN_DIR})
  endif()
  if(NOT ARG_EXPORTS)
    set(ARG_EXPORTS ${MODELING_PLUGIN_EXPORTS})
  endif()

  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  list(JOIN ARG_EXPORTS "; " exported)
  # Written only when it changes: the plug-in relinks when it does.
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global: ${exported};\n  local: *;\n};\n" @ONLY)

  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".mdl" OUTPUT_NAME ${ARG_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/unsigned/${target}
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN"
    LINK_DEPENDS ${map})
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${map} -Wl,--enable-new-dtags -Wl,--no-undefined)
  if(ARG_LINK)
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
  endif()

  if(ARG_UNSIGNED)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${ARG_DESTINATION}/${ARG_OUTPUT_NAME}.mdl)
  else()
    modeling_sign(${target} ${ARG_DESTINATION}/${ARG_OUTPUT_NAME}.mdl)
  endif()
endfunction()
