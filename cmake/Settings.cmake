# Compiles the settings of the build into a target, as the text `settingsText` of settings_text.h.

set(ZUBBLY_SETTINGS ${PROJECT_SOURCE_DIR}/settings.jsonc
    CACHE FILEPATH "The keys, tokens, identifiers and addresses of this build")

function(zubbly_embed_settings target)
  set(folder ${PROJECT_BINARY_DIR}/generated)
  file(READ ${ZUBBLY_SETTINGS} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZUBBLY_SETTINGS})
  file(CONFIGURE OUTPUT ${folder}/settings_text.h @ONLY
       CONTENT "#pragma once\nconstexpr const char* settingsText = R\"json(@text@)json\";\n")
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
