#pragma once

#include "checks/CheckTemplate.h"
#include "checks/TemplateStore.h"

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tv {
class Prompter;
}

namespace tv::checks {

// Runs as the designer closes, while it is still on screen: the template as the user left it and
// whether it changed.
using DesignerClosing = std::function<void(const CheckTemplate& shown, bool changed)>;
// Shows the designer on the template and runs `closing` as it closes; false when the designer is not
// available.
using OpenDesigner = std::function<bool(const CheckTemplate&, const QString& caption,
                                        const DesignerClosing& closing, QWidget* parent)>;

// The "Template Name" dialog: the text in the box and whether it closed with its button.
struct NameAnswer {
    QString name;
    bool ok = false;
};
using AskName = std::function<NameAnswer(const QString& initial)>;

// The "Open Check Template" picker: the table and row chosen, or nothing on Cancel.
struct PickedTemplate {
    TemplateTable table = TemplateTable::Check;
    QString checkId;
};
using PickTemplate = std::function<std::optional<PickedTemplate>(const QString& caption)>;

// The windows the template commands open.
struct TemplateDialogs {
    AskName askName;
    PickTemplate pick;
    OpenDesigner designer;
};

// New, Edit, Delete, Rename, Import and Export of check templates. Each returns the template to make
// current when it made or kept one, and nothing when the list's current row need not move.
class TemplateCommands {
    Q_DECLARE_TR_FUNCTIONS(tv::checks::TemplateCommands)
public:
    TemplateCommands(db::Database& db, Prompter& prompter, TemplateDialogs dialogs, QString backupFolder,
                     QWidget* parent = nullptr);

    std::optional<QString> newTemplate();
    void edit(const QString& checkId);
    bool remove(const QString& checkId);
    bool rename(const QString& checkId);
    std::optional<QString> importFile();
    void exportFile(const QString& checkId);

    static QString fileFilter();

private:
    std::optional<QString> newUntitled();
    // The closing rule of the designer; `checkId` empty for a row not written yet.
    std::optional<QString> closeDesigner(QString checkId, const QString& name, const CheckTemplate& shown);

    TemplateStore store_;
    Prompter& prompter_;
    TemplateDialogs dialogs_;
    QString backupFolder_;
    QWidget* parent_;
};

// A stream the designer cannot read shows as an empty template.
CheckTemplate readableTemplate(const QByteArray& stream);

} // namespace tv::checks
