#include "platform/prompt/ScriptedPrompter.h"

namespace tv {

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const auto& s : shown_) {
        out << s.text;
    }
    return out;
}

QStringList ScriptedPrompter::texts(Kind kind) const {
    QStringList out;
    for (const auto& s : shown_) {
        if (s.kind == kind) {
            out << s.text;
        }
    }
    return out;
}

ScriptedPrompter::Answer ScriptedPrompter::next(Kind kind, const QString& text) {
    shown_.push_back({kind, text});
    if (answers_.empty()) {
        throw std::logic_error("unexpected prompt: " + text.toStdString());
    }
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

bool ScriptedPrompter::nextBool(Kind kind, const QString& text) {
    const Answer a = next(kind, text);
    if (const auto* b = std::get_if<bool>(&a)) {
        return *b;
    }
    throw std::logic_error("prompt expected a yes/no answer: " + text.toStdString());
}

std::optional<QString> ScriptedPrompter::nextText(Kind kind, const QString& text) {
    Answer a = next(kind, text);
    if (auto* s = std::get_if<std::optional<QString>>(&a)) {
        return std::move(*s);
    }
    throw std::logic_error("prompt expected a text answer: " + text.toStdString());
}

std::optional<FileChoice> ScriptedPrompter::nextChoice(Kind kind, const QString& text, int filterIndex) {
    Answer a = next(kind, text);
    if (auto* choice = std::get_if<FileChoice>(&a)) {
        return std::move(*choice);
    }
    if (auto* path = std::get_if<std::optional<QString>>(&a)) {
        return *path ? std::optional<FileChoice>(FileChoice{**path, filterIndex}) : std::nullopt;
    }
    throw std::logic_error("prompt expected a file: " + text.toStdString());
}

} // namespace tv
