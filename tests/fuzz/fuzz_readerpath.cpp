// SPDX-License-Identifier: GPL-3.0-or-later
//
// Fuzzes the reader path file: whatever the file holds, the reader returns
// its first line or UNKNOWN, and never reads or writes out of bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "help/readerpath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string line = ReaderPath::FirstLine(text);
    if (line.find_first_of("\r\n") != std::string::npos || text.substr(0, line.size()) != line)
        std::abort();

    // The real reader, on a real file that lives in memory.
    const int fd = memfd_create("AdobeReader.ini", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (size > 0 && write(fd, data, size) != ssize_t(size)) {
        close(fd);
        return 0;
    }
    const ReaderPath::TResult result = ReaderPath::Load("/proc/self/fd/" + std::to_string(fd));
    close(fd);
    // A readable file reports an error only for a NUL in its first line,
    // and then names no program.
    const bool nul = line.substr(0, 64 * 1024).find('\0') != std::string::npos;
    if (nul != (result.Problem == ReaderPath::TProblem::NulByte) || (nul && result.Path != ReaderPath::Unknown))
        std::abort();
    if (result.Path != ReaderPath::Unknown && result.Path != line.substr(0, result.Path.size()))
        std::abort();
    if (!nul && line.empty() != (result.Path == ReaderPath::Unknown) && line != ReaderPath::Unknown)
        std::abort();
    return 0;
}
