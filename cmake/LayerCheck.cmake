# The layers of src/, bottom up, and which folders each one may include from (besides its own).
# A header of a higher layer included from a lower one fails the configure step and the "layers"
# test, so the tree keeps reading as the architecture: see docs/architecture.md.
#
# Run as a script with -DSOURCE_DIR=<folder that holds src/>, or include() it and call
# ruzedor_check_layers(<folder>).

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

set(_core_layers "base model preferences keyboard_link virtual_keyboard config")
set(RUZEDOR_LAYER_RULES
  "base:"
  "diagnostics:base"
  "model:base"
  "preferences:base model"
  "keyboard_link:base model"
  "virtual_keyboard:base model keyboard_link"
  "config:base model keyboard_link"
  "picture:base model"
  "cli:base model preferences keyboard_link virtual_keyboard config picture"
  "ui/theme:${_core_layers} picture"
  "ui/widgets:${_core_layers} picture ui/theme"
  "ui/about:${_core_layers}"
  "ui/dialogs:${_core_layers} picture ui/theme ui/widgets ui/about"
  "ui/pages/home:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs"
  "ui/pages/device:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs"
  "ui/pages/settings:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs"
  "ui/pages/keymap:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs"
  "ui/pages/tester:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs ui/pages/keymap"
  "ui/shell:${_core_layers} picture ui/theme ui/widgets ui/about ui/dialogs ui/pages/home ui/pages/device ui/pages/settings ui/pages/keymap ui/pages/tester"
  "app:${_core_layers} diagnostics picture ui/shell")

# The layer a path inside src/ belongs to (the longest matching folder), or "" for none.
function(_ruzedor_layer_of path out)
  set(best "")
  foreach(rule ${RUZEDOR_LAYER_RULES})
    string(REGEX REPLACE ":.*" "" layer "${rule}")
    string(LENGTH "${layer}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${layer}/" AND length GREATER best_length)
      set(best "${layer}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(ruzedor_check_layers source_dir)
  file(GLOB_RECURSE files RELATIVE "${source_dir}/src" "${source_dir}/src/*.h" "${source_dir}/src/*.cpp")
  set(violations "")
  foreach(file ${files})
    _ruzedor_layer_of("${file}" from)
    if(from STREQUAL "")
      string(APPEND violations "\n  ${file} lies outside every layer")
      continue()
    endif()
    set(allowed "")
    foreach(rule ${RUZEDOR_LAYER_RULES})
      if(rule MATCHES "^${from}:(.*)$")
        separate_arguments(allowed UNIX_COMMAND "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    file(STRINGS "${source_dir}/src/${file}" includes REGEX "^#include \"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      _ruzedor_layer_of("${included}" to)
      if(NOT to STREQUAL "" AND NOT to STREQUAL from AND NOT to IN_LIST allowed)
        string(APPEND violations "\n  ${file} includes ${included} (${from} may use: ${allowed})")
      endif()
    endforeach()
  endforeach()
  if(violations)
    message(FATAL_ERROR "Includes that point up or sideways across the layers:${violations}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND SOURCE_DIR)
  ruzedor_check_layers("${SOURCE_DIR}")
endif()
