# Precompiled headers. The libraries and programs share one set, built once
# with the first target that uses it; the tests share another, built without
# optimisation (see tests/CMakeLists.txt). Both lists hold only headers of Qt,
# GoogleTest and the standard library, which never change between builds.
set(quorvane_pch_headers
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <utility> <vector>
  <QCoreApplication> <QDir> <QEvent> <QEventLoop> <QFile> <QFileInfo> <QObject> <QSaveFile>
  <QString> <QStringList> <QTimer> <QUrl>
  <QApplication> <QComboBox> <QFrame> <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit>
  <QPixmap> <QPushButton> <QTreeWidget> <QVBoxLayout> <QWidget>
  <QNetworkAccessManager> <QNetworkReply>)

# quorvane_pch(target...): give each target the shared set, reusing the first
# target's compiled headers.
set_property(GLOBAL PROPERTY quorvane_pch_donor "")
function(quorvane_pch)
  get_property(donor GLOBAL PROPERTY quorvane_pch_donor)
  foreach(target ${ARGN})
    if(donor STREQUAL "")
      target_precompile_headers(${target} PRIVATE ${quorvane_pch_headers})
      set(donor ${target})
      set_property(GLOBAL PROPERTY quorvane_pch_donor ${target})
    else()
      target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
  endforeach()
endfunction()
