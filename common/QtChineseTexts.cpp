/*
 * Loads Qt's Simplified Chinese translation from Qt's translations folder and installs it into the
 * application once. It is marked by its object name so that later calls find it.
 */
#include "common/QtChineseTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtChineseTexts()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    // Owned by the application, so it goes with it.
    const QString name = QStringLiteral("QtChineseTexts");
    // An earlier successful call left a direct child of this name, so nothing more is installed.
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
