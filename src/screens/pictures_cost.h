#pragma once
// What reading a picture costs, decided from its header before it is decoded:
// a picture of more pixels than a picture may have, or one whose decoding
// would take more memory than one picture may, is refused with the reason,
// and no decoder ever sees it. Nothing here knows Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bilder {

// The frame header of a JPEG as far as its cost goes: its size, the sampling
// of each component, and whether the decoder keeps every coefficient of the
// picture while it reads it (a progressive JPEG, or one whose components come
// in scans of their own), which only a JPEG read in one scan spares it.
struct Jpegram {
    std::uint32_t bredd = 0, höjd = 0;
    struct Komponent {
        int h = 1, v = 1;  // sampling factors
    };
    std::vector<Komponent> komponenter;
    bool alla_koefficienter = false;
    std::uint64_t slut = 0;  // the offset of the first scan's data: the bytes the header takes
};

// Reads a JPEG's markers up to its first scan through `läs` (the bytes at an
// offset, fewer at the end of the file), no further than `gräns` bytes into
// the file. None, with the reason in `fel`, when the file is no JPEG whose
// frame header lies within them.
using Läsfunktion = std::function<std::size_t(std::uint64_t offset, unsigned char* till, std::size_t antal)>;
std::optional<Jpegram> läs_jpegram(const Läsfunktion& läs, std::uint64_t gräns, std::string& fel);

// The memory (bytes) the decoding of a picture of `bredd` x `höjd` pixels
// takes when it is read at `mål_bredd` x `mål_höjd`. A JPEG (`jpeg`) is
// scaled by 1/8 to 8/8 while it is decoded, to the least scale that is not
// smaller than the size shown, and then shrunk to that size: the two pictures
// at 4 bytes a pixel, with its coefficients when it keeps them all. Any other
// picture is decoded whole and then shrunk: `byte_per_pixel` for each of its
// pixels (the decoded picture with whatever the shrinking copies of it) and
// the size shown.
std::uint64_t avkodningsminne(std::uint64_t bredd, std::uint64_t höjd, std::uint64_t mål_bredd,
                              std::uint64_t mål_höjd, const Jpegram* jpeg, std::uint64_t byte_per_pixel = 8);

// Why a picture of `bredd` x `höjd` pixels whose decoding takes `minne` bytes
// is not to be decoded; empty when it may be (within the program's bounds,
// file_bounds.h).
std::string vägran(std::uint64_t bredd, std::uint64_t höjd, std::uint64_t minne);

}  // namespace bilder
