// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QProcessEnvironment>
#include <QString>

class QObject;

// Hands the help document to a PDF program. The results follow the old shell
// convention: above 32 is success, below it names the failure.
namespace HelpLauncher {

constexpr int Launched = 42;
constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

// What a configured reader gets, unless it is a viewer known by name.
inline constexpr char IntroductionOptions[] = "/A";
inline constexpr char IntroductionDestination[] = "nameddest=Introduction";

// The desktop's opener, and its query for the default PDF viewer, on PATH.
inline constexpr char DesktopOpener[] = "xdg-open";
inline constexpr char MimeQuery[] = "xdg-mime";

// What every program started here gets: the game's environment, less the
// desktop's start token, which was the game's own, and less the variables
// the game set for itself alone.
QProcessEnvironment ViewerEnvironment();
// Sets a variable for the game alone: the programs it starts do not get it.
void SetForTheGameAlone(const char *name, const QByteArray &value);

// Starts `readerPath` directly, without a shell. A viewer known by its
// program file's name gets its own arguments for the introduction; any
// other program gets "/A", "nameddest=Introduction" and the document, each
// as it stands. A bare program name is looked up on PATH.
int StartReader(const QString &readerPath, const QString &document);

// Opens the document with the desktop's viewer, without blocking. The
// default viewer is asked of xdg-mime first: a viewer known here is started
// directly, told to open at the introduction; any other gets the document
// through the desktop's opener. Returns Launched; a failure comes later
// through `onFailure` (with NoAssociation), once it is known from what
// happened: a program that cannot be started, or an opener that ends
// unsuccessfully without having started a viewer. A viewer that the user
// closes, however it ends, is never a failure. Nothing is ever stopped, so
// a viewer stays open when the game closes; ends are reaped while `owner`
// lives.
int OpenWithDefaultProgram(const QString &document, QObject *owner, std::function<void(int)> onFailure);

} // namespace HelpLauncher
