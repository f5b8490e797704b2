// What reading a picture costs, from its header alone: the JPEG markers read
// as far as the first scan (and no further than their bound), the memory a
// decoding at the size shown takes, and the refusal of a picture beyond the
// program's bounds.
#include "screens/pictures_cost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "data/file_bounds.h"
#include "screens/picture_bytes.h"

using namespace bilder;

namespace {

// The markers of `bytes` read through a reading function that counts what it reads.
struct Läst {
    std::optional<Jpegram> ram;
    std::string fel;
    std::uint64_t lästa_byte = 0;
};

Läst läs(const std::string& bytes, std::uint64_t gräns = filgränser::Största_bildhuvud) {
    Läst l;
    l.ram = läs_jpegram(
        [&](std::uint64_t offset, unsigned char* till, std::size_t antal) -> std::size_t {
            if (offset >= bytes.size()) return 0;
            const std::size_t n = std::min<std::size_t>(antal, bytes.size() - offset);
            std::memcpy(till, bytes.data() + offset, n);
            l.lästa_byte += n;
            return n;
        },
        std::min<std::uint64_t>(gräns, bytes.size()), l.fel);
    return l;
}

std::string app(unsigned char marker, std::size_t längd) {
    return bildbyte::segment(marker, std::string(längd, 'x'));
}

struct Jpegfall {
    const char* namn;
    bildbyte::Jpeg jpeg;
    bool hittas;
    bool alla_koefficienter = false;
    const char* fel = "";
};

void PrintTo(const Jpegfall& f, std::ostream* os) { *os << f.namn; }

class Jpegmarkörer : public testing::TestWithParam<Jpegfall> {};

TEST_P(Jpegmarkörer, TheFrameIsFoundAsTheDecoderFindsIt) {
    const Jpegfall& f = GetParam();
    const Läst l = läs(bildbyte::jpeg(f.jpeg));
    ASSERT_EQ(l.ram.has_value(), f.hittas) << l.fel;
    if (!f.hittas) {
        EXPECT_EQ(l.fel.substr(0, std::strlen(f.fel)), f.fel);
        return;
    }
    EXPECT_EQ(l.ram->bredd, f.jpeg.bredd);
    EXPECT_EQ(l.ram->höjd, f.jpeg.höjd);
    ASSERT_EQ(l.ram->komponenter.size(), f.jpeg.sampling.size());
    for (std::size_t c = 0; c < f.jpeg.sampling.size(); ++c) {
        EXPECT_EQ(l.ram->komponenter[c].h, f.jpeg.sampling[c].first) << c;
        EXPECT_EQ(l.ram->komponenter[c].v, f.jpeg.sampling[c].second) << c;
    }
    EXPECT_EQ(l.ram->alla_koefficienter, f.alla_koefficienter);
}

bildbyte::Jpeg med(bildbyte::Jpeg j, std::function<void(bildbyte::Jpeg&)> ändra) {
    ändra(j);
    return j;
}

const bildbyte::Jpeg Foto{
    0xC0, 8000,
    6000, {{2, 2}, {1, 1}, {1, 1}},
    -1,   app(0xE0, 14) + app(0xE1, 60000) + app(0xE2, 3000) + app(0xDB, 130) + app(0xC4, 400)};

INSTANTIATE_TEST_SUITE_P(
    Filer, Jpegmarkörer,
    testing::Values(Jpegfall{"APhoneBaselinePhoto", Foto, true, false},
                    Jpegfall{"AProgressivePhoto", med(Foto, [](auto& j) { j.ram = 0xC2; }), true, true},
                    Jpegfall{"ComponentsInScansOfTheirOwn", med(Foto, [](auto& j) { j.i_första_svepet = 1; }),
                             true, true},
                    Jpegfall{"AGreyPicture",
                             med(Foto,
                                 [](auto& j) {
                                     j.sampling = {{1, 1}};
                                 }),
                             true, false},
                    Jpegfall{"StrayBytesAndFillBetweenSegments",
                             med(Foto, [](auto& j) { j.före += std::string("\x00\x11\x22\xFF\xFF\xFF", 6); }),
                             true, false},
                    Jpegfall{"NoFrameBeforeTheEnd", med(Foto, [](auto& j) { j.före += "\xFF\xD9"; }), false,
                             false, "no picture before its end"},
                    Jpegfall{"AFrameOfNoHeight", med(Foto, [](auto& j) { j.höjd = 0; }), false, false,
                             "a damaged frame header"},
                    Jpegfall{"ASamplingOfZero",
                             med(Foto,
                                 [](auto& j) {
                                     j.sampling[1] = {0, 1};
                                 }),
                             false, false, "a damaged frame header"},
                    // Thirty camera segments of 60 KB: the header lies beyond the first MB.
                    Jpegfall{"AHeaderBeyondTheFirstMegabyte",
                             med(Foto,
                                 [](auto& j) {
                                     for (int i = 0; i < 30; ++i) j.före += app(0xE1, 60000);
                                 }),
                             false, false, "no frame header in its first 1024 KB"},
                    Jpegfall{"MoreSegmentsThanAPictureHas",
                             med(Foto,
                                 [](auto& j) {
                                     for (int i = 0; i < 300; ++i) j.före += app(0xFE, 4);
                                 }),
                             false, false, "no frame header"}),
    [](const testing::TestParamInfo<Jpegfall>& i) { return std::string(i.param.namn); });

TEST(Jpegmarkörer, NoJpegIsNoFrame) {
    for (const std::string& bytes : {std::string("GIF89a....."), bildbyte::png(10, 10), std::string()}) {
        const Läst l = läs(bytes);
        EXPECT_FALSE(l.ram);
        EXPECT_EQ(l.fel, "no JPEG");
    }
}

// A segment's header is a few bytes: the walk over a photo's segments reads
// little of them, and however a file is made it reads no further than its
// bound.
TEST(Jpegmarkörer, TheWalkReadsTheSegmentsHeadersAndNoFurtherThanItsBound) {
    const Läst foto = läs(bildbyte::jpeg(Foto));
    ASSERT_TRUE(foto.ram);
    EXPECT_LT(foto.lästa_byte, 16u * 256) << "of " << bildbyte::jpeg(Foto).size();

    // Megabytes of stray bytes, of fill, and of segments without end.
    for (const std::string& inne : {std::string(4 << 20, '\x11'), std::string(4 << 20, '\xFF')}) {
        bildbyte::Jpeg j = Foto;
        j.före = inne;
        const Läst l = läs(bildbyte::jpeg(j));
        EXPECT_FALSE(l.ram);
        EXPECT_LE(l.lästa_byte, filgränser::Största_bildhuvud);
    }
    bildbyte::Jpeg j = Foto;
    j.före.clear();
    for (int i = 0; i < 100000; ++i) j.före += app(0xFE, 0);
    const Läst l = läs(bildbyte::jpeg(j));
    EXPECT_FALSE(l.ram);
    EXPECT_LE(l.lästa_byte, 256u * 256);
}

// ---- The memory of a decoding ----------------------------------------------------------

struct Minnesfall {
    const char* namn;
    std::uint64_t bredd, höjd, mål_bredd, mål_höjd;
    std::optional<bildbyte::Jpeg> jpeg;  // none: another kind of picture
    std::uint64_t minst, högst;          // bytes
    bool tillåten;
};

void PrintTo(const Minnesfall& f, std::ostream* os) { *os << f.namn; }

class Avkodningsminne : public testing::TestWithParam<Minnesfall> {};

TEST_P(Avkodningsminne, ThePictureTheDecoderMakesAndTheCoefficientsItKeeps) {
    const Minnesfall& f = GetParam();
    std::optional<Jpegram> ram;
    if (f.jpeg) {
        bildbyte::Jpeg j = *f.jpeg;
        j.bredd = static_cast<unsigned>(f.bredd);
        j.höjd = static_cast<unsigned>(f.höjd);
        ram = läs(bildbyte::jpeg(j)).ram;
        ASSERT_TRUE(ram);
    }
    const std::uint64_t m = avkodningsminne(f.bredd, f.höjd, f.mål_bredd, f.mål_höjd, ram ? &*ram : nullptr);
    EXPECT_GE(m, f.minst);
    EXPECT_LE(m, f.högst);
    EXPECT_EQ(vägran(f.bredd, f.höjd, m).empty(), f.tillåten) << vägran(f.bredd, f.höjd, m);
}

constexpr std::uint64_t MB = 1000 * 1000;
const bildbyte::Jpeg Progressiv = med(Foto, [](auto& j) { j.ram = 0xC2; });
const bildbyte::Jpeg Grå_progressiv = med(Progressiv, [](auto& j) { j.sampling = {{1, 1}}; });

INSTANTIATE_TEST_SUITE_P(
    Bilder, Avkodningsminne,
    testing::Values(
        // Scaled by 1/8 while decoded: some hundred KB, then the size shown.
        Minnesfall{"APhones64MegapixelPhotoOnTheFullScreen", 9248, 6936, 1440, 1080, Foto, 4 * 1440 * 1080,
                   4 * 1440 * 1080 + 4 * 1156 * 867 * 4, true},
        Minnesfall{"APhotoShownAtItsOwnSize", 4000, 3000, 4000, 3000, Foto, 48 * MB, 48 * MB, true},
        // Two bytes a sample, six samples for four pixels (72 and 144 MB), and
        // the picture decoded at 3/8 and 2/8 and shrunk (20 and 18 MB).
        Minnesfall{"AProgressive24MegapixelPhoto", 6000, 4000, 1620, 1080, Progressiv, 92 * MB, 93 * MB,
                   true},
        Minnesfall{"AProgressive48MegapixelPhoto", 8000, 6000, 1440, 1080, Progressiv, 162 * MB, 163 * MB,
                   false},
        Minnesfall{"AGreyProgressive40MegapixelPhoto", 8000, 5000, 1728, 1080, Grå_progressiv, 97 * MB,
                   98 * MB, true},
        // Another kind is decoded whole: 8 bytes a pixel.
        Minnesfall{"AScreensBitmap", 3840, 2160, 1920, 1080, std::nullopt, 8 * 3840 * 2160,
                   8 * 3840 * 2160 + 4 * 1920 * 1080, true},
        Minnesfall{"A24MegapixelBitmap", 6000, 4000, 1620, 1080, std::nullopt, 192 * MB, 200 * MB, false},
        // Within the pixels but shown at its own size: four bytes a pixel.
        Minnesfall{"APanoramaShownWhole", 60000, 1000, 60000, 1000, Foto, 240 * MB, 240 * MB, false}),
    [](const testing::TestParamInfo<Minnesfall>& i) { return std::string(i.param.namn); });

// The coefficients of a progressive 16 x 16 JPEG sampled 4:2:0: four blocks of
// the brightness and one of each colour, 128 bytes a block, and the picture
// itself at 4 bytes a pixel.
TEST(Avkodningsminne, TheBlocksOfEachComponentAtItsSampling) {
    bildbyte::Jpeg j = Progressiv;
    j.bredd = j.höjd = 16;
    const auto ram = läs(bildbyte::jpeg(j)).ram;
    ASSERT_TRUE(ram);
    EXPECT_EQ(avkodningsminne(16, 16, 16, 16, &*ram), 6u * 128 + 4 * 16 * 16);
    // A width of 17 takes a third column of brightness blocks and a second
    // of colour, all rows rounded up to the sampling.
    j.bredd = 17;
    const auto bred = läs(bildbyte::jpeg(j)).ram;
    ASSERT_TRUE(bred);
    EXPECT_EQ(avkodningsminne(17, 16, 17, 16, &*bred), (6u + 4) * 128 + 4 * 17 * 16);
}

TEST(Vägran, ThePixelsAPictureMayHaveAndTheMemoryItMayTake) {
    const std::uint64_t liten = 1000;
    EXPECT_EQ(vägran(8192, 8192, liten), "");
    EXPECT_EQ(vägran(8193, 8192, liten),
              "8193 x 8192 pixels, more than the 67108864 pixels a picture may have");
    EXPECT_EQ(vägran(30000, 30000, liten),
              "30000 x 30000 pixels, more than the 67108864 pixels a picture may have");
    EXPECT_EQ(vägran(4000, 3000, filgränser::Största_bildavkodning), "");
    EXPECT_EQ(vägran(8000, 6000, 150 * MB),
              "8000 x 6000 pixels would take 144 MB to decode, more than the 96 MB a picture may take");
}

}  // namespace
