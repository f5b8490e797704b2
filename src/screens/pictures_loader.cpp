/*
 * Reads picture files on one worker thread. läs_bild opens the order's descriptor through a QFile
 * and asks QImageReader for the format. For a JPEG it parses the frame header itself through
 * pread; for other formats it asks the reader for the size. It then fits the picture to its place,
 * estimates the decoding memory and refuses pictures over the bounds before the given decoder
 * runs. Bildläsare keeps a queue under one mutex, and the worker appends results to klara_ for
 * hämta to collect.
 */
#include "screens/pictures_loader.h"

#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <new>
#include <optional>

#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "screens/pictures_cost.h"
#include "screens/pictures_widgets.h"

namespace bilder {

namespace {

// The error number for each refusal made in this file, and for reader errors other than a missing
// file or a device error.
constexpr int Fel_ogiltig_bild = 481;

std::string ogiltig(const std::string& sökväg, const std::string& orsak = {}) {
    return "Invalid picture" + (orsak.empty() ? std::string() : ": " + orsak) + " (" + sökväg + ")";
}

// The error the image reader gave, as a run-time error naming the file.
std::pair<int, std::string> läsfel(QImageReader::ImageReaderError fel, const std::string& sökväg) {
    switch (fel) {
        case QImageReader::FileNotFoundError:
            return {platform::Fel_fil_saknas, platform::filfel(platform::Fel_fil_saknas, sökväg)};
        case QImageReader::DeviceError:
            return {platform::Fel_åtkomst, platform::filfel(platform::Fel_åtkomst, sökväg)};
        default:
            return {Fel_ogiltig_bild, ogiltig(sökväg)};
    }
}

// The bytes of an open file at an offset, as many as it has.
std::size_t läs_vid(int fd, std::uint64_t offset, unsigned char* till, std::size_t antal) {
    std::size_t läst = 0;
    while (läst < antal) {
        // pread reads at an offset without moving the descriptor's file position. EINTR is
        // retried, and end of file or another error stops the loop with the count read so far,
        // which läs_jpegram takes as the file's end.
        const ssize_t n = ::pread(fd, till + läst, antal - läst, static_cast<off_t>(offset + läst));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        läst += static_cast<std::size_t>(n);
    }
    return läst;
}

}  // namespace

QImage avkoda(QImageReader& läsare, QSize) { return läsare.read(); }

Läsresultat läs_bild(Läsorder& order, const Avkodare& avkodare) {
    Läsresultat r;
    r.kontroll = order.kontroll;
    r.nummer = order.nummer;
    r.sökväg = order.sökväg;
    r.typ = order.typ;
    auto fel = [&](int nummer, std::string beskrivning) {
        r.bild = QImage();
        r.fel = nummer;
        r.beskrivning = std::move(beskrivning);
        return std::move(r);
    };
    try {
        QFile fil;
        // If the open fails, the descriptor still belongs to order.fil, because släpp runs only
        // after a successful open.
        if (!fil.open(order.fil.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return fel(platform::Fel_åtkomst, platform::filfel(platform::Fel_åtkomst, order.sökväg));
        const int fd = order.fil.släpp();  // the QFile closes it
        QImageReader läsare(&fil);
        const QByteArray format = läsare.format();
        if (format.isEmpty()) return fel(Fel_ogiltig_bild, ogiltig(order.sökväg));

        // The size the header gives, and for a JPEG what its decoding keeps.
        std::optional<Jpegram> jpeg;
        QSize storlek;
        if (format == "jpeg") {
            std::string orsak;
            // Capped at the file size, so the JPEG scan never asks for bytes past the end.
            const std::uint64_t gräns = std::min<std::uint64_t>(filgränser::Största_bildhuvud,
                                                                static_cast<std::uint64_t>(fil.size()));
            jpeg = läs_jpegram(
                [fd](std::uint64_t o, unsigned char* t, std::size_t n) { return läs_vid(fd, o, t, n); },
                gräns, orsak);
            if (!jpeg) return fel(Fel_ogiltig_bild, ogiltig(order.sökväg, orsak));
            storlek = QSize(static_cast<int>(jpeg->bredd), static_cast<int>(jpeg->höjd));
        } else if (läsare.supportsOption(QImageIOHandler::Size)) {
            storlek = läsare.size();
        }
        // A format whose reader has no Size option leaves storlek invalid, and a zero side makes
        // it empty; either one is refused before any decoding.
        if (!storlek.isValid() || storlek.isEmpty())
            return fel(Fel_ogiltig_bild, ogiltig(order.sökväg, "its header gives no size"));

        // The size it is shown at, and what reading it at that size costs.
        r.bredd = skärm::twips(storlek.width());
        r.höjd = skärm::twips(storlek.height());
        const Bildplats plats = passa_bild(order.typ, r.bredd, r.höjd, order.ytor);
        // Clamped to one pixel, so a place of zero size still gives a usable scaled size and a
        // nonzero memory estimate.
        const QSize mål(std::max(1, skärm::px(plats.width)), std::max(1, skärm::px(plats.height)));
        const auto b = static_cast<std::uint64_t>(storlek.width()),
                   h = static_cast<std::uint64_t>(storlek.height());
        const std::uint64_t minne =
            avkodningsminne(b, h, static_cast<std::uint64_t>(mål.width()),
                            static_cast<std::uint64_t>(mål.height()), jpeg ? &*jpeg : nullptr);
        // The refusal comes before setScaledSize and the decoder, so an oversized picture is never
        // decoded.
        if (const std::string v = vägran(b, h, minne); !v.empty())
            return fel(Fel_ogiltig_bild, ogiltig(order.sökväg, v));

        // A picture shrunk to fit is read at its final size: a JPEG is
        // scaled while it is decoded.
        if (mål != storlek) läsare.setScaledSize(mål);
        // Set only once every header check has passed, so a failed decode is told apart from an
        // earlier refusal.
        r.avkodad = true;
        r.bild = avkodare(läsare, mål);
        if (r.bild.isNull()) {
            auto [nummer, beskrivning] = läsfel(läsare.error(), order.sökväg);
            return fel(nummer, std::move(beskrivning));
        }
        return r;
    } catch (const std::bad_alloc&) {
        // Both exceptions become error results instead of escaping the worker thread.
        return fel(7, "Out of memory (" + order.sökväg + ")");
    } catch (const std::exception& e) {
        return fel(5, e.what());
    }
}

Bildläsare::Bildläsare(Avkodare avkodare) : avkodare_(std::move(avkodare)) {}

Bildläsare::~Bildläsare() {
    {
        const std::lock_guard<std::mutex> l(lås_);
        // The queue is cleared under the lock, so the worker returns at its next check instead of
        // reading what remains.
        sluta_ = true;
        väntande_.clear();
    }
    arbete_.notify_all();
    if (tråd_.joinable()) tråd_.join();
}

void Bildläsare::sätt_väckning(std::function<void()> väckning) {
    const std::lock_guard<std::mutex> l(lås_);
    väckning_ = std::move(väckning);
}

void Bildläsare::sätt_avkodare(Avkodare avkodare) {
    std::unique_lock<std::mutex> l(lås_);
    // Blocks until every queued order is read, so orders placed earlier are decoded with the old
    // decoder.
    klart_.wait(l, [&] { return väntande_.empty() && !läser_; });
    avkodare_ = std::move(avkodare);
}

void Bildläsare::beställ(Läsorder order) {
    {
        const std::lock_guard<std::mutex> l(lås_);
        const int k = order.kontroll;
        // An earlier waiting order for the same control is dropped, so only the newest request for
        // each control is read.
        std::erase_if(väntande_, [k](const Läsorder& o) { return o.kontroll == k; });
        väntande_.push_back(std::move(order));
        // The thread starts with the first order and is never started twice.
        if (!tråd_.joinable()) tråd_ = std::thread([this] { arbeta(); });
    }
    arbete_.notify_one();
}

void Bildläsare::släpp(int kontroll) {
    const std::lock_guard<std::mutex> l(lås_);
    std::erase_if(väntande_, [kontroll](const Läsorder& o) { return o.kontroll == kontroll; });
    // Wakes waiters in vänta_tills_klar and sätt_avkodare when removing orders empties the queue.
    if (väntande_.empty() && !läser_) klart_.notify_all();
}

std::vector<Läsresultat> Bildläsare::hämta() {
    const std::lock_guard<std::mutex> l(lås_);
    // Leaves klara_ empty, so the next result calls the wake function again.
    return std::exchange(klara_, {});
}

void Bildläsare::vänta_tills_klar() {
    std::unique_lock<std::mutex> l(lås_);
    klart_.wait(l, [&] { return väntande_.empty() && !läser_; });
}

std::size_t Bildläsare::väntande() const {
    const std::lock_guard<std::mutex> l(lås_);
    return väntande_.size();
}

std::uint64_t Bildläsare::lästa() const {
    const std::lock_guard<std::mutex> l(lås_);
    return lästa_;
}

void Bildläsare::arbeta() {
    std::unique_lock<std::mutex> l(lås_);
    for (;;) {
        arbete_.wait(l, [&] { return sluta_ || !väntande_.empty(); });
        if (sluta_) return;
        Läsorder order = std::move(väntande_.front());
        väntande_.pop_front();
        läser_ = true;
        // Copied under the lock because the read runs unlocked, so beställ, hämta and släpp are
        // not held up by a decode.
        const Avkodare avkodare = avkodare_;
        l.unlock();
        Läsresultat r = läs_bild(order, avkodare);
        l.lock();
        läser_ = false;
        ++lästa_;
        // After shutdown the finished result is discarded.
        if (sluta_) return;
        // The wake function is called only for the first result since the last hämta; for example,
        // three results before a hämta give one call.
        const bool väck = klara_.empty();
        klara_.push_back(std::move(r));
        if (väntande_.empty()) klart_.notify_all();
        if (väck && väckning_) {
            // Called with the lock released, so the wake function may call hämta or beställ
            // without deadlocking.
            const std::function<void()> v = väckning_;
            l.unlock();
            v();
            l.lock();
        }
    }
}

}  // namespace bilder
