#pragma once

#include <QString>

// Hands the help document to a PDF program. The results follow the old shell
// convention: above 32 is success, below it names the failure.
namespace HelpLauncher {

constexpr int Launched = 42;
constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

inline constexpr char IntroductionOptions[] = "/A";
inline constexpr char IntroductionDestination[] = "nameddest=Introduction";

// Starts `readerPath` directly, without a shell, with the arguments
// "/A", "nameddest=Introduction" and the document, each passed as it stands.
// A bare program name is looked up on PATH.
int StartReader(const QString &readerPath, const QString &document);

// Opens the document in the desktop's default PDF program.
int OpenWithDefaultProgram(const QString &document);

} // namespace HelpLauncher
