// The user interface's translations: vorn's own (res/translations/vorn_<lang>.ts,
// built into the binaries as ":/vorn/translations/vorn_<lang>.qm") and
// Qt's own texts (qtbase_<lang>.qm from Qt's translations folder, where the
// system has them). The source language is English: without a translation
// every text stays as written in the code and the dialog templates.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages vorn has a translation of, besides English ("de").
QStringList AvailableTranslations();
// Installs the translations for locale on the application (replacing any
// installed before). Returns the language of vorn's translation loaded, or
// an empty string when the locale asks for English or a language vorn has
// no translation of.
QString InstallTranslations(const QLocale &locale);
// Takes every translation installed by InstallTranslations off again.
void RemoveTranslations();
// The locale to translate for: `language` when given (a name such as "de" or
// "de_DE"; "en" or "C" for none), else the system's (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG on Unix).
QLocale TranslationLocale(const QString &language);
// A template text in the translation context of its dialog template.
QString TemplateText(int template_id, const QString &text);
