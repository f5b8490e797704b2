#include "screens/pictures_cost.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/file_bounds.h"

namespace bilder {

namespace {

// The markers of a JPEG that stand alone, without a length.
bool utan_längd(unsigned char m) { return m == 0x01 || (m >= 0xD0 && m <= 0xD7); }

// The start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8
// (reserved) and CC (arithmetic conditioning).
bool är_ram(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// Progressive frames: C2, C6, CA and CE.
bool progressiv(unsigned char m) { return m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE; }

std::uint64_t delat_uppåt(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

// Segments a JPEG holds before its first scan: a dozen in a photo (the
// camera's data, a colour profile, tables); more is no picture.
constexpr int Största_antal_segment = 256;
// Bytes between its segments that the decoder passes over (a writer's slip):
// a few at the most in a picture.
constexpr std::uint64_t Största_skräp = 64 * 1024;

}  // namespace

std::optional<Jpegram> läs_jpegram(const Läsfunktion& läs, std::uint64_t gräns, std::string& fel) {
    // The file read a piece at a time (a segment's header is a few bytes),
    // no further than the bound.
    std::array<unsigned char, 256> bit{};
    std::uint64_t bit_början = 0, bit_slut = 0;
    auto byte_vid = [&](std::uint64_t offset) -> int {
        if (offset >= gräns) return -1;
        if (offset < bit_början || offset >= bit_slut) {
            const std::size_t antal =
                static_cast<std::size_t>(std::min<std::uint64_t>(bit.size(), gräns - offset));
            bit_början = offset;
            bit_slut = offset + läs(offset, bit.data(), antal);
            if (offset >= bit_slut) return -1;
        }
        return bit[static_cast<std::size_t>(offset - bit_början)];
    };
    auto ord_vid = [&](std::uint64_t offset) -> long {
        const int a = byte_vid(offset), b = byte_vid(offset + 1);
        return a < 0 || b < 0 ? -1 : (long{a} << 8) | b;
    };
    auto utan = [&](const char* orsak) {
        fel = orsak;
        return std::nullopt;
    };
    if (byte_vid(0) != 0xFF || byte_vid(1) != 0xD8) return utan("no JPEG");
    std::optional<Jpegram> ram;
    std::uint64_t pos = 2;
    for (int segment = 0; segment < Största_antal_segment; ++segment) {
        // The next marker, as the decoder finds it: bytes other than FF are
        // passed over, then fill bytes (FF), and an FF 00 is no marker.
        int m = 0;
        const std::uint64_t från = pos;
        while (m == 0 && pos - från <= Största_skräp) {
            int c = byte_vid(pos);
            while (c >= 0 && c != 0xFF && pos - från <= Största_skräp) c = byte_vid(++pos);
            if (c != 0xFF) break;
            while (c == 0xFF) c = byte_vid(++pos);
            if (c < 0) break;
            ++pos;
            m = c;
        }
        if (m <= 0) break;
        const auto marker = static_cast<unsigned char>(m);
        if (utan_längd(marker)) continue;
        if (marker == 0xD8 || marker == 0xD9) return utan("no picture before its end");
        const long längd = ord_vid(pos);
        if (längd < 0) break;
        if (längd < 2) return utan("a damaged header");
        const std::uint64_t data = pos + 2;
        if (är_ram(marker)) {
            if (ram) return utan("two frame headers");
            Jpegram j;
            const long höjd = ord_vid(data + 1), bredd = ord_vid(data + 3);
            const int antal = byte_vid(data + 5);
            if (höjd < 0 || bredd < 0 || antal < 0) break;
            if (höjd == 0 || bredd == 0 || antal == 0 || längd < 8 + 3 * antal)
                return utan("a damaged frame header");
            j.höjd = static_cast<std::uint32_t>(höjd);
            j.bredd = static_cast<std::uint32_t>(bredd);
            for (int c = 0; c < antal; ++c) {
                const int hv = byte_vid(data + 6 + 3 * static_cast<std::uint64_t>(c) + 1);
                if (hv < 0) break;
                const Jpegram::Komponent k{hv >> 4, hv & 0x0F};
                if (k.h < 1 || k.h > 4 || k.v < 1 || k.v > 4) return utan("a damaged frame header");
                j.komponenter.push_back(k);
            }
            if (static_cast<int>(j.komponenter.size()) != antal) break;
            j.alla_koefficienter = progressiv(marker);
            ram = std::move(j);
        } else if (marker == 0xDA) {
            // The first scan: a picture whose first scan holds fewer than all
            // its components comes in several, and the decoder keeps them all.
            const int antal = byte_vid(data);
            if (!ram || antal < 0) break;
            if (static_cast<std::size_t>(antal) < ram->komponenter.size()) ram->alla_koefficienter = true;
            ram->slut = pos + static_cast<std::uint64_t>(längd);
            return ram;
        }
        pos = data + static_cast<std::uint64_t>(längd - 2);
    }
    fel = ram ? "no picture data" : "no frame header";
    if (pos >= gräns) fel += " in its first " + std::to_string(gräns / 1024) + " KB";
    return std::nullopt;
}

std::uint64_t avkodningsminne(std::uint64_t bredd, std::uint64_t höjd, std::uint64_t mål_bredd,
                              std::uint64_t mål_höjd, const Jpegram* jpeg, std::uint64_t byte_per_pixel) {
    const bool skalas = mål_bredd != bredd || mål_höjd != höjd;
    const std::uint64_t mål = skalas ? 4 * mål_bredd * mål_höjd : 0;
    if (!jpeg) return byte_per_pixel * bredd * höjd + mål;
    // The least scale n/8 whose picture is not smaller than the size shown.
    std::uint64_t n = 8;
    if (skalas && mål_bredd > 0 && mål_höjd > 0) {
        const double f = std::min(static_cast<double>(bredd) / static_cast<double>(mål_bredd),
                                  static_cast<double>(höjd) / static_cast<double>(mål_höjd));
        n = static_cast<std::uint64_t>(std::clamp(std::ceil(8 / f), 1.0, 8.0));
    }
    std::uint64_t minne = 4 * delat_uppåt(bredd * n, 8) * delat_uppåt(höjd * n, 8) + mål;
    if (jpeg->alla_koefficienter) {
        int hmax = 1, vmax = 1;
        for (const Jpegram::Komponent& k : jpeg->komponenter) {
            hmax = std::max(hmax, k.h);
            vmax = std::max(vmax, k.v);
        }
        // Each component's 8 x 8 blocks, its rows of blocks rounded up to its
        // sampling, 64 coefficients of 2 bytes a block.
        for (const Jpegram::Komponent& k : jpeg->komponenter) {
            const std::uint64_t kolumner =
                delat_uppåt(bredd * static_cast<std::uint64_t>(k.h), 8u * static_cast<unsigned>(hmax));
            const std::uint64_t rader = delat_uppåt(delat_uppåt(höjd * static_cast<std::uint64_t>(k.v),
                                                                8u * static_cast<unsigned>(vmax)),
                                                    static_cast<std::uint64_t>(k.v)) *
                                        static_cast<std::uint64_t>(k.v);
            minne += kolumner * rader * 128;
        }
    }
    return minne;
}

std::string vägran(std::uint64_t bredd, std::uint64_t höjd, std::uint64_t minne) {
    const std::string storlek = std::to_string(bredd) + " x " + std::to_string(höjd) + " pixels";
    if (bredd * höjd > filgränser::Största_bildyta)
        return storlek + ", more than the " + std::to_string(filgränser::Största_bildyta) +
               " pixels a picture may have";
    if (minne > filgränser::Största_bildavkodning)
        return storlek + " would take " + std::to_string(delat_uppåt(minne, filgränser::MiB)) +
               " MB to decode, more than the " +
               std::to_string(filgränser::Största_bildavkodning / filgränser::MiB) + " MB a picture may take";
    return {};
}

}  // namespace bilder
