#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace tv::test {

// Installed for its lifetime, it "translates" every marked text to the text in brackets, so a test
// sees which texts are shown translated and catches a translated text that gets stored or compared.
class PseudoTranslation final : public QTranslator {
public:
    PseudoTranslation() { QCoreApplication::installTranslator(this); }
    ~PseudoTranslation() override { QCoreApplication::removeTranslator(this); }
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

} // namespace tv::test
