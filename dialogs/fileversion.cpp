#include "fileversion.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace FileVersion {

namespace {

constexpr std::uint32_t SectionTypeNote = 7;
constexpr std::size_t MaxProgramFileSize = 512u * 1024 * 1024;

// Bounds-checked reads of integers in the image's byte order.
class TImageReader {
public:
    TImageReader(std::span<const std::uint8_t> bytes, bool bigEndian)
        : Bytes(bytes), BigEndian(bigEndian) {}

    std::optional<std::uint64_t> Read(std::uint64_t offset, unsigned size) const
    {
        if (offset > Bytes.size() || size > Bytes.size() - offset)
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < size; ++i) {
            const unsigned index = BigEndian ? i : size - 1 - i;
            value = (value << 8) | Bytes[offset + index];
        }
        return value;
    }

    std::optional<std::span<const std::uint8_t>> Slice(std::uint64_t offset, std::uint64_t size) const
    {
        if (offset > Bytes.size() || size > Bytes.size() - offset)
            return std::nullopt;
        return Bytes.subspan(offset, size);
    }

private:
    std::span<const std::uint8_t> Bytes;
    bool BigEndian;
};

std::uint64_t Align4(std::uint64_t n) { return (n + 3) & ~std::uint64_t(3); }

// Walks the notes of one note section.
std::span<const std::uint8_t> FindNote(const TImageReader &image, std::uint64_t offset, std::uint64_t size)
{
    const auto section = image.Slice(offset, size);
    if (!section)
        return {};
    std::uint64_t at = 0;
    while (at + 12 <= size) {
        const auto nameSize = image.Read(offset + at, 4);
        const auto descSize = image.Read(offset + at + 4, 4);
        const auto type = image.Read(offset + at + 8, 4);
        if (!nameSize || !descSize || !type)
            return {};
        const std::uint64_t nameAt = at + 12;
        const std::uint64_t descAt = nameAt + Align4(*nameSize);
        const std::uint64_t end = descAt + Align4(*descSize);
        if (descAt > size || *descSize > size - descAt)
            return {};
        if (*type == VersionNoteType && *nameSize == sizeof(NoteName)
            && std::memcmp(section->data() + nameAt, NoteName, sizeof(NoteName)) == 0)
            return section->subspan(descAt, *descSize);
        at = end;
    }
    return {};
}

} // namespace

std::span<const std::uint8_t> FindVersionBlock(std::span<const std::uint8_t> image)
{
    if (image.size() < 16 || std::memcmp(image.data(), "\x7f" "ELF", 4) != 0)
        return {};
    const std::uint8_t elfClass = image[4];
    const std::uint8_t byteOrder = image[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return {};
    const bool wide = elfClass == 2;
    const TImageReader reader(image, byteOrder == 2);

    // Section header table: where, how many, how large each entry is.
    const auto tableOffset = reader.Read(wide ? 0x28 : 0x20, wide ? 8 : 4);
    const auto entrySize = reader.Read(wide ? 0x3A : 0x2E, 2);
    const auto entryCount = reader.Read(wide ? 0x3C : 0x30, 2);
    if (!tableOffset || !entrySize || !entryCount)
        return {};
    const unsigned minimumEntry = wide ? 0x40 : 0x28;
    if (*entrySize < minimumEntry)
        return {};
    // A section table that runs off the end of the file means a damaged file.
    if (*tableOffset > image.size() || *entryCount * *entrySize > image.size() - *tableOffset)
        return {};

    for (std::uint64_t i = 0; i < *entryCount; ++i) {
        const std::uint64_t entry = *tableOffset + i * *entrySize;
        const auto type = reader.Read(entry + 4, 4);
        if (!type)
            return {};
        if (*type != SectionTypeNote)
            continue;
        const auto offset = reader.Read(entry + (wide ? 0x18 : 0x10), wide ? 8 : 4);
        const auto size = reader.Read(entry + (wide ? 0x20 : 0x14), wide ? 8 : 4);
        if (!offset || !size)
            return {};
        const auto block = FindNote(reader, *offset, *size);
        if (!block.empty())
            return block;
    }
    return {};
}

std::string VerQueryValue(std::span<const std::uint8_t> block, const std::string &path)
{
    // Only string values are kept: \\StringFileInfo\\<table>\\<key>.
    constexpr std::string_view prefix = "\\StringFileInfo\\";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return {};
    const std::string_view rest = std::string_view(path).substr(prefix.size());
    const std::size_t split = rest.find('\\');
    if (split == std::string_view::npos)
        return {};
    const std::string_view table = rest.substr(0, split);
    const std::string_view key = rest.substr(split + 1);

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
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return {};
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size <= 0 || std::uint64_t(size) > FileVersion::MaxProgramFileSize)
        return {};
    file.seekg(0);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char *>(image.data()), size))
        return {};
    return FileVersion::FileVersionOfImage(image);
}
