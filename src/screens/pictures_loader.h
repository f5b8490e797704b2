#pragma once
// The reading of the picture channels' files, away from the window's thread:
// one worker reads one picture at a time, at the size it is shown. A picture
// whose header gives more pixels than a picture may have, or whose decoding
// would take more memory than one picture may (pictures_cost.h), is refused
// before it is decoded. The window opens each file itself (the program's one
// way to a file) and hands the worker the open file; the worker hands back
// the picture, or why it could not be read, and the window takes it on its
// own thread.
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_walk.h"
#include "screens/pictures_rules.h"

namespace bilder {

// What decodes a picture: the reader, open on the file and set to the size it
// is shown at (`storlek`), gives the picture, or a null one when it cannot.
// The program's reads it (avkoda); a test may count or hold the decoding.
using Avkodare = std::function<QImage(QImageReader& läsare, QSize storlek)>;
QImage avkoda(QImageReader& läsare, QSize storlek);

// One picture file to read for one image control.
struct Läsorder {
    int kontroll = 0;          // the image control (kontroll_för)
    std::uint64_t nummer = 0;  // the order's number: its result counts while it is the control's latest
    std::string sökväg;        // the path text of the file, for the reports
    int16 typ = 0;             // the kind it is read for, and its room
    Bildytor ytor;
    platform::Fd fil;  // the file, open for reading
};

// What came of an order.
struct Läsresultat {
    int kontroll = 0;
    std::uint64_t nummer = 0;
    std::string sökväg;
    int16 typ = 0;
    QImage bild;                 // the picture at the size it is shown; null when it was not read
    double bredd = 0, höjd = 0;  // its natural size (twips)
    bool avkodad = false;        // the decoder was handed the file
    int fel = 0;                 // when it was not read: the error, and its description naming the file
    std::string beskrivning;
};

// The work of one order, on the thread that calls it: the header is read, the
// picture refused when it is beyond the bounds, else decoded by `avkodare` at
// the size its kind fits into its room.
Läsresultat läs_bild(Läsorder& order, const Avkodare& avkodare);

// The worker: a thread of its own, started by the first order, reading the
// orders one at a time. Each control has at most one order waiting: a new
// order replaces it, so no number of requests piles up. The results wait
// until they are fetched (hämta); `väckning` is called on the worker's thread
// when a result comes to wait with none waiting before it, for the window to
// fetch them on its own. Its end waits for the picture being read, whose cost
// the bounds keep small, and drops the rest.
class Bildläsare {
public:
    explicit Bildläsare(Avkodare avkodare = avkoda);
    ~Bildläsare();
    Bildläsare(const Bildläsare&) = delete;
    Bildläsare& operator=(const Bildläsare&) = delete;

    // Set before the first order (the worker calls it).
    void sätt_väckning(std::function<void()> väckning);
    // Replaces the decoder, once the worker has read what it was given.
    void sätt_avkodare(Avkodare avkodare);

    void beställ(Läsorder order);
    // The control's waiting order, if any, is dropped.
    void släpp(int kontroll);
    std::vector<Läsresultat> hämta();
    // Until no order waits or is being read.
    void vänta_tills_klar();
    // The orders that wait (not the one being read).
    std::size_t väntande() const;
    // Orders read since the start (the worker's work, for tests).
    std::uint64_t lästa() const;

private:
    void arbeta();
    mutable std::mutex lås_;
    std::condition_variable arbete_;  // an order, or the end
    std::condition_variable klart_;   // nothing waits or is read
    std::deque<Läsorder> väntande_;
    bool läser_ = false;
    bool sluta_ = false;
    std::vector<Läsresultat> klara_;
    std::uint64_t lästa_ = 0;
    Avkodare avkodare_;
    std::function<void()> väckning_;
    std::thread tråd_;
};

}  // namespace bilder
