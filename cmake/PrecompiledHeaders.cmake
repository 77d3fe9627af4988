# Precompiled headers. Most of the build time was the same Qt and standard headers parsed again
# in every file, so each layer precompiles the headers its files mostly include, once:
#   vellumo_pch_core   QtCore and the standard library, for the core modules (no widgets);
#   vellumo_pch_ui     the widgets as well, for the UI library and the benchmarks;
#   vellumo_pch_gtest  QtCore with GoogleTest, for the headless tests;
#   vellumo_pch_qtest  the widgets with QtTest, for the window tests.
# Targets reuse these through REUSE_FROM, so each set is compiled once per build tree.

set(VELLUMO_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional>
    <string> <utility> <vector>)
set(VELLUMO_PCH_QTCORE <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
    <QRect> <QString> <QStringList> <QStringView> <QTimer> <QUrl>)
set(VELLUMO_PCH_QTWIDGETS <QApplication> <QCheckBox> <QGridLayout> <QHBoxLayout> <QKeyEvent>
    <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QMouseEvent> <QPainter> <QPlainTextEdit>
    <QPointer> <QPushButton> <QTextEdit> <QVBoxLayout> <QWidget>)

set(pch_dir "${CMAKE_CURRENT_BINARY_DIR}/pch")
file(MAKE_DIRECTORY "${pch_dir}")
file(WRITE "${pch_dir}/pch.cpp" "// The precompiled headers are built from this empty file.\n")

# One object library per set, holding nothing but its precompiled header.
function(vellumo_pch_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
  add_library(${name} OBJECT "${pch_dir}/pch.cpp")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Makes target use the named set. The set's target gets the same compile definitions that
# matter to the headers (the Qt module macros come from linking the same Qt modules).
function(vellumo_use_pch target set_name)
  if(VELLUMO_USE_PCH AND TARGET ${set_name})
    target_precompile_headers(${target} REUSE_FROM ${set_name})
  endif()
endfunction()

option(VELLUMO_USE_PCH "Build with precompiled headers" ON)
if(VELLUMO_USE_PCH)
  vellumo_pch_target(vellumo_pch_core LINK Qt6::Core
    HEADERS ${VELLUMO_PCH_STD} ${VELLUMO_PCH_QTCORE})
  if(TARGET Qt6::Widgets)
    vellumo_pch_target(vellumo_pch_ui LINK Qt6::Widgets
      HEADERS ${VELLUMO_PCH_STD} ${VELLUMO_PCH_QTCORE} ${VELLUMO_PCH_QTWIDGETS})
  endif()
endif()
