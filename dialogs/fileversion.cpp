// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileversion.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace FileVersion {

namespace {

// Finds a version text stored inside an ELF program file. A byte source, in memory or on disk,
// supplies checked ranges; FindVersionBlock goes from the header through the section table to the
// note sections, and FindNote picks out the matching note's contents. VerQueryValue then looks up
// one string in that block by table and key. Damaged, unreadable or unmatched input yields an
// empty result at every stage, so callers see an empty string and no error.
constexpr std::uint32_t SectionTypeNote = 7;
// Limits far above anything a real program has; past them the file is damaged.
constexpr std::uint64_t MaxSectionTableSize = 4u << 20;
constexpr std::uint64_t MaxNoteSectionSize = 64u << 10;
// All note sections together: a few milliseconds of reading at the most,
// however many sections a crafted file lists.
constexpr std::uint64_t MaxNoteBytesTotal = 256u << 10;

class TMemorySource : public TByteSource {
public:
    explicit TMemorySource(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    std::uint64_t Size() const override { return Bytes.size(); }
    std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t size) const override
    {
        // Subtracting from the known size, after checking the offset, avoids the wrap-around that
        // offset + size could suffer with huge values from a damaged file.
        if (offset > Bytes.size() || size > Bytes.size() - offset)
            return std::nullopt;
        return std::vector<std::uint8_t>(Bytes.begin() + offset, Bytes.begin() + offset + size);
    }

private:
    std::span<const std::uint8_t> Bytes;
};

// Owns the descriptor for its lifetime. If opening fails or the path is not a regular file, the
// size stays 0, so the header read comes back empty and the search ends there.
class TFileSource : public TByteSource {
public:
    explicit TFileSource(const std::string &fileName)
    {
        // Never blocks: a FIFO or a device in the program's place opens at
        // once and, not being a regular file, is not read at all.
        Fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        struct stat info {};
        if (Fd >= 0 && ::fstat(Fd, &info) == 0 && S_ISREG(info.st_mode))
            FileSize = std::uint64_t(info.st_size);
    }
    ~TFileSource() override
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    // A copy would close the same descriptor a second time.
    TFileSource(const TFileSource &) = delete;
    TFileSource &operator=(const TFileSource &) = delete;

    std::uint64_t Size() const override { return FileSize; }
    std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t size) const override
    {
        if (offset > FileSize || size > FileSize - offset)
            return std::nullopt;
        std::vector<std::uint8_t> bytes(size);
        std::uint64_t done = 0;
        while (done < size) {
            // Reads at an explicit position, so Read can be const and calls in any order do not
            // disturb each other. A short read is continued from where it stopped.
            const ssize_t n = ::pread(Fd, bytes.data() + done, size - done, off_t(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return std::nullopt; // the file shrank or cannot be read
            done += std::uint64_t(n);
        }
        return bytes;
    }

private:
    int Fd = -1;
    std::uint64_t FileSize = 0;
};

// Bounds-checked integers of a piece of the image, in the image's byte order.
class TFields {
public:
    // Keeps a reference, so the vector must outlive this object.
    TFields(const std::vector<std::uint8_t> &bytes, bool bigEndian) : Bytes(bytes), BigEndian(bigEndian) {}

    std::optional<std::uint64_t> Get(std::uint64_t offset, unsigned size) const
    {
        if (offset > Bytes.size() || size > Bytes.size() - offset)
            return std::nullopt;
        std::uint64_t value = 0;
        // Takes the most significant byte first in either order. For the little-endian bytes 34
        // 12, i = 0 picks offset 1 and i = 1 picks offset 0, giving 0x1234.
        for (unsigned i = 0; i < size; ++i)
            value = (value << 8) | Bytes[offset + (BigEndian ? i : size - 1 - i)];
        return value;
    }

private:
    const std::vector<std::uint8_t> &Bytes;
    bool BigEndian;
};

// Rounds up to a multiple of 4: 5 becomes 8 and 8 stays 8. In 64 bits, even the largest 32-bit
// note size cannot wrap.
std::uint64_t Align4(std::uint64_t n) { return (n + 3) & ~std::uint64_t(3); }

// Walks the notes of one note section.
std::vector<std::uint8_t> FindNote(const std::vector<std::uint8_t> &section, bool bigEndian)
{
    const TFields fields(section, bigEndian);
    const std::uint64_t size = section.size();
    std::uint64_t at = 0;
    // Each note starts with three 4-byte fields: name size, contents size and type. Fewer than 12
    // bytes left means no further note.
    while (at + 12 <= size) {
        const auto nameSize = fields.Get(at, 4);
        const auto descSize = fields.Get(at + 4, 4);
        const auto type = fields.Get(at + 8, 4);
        if (!nameSize || !descSize || !type)
            return {};
        const std::uint64_t nameAt = at + 12;
        const std::uint64_t descAt = nameAt + Align4(*nameSize);
        // Checking the contents' start also proves that the padded name lies inside the section,
        // which the memcmp below relies on.
        if (descAt > size || *descSize > size - descAt)
            return {};
        if (*type == VersionNoteType && *nameSize == sizeof(NoteName)
            && std::memcmp(section.data() + nameAt, NoteName, sizeof(NoteName)) == 0)
            return {section.begin() + descAt, section.begin() + descAt + *descSize};
        // Padding after the last note may carry this past the end; the loop condition then stops
        // the walk. The step is at least 12 bytes, so the loop always advances.
        at = descAt + Align4(*descSize);
    }
    return {};
}

} // namespace

std::vector<std::uint8_t> FindVersionBlock(const TByteSource &image)
{
    // 64 bytes hold the whole header of a 64-bit image. A smaller file gives a shorter read, and
    // fields beyond it fail in TFields.
    const auto header = image.Read(0, std::min<std::uint64_t>(image.Size(), 64));
    if (!header || header->size() < 16 || std::memcmp(header->data(), "\x7f" "ELF", 4) != 0)
        return {};
    const std::uint8_t elfClass = (*header)[4];
    const std::uint8_t byteOrder = (*header)[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return {};
    // The 64-bit layout has wider addresses and offsets, so the fields below sit at different
    // places and some take 8 bytes instead of 4.
    const bool wide = elfClass == 2;
    const bool bigEndian = byteOrder == 2;
    const TFields fields(*header, bigEndian);

    // Section header table: where, how many, how large each entry is.
    const auto tableOffset = fields.Get(wide ? 0x28 : 0x20, wide ? 8 : 4);
    const auto entrySize = fields.Get(wide ? 0x3A : 0x2E, 2);
    const auto entryCount = fields.Get(wide ? 0x3C : 0x30, 2);
    // Entries may be larger than the standard size, and the walk below steps by the stated size,
    // but a smaller one could not hold the fields read here.
    if (!tableOffset || !entrySize || !entryCount || *entrySize < (wide ? 0x40u : 0x28u))
        return {};
    // A section table that runs off the end of the file means a damaged file.
    const std::uint64_t tableSize = *entryCount * *entrySize;
    // Both factors are 16-bit, so the product cannot overflow. The largest table of 64-byte
    // entries, 65535 * 64 = 4194240 bytes, still fits the 4194304 limit; oversized entries can
    // exceed it.
    if (tableSize > MaxSectionTableSize || *tableOffset > image.Size() || tableSize > image.Size() - *tableOffset)
        return {};
    const auto table = image.Read(*tableOffset, tableSize);
    if (!table)
        return {};
    const TFields entries(*table, bigEndian);

    std::uint64_t noteBytes = 0;
    for (std::uint64_t i = 0; i < *entryCount; ++i) {
        const std::uint64_t entry = i * *entrySize;
        const auto type = entries.Get(entry + 4, 4);
        if (!type)
            return {};
        if (*type != SectionTypeNote)
            continue;
        const auto offset = entries.Get(entry + (wide ? 0x18 : 0x10), wide ? 8 : 4);
        const auto size = entries.Get(entry + (wide ? 0x20 : 0x14), wide ? 8 : 4);
        if (!offset || !size || *size > MaxNoteSectionSize)
            return {};
        // Counted before reading, so a section that breaks the total is not read. Four sections of
        // 64 KiB just fit; one more byte ends the search.
        noteBytes += *size;
        if (noteBytes > MaxNoteBytesTotal)
            return {};
        const auto section = image.Read(*offset, *size);
        if (!section)
            return {};
        std::vector<std::uint8_t> block = FindNote(*section, bigEndian);
        // A matching note with empty contents looks like no match, and the search goes on to the
        // next note section.
        if (!block.empty())
            return block;
    }
    return {};
}

std::vector<std::uint8_t> FindVersionBlock(std::span<const std::uint8_t> image)
{
    return FindVersionBlock(TMemorySource(image));
}

std::string VerQueryValue(std::span<const std::uint8_t> block, const std::string &path)
{
    // Only string values are kept: \\StringFileInfo\\<table>\\<key>.
    constexpr std::string_view prefix = "\\StringFileInfo\\";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return {};
    const std::string_view rest = std::string_view(path).substr(prefix.size());
    // Splits at the first backslash: "040904E4\FileVersion" gives table "040904E4" and key
    // "FileVersion".
    const std::size_t split = rest.find('\\');
    if (split == std::string_view::npos)
        return {};
    const std::string_view table = rest.substr(0, split);
    const std::string_view key = rest.substr(split + 1);

    // The block begins with a 4-byte mark and 16 further bytes that are skipped here; the strings
    // follow.
    constexpr std::size_t fixedSize = 4 + 16;
    if (block.size() < fixedSize || std::memcmp(block.data(), "SVB1", 4) != 0)
        return {};
    const std::string_view text(reinterpret_cast<const char *>(block.data()) + fixedSize, block.size() - fixedSize);

    // Splits off one zero-terminated string; fails on a string that runs off the end.
    std::size_t at = 0;
    auto next = [&](std::string_view &out) {
        const std::size_t end = text.find('\0', at);
        if (end == std::string_view::npos)
            return false;
        out = text.substr(at, end - at);
        at = end + 1;
        return true;
    };

    std::string_view word;
    if (!next(word) || word != "StringFileInfo")
        return {};
    // After the leading word come tables, each a name followed by key and value pairs. An empty
    // key closes a table, and an empty table name closes the list.
    for (;;) {
        std::string_view tableName;
        if (!next(tableName) || tableName.empty())
            return {};
        for (;;) {
            std::string_view name, value;
            if (!next(name))
                return {};
            if (name.empty())
                break; // end of this table
            if (!next(value))
                return {};
            // The first match wins and case matters. The value is copied because the views point
            // into the caller's block, which may be a temporary.
            if (tableName == table && name == key)
                return std::string(value);
        }
    }
}

std::string FileVersionOfImage(std::span<const std::uint8_t> image)
{
    return VerQueryValue(FindVersionBlock(image), "\\StringFileInfo\\040904E4\\FileVersion");
}

} // namespace FileVersion

std::string GetFileVersionText(const std::string &fileName)
{
    // The source must stay open while the sections are read; the block returned is a copy and no
    // longer needs it.
    const FileVersion::TFileSource file(fileName);
    return FileVersion::VerQueryValue(FileVersion::FindVersionBlock(file), "\\StringFileInfo\\040904E4\\FileVersion");
}
