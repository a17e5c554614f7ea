// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// "AdobeReader.ini": a plain text file whose first line is the full path of
// the PDF reader to start. Only read, never written.
namespace ReaderPath {

inline constexpr char Unknown[] = "UNKNOWN";

// The first line of a text, without its line end (LF, CR LF or CR), and
// otherwise exactly as it stands.
std::string FirstLine(std::string_view text);

enum class TProblem {
    None,
    Unreadable, // the file exists but cannot be read; ErrorNumber says why
    NulByte,    // its first line holds a NUL byte and so cannot name a program
};

struct TResult {
    std::string Path = Unknown; // Unknown when the file is absent or its first line empty
    TProblem Problem = TProblem::None;
    int ErrorNumber = 0; // errno, for Unreadable
};

TResult Load(const std::string &fileName);

} // namespace ReaderPath
