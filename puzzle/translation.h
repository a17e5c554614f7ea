// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The core's words in the player's language. The core knows no toolkit: the
// program installs a translator, and until it does every text is its English
// source itself, so the core's own tests read English.
//
// A text is marked for the translation tools by the call that translates it,
// Translate("Context", "English source"), which lupdate reads as
// QCoreApplication::translate.
namespace Translation {

// Returns the translation of `source`, or an empty string when there is none.
// `n` is the count that picks a plural form, or -1.
using TTranslator =
    std::function<std::string(const char *context, const char *source, const char *disambiguation, int n)>;

// Replaces the translator; an empty one brings back English.
void Install(TTranslator translator);

// `source` in the player's language. With a count `n` >= 0 the plural form
// fits `n`, and every "%n" in the text stands for it.
std::string Translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

// `pattern` with %1 ... %9 replaced by `args`, in one pass, so that an
// argument that itself holds a "%2" stays as it is.
std::string Arg(std::string_view pattern, const std::vector<std::string> &args);
std::string Arg(std::string_view pattern, std::initializer_list<int> args);

} // namespace Translation
