#include "checkin/payment_files.h"

#include "checkin/payment_rules.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace betalning {

int lägg_till(std::string_view sökväg, std::string_view text) {
    // lägg_till_rad writes the text and a closing CR LF in one write.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
    return platform::lägg_till_rad(sökväg, text);
}

int skriv_kontorader(const std::string& sökväg, const std::vector<std::string>& rader, const Tillägg& tillägg) {
    if (rader.empty()) return 0;
    std::string allt;
    for (const std::string& rad : rader) {
        allt += rad;
        allt += "\r\n";
    }
    return (tillägg ? tillägg : Tillägg(lägg_till))(sökväg, allt);
}

Kontosvar läs_konto(const std::string& sökväg) {
    Kontosvar svar;
    const std::size_t snedstreck = sökväg.rfind('\\');
    const std::string mapp = snedstreck == std::string::npos ? std::string() : sökväg.substr(0, snedstreck);
    if (!platform::finns_fil(sökväg) && !platform::finns_mapp(sökväg)) {
        // No file is no account; a folder that cannot be reached is a failure.
        if (!mapp.empty() && !platform::finns_mapp(mapp)) svar.fel = platform::Fel_sökväg_saknas;
        return svar;
    }
    std::vector<std::string> rader;
    if (int e = platform::läs_rader(sökväg, rader)) {
        svar.fel = e;
        return svar;
    }
    svar.saldo = saldo_ur_rader(rader);
    return svar;
}

}  // namespace betalning
