#pragma once
// The bytes of pictures made for the tests: a JPEG's markers up to its first
// scan, as a writer lays them out, and the headers of a PNG and a BMP, each
// giving whatever size a test asks for, with no picture behind them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bildbyte {

inline void ord(std::string& s, unsigned v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}

inline void ord32_be(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void ord_le(std::string& s, std::uint32_t v, int antal) {
    for (int i = 0; i < antal; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A JPEG segment: its marker, its length and its bytes.
inline std::string segment(unsigned char marker, const std::string& data) {
    std::string s = "\xFF";
    s += static_cast<char>(marker);
    ord(s, static_cast<unsigned>(data.size() + 2));
    return s + data;
}

struct Jpeg {
    unsigned char ram = 0xC0;  // C0 baseline, C2 progressive
    unsigned bredd = 8, höjd = 8;
    std::vector<std::pair<int, int>> sampling{{2, 2}, {1, 1}, {1, 1}};
    int i_första_svepet = -1;  // components of the first scan; -1 all
    std::string före;          // what comes between the start and the frame header
};

// Start, what comes before, the frame header, a scan header and its end.
inline std::string jpeg(const Jpeg& j) {
    std::string s = "\xFF\xD8";
    s += j.före;
    std::string r;
    r += '\x08';
    ord(r, j.höjd);
    ord(r, j.bredd);
    r += static_cast<char>(j.sampling.size());
    for (std::size_t c = 0; c < j.sampling.size(); ++c) {
        r += static_cast<char>(c + 1);
        r += static_cast<char>((j.sampling[c].first << 4) | j.sampling[c].second);
        r += '\x00';
    }
    s += segment(j.ram, r);
    const int n = j.i_första_svepet < 0 ? static_cast<int>(j.sampling.size()) : j.i_första_svepet;
    std::string sos;
    sos += static_cast<char>(n);
    for (int c = 0; c < n; ++c) {
        sos += static_cast<char>(c + 1);
        sos += '\x00';
    }
    sos += std::string("\x00\x3F\x00", 3);
    s += segment(0xDA, sos);
    return s + std::string(64, '\x55') + "\xFF\xD9";
}

inline std::uint32_t crc32(const std::string& s) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG chunk: its length, type, data and check sum.
inline std::string png_bit(const std::string& typ, const std::string& data) {
    std::string s;
    ord32_be(s, static_cast<std::uint32_t>(data.size()));
    s += typ + data;
    ord32_be(s, crc32(typ + data));
    return s;
}

// A PNG's signature, header chunk (24-bit colour), a data chunk whose bytes
// are no picture, and its end.
inline std::string png(std::uint32_t bredd, std::uint32_t höjd) {
    std::string ihdr;
    ord32_be(ihdr, bredd);
    ord32_be(ihdr, höjd);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1A\n" + png_bit("IHDR", ihdr) + png_bit("IDAT", std::string(16, '\x55')) +
           png_bit("IEND", "");
}

// A BMP's file and info headers, of 24-bit colour.
inline std::string bmp(std::uint32_t bredd, std::uint32_t höjd) {
    std::string s = "BM";
    ord_le(s, 54 + 64, 4);
    ord_le(s, 0, 4);
    ord_le(s, 54, 4);
    ord_le(s, 40, 4);
    ord_le(s, bredd, 4);
    ord_le(s, höjd, 4);
    ord_le(s, 1, 2);
    ord_le(s, 24, 2);
    ord_le(s, 0, 4);
    ord_le(s, 0, 4);
    ord_le(s, 2835, 4);
    ord_le(s, 2835, 4);
    ord_le(s, 0, 4);
    ord_le(s, 0, 4);
    return s + std::string(64, '\0');
}

}  // namespace bildbyte
