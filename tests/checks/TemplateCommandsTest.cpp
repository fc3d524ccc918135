/*
 * Exercises TemplateCommands against the fixture database, with its name dialog, picker and
 * designer replaced by lambdas that record what they were asked and answer from fields of the
 * fixture. Each test sets nameAnswer, picked and designerGives, and queues prompter answers,
 * before it calls a command. Then it checks the rows TemplateStore holds and which prompts
 * appeared. The last two tests drive TfrmTemplateName and TfrmTemplatePicker directly, with no
 * commands object.
 */
#include "checks/ui/TemplateCommands.h"
#include "CheckFixture.h"
#include "checks/ui/TfrmTemplateName.h"
#include "checks/ui/TfrmTemplatePicker.h"
#include "support/ModalDriver.h"

#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::checks;
using namespace tv::checks::test;

namespace {

// The dialogs answered in code: what the name dialog returns, the row the picker chooses, and a
// designer that hands back what the test says.
class Commands : public CheckFixture {
protected:
    // A fresh TemplateCommands is built on every call, but the lambdas capture this, so they read
    // nameAnswer, picked and designerGives when the dialog runs, not when commands() is called.
    TemplateCommands commands() {
        TemplateDialogs dialogs{[this](const QString& initial) {
                                    asked << initial;
                                    // With no answer set, the name dialog reports the initial text
                                    // with false, which the tests treat as a cancel.
                                    return nameAnswer.value_or(NameAnswer{initial, false});
                                },
                                [this](const QString& caption) {
                                    pickCaptions << caption;
                                    // An unset picked is returned as is, which stands for a picker
                                    // closed without a choice.
                                    return picked;
                                },
                                [this](const CheckTemplate& shown, const QString& caption,
                                       const DesignerClosing& closing, QWidget*) {
                                    designerCaptions << caption;
                                    // Kept so a test can check which definition the designer was
                                    // opened on, for example the copied source.
                                    designerSaw = shown;
                                    return closeAsGiven(closing);
                                }};
        return TemplateCommands(*db, prompter, std::move(dialogs), tmp.path());
    }
    // Only the Check table is listed; shipped templates live in TemplateTable::Shipped and never
    // show up here.
    std::vector<TemplateRow> rows() { return TemplateStore(*db).list(TemplateTable::Check); }
    // The designer closes on what the test says; none when it has nothing to say.
    bool closeAsGiven(const DesignerClosing& closing) const {
        // Returning false without calling closing is what the tests call "no designer": the
        // command keeps its template as it came.
        if (!designerGives) {
            return false;
        }
        // The pair is (template the designer hands back, whether it counts as changed), the same
        // order the case table uses for edited() and c.changed.
        closing(designerGives->first, designerGives->second);
        return true;
    }

    // Answer for the name dialog; unset means cancel with the initial text.
    std::optional<NameAnswer> nameAnswer;
    std::optional<PickedTemplate> picked;
    // Unset makes closeAsGiven return false without closing.
    std::optional<std::pair<CheckTemplate, bool>> designerGives;
    std::optional<CheckTemplate> designerSaw;
    // Each list grows by one entry per dialog shown, so its length also counts how often that
    // dialog opened.
    QStringList asked, pickCaptions, designerCaptions;
};

// Differs from threePerPage() only in its report title, so writing it always changes the stored
// stream.
CheckTemplate edited() {
    CheckTemplate t = threePerPage();
    t.report.title = QStringLiteral("Edited");
    return t;
}

} // namespace

// The name dialog is seeded with the source's name ("Laser"), and the designer caption carries the
// typed name ("Laser copy"). The designer hands back an unchanged threePerPage(), so the new row's
// stream must equal the source's.
TEST_F(Commands, NewFromExistingCopiesUnderANewIdentifierAndKeepsTheSource) {
    const QString source = addTemplate(QStringLiteral("Laser"));
    picked = PickedTemplate{TemplateTable::Check, source};
    nameAnswer = NameAnswer{QStringLiteral("Laser copy"), true};
    designerGives = std::pair(threePerPage(), false);
    const auto id = commands().newTemplate();

    ASSERT_TRUE(id);
    EXPECT_NE(*id, source);
    EXPECT_EQ(pickCaptions, QStringList{"Pick template for new check template"});
    EXPECT_EQ(asked, QStringList{"Laser"});
    EXPECT_EQ(designerCaptions, QStringList{"Check Template Editor - Laser copy"});
    ASSERT_TRUE(designerSaw);
    EXPECT_TRUE(designerSaw->sameDefinition(threePerPage()));
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, QStringLiteral("Laser"));
    EXPECT_EQ(all[0].checkId, source);
    EXPECT_EQ(all[1].name, QStringLiteral("Laser copy"));
    // Equal streams show that the copy was written byte for byte from the source.
    EXPECT_EQ(all[1].stream, all[0].stream);
    EXPECT_TRUE(prompter.shown().empty()) << "an unchanged template asks nothing";
}

// Covers both starts that need no existing row: with none to copy the picker is skipped entirely,
// and with a shipped pick the copy lands in the Check table.
TEST_F(Commands, NewFromAShippedTemplateAndNewWithNoneToCopy) {
    TemplateStore(*db).ship(QStringLiteral("Wallet"), templateToStream(edited()));
    const auto shipped = TemplateStore(*db).list(TemplateTable::Shipped);
    ASSERT_FALSE(shipped.empty());

    // No template yet: the designer starts on an empty one named "Untitled", kept only when saved.
    designerGives = std::pair(edited(), true);
    // Answers "Save changes?" with no, since the designer reports a change; the new template is
    // then dropped and newTemplate returns nothing.
    prompter.answer(false);
    EXPECT_FALSE(commands().newTemplate());
    EXPECT_TRUE(pickCaptions.isEmpty());
    EXPECT_EQ(designerCaptions, QStringList{"Check Template Editor - Untitled"});
    EXPECT_TRUE(rows().empty());
    // The same run answered yes is kept under the default name "Untitled".
    prompter.answer(true);
    const auto untitled = commands().newTemplate();
    ASSERT_TRUE(untitled);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].name, QStringLiteral("Untitled"));

    // A row now exists, so the picker is asked, and here it chooses the shipped row.
    picked = PickedTemplate{TemplateTable::Shipped, shipped.front().checkId};
    designerGives.reset(); // no designer: the copy is kept as it came
    const auto copy = commands().newTemplate();
    ASSERT_TRUE(copy);
    const auto row = TemplateStore(*db).find(TemplateTable::Check, *copy);
    EXPECT_EQ(row->name, shipped.front().name);
    EXPECT_EQ(row->stream, shipped.front().stream);
    // Copying from the shipped table leaves it the same size.
    EXPECT_EQ(TemplateStore(*db).list(TemplateTable::Shipped).size(), shipped.size());
}

// The designer's closing rule: a blank name asks for one, a change asks "Save changes?", and only
// what the user keeps is written.
TEST_F(Commands, ClosingTheDesignerWritesOnlyWhatTheUserKeeps) {
    // One closing of the designer: the row's starting name, whether the designer reports a change,
    // the yes/no answer to "Save changes?" (unset when that prompt must not appear), the name
    // dialog's answer, and the expected name and whether the stream was rewritten.
    struct Case {
        const char* name;
        bool changed;
        std::optional<bool> saveAnswer;
        std::optional<NameAnswer> nameGiven;
        const char* nameAfter;
        bool written;
    };
    // The blank-name rows show the order: the name is asked for first. Taking a name ("Named")
    // writes even an unchanged template. Cancelling it stops everything, so "Save changes?" is
    // never shown.
    const std::vector<Case> cases{
        {"Laser", false, std::nullopt, std::nullopt, "Laser", false},
        {"Laser", true, false, std::nullopt, "Laser", false},
        {"Laser", true, true, std::nullopt, "Laser", true},
        {"  ", false, std::nullopt, NameAnswer{QStringLiteral("Named"), true}, "Named", true},
        {"  ", true, std::nullopt, NameAnswer{QString(), false}, "  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.changed ? " changed" : " unchanged"));
        const QString id = addTemplate(QString::fromLatin1(c.name));
        const QByteArray before = TemplateStore(*db).find(TemplateTable::Check, id)->stream;
        // A prompter local to the case, so the expected list of yes/no texts counts this case's
        // prompts only.
        ScriptedPrompter answers;
        if (c.saveAnswer) {
            answers.answer(*c.saveAnswer);
        }
        nameAnswer = c.nameGiven;
        designerGives = std::pair(edited(), c.changed);
        // No picker is passed, since edit works on a given id and never picks.
        TemplateDialogs dialogs{[this](const QString&) { return nameAnswer.value_or(NameAnswer{}); },
                                {},
                                [this](const CheckTemplate&, const QString&, const DesignerClosing& closing,
                                       QWidget*) { return closeAsGiven(closing); }};
        TemplateCommands(*db, answers, std::move(dialogs), tmp.path()).edit(id);
        const auto row = TemplateStore(*db).find(TemplateTable::Check, id);
        EXPECT_EQ(row->name, QString::fromLatin1(c.nameAfter));
        // A rewritten row is recognised by its stream differing from the one read before the edit.
        EXPECT_EQ(row->stream != before, c.written);
        EXPECT_EQ(answers.texts(ScriptedPrompter::Kind::YesNo),
                  c.saveAnswer ? QStringList{"Save changes?"} : QStringList());
        // Removing the row keeps later cases from seeing it, since several cases reuse the name
        // "Laser".
        TemplateStore(*db).remove(id);
    }
}

// Round trip through a file: the export dialog answer has no extension, the file appears as
// laser.ctf, and importing it asks for a name first.
TEST_F(Commands, ExportThenImportGivesTheSameTemplateUnderTheTypedName) {
    const QString id = addTemplate(QStringLiteral("Laser"));
    const QString path = tmp.file(QStringLiteral("laser.ctf"));
    // Export adds ".ctf" to the typed path, so the file checked below is laser.ctf.
    prompter.answer(std::optional(tmp.file(QStringLiteral("laser")))); // the extension is added
    commands().exportFile(id);
    ASSERT_TRUE(QFile::exists(path));

    // Cancelling the name dialog adds nothing.
    prompter.answer(std::optional(path));
    nameAnswer = NameAnswer{QStringLiteral("Ignored"), false};
    // The file is chosen but the name dialog is cancelled, so the row count stays at the one
    // exported template.
    EXPECT_FALSE(commands().importFile());
    EXPECT_EQ(rows().size(), 1u);

    prompter.answer(std::optional(path));
    nameAnswer = NameAnswer{QStringLiteral("Laser again"), true};
    const auto imported = commands().importFile();
    ASSERT_TRUE(imported);
    const auto row = TemplateStore(*db).find(TemplateTable::Check, *imported);
    EXPECT_EQ(row->name, QStringLiteral("Laser again"));
    // The imported stream must decode to the same definition as threePerPage().
    EXPECT_TRUE(templateFromStream(row->stream).sameDefinition(threePerPage()));
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::SaveFile), QStringList{"Export Check Template"});
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::OpenFile),
              (QStringList{"Import Check Template", "Import Check Template"}));
}

// Both files are filled with their own paths, so the backup's content shows which file it came
// from.
TEST_F(Commands, ExportOverAFileMovesItAsideAndAnUnreadableImportIsAnEmptyTemplate) {
    const QString id = addTemplate(QStringLiteral("Laser"));
    const QString path = tmp.file(QStringLiteral("old.ctf"));
    for (const QString& name : {path, tmp.file(QStringLiteral("old.BAK"))}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
    prompter.answer(std::optional(path));
    commands().exportFile(id);
    QFile bak(tmp.file(QStringLiteral("old.BAK")));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    // After exporting onto old.ctf, old.BAK holds old.ctf's former content, so the earlier backup
    // was overwritten.
    EXPECT_EQ(bak.readAll(), path.toUtf8()) << "the older backup gives way to the file it replaced";

    // The .BAK file holds plain text, not a template stream. Importing it still adds a row,
    // decoded as a default CheckTemplate.
    prompter.answer(std::optional(tmp.file(QStringLiteral("old.BAK"))));
    nameAnswer = NameAnswer{QStringLiteral("Broken"), true};
    const auto imported = commands().importFile();
    ASSERT_TRUE(imported);
    EXPECT_TRUE(templateFromStream(TemplateStore(*db).find(TemplateTable::Check, *imported)->stream)
                    .sameDefinition(CheckTemplate{}));
}

// An empty id, an unknown id, and a row with an empty stream give no prompts at all: each command
// stops before asking anything.
TEST_F(Commands, DeleteRenameAndExportNeedATemplateAndAnAnswer) {
    const QString id = addTemplate(QStringLiteral("Laser"));
    EXPECT_FALSE(commands().remove(QString()));
    EXPECT_FALSE(commands().rename(QStringLiteral("nothere")));
    commands().exportFile(QStringLiteral("nothere"));
    const QString empty = TemplateStore(*db).add(QStringLiteral("Empty"), {});
    commands().exportFile(empty);
    EXPECT_TRUE(prompter.shown().empty());

    nameAnswer = NameAnswer{QStringLiteral("Renamed"), false};
    EXPECT_FALSE(commands().rename(id));
    nameAnswer = NameAnswer{QStringLiteral("Renamed"), true};
    EXPECT_TRUE(commands().rename(id));
    EXPECT_EQ(TemplateStore(*db).find(TemplateTable::Check, id)->name, QStringLiteral("Renamed"));

    // Answers are used in order: the first delete confirmation says no and leaves the row, the
    // second says yes.
    prompter.answer(false).answer(true);
    EXPECT_FALSE(commands().remove(id));
    EXPECT_TRUE(commands().remove(id));
    EXPECT_FALSE(TemplateStore(*db).find(TemplateTable::Check, id));
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Confirm),
              (QStringList{"Delete Check Template?", "Delete Check Template?"}));
}

// The close button refuses a name of spaces with an error and keeps the dialog open. The text is
// capped at 50 characters. Closing through the window's close box rejects the dialog but leaves
// the typed text readable.
TEST_F(Commands, TheNameDialogRefusesABlankNameAndItsCloseBoxKeepsTheText) {
    ui::TfrmTemplateName dialog(prompter, QStringLiteral("Laser"));
    dialog.show();
    dialog.nameBox()->setText(QStringLiteral("   "));
    dialog.btnCloseClick();
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error), QStringList{"'Template' Name cannot be blank."});
    EXPECT_TRUE(dialog.isVisible());
    // Sixty characters are set, yet name() reports fifty, so the box caps its length.
    dialog.nameBox()->setText(QString(60, u'x'));
    EXPECT_EQ(dialog.name().size(), 50);
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.name(), QString(50, u'x'));
}

// "alpha" is added after "Beta" and still sits in row 0, even though 'B' comes before 'a' by code
// point; a double click on a row of the active tab becomes the pick.
TEST_F(Commands, ThePickerChoosesTheRowOfItsActivePage) {
    addTemplate(QStringLiteral("Beta"));
    const QString alpha = addTemplate(QStringLiteral("alpha"));
    TemplateStore(*db).ship(QStringLiteral("Wallet"), templateToStream(threePerPage()));
    TemplateStore store(*db);
    ui::TfrmTemplatePicker picker(store, settings, QStringLiteral("Pick"));
    EXPECT_EQ(picker.pages()->tabText(0), QStringLiteral("Existing"));
    EXPECT_EQ(picker.pages()->tabText(1), QStringLiteral("Updated"));
    QTableView* existing = picker.grid(TemplateTable::Check);
    EXPECT_EQ(existing->model()->index(0, 0).data().toString(), QStringLiteral("alpha"));
    emit existing->doubleClicked(existing->model()->index(0, 0));
    ASSERT_TRUE(picker.picked());
    EXPECT_EQ(picker.picked()->table, TemplateTable::Check);
    EXPECT_EQ(picker.picked()->checkId, alpha);
}
