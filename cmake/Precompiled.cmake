# Precompiled headers: the standard library, GoogleTest and Qt make up nearly
# all that a translation unit of this project parses, so each target with many
# sources parses them once. Only headers from outside the project go in, so a
# change of our own headers never rebuilds a precompiled one and a missing
# include of ours still fails to compile.
option(TELONI_PCH "Precompile the standard, GoogleTest and Qt headers" ON)

set(TELONI_PCH_STD
  <algorithm> <array> <cstddef> <cstdint> <cstdio> <cstring> <filesystem>
  <functional> <map> <memory> <optional> <set> <span> <string> <string_view>
  <unordered_map> <utility> <vector>)
set(TELONI_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(TELONI_PCH_QT
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu>
  <QMouseEvent> <QPaintEvent> <QPainter> <QPointer> <QPushButton> <QTreeWidget>
  <QVBoxLayout> <QWidget>)

# teloni_precompile(target [TEST] [QT]): the standard headers, and GoogleTest's
# or Qt's where the target uses them.
function(teloni_precompile target)
  if(NOT TELONI_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "TEST;QT" "" "" ${ARGN})
  set(headers ${TELONI_PCH_STD})
  if(PCH_TEST)
    list(APPEND headers ${TELONI_PCH_TEST})
  endif()
  if(PCH_QT)
    list(APPEND headers ${TELONI_PCH_QT})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
