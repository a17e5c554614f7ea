// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

namespace Translation {

namespace {

TTranslator &Installed()
{
    // Built on first use, so Install() also works during another file's static initialisation.
    static TTranslator translator;
    return translator;
}

std::string ReplaceCount(std::string text, int n)
{
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

std::string Fill(std::string_view pattern, const std::vector<std::string> &values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '\0' stands in past the end, so a trailing '%' is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two values, "%2" takes values[1], "%0" and "%3" stay as written, and "%12" gives
        // the first value followed by "2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '0') <= values.size()) {
            text += values[std::size_t(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

void Install(TTranslator translator) { Installed() = std::move(translator); }

std::string Translate(const char *context, const char *source, const char *disambiguation, int n)
{
    std::string text;
    if (Installed())
        text = Installed()(context, source, disambiguation, n);
    // The fallback comes before the count is filled in, so a "%n" in the English source is
    // replaced too.
    if (text.empty())
        text = source;
    // A negative `n` leaves any "%n" in place; 0 is a real count.
    return n >= 0 ? ReplaceCount(std::move(text), n) : text;
}

std::string Arg(std::string_view pattern, const std::vector<std::string> &args) { return Fill(pattern, args); }

std::string Arg(std::string_view pattern, std::initializer_list<int> args)
{
    std::vector<std::string> values;
    for (const int value : args)
        values.push_back(std::to_string(value));
    return Fill(pattern, values);
}

} // namespace Translation
