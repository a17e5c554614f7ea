// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "puzzle/translation.h"

namespace Language {

QStringList Available()
{
    QStringList codes;
    const QStringList files = QDir(QLatin1String(TranslationsFolder))
                                  .entryList({QStringLiteral("spindrel_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes << file.mid(int(qstrlen("spindrel_")), file.size() - int(qstrlen("spindrel_.qm")));
    return codes;
}

QString Pick(const QStringList &uiLanguages, const QStringList &available)
{
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE.UTF-8" and "sr_RS@latin" name the language the same way.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language.isEmpty())
            continue;
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QString();
        for (const QString &candidate : {name.section(QLatin1Char('_'), 0, 1), language})
            if (available.contains(candidate))
                return candidate;
        // A language spoken only in one country's form serves all of it:
        // "pt" and "pt_PT" get Brazilian Portuguese rather than English.
        for (const QString &candidate : available)
            if (candidate.section(QLatin1Char('_'), 0, 0) == language)
                return candidate;
    }
    return QString();
}

QString Install(QCoreApplication &application, const QLocale &locale)
{
    ConnectPuzzleTexts();
    const QString code = Pick(locale.uiLanguages(), Available());
    if (code.isEmpty())
        return code;
    // The toolkit's buttons (OK in a message box) first, so that ours win
    // should both know a text.
    auto *toolkit = new QTranslator(&application);
    if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    auto *own = new QTranslator(&application);
    if (own->load(QStringLiteral("spindrel_") + code, QLatin1String(TranslationsFolder)))
        QCoreApplication::installTranslator(own);
    return code;
}

QString InstallForTerminal(const QLocale &locale)
{
    // One translator for the life of the program: the core keeps calling it
    // until the application's own take over.
    static QTranslator terminal;
    const QString code = Pick(locale.uiLanguages(), Available());
    if (code.isEmpty() || !terminal.load(QStringLiteral("spindrel_") + code, QLatin1String(TranslationsFolder))) {
        Translation::Install({});
        return QString();
    }
    Translation::Install([](const char *context, const char *source, const char *disambiguation, int n) {
        return terminal.translate(context, source, disambiguation, n).toStdString();
    });
    return code;
}

void ConnectPuzzleTexts()
{
    Translation::Install([](const char *context, const char *source, const char *disambiguation, int n) {
        return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
    });
}

} // namespace Language
