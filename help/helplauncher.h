// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QObject;

// Hands the help document to a PDF program. The results follow the old shell
// convention: above 32 is success, below it names the failure.
namespace HelpLauncher {

constexpr int Launched = 42;
constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

inline constexpr char IntroductionOptions[] = "/A";
inline constexpr char IntroductionDestination[] = "nameddest=Introduction";

// The desktop's opener, found on PATH.
inline constexpr char DesktopOpener[] = "xdg-open";
// An opener that fails within this time failed to find a program for the
// document; some openers wait for the viewer to close, so a later end says
// nothing about the launch.
constexpr int OpenerWatchMs = 5000;

// Starts `readerPath` directly, without a shell, with the arguments
// "/A", "nameddest=Introduction" and the document, each passed as it stands.
// A bare program name is looked up on PATH.
int StartReader(const QString &readerPath, const QString &document);

// Starts the desktop's opener as a child with the document as its one
// argument, and watches it without blocking: NoAssociation at once when it
// cannot be started; when it fails within `watchMs`, `onFailure` is called
// later with NoAssociation. The opener is never stopped, so a viewer it waits
// for stays open when the game closes, and its end is reaped while `owner`
// lives.
int OpenWithDefaultProgram(const QString &document, QObject *owner, std::function<void(int)> onFailure,
                           int watchMs = OpenerWatchMs);

} // namespace HelpLauncher
