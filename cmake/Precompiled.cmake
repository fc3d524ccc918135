# Qt's headers are most of what every source file compiles: they are parsed once per kind of target
# (logic, windows, tests) and the result is reused by every target of that kind.
set(TV_PCH_CORE
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QLocale>
    <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTextStream> <QVariant> <QColor>
    <QFont> <QImage> <QPainter> <memory> <optional> <vector> <functional> <algorithm>)
set(TV_PCH_WIDGETS
    ${TV_PCH_CORE} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
    <QFormLayout> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu>
    <QPushButton> <QTableView> <QVBoxLayout> <QWidget>)

file(WRITE ${PROJECT_BINARY_DIR}/pch/pch_core.cpp "// The precompiled headers of the logic.\n")
add_library(tv_pch_core STATIC ${PROJECT_BINARY_DIR}/pch/pch_core.cpp)
target_link_libraries(tv_pch_core PUBLIC Qt6::Core Qt6::Gui)
target_precompile_headers(tv_pch_core PRIVATE ${TV_PCH_CORE})

if(TV_WITH_UI)
    file(WRITE ${PROJECT_BINARY_DIR}/pch/pch_widgets.cpp "// The precompiled headers of the windows.\n")
    add_library(tv_pch_widgets STATIC ${PROJECT_BINARY_DIR}/pch/pch_widgets.cpp)
    target_link_libraries(tv_pch_widgets PUBLIC Qt6::Widgets)
    target_precompile_headers(tv_pch_widgets PRIVATE ${TV_PCH_WIDGETS})
endif()

# tv_use_pch(target core|widgets)
function(tv_use_pch name kind)
    target_precompile_headers(${name} REUSE_FROM tv_pch_${kind})
endfunction()
