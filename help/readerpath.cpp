// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerpath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReaderPath {

namespace {

// No program path comes near this; a longer first line is cut here rather
// than read on without end.
constexpr std::size_t MaxLineLength = 64 * 1024;

TResult Unreadable(int error)
{
    TResult result;
    result.Problem = TProblem::Unreadable;
    result.ErrorNumber = error;
    return result;
}

} // namespace

std::string FirstLine(std::string_view text)
{
    // Without a line end this is npos, and substr then takes the whole text.
    const std::size_t end = text.find_first_of("\r\n");
    return std::string(text.substr(0, end));
}

TResult Load(const std::string &fileName)
{
    TResult result;
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0)
        return result; // no file: no reader configured

    // O_NONBLOCK keeps the open from waiting for a writer if the name is a FIFO; O_CLOEXEC keeps
    // the descriptor out of programs started later.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Unreadable(errno);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Unreadable(error);
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The whole text is searched, not just the last chunk; reading stops once the first line
        // is complete or the limit is reached.
        if (text.find_first_of("\r\n") != std::string::npos || text.size() >= MaxLineLength)
            break;
    }
    ::close(fd);

    // Short reads can carry the text up to 4095 bytes past the limit, so it is cut here. An empty
    // line leaves Path at Unknown, with no problem reported.
    const std::string line = FirstLine(std::string_view(text).substr(0, MaxLineLength));
    if (line.find('\0') != std::string::npos)
        result.Problem = TProblem::NulByte;
    else if (!line.empty())
        result.Path = line;
    return result;
}

} // namespace ReaderPath
