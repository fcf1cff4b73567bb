/*
 * Loads Qt's own "qtbase" translations for Korean as spoken in South Korea. It tries the given
 * folder first, then Qt's translations path, and installs the first translator that loads.
 */
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillory::ui {

bool installQtTranslations(const QString& folder) {
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& from : {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        // load tries names derived from the locale, such as qtbase_ko_KR.qm and then qtbase_ko.qm.
        if (translator->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"), from))
            return QCoreApplication::installTranslator(translator);
    }
    // When neither folder has a file, the translator is deleted rather than installed empty.
    delete translator;
    return false;
}

}  // namespace quillory::ui
