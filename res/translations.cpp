#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

// Outside any namespace: the compiled-in translations of this static
// library (a resource of their own, made from the .ts files at build time).
static void initTranslationResources()
{
#ifdef VORN_HAVE_TRANSLATIONS
    static const bool done = [] {
        Q_INIT_RESOURCE(vorn_translations);
        return true;
    }();
    (void)done;
#endif
}

namespace {
const QString kDir = QStringLiteral(":/vorn/translations");

std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}
}  // namespace

QStringList AvailableTranslations()
{
    initTranslationResources();
    QStringList languages;
    for (const QString &name : QDir(kDir).entryList({QStringLiteral("vorn_*.qm")}, QDir::Files, QDir::Name))
        languages << name.mid(5, name.size() - 8);
    return languages;
}

void RemoveTranslations()
{
    for (const auto &t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
}

QString InstallTranslations(const QLocale &locale)
{
    initTranslationResources();
    RemoveTranslations();
    // The locale's UI languages in the user's order ("de-DE", "de", "en"):
    // the first that is English or has a translation wins, so English before
    // German in LANGUAGE means English.
    const QStringList have = AvailableTranslations();
    QString language;
    for (const QString &ui : locale.uiLanguages()) {
        const QString lang = QLocale(ui).name().section(QLatin1Char('_'), 0, 0);
        if (lang == QLatin1String("en") || lang == QLatin1String("C"))
            return QString();
        if (have.contains(lang)) {
            language = lang;
            break;
        }
    }
    if (language.isEmpty())
        return QString();
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("vorn_") + language, kDir))
        return QString();
    // Qt's own texts (the buttons of message and file dialogs) in the same
    // language, where the system has Qt's translations.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed().push_back(std::move(qt));
    }
    QCoreApplication::installTranslator(own.get());
    installed().push_back(std::move(own));
    return language;
}

QLocale TranslationLocale(const QString &language)
{
    if (language.isEmpty())
        return QLocale::system();
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale(language);
}

QString TemplateText(int template_id, const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray context = "dialog " + QByteArray::number(template_id);
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData());
}
