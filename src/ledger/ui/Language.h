#pragma once

class QString;

namespace tv {
class SettingsStore;
}

namespace tv::ui {

// The language of the user interface. Amounts and dates follow the system's locale whatever it is.
enum class UiLanguage { English, Spanish };

// "Language" of section "General"; anything but "Spanish" reads as English.
UiLanguage storedLanguage(const SettingsStore& settings);
void storeLanguage(SettingsStore& settings, UiLanguage language);

// Installs the translators of `language` (none for English); every widget is then sent a
// LanguageChange event. False when the translation cannot be loaded: the texts stay English.
bool applyLanguage(UiLanguage language);
UiLanguage currentLanguage();

} // namespace tv::ui
