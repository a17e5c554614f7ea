// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the version block reader with damaged program files: it must answer
// with a version or nothing, and never read outside the bytes it was given.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "dialogs/fileversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string version = FileVersion::FileVersionOfImage({data, size});
    if (version.size() > size)
        std::abort();

    // The same bytes through the file reader, which reads piece by piece.
    const int fd = memfd_create("spindrel", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (size > 0 && write(fd, data, size) != ssize_t(size)) {
        close(fd);
        return 0;
    }
    const std::string fromFile = GetFileVersionText("/proc/self/fd/" + std::to_string(fd));
    close(fd);
    if (fromFile != version)
        std::abort();
    return 0;
}
