#pragma once
// Tables with a fixed lower bound of 0 whose index is always checked: an index
// outside the table throws Körfel(9) "Subscript out of range", which the calling
// procedure's guard reports. Nothing is ever read or written past a table.
#include <vector>

#include "platform/errors.h"

template <class T>
class Tabell {
public:
    Tabell() = default;
    explicit Tabell(int övre) { skapa(övre); }

    // Re-creates the table with elements 0..övre, every element new; övre -1 empties it.
    void skapa(int övre) {
        if (övre < -1) throw platform::Körfel(platform::Fel_index);
        v_.assign(static_cast<std::size_t>(övre + 1), T{});
    }
    // Changes the upper bound keeping the elements that stay.
    void ändra_övre(int övre) {
        if (övre < -1) throw platform::Körfel(platform::Fel_index);
        v_.resize(static_cast<std::size_t>(övre + 1));
    }
    int övre() const { return static_cast<int>(v_.size()) - 1; }
    bool inom(long long i) const { return i >= 0 && i < static_cast<long long>(v_.size()); }

    T& operator[](long long i) {
        if (!inom(i)) throw platform::Körfel(platform::Fel_index);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long long i) const {
        if (!inom(i)) throw platform::Körfel(platform::Fel_index);
        return v_[static_cast<std::size_t>(i)];
    }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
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
