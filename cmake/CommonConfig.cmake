# Shared compile settings for every target of the project.
add_library(ruzedor_common_config INTERFACE)
target_compile_features(ruzedor_common_config INTERFACE cxx_std_20)
target_compile_options(ruzedor_common_config INTERFACE -Wall -Wextra -Wpedantic)
if(RUZEDOR_WARNINGS_AS_ERRORS)
  target_compile_options(ruzedor_common_config INTERFACE -Werror)
endif()
# GCC 12 at -O3 reports false -Wrestrict warnings inside libstdc++'s std::string: release builds use
# -O2, as RelWithDebInfo builds always have.
target_compile_options(ruzedor_common_config INTERFACE $<$<CONFIG:Release>:-O2>)
target_compile_definitions(ruzedor_common_config INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_KEYWORDS
  QT_NO_FOREACH)
if(RUZEDOR_SANITIZE)
  target_compile_options(ruzedor_common_config INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Sanitizer and fuzzer reports name functions, files and lines; line tables are all they read, and
  # cost far less to build than full debug information.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(ruzedor_common_config INTERFACE -gline-tables-only)
  else()
    target_compile_options(ruzedor_common_config INTERFACE -g1)
  endif()
  target_link_options(ruzedor_common_config INTERFACE -fsanitize=address,undefined)
endif()
# libFuzzer needs clang; the targets' own code and every library they call is instrumented for coverage.
if(RUZEDOR_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(WARNING "RUZEDOR_FUZZ needs clang (libFuzzer); the fuzz targets are not built")
elseif(RUZEDOR_FUZZ)
  target_compile_options(ruzedor_common_config INTERFACE -fsanitize=fuzzer-no-link)
  set(RUZEDOR_FUZZ_TARGETS ON)
endif()
target_include_directories(ruzedor_common_config INTERFACE ${PROJECT_SOURCE_DIR}/src)
