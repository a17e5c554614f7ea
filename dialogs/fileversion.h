// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The program file carries a version block of its own: an ELF note named
// "Spindrel" of type VersionNoteType whose descriptor is
//
//   "SVB1"                      magic
//   4 x uint16 file version     fixed part, in the file's byte order
//   4 x uint16 product version
//   "StringFileInfo\0" then one or more tables: a language and code page
//   name such as "040904E4\0", then key\0value\0 pairs, closed by "\0";
//   the last table is followed by a further "\0".
//
// Readers never trust a size or offset in the file: anything that does not
// fit yields an empty answer.
namespace FileVersion {

constexpr std::uint32_t VersionNoteType = 0x53564231; // "SVB1"
constexpr char NoteName[] = "Spindrel";

// Where the bytes of a program come from: memory, or a file read piece by
// piece so that a large program is never loaded whole.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // `size` bytes at `offset`, or nothing when they are not all there.
    virtual std::optional<std::vector<std::uint8_t>> Read(std::uint64_t offset, std::uint64_t size) const = 0;
};

// The descriptor of the version note in an ELF image, or empty.
std::vector<std::uint8_t> FindVersionBlock(const TByteSource &image);
std::vector<std::uint8_t> FindVersionBlock(std::span<const std::uint8_t> image);

// A value of a version block by its path, e.g.
// "\\StringFileInfo\\040904E4\\FileVersion"; empty when there is none.
std::string VerQueryValue(std::span<const std::uint8_t> block, const std::string &path);

// FileVersion of the US English, code page 1252 table of an image.
std::string FileVersionOfImage(std::span<const std::uint8_t> image);

} // namespace FileVersion

// FileVersion of a program file on disk, or empty text when the file is
// missing, unreadable, not a program or without a sound version block.
std::string GetFileVersionText(const std::string &fileName);
