// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The PDF viewers of Linux desktops that can be told where to open a
// document, and how each is told. None understands the Windows reader's
// "/A nameddest=..." options, and some reopen a document on the page where
// it was last closed; started with their own arguments, they land on the
// help document's introduction.
namespace PdfViewers {

// The destination the help opens at, and its page, for the viewers that
// take only a page. The help document's build puts it on its first page.
inline constexpr char IntroductionDestination[] = "Introduction";
constexpr int IntroductionPage = 1;

// The arguments that make the viewer whose program file is named
// `programName` ("evince", "/usr/bin/okular") open `document` at the
// introduction; nothing for a program not known here.
std::optional<QStringList> IntroductionArguments(const QString &programName, const QString &document);

// The program of a known viewer from the name of its desktop entry, as
// "xdg-mime query default application/pdf" gives it
// ("org.gnome.Evince.desktop" gives "evince"); empty for any other.
QString ProgramOfDesktopEntry(const QString &desktopEntry);

} // namespace PdfViewers
