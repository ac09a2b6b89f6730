# Development signing: a CA and a code-signing certificate made in the build
# tree (never committed). The program is run and tested with that CA trusted.
set(MODELING_SIGNING_DIR ${CMAKE_BINARY_DIR}/signing)
if(NOT EXISTS ${MODELING_SIGNING_DIR}/signer.pem)
  execute_process(
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/make-dev-certs.sh ${MODELING_SIGNING_DIR}
    RESULT_VARIABLE certs_result)
  if(NOT certs_result EQUAL 0)
    message(FATAL_ERROR "Could not make the development certificates")
  endif()
endif()
set(MODELING_SIGNER_KEY ${MODELING_SIGNING_DIR}/signer.key)
set(MODELING_SIGNER_CERT ${MODELING_SIGNING_DIR}/signer.pem)
# Directory of trusted certificates, to be put in front of SSL_CERT_DIR.
set(MODELING_TRUST_DIR ${MODELING_SIGNING_DIR}/trust)

# modeling_sign(<target> <signed file> [KEY <key> CERT <cert>])
# Writes a signed copy of the target's file to <signed file>.
function(modeling_sign target signed)
  cmake_parse_arguments(ARG "" "KEY;CERT" "" ${ARGN})
  if(NOT ARG_KEY)
    set(ARG_KEY ${MODELING_SIGNER_KEY})
    set(ARG_CERT ${MODELING_SIGNER_CERT})
  endif()
  add_custom_command(OUTPUT ${signed}
    COMMAND sign-plugin ${ARG_KEY} ${ARG_CERT} $<TARGET_FILE:${target}> ${signed}
    DEPENDS ${target} $<TARGET_FILE:${target}> sign-plugin ${ARG_CERT}
    COMMENT "Signing ${signed}"
    VERBATIM)
  get_filename_component(signed_name ${signed} NAME)
  string(MAKE_C_IDENTIFIER ${signed_name} signed_id)
  add_custom_target(${target}-sign-${signed_id} ALL DEPENDS ${signed})
  # The plug-in tests load the signed copies.
  if(TARGET plugin-tests)
    add_dependencies(plugin-tests ${target}-sign-${signed_id})
  endif()
endfunction()
