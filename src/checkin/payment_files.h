#pragma once
// The payment window's files: reading a member's club account file and
// appending the account lines of one payment.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace betalning {

// Appends bytes to a file, creating it when missing (not its folder); returns 0
// or the run-time error number. The window writes through one of these so that a
// test can make the write fail.
using Tillägg = std::function<int(std::string_view sökväg, std::string_view text)>;
// The program's own: one append of the bytes.
int lägg_till(std::string_view sökväg, std::string_view text);

// Appends the account lines of one payment, each ended by CR LF, in one write:
// either all of them reach the file or the error number says they did not.
int skriv_kontorader(const std::string& sökväg, const std::vector<std::string>& rader,
                     const Tillägg& tillägg = lägg_till);

// The balance in a member's account file. A missing file is no account (empty
// balance, no error); a file that exists but cannot be read, or a folder that
// cannot be reached, gives the error number and no account.
struct Kontosvar {
    std::string saldo;
    int fel = 0;
};
Kontosvar läs_konto(const std::string& sökväg);

}  // namespace betalning
