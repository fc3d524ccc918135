#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace tv::test {

// While it lives, every translated text comes back marked ("Payee" as "«Payee»"), as a real language
// changes every text a window shows; what a window reads back from its controls must not change.
class MarkingTranslator final : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
};

} // namespace tv::test
