#include "register/ui/ToolIcons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace tv::ui {

QIcon toolIcon(const QString& caption) {
    struct Source {
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    static const QHash<QString, Source> sources{
        {QStringLiteral("New"), {"document-new", QStyle::SP_FileIcon}},
        {QStringLiteral("Open"), {"document-open", QStyle::SP_DirOpenIcon}},
        {QStringLiteral("Reports"), {"document-print-preview", QStyle::SP_FileDialogDetailedView}},
        {QStringLiteral("Checks"), {"document-print", QStyle::SP_DialogSaveButton}},
        {QStringLiteral("Add"), {"list-add", QStyle::SP_FileDialogNewFolder}},
        {QStringLiteral("Edit"), {"document-edit", QStyle::SP_FileDialogContentsView}},
        {QStringLiteral("Delete"), {"edit-delete", QStyle::SP_TrashIcon}},
        {QStringLiteral("Copy"), {"edit-copy", QStyle::SP_FileLinkIcon}},
        {QStringLiteral("Find"), {"edit-find", QStyle::SP_FileDialogInfoView}},
        {QStringLiteral("Import"), {"document-import", QStyle::SP_ArrowDown}},
        {QStringLiteral("Sort"), {"view-sort-ascending", QStyle::SP_ToolBarVerticalExtensionButton}},
        {QStringLiteral("Filter"), {"view-filter", QStyle::SP_FileDialogListView}},
        {QStringLiteral("Reoccur"), {"view-refresh", QStyle::SP_BrowserReload}},
        {QStringLiteral("Reconcile"), {"object-select", QStyle::SP_DialogApplyButton}},
        {QStringLiteral("Calc"), {"accessories-calculator", QStyle::SP_ComputerIcon}},
        {QStringLiteral("Up"), {"go-up", QStyle::SP_ArrowUp}},
        {QStringLiteral("Down"), {"go-down", QStyle::SP_ArrowDown}},
    };
    const auto it = sources.constFind(caption);
    if (it == sources.constEnd()) {
        return {};
    }
    const QIcon fallback = QApplication::style()->standardIcon(it->fallback);
    return QIcon::fromTheme(QString::fromLatin1(it->theme), fallback);
}

} // namespace tv::ui
