# Precompiled headers: most of a translation unit's time goes into parsing Qt, the standard library,
# nlohmann::json and GoogleTest. One target of each kind precompiles its set once and the others of
# that kind reuse it (a header of their own would cost about as much as it saves). GCC only: the
# clang trees (fuzz targets) build without, so a missing include still shows somewhere.
option(RUZEDOR_PCH "Precompile the common headers (GCC)" ON)

set(ruzedor_pch_core
  <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept>
  <string> <string_view> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QObject> <QString> <QStringList>
  <nlohmann/json.hpp>)
set(ruzedor_pch_gui ${ruzedor_pch_core} <QColor> <QImage> <QPainter> <QPixmap>)
set(ruzedor_pch_widgets ${ruzedor_pch_gui}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QHBoxLayout> <QKeyEvent>
  <QLabel> <QLineEdit> <QPointer> <QPushButton> <QScrollArea> <QTimer> <QToolButton> <QVBoxLayout>
  <QWidget>)
set(ruzedor_pch_gtest ${ruzedor_pch_core} <gtest/gtest.h>)
set(ruzedor_pch_qtest ${ruzedor_pch_widgets} <QSignalSpy> <QTemporaryDir> <QTest>)

# ruzedor_precompile_headers(KIND target...): KIND is core, gui, widgets, gtest or qtest.
function(ruzedor_precompile_headers kind)
  if(NOT RUZEDOR_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_precompile_headers(${target} PRIVATE ${ruzedor_pch_${kind}})
    endif()
  endforeach()
endfunction()

# ruzedor_reuse_precompiled_headers(FROM target...): the targets compile with FROM's precompiled
# header, so they must share its compile flags and definitions.
function(ruzedor_reuse_precompiled_headers from)
  if(NOT RUZEDOR_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT TARGET ${from})
    return()
  endif()
  foreach(target ${ARGN})
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
  endforeach()
endfunction()

# The executables defined in one folder. QtTest gives each target the definitions
# QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR, its own folders, which <QTest> reads: a widget
# test can only reuse the precompiled header of a target in its own folder.
function(ruzedor_executables_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${target})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
