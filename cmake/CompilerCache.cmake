# Compiles through ccache when it is installed. The cache is keyed on paths relative to the source
# tree, so a fresh clone in another folder, a second build tree or a CI run hits what an earlier build
# stored. Set RUZEDOR_CCACHE=OFF (or CMAKE_CXX_COMPILER_LAUNCHER) to choose otherwise.
option(RUZEDOR_CCACHE "Compile through ccache when it is installed" ON)
if(RUZEDOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(RUZEDOR_CCACHE_PROGRAM ccache)
  if(RUZEDOR_CCACHE_PROGRAM)
    # The precompiled headers are rebuilt with new times in every tree; what they hold is hashed instead.
    set(launcher ${CMAKE_BINARY_DIR}/ccache-launcher)
    file(WRITE ${launcher}
      "#!/bin/sh\n"
      "export CCACHE_BASEDIR='${PROJECT_SOURCE_DIR}' CCACHE_NOHASHDIR=true\n"
      "export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime\n"
      "exec '${RUZEDOR_CCACHE_PROGRAM}' \"$@\"\n")
    file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  endif()
endif()
