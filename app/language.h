// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The player's language: which of the program's translations to use, and
// loading it. English is the language the program is written in; it needs no
// translation and is what everyone gets whose languages have none.
namespace Language {

// Where the program's compiled translations live, one "spindrel_<code>.qm"
// for each language, embedded in the program.
inline constexpr char TranslationsFolder[] = ":/i18n";

// The languages the program has translations for, as codes like "de".
QStringList Available();

// The first of `uiLanguages` (in order of preference, like "de-AT" or
// "fr_CA") that the program speaks: its code among `available`, tried with
// its territory first, then without it, then any territory's form of the
// language ("pt" gets "pt_BR"), or "" for English. English, "C" and "POSIX" end the
// search, so a player who prefers English over German gets English.
QString Pick(const QStringList &uiLanguages, const QStringList &available);

// Loads the translation for the first language of `locale` that the program
// speaks, with the toolkit's own for its standard buttons, and routes the
// puzzle's texts through them. Returns the language's code, "" for English.
QString Install(QCoreApplication &application, const QLocale &locale = QLocale::system());

// Before the toolkit starts, and without it: routes the core's texts, and
// with them everything the program prints to the terminal (--help,
// --version, why it cannot start), through the translation for the first
// language of `locale` that the program speaks. Install replaces it once the
// application is there. Returns the language's code, "" for English.
QString InstallForTerminal(const QLocale &locale = QLocale::system());

// Routes the puzzle's texts through the application's translators.
void ConnectPuzzleTexts();

} // namespace Language
