/*
 * Stores the interface language in the settings and switches the translators installed in the
 * application. A single process-wide Translators record keeps the installed translators and the
 * language now shown. This lets applyLanguage remove the earlier ones before it installs new ones.
 */
#include "ledger/ui/Language.h"

#include "ledger/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tv::ui {

namespace {

const char* const kSpanish = "Spanish";

struct Translators {
    // QPointer turns null if the translator is deleted elsewhere, e.g. with the application object
    // that parents it, so removal then skips it.
    QPointer<QTranslator> ours;
    // Qt's own texts: standard buttons, the colour, font and print dialogs.
    QPointer<QTranslator> qt;
    UiLanguage current = UiLanguage::English;
};

Translators& translators() {
    static Translators t;
    return t;
}

void removeInstalled(Translators& t) {
    for (QPointer<QTranslator>* p : {&t.ours, &t.qt}) {
        if (*p) {
            QCoreApplication::removeTranslator(*p);
            delete p->data();
        }
    }
}

} // namespace

UiLanguage storedLanguage(const SettingsStore& settings) {
    const QString text = settings.read(keys::language);
    return text.compare(QLatin1String(kSpanish), Qt::CaseInsensitive) == 0 ? UiLanguage::Spanish
                                                                           : UiLanguage::English;
}

void storeLanguage(SettingsStore& settings, UiLanguage language) {
    settings.write(keys::language,
                   language == UiLanguage::Spanish ? QLatin1String(kSpanish) : QStringLiteral("English"));
}

bool applyLanguage(UiLanguage language) {
    Translators& t = translators();
    removeInstalled(t);
    // Reset first, so that a load that fails leaves the record saying English, which matches the
    // translators just removed.
    t.current = UiLanguage::English;
    if (language == UiLanguage::English) {
        return true;
    }
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(QStringLiteral(":/i18n/tessavorn_es.qm"))) {
        delete ours;
        return false;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Qt's own translation is optional; when it is missing, the application's texts are still
    // translated.
    if (qt->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        t.qt = qt;
    } else {
        delete qt;
    }
    // Installed after Qt's, so it is searched first and its texts win for any source text both
    // translate.
    QCoreApplication::installTranslator(ours);
    t.ours = ours;
    t.current = language;
    return true;
}

UiLanguage currentLanguage() {
    return translators().current;
}

} // namespace tv::ui
