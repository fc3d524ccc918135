/*
 * Tests the scripted prompter used in place of dialogs. Answers are queued in order and used by
 * the prompts one after another, and every prompt's text is recorded, with a filter by kind. A
 * prompt with no queued answer, or with an answer of the wrong type, throws std::logic_error.
 */
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

using tv::ScriptedPrompter;

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEveryText) {
    ScriptedPrompter p;
    p.answer(true).answer(std::optional<QString>(QStringLiteral("/tmp/x"))).answer(false);
    EXPECT_TRUE(p.askYesNo(QStringLiteral("Add?")));
    EXPECT_EQ(p.openFile(QStringLiteral("Open"), {}, {}), QStringLiteral("/tmp/x"));
    // error takes no queued answer, so false is still left for the confirm that follows.
    p.error(QStringLiteral("Bad"));
    EXPECT_FALSE(p.confirm(QStringLiteral("Delete?")));
    EXPECT_EQ(p.texts(), (QStringList{QStringLiteral("Add?"), QStringLiteral("Open"), QStringLiteral("Bad"),
                                      QStringLiteral("Delete?")}));
    EXPECT_EQ(p.texts(ScriptedPrompter::Kind::Error), QStringList{QStringLiteral("Bad")});
}

TEST(ScriptedPrompter, UnexpectedOrMismatchedPromptsFail) {
    ScriptedPrompter p;
    EXPECT_THROW(p.confirm(QStringLiteral("Delete?")), std::logic_error);
    p.answer(true);
    // A bool is queued but saveFile needs a path, so the mismatch throws.
    EXPECT_THROW(p.saveFile(QStringLiteral("Save"), {}, {}), std::logic_error);
}
