#pragma once
// Decoders for the tests of the picture reading: one that counts its calls and
// makes a picture of the size asked for without reading the file, and one that
// a test holds, each call waiting until the test lets it go, so that a test
// can look at the window while a picture is being read. Neither waits on a
// clock: the test lets the held one go.
#include <QImage>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "screens/pictures_loader.h"

class Räknande_avkodare {
public:
    bilder::Avkodare avkodare() {
        return [this](QImageReader&, QSize storlek) {
            const std::lock_guard<std::mutex> l(lås_);
            ++anrop_;
            storlek_ = storlek;
            QImage bild(storlek, QImage::Format_RGB32);
            bild.fill(Qt::gray);
            return bild;
        };
    }
    int anrop() const {
        const std::lock_guard<std::mutex> l(lås_);
        return anrop_;
    }
    QSize storlek() const {
        const std::lock_guard<std::mutex> l(lås_);
        return storlek_;
    }

private:
    mutable std::mutex lås_;
    int anrop_ = 0;
    QSize storlek_;
};

class Hållen_avkodare {
public:
    // Each call waits until it is let go, then reads the picture as the
    // program does.
    bilder::Avkodare avkodare() {
        return [this](QImageReader& läsare, QSize storlek) {
            {
                std::unique_lock<std::mutex> l(lås_);
                ++anrop_;
                tråd_ = std::this_thread::get_id();
                ändrat_.notify_all();
                ändrat_.wait(l, [&] { return släppta_ >= anrop_; });
            }
            return bilder::avkoda(läsare, storlek);
        };
    }
    // Until `n` calls have begun.
    void vänta_på_anrop(int n) {
        std::unique_lock<std::mutex> l(lås_);
        ändrat_.wait(l, [&] { return anrop_ >= n; });
    }
    // Lets every call go, those to come too.
    void släpp() {
        const std::lock_guard<std::mutex> l(lås_);
        släppta_ = 1 << 30;
        ändrat_.notify_all();
    }
    int anrop() const {
        const std::lock_guard<std::mutex> l(lås_);
        return anrop_;
    }
    std::thread::id tråd() const {
        const std::lock_guard<std::mutex> l(lås_);
        return tråd_;
    }

private:
    mutable std::mutex lås_;
    std::condition_variable ändrat_;
    int anrop_ = 0;
    int släppta_ = 0;
    std::thread::id tråd_;
};
