#pragma once
// Tables with a fixed lower bound of 0 whose index is always checked: an index
// outside the table throws Körfel(9) "Subscript out of range", which the calling
// procedure's guard reports. Nothing is ever read or written past a table.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/errors.h"

template <class T>
class Tabell {
public:
    Tabell() = default;
    explicit Tabell(int övre) { skapa(övre); }
    Tabell(const Tabell&) = default;
    Tabell(Tabell&& o) noexcept
        : v_(std::move(o.v_)), n_(std::exchange(o.n_, 0)), höjd_(std::exchange(o.höjd_, 0)) {
        o.v_.clear();
    }
    Tabell& operator=(Tabell&& o) noexcept {
        if (this != &o) {
            v_ = std::move(o.v_);
            o.v_.clear();
            n_ = std::exchange(o.n_, 0);
            höjd_ = std::exchange(o.höjd_, 0);
        }
        return *this;
    }
    Tabell& operator=(const Tabell& o) {
        if (this == &o) return *this;
        if (o.höjd_ == 0) {
            // The other table holds new elements only: the same as re-creating
            // this one with its bounds, which keeps this table's memory.
            skapa(o.övre());
        } else {
            v_ = o.v_;
            n_ = o.n_;
            höjd_ = o.höjd_;
        }
        return *this;
    }

    // Re-creates the table with elements 0..övre, every element new; övre -1 empties it.
    void skapa(int övre) {
        if (övre < -1) throw platform::Körfel(platform::Fel_index);
        const std::size_t n = static_cast<std::size_t>(övre + 1);
        töm_förråd(0, n);
        n_ = n;
    }
    // Changes the upper bound keeping the elements that stay.
    void ändra_övre(int övre) {
        if (övre < -1) throw platform::Körfel(platform::Fel_index);
        const std::size_t n = static_cast<std::size_t>(övre + 1);
        if (n > n_) töm_förråd(n_, n);
        n_ = n;
    }
    int övre() const { return static_cast<int>(n_) - 1; }
    bool inom(long long i) const { return i >= 0 && i < static_cast<long long>(n_); }

    T& operator[](long long i) {
        if (!inom(i)) throw platform::Körfel(platform::Fel_index);
        const std::size_t k = static_cast<std::size_t>(i);
        if (k >= höjd_) höjd_ = k + 1;
        return v_[k];
    }
    const T& operator[](long long i) const {
        if (!inom(i)) throw platform::Körfel(platform::Fel_index);
        return v_[static_cast<std::size_t>(i)];
    }

    // Element i where the caller has already kept i within 0..övre() (a loop
    // over the table's own bounds): no check, the same bookkeeping.
    T& utan_kontroll(std::size_t i) {
        if (i >= höjd_) höjd_ = i + 1;
        return v_[i];
    }

    auto begin() {
        if (n_ > höjd_) höjd_ = n_;
        return v_.begin();
    }
    auto end() {
        if (n_ > höjd_) höjd_ = n_;
        return v_.begin() + static_cast<std::ptrdiff_t>(n_);
    }
    auto begin() const { return v_.cbegin(); }
    auto end() const { return v_.cbegin() + static_cast<std::ptrdiff_t>(n_); }

private:
    // Makes elements från..n-1 new. The table keeps the elements that a smaller
    // table left behind in store, and knows below which index an element may
    // have been handed out for writing (höjd_); only those are made new again,
    // in place. The
    // competition tables (some 20,000 result rows) are emptied and re-created on
    // every reload, and most of their rows are never used.
    void töm_förråd(std::size_t från, std::size_t n) {
        const std::size_t till = std::min({n, v_.size(), höjd_});
        if constexpr (requires(T& t) { t.nollställ(); }) {
            // An element that knows how to make itself new does so in place.
            for (std::size_t i = från; i < till; ++i) v_[i].nollställ();
        } else if constexpr (std::is_nothrow_default_constructible_v<T> && std::is_nothrow_destructible_v<T>) {
            // An element that cannot fail to be made (a result row, a pair) is
            // made new where it stands, which is cheaper than assigning an empty
            // one; only a long text gives its memory back.
            for (std::size_t i = från; i < till; ++i) {
                T* p = &v_[i];
                std::destroy_at(p);
                std::construct_at(p);
            }
        } else {
            static const T tom{};
            for (std::size_t i = från; i < till; ++i) v_[i] = tom;
        }
        if (n > v_.size()) v_.resize(n);
        if (höjd_ <= n && höjd_ > från) höjd_ = från;
    }

    std::vector<T> v_;     // the elements 0..n_-1, and behind them the store
    std::size_t n_ = 0;
    std::size_t höjd_ = 0;  // elements from here on are as new
};

// A table whose bounds never change: 0..Övre from construction on.
template <class T, int Övre>
class FastTabell : public Tabell<T> {
public:
    FastTabell() : Tabell<T>(Övre) {}
    void skapa(int) = delete;
    void ändra_övre(int) = delete;
    void töm() { Tabell<T>::skapa(Övre); }
};
