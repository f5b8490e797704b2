// The reading of a picture file away from the window: a picture beyond the
// bounds is refused from its header, with the reason, and never reaches the
// decoder; a photo is read at the size it is shown; the worker reads one
// picture at a time, keeps at most one order waiting for each control, and
// its end waits for the picture being read alone.
#include "screens/pictures_loader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/qt_app.h"
#include "data/file_bounds.h"
#include "screens/held_decoder.h"
#include "screens/picture_bytes.h"
#include "support/temp_dir.h"

using namespace bilder;

namespace {

// The room of a window of 1920 x 1080 pixels, in twips.
Bildytor fullskärm() {
    Bildytor y;
    y.Frame1_bredd = y.Frame2_bredd = y.Frame3_bredd = 1920 * 15;
    y.Frame1_höjd = y.Frame2_höjd = y.Frame3_höjd = 1080 * 15;
    return y;
}

struct Bildfil {
    TempDir dir;
    std::filesystem::path fil;
    explicit Bildfil(const std::string& bytes, const char* namn = "bild.jpg") : fil(dir.path() / namn) {
        std::ofstream(fil, std::ios::binary) << bytes;
    }
    // An order for the file, open, for the full-screen information picture.
    Läsorder order(int kontroll = 1, std::uint64_t nummer = 1) const {
        Läsorder o;
        o.kontroll = kontroll;
        o.nummer = nummer;
        o.sökväg = "C:\\ombrasko\\bilder-info\\" + fil.filename().string();
        o.typ = Info_egen_sida;
        o.ytor = fullskärm();
        o.fil = platform::Fd(::open(fil.c_str(), O_RDONLY | O_CLOEXEC));
        return o;
    }
};

std::string foto_jpeg(int bredd, int höjd) {
    QImage bild(bredd, höjd, QImage::Format_RGB32);
    bild.fill(QColor(30, 90, 160));
    QByteArray b;
    QBuffer ut(&b);
    ut.open(QIODevice::WriteOnly);
    bild.save(&ut, "JPG");
    return b.toStdString();
}

struct Gränsfall {
    const char* namn;
    std::string bytes;
    bool avkodas;
    const char* orsak;  // in the description when it is refused
};

void PrintTo(const Gränsfall& f, std::ostream* os) { *os << f.namn; }

class Bildgränser : public testing::TestWithParam<Gränsfall> {};

TEST_P(Bildgränser, APictureBeyondTheBoundsIsRefusedFromItsHeaderUndecoded) {
    qt_app();
    const Gränsfall& f = GetParam();
    const Bildfil fil(f.bytes);
    Räknande_avkodare räknare;
    Läsorder o = fil.order();
    const Läsresultat r = läs_bild(o, räknare.avkodare());
    if (f.avkodas) {
        EXPECT_EQ(räknare.anrop(), 1);
        EXPECT_TRUE(r.avkodad);
        EXPECT_EQ(r.fel, 0) << r.beskrivning;
        // Read at the size it is shown: the full screen's height, its width in proportion.
        ASSERT_FALSE(r.bild.isNull());
        EXPECT_EQ(r.bild.size(), räknare.storlek());
        EXPECT_LE(r.bild.height(), 1080);
        EXPECT_GE(r.bild.height(), 1000);
        return;
    }
    EXPECT_EQ(räknare.anrop(), 0) << "the decoder was handed a picture beyond the bounds";
    EXPECT_FALSE(r.avkodad);
    EXPECT_TRUE(r.bild.isNull());
    EXPECT_EQ(r.fel, 481);
    EXPECT_EQ(r.beskrivning,
              std::string("Invalid picture") + f.orsak + " (C:\\ombrasko\\bilder-info\\bild.jpg)");
}

bildbyte::Jpeg jpeg(unsigned char ram, unsigned bredd, unsigned höjd) {
    bildbyte::Jpeg j;
    j.ram = ram;
    j.bredd = bredd;
    j.höjd = höjd;
    return j;
}

INSTANTIATE_TEST_SUITE_P(
    Huvuden, Bildgränser,
    testing::Values(
        Gränsfall{"AJpegWhoseHeaderSays30000x30000", bildbyte::jpeg(jpeg(0xC2, 30000, 30000)), false,
                  ": 30000 x 30000 pixels, more than the 67108864 pixels a picture may have"},
        Gränsfall{"APngWhoseHeaderSays30000x30000", bildbyte::png(30000, 30000), false,
                  ": 30000 x 30000 pixels, more than the 67108864 pixels a picture may have"},
        Gränsfall{"ABmpWhoseHeaderSays9000x9000", bildbyte::bmp(9000, 9000), false,
                  ": 9000 x 9000 pixels, more than the 67108864 pixels a picture may have"},
        // Within the pixels, but a GIF or BMP is decoded whole.
        Gränsfall{"ABmpOf6000x4000", bildbyte::bmp(6000, 4000), false,
                  ": 6000 x 4000 pixels would take 190 MB to decode, more than the 96 MB a picture may take"},
        Gränsfall{"AProgressive48MegapixelJpeg", bildbyte::jpeg(jpeg(0xC2, 8000, 6000)), false,
                  ": 8000 x 6000 pixels would take 155 MB to decode, more than the 96 MB a picture may take"},
        Gränsfall{"AJpegWithoutAFrame", std::string("\xFF\xD8\xFF\xD9", 4), false,
                  ": no picture before its end"},
        Gränsfall{"NoPicture", "det h\xE4r \xE4r ingen bild", false, ""},
        Gränsfall{"APhones64MegapixelPhoto", bildbyte::jpeg(jpeg(0xC0, 9248, 6936)), true, ""},
        Gränsfall{"AProgressive24MegapixelPhoto", bildbyte::jpeg(jpeg(0xC2, 6000, 4000)), true, ""}),
    [](const testing::TestParamInfo<Gränsfall>& i) { return std::string(i.param.namn); });

// A real photo, larger than the screen: read at the size it is shown, which
// the JPEG decoder reaches by scaling while it decodes.
TEST(Bildläsning, APhotoIsReadAtTheSizeItIsShown) {
    qt_app();
    const Bildfil fil(foto_jpeg(4000, 3000));
    Läsorder o = fil.order();
    const Läsresultat r = läs_bild(o, avkoda);
    ASSERT_EQ(r.fel, 0) << r.beskrivning;
    EXPECT_EQ(r.bredd, 4000 * 15);
    EXPECT_EQ(r.höjd, 3000 * 15);
    EXPECT_LE(r.bild.height(), 1080);
    EXPECT_GE(r.bild.height(), 1000);
    EXPECT_NEAR(r.bild.width() * 3, r.bild.height() * 4, 8);
    EXPECT_TRUE(std::abs(r.bild.pixelColor(10, 10).blue() - 160) < 20);
}

// ---- The worker -------------------------------------------------------------------------

// Fifty orders for one control while a picture is read: one waits, the
// newest; another control's waits beside it. The pictures are read on the
// worker's thread, one at a time, and each result comes once.
TEST(Bildläsaren, ReadsOneAtATimeWithOneOrderWaitingForEachControl) {
    qt_app();
    const Bildfil fil(foto_jpeg(64, 48));
    Hållen_avkodare hållen;
    std::atomic<int> väckningar{0};
    Bildläsare läsare(hållen.avkodare());
    läsare.sätt_väckning([&] { ++väckningar; });

    läsare.beställ(fil.order(3, 1));
    hållen.vänta_på_anrop(1);
    for (std::uint64_t n = 2; n <= 50; ++n) läsare.beställ(fil.order(3, n));
    EXPECT_EQ(läsare.väntande(), 1u);
    läsare.beställ(fil.order(1, 51));
    EXPECT_EQ(läsare.väntande(), 2u);
    EXPECT_EQ(hållen.anrop(), 1) << "a second picture read beside the first";
    EXPECT_NE(hållen.tråd(), std::this_thread::get_id());

    hållen.släpp();
    läsare.vänta_tills_klar();
    const std::vector<Läsresultat> klara = läsare.hämta();
    ASSERT_EQ(klara.size(), 3u);
    EXPECT_EQ(klara[0].nummer, 1u);
    EXPECT_EQ(klara[1].nummer, 50u);
    EXPECT_EQ(klara[2].nummer, 51u);
    for (const Läsresultat& r : klara) EXPECT_FALSE(r.bild.isNull()) << r.nummer << ": " << r.beskrivning;
    EXPECT_EQ(hållen.anrop(), 3);
    EXPECT_EQ(läsare.lästa(), 3u);
    EXPECT_GE(väckningar.load(), 1);
    EXPECT_TRUE(läsare.hämta().empty());
}

// The end of the worker while a picture is read (the program ends): the
// orders waiting are dropped at once, the picture being read is read to its
// end and its result dropped, and nothing more is read.
TEST(Bildläsaren, ItsEndWaitsForThePictureBeingReadAloneAndDropsTheRest) {
    qt_app();
    const Bildfil fil(foto_jpeg(64, 48));
    Hållen_avkodare hållen;
    std::atomic<int> väckningar{0};
    auto läsare = std::make_unique<Bildläsare>(hållen.avkodare());
    Bildläsare* const l = läsare.get();
    l->sätt_väckning([&] { ++väckningar; });
    for (int k = 0; k < 4; ++k) l->beställ(fil.order(k, 1));
    hållen.vänta_på_anrop(1);
    ASSERT_EQ(l->väntande(), 3u);

    std::thread slut([&] { läsare.reset(); });
    // The end has begun once the waiting orders are gone; the worker still
    // reads the first, so the object stands until it is let go.
    while (l->väntande() > 0) std::this_thread::yield();
    hållen.släpp();
    slut.join();
    EXPECT_EQ(hållen.anrop(), 1);
    EXPECT_EQ(väckningar.load(), 0);
}

}  // namespace
