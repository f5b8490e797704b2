#pragma once
// A text of the record that is nearly always a few bytes (a score, a
// contract, a declarer, a result, a lead): up to 16 bytes in place, a longer
// one of any length on the heap. The competition reader writes some thousand
// of them on every reload; writing a short value is a plain copy of its bytes,
// where a std::string checks and copies through a library call. It is read,
// written and compared as the program uses a std::string. Texts are
// Windows-1252 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

class Korttext {
public:
    static constexpr std::size_t kPlats = 16;  // bytes held in place

    Korttext() noexcept = default;
    Korttext(std::string_view v) { tilldela(v); }
    Korttext(const char* s) { tilldela(std::string_view(s)); }
    Korttext(const std::string& s) { tilldela(std::string_view(s)); }
    Korttext(const Korttext& o) { tilldela(o.view()); }
    Korttext(Korttext&& o) noexcept { ta_från(o); }
    Korttext& operator=(const Korttext& o) {
        if (this != &o) tilldela(o.view());
        return *this;
    }
    Korttext& operator=(Korttext&& o) noexcept {
        if (this != &o) {
            frigör();
            ta_från(o);
        }
        return *this;
    }
    Korttext& operator=(std::string_view v) {
        tilldela(v);
        return *this;
    }
    Korttext& operator=(const char* s) { return *this = std::string_view(s); }
    Korttext& operator=(const std::string& s) { return *this = std::string_view(s); }
    ~Korttext() { frigör(); }

    // The text becomes `v`, which may lie anywhere but in this text itself.
    // A text that fits the memory held is copied into it.
    void tilldela(std::string_view v) {
        const std::size_t n = v.size();
        if (n <= kap_) [[likely]] {
            if (n <= kPlats) kopiera_kort(p_, v.data(), n);
            else std::memcpy(p_, v.data(), n);
            n_ = static_cast<std::uint32_t>(n);
            return;
        }
        väx(v);
    }
    // The same for a value of at most 16 bytes with 16 bytes readable from its
    // start (a value inside a larger buffer): one copy of 16 bytes.
    void tilldela_ur_block(const char* s, std::size_t n) noexcept {
        std::memcpy(p_, s, kPlats);  // the memory held is never less than kPlats
        n_ = static_cast<std::uint32_t>(n);
    }
    // Empty; the memory stays for the next text.
    void clear() noexcept { n_ = 0; }

    std::string_view view() const noexcept { return {p_, n_}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }  // where a std::string is asked for
    bool empty() const noexcept { return n_ == 0; }
    std::size_t size() const noexcept { return n_; }
    std::size_t length() const noexcept { return n_; }
    const char* data() const noexcept { return p_; }
    char operator[](std::size_t i) const noexcept { return p_[i]; }
    auto begin() const noexcept { return view().begin(); }
    auto end() const noexcept { return view().end(); }

    friend bool operator==(const Korttext& a, const Korttext& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Korttext& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const Korttext& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const Korttext& a, const char* b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& os, const Korttext& t) { return os << t.view(); }

private:
    bool på_heap() const noexcept { return p_ != b_; }
    void frigör() noexcept {
        if (på_heap()) delete[] p_;
        p_ = b_;
        n_ = 0;
        kap_ = kPlats;
    }
    void ta_från(Korttext& o) noexcept {
        if (o.på_heap()) {
            p_ = o.p_;
            kap_ = o.kap_;
        } else {
            std::memcpy(b_, o.b_, kPlats);
        }
        n_ = o.n_;
        o.p_ = o.b_;
        o.n_ = 0;
        o.kap_ = kPlats;
    }
    // A text longer than the memory held: new memory of its size.
    void väx(std::string_view v);
    // n bytes, 0 <= n <= 16, as at most two overlapping loads and stores.
    static void kopiera_kort(char* d, const char* s, std::size_t n) noexcept {
        if (n >= 8) {
            std::uint64_t a, b;
            std::memcpy(&a, s, 8);
            std::memcpy(&b, s + n - 8, 8);
            std::memcpy(d, &a, 8);
            std::memcpy(d + n - 8, &b, 8);
        } else if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, s, 4);
            std::memcpy(&b, s + n - 4, 4);
            std::memcpy(d, &a, 4);
            std::memcpy(d + n - 4, &b, 4);
        } else if (n > 0) {
            d[0] = s[0];
            d[n / 2] = s[n / 2];
            d[n - 1] = s[n - 1];
        }
    }

    char* p_ = b_;            // the bytes: b_, or memory of kap_ bytes on the heap
    std::uint32_t n_ = 0;     // length
    std::uint32_t kap_ = kPlats;
    char b_[kPlats] = {};
};
