/*
 * Carries out the picture channels' rules: listing a folder's picture files, drawing an index that
 * avoids the last one, keeping the broken files and one change of picture, shrinking and placing a
 * picture, and the per-second tick that returns steps for the window to apply. A change calls
 * börja_byte once, then nästa_försök and försök_misslyckades in turn until a file is read or a
 * bound stops it, all on the shared Bildläge. kanaltick sets Bildsida_väntar when a full-screen
 * picture is asked for; bildsidan_klar clears it and raises the page.
 */
#include "screens/pictures_rules.h"

#include <algorithm>
#include <limits>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace bilder {

Bildfiler lista_bildfiler(const std::string& Bildmapp) {
    platform::Namnlistning alla = platform::lista_filer(Bildmapp);
    Bildfiler ut;
    ut.fler = alla.fler;
    // The outer loop over the endings groups the names: every ".jpg" name first, then ".gif", then
    // ".bmp", each group in the listing's order.
    for (std::string_view ändelse : {".jpg", ".gif", ".bmp"}) {
        for (const std::string& namn : alla.namn) {
            if (namn.empty() || namn[0] == '.') continue;
            // The name must have at least one character before its ending; iends_with lets "A.JPG"
            // match ".jpg".
            if (namn.size() <= ändelse.size() || !platform::iends_with(namn, ändelse)) continue;
            ut.namn.push_back(namn);
        }
    }
    return ut;
}

std::vector<std::string> bildfiler(const std::string& Bildmapp) { return lista_bildfiler(Bildmapp).namn; }

// nästa() in [0, 1) is scaled by antal: with antal 5 and 0.73 the index is 3. The loop draws again
// only while the index repeats Senaste and antal is above 2, so with one or two files one pass
// always ends it.
int dra(int antal, int& Senaste, Slump& slump) {
    int val = 0;
    do {
        val = static_cast<int>(antal * slump.nästa());
        if (val >= antal) val = antal - 1;  // guards rounding at the top
    } while (val == Senaste && antal > 2);
    Senaste = val;
    return val;
}

namespace {

// A draw of kind `typ` among `antal` files into `Bildval` and `Senaste_bild`.
int dra_för(Bildläge& b, int16 typ, std::size_t antal) {
    // A list longer than an index counts is drawn from as far as it counts.
    const int n = static_cast<int>(std::min<std::size_t>(antal, std::numeric_limits<int>::max()));
    // Senaste_bild of the kind goes by reference, so dra leaves the new index in it.
    const int val = dra(n, b.Senaste_bild[static_cast<std::size_t>(typ)], b.slump);
    b.Bildval[static_cast<std::size_t>(typ)] = val;
    return val;
}

}  // namespace

std::optional<std::string> välj_bild(Bildläge& b, int16 typ, std::vector<std::string> filer) {
    b.Bildlista = std::move(filer);
    // Bildlista is replaced before the checks, even by an empty list; the kind check keeps the
    // index into Bildval and Senaste_bild in range.
    if (b.Bildlista.empty() || typ < 0 || typ > 4) return std::nullopt;
    return b.Bildlista[static_cast<std::size_t>(dra_för(b, typ, b.Bildlista.size()))];
}

// Resumes after the path kept in prövad[mapp] and wraps to the folder's first. With broken a, b, c
// in the folder, b looked at last and antal 3: c, then a, then b, and 3 is returned.
int Trasiga_bilder::pröva_igen(const std::string& mapp, int antal) {
    // The folder's files lie together in path order, from the folder's own text on.
    auto i_mappen = [&](std::map<std::string, std::int64_t>::iterator it) {
        return it != filer.end() && it->first.starts_with(mapp);
    };
    std::string& senast = prövad[mapp];
    std::vector<std::string> sedda;
    while (static_cast<int>(sedda.size()) < antal) {
        // A kept path outside this folder, or none yet, starts from the folder's first file.
        auto it = senast.starts_with(mapp) ? filer.upper_bound(senast) : filer.end();
        if (!i_mappen(it)) it = filer.lower_bound(mapp);  // round to the folder's first
        if (!i_mappen(it)) break;                         // none of the folder's
        if (std::find(sedda.begin(), sedda.end(), it->first) != sedda.end()) break;  // all seen
        senast = it->first;
        sedda.push_back(it->first);
        // The current time (0 when none is read) against the time it failed with: a difference
        // forgets the file and its unsaid failure, so draws offer it again. The next pass finds
        // its successor by upper_bound on `senast`, which needs no entry.
        if (platform::ändringstid(it->first).value_or(0) != it->second) {
            osagda.erase(it->first);
            filer.erase(it);
        }
    }
    return static_cast<int>(sedda.size());
}

// Every waiting failure of the folder is erased, but only those whose file is still known broken
// are returned; their text is moved out before the erase.
std::vector<std::pair<std::string, Trasiga_bilder::Osagt>> Trasiga_bilder::osagda_i(const std::string& mapp) {
    std::vector<std::pair<std::string, Osagt>> ut;
    auto it = osagda.lower_bound(mapp);
    while (it != osagda.end() && it->first.starts_with(mapp)) {
        if (känd(it->first)) ut.emplace_back(it->first, std::move(it->second));
        it = osagda.erase(it);
    }
    return ut;
}

Bildbyte börja_byte(Bildläge& b, int16 typ, std::vector<std::string> filer) {
    // The recheck comes before the filter, so files it forgets stay in this change's list.
    b.trasiga.pröva_igen(b.Bildmapp, Omprövningar_per_byte);
    // Broken files are known by full path, so the folder text is joined to the name for the
    // lookup.
    std::erase_if(filer, [&](const std::string& namn) { return b.trasiga.känd(b.Bildmapp + namn); });
    Bildbyte p;
    // A kind outside 0..4 gives -1, so pågår() is false and nästa_försök offers nothing.
    p.typ = typ >= 0 && typ <= 4 ? typ : -1;
    p.mapp = b.Bildmapp;
    // Bildlista receives a copy of the filtered names before they are moved into the change.
    b.Bildlista = filer;
    p.filer = std::move(filer);
    return p;
}

std::optional<std::string> nästa_försök(Bildläge& b, Bildbyte& p) {
    if (!p.pågår() || p.filer.empty() || p.försök >= Största_antal_försök ||
        p.avkodningar >= Största_antal_avkodningar)
        return std::nullopt;
    // dra_för also records the draw in Bildval and Senaste_bild of the change's kind.
    p.senaste = static_cast<std::size_t>(dra_för(b, p.typ, p.filer.size()));
    ++p.försök;
    return p.mapp + p.filer[p.senaste];
}

void försök_misslyckades(Bildläge& b, Bildbyte& p, const std::string& sökväg, bool avkodad) {
    // A file whose time cannot be read is kept with time 0.
    b.trasiga.lägg_till(sökväg, platform::ändringstid(sökväg).value_or(0));
    if (avkodad) ++p.avkodningar;
    // Left out of the change's next draws: it is the one drawn last.
    if (p.senaste < p.filer.size() && p.mapp + p.filer[p.senaste] == sökväg)
        p.filer.erase(p.filer.begin() + static_cast<std::ptrdiff_t>(p.senaste));
    else
        std::erase(p.filer, sökväg.substr(std::min(sökväg.size(), p.mapp.size())));
    // An index equal to the size marks no current draw, so a later report goes by name.
    p.senaste = p.filer.size();
}

Bildplats passa_bild(int16 typ, double bredd, double höjd, const Bildytor& y) {
    // H is the title's bottom; L and U are the lower and upper limits of the vertical room for
    // kinds 2, 3 and 4.
    const double H = y.Headertxt_topp + y.Headertxt_höjd;
    double L = 0, U = 0;
    if (typ == Lista_utan_par || typ == Lista_bredvid) L = y.footer_topp;
    // The proposals' top is taken only when above the footer, so the room ends at whichever is
    // higher.
    if (typ == Lista_utan_par && y.Förslag_topp > 0) L = std::min(L, y.Förslag_topp);
    if (typ == Lista_bredvid) U = y.Mini3_har_text ? y.Mini3_topp + y.Mini3_höjd : y.Mini2_topp + y.Mini2_höjd;
    if (typ == Rondbild) {
        U = H + 100;
        L = y.Text_Antal_topp;
    }
    auto passar = [&](double w, double h) {
        switch (typ) {
            case Info_på_resultatsidan: return w < y.Frame2_bredd && h < y.Frame2_höjd;
            case Info_egen_sida: return w < y.Frame3_bredd && h < y.Frame3_höjd;
            case Lista_utan_par: return w < y.Frame1_bredd && h < L - H;
            default: return h < L - U;
        }
    };
    Bildplats p;
    p.width = bredd;
    p.height = höjd;
    double f = 1;
    // f falls each pass and multiplies the current size, so the shrink compounds: after two passes
    // the size is 0.999 × 0.998 of the natural one.
    while (!passar(p.width, p.height) && !(f < 0.1)) {
        f -= 0.001;
        p.width *= f;
        p.height *= f;
        ++p.varv;
    }
    switch (typ) {
        case Info_på_resultatsidan:
            p.left = (y.Frame2_bredd - p.width) / 2;
            p.top = (y.Frame2_höjd - p.height) / 2;
            break;
        case Info_egen_sida:
            p.left = (y.Frame3_bredd - p.width) / 2;
            p.top = (y.Frame3_höjd - p.height) / 2;
            break;
        case Lista_utan_par:
            p.left = (y.Frame1_bredd - p.width) / 2;
            p.top = H + (L - H) / 2 - p.height / 2;
            break;
        case Lista_bredvid:
            p.left = y.Frame1_bredd - p.width;
            p.top = U + (L - U) / 2 - p.height / 2;
            break;
        // The round picture, and any other kind, sits 150 twips left of Frame2's right edge and
        // 100 from its top.
        default:
            p.left = y.Frame2_bredd - p.width - 150;
            p.top = 100;
            break;
    }
    return p;
}

int16 upp(int16 v) { return v == std::numeric_limits<int16>::max() ? v : static_cast<int16>(v + 1); }
int16 ned(int16 v) { return v == std::numeric_limits<int16>::min() ? v : static_cast<int16>(v - 1); }

std::vector<Kanalsteg> kanaltick(Kanaler& k, const Kanalinställningar& s, const Kanalläge& l,
                                 int16& Reklam_Räknare, int16& ReklamVisa_Räknare) {
    std::vector<Kanalsteg> ut;
    // A local copy, so ta_ner_bildsidan sees the frames this tick's own steps have shown or
    // hidden.
    std::array<bool, 4> ram = l.ram;
    const bool G = !l.bordsplacering;
    auto steg = [&](Kanalsteg::Vad vad, int16 nr, std::string_view mapp = {}) { ut.push_back({vad, nr, mapp}); };
    auto visa_ram = [&](int16 i) {
        steg(Kanalsteg::Visa_ram, i);
        ram[static_cast<std::size_t>(i)] = true;
    };
    auto dölj_ram = [&](int16 i) {
        steg(Kanalsteg::Dölj_ram, i);
        ram[static_cast<std::size_t>(i)] = false;
    };
    // The picture page comes down: the frame that was shown comes back, once,
    // unless another frame has been shown meanwhile.
    auto ta_ner_bildsidan = [&] {
        k.Bildsida_väntar = false;
        if (!k.Bildsida_uppe) return;
        dölj_ram(3);
        if (!ram[0] && !ram[1] && !ram[2]) visa_ram(k.Sparad_ram);
        k.Bildsida_uppe = false;
    };

    // Round channel.
    bool hoppa_över_info = false;
    if (s.Bildrond > 0 && l.Klockläge > 0 && G) {
        k.Bildrond_Timer = upp(k.Bildrond_Timer);
        // With Rondtid 60 and Rondvisa 50 the counter runs 1..60 then 0; the picture shows for
        // 0..50 and hides for 51..60.
        if (k.Bildrond_Timer > s.Rondtid) k.Bildrond_Timer = 0;
        if (k.Bildrond_Timer > s.Rondvisa) {
            steg(Kanalsteg::Dölj_bild, Rondbild);
            k.Rondbild_visas = false;
            hoppa_över_info = true;
        } else if (!k.Rondbild_visas) {
            k.Rondbild_visas = true;
            steg(Kanalsteg::Hämta_bild, Rondbild, Mapp_rond);
        }
    } else {
        steg(Kanalsteg::Dölj_bild, Rondbild);
    }

    // Information channel; it rests on the ticks on which the round picture is hidden.
    if (!hoppa_över_info) {
        if (s.Reklam > 0 && G) {
            k.Reklam_Timer = upp(k.Reklam_Timer);
            if (k.Reklam_Timer > platform::tal(s.Reklam_Period)) k.Reklam_Timer = 0;
            // With the texts "10" and "60" the picture shows while the counter is 0..9 and hides
            // for 10..60.
            if (k.Reklam_Timer >= platform::tal(s.Reklam_Tid)) {
                ta_ner_bildsidan();
                steg(Kanalsteg::Dölj_bild, Info_på_resultatsidan);
                k.Reklam_visas = false;
            } else if (!k.Reklam_visas) {
                k.Reklam_visas = true;
                if (s.Reklam_Egen == 0) {
                    // The page goes up when the picture is ready.
                    if (!k.Bildsida_uppe) k.Bildsida_väntar = true;
                    steg(Kanalsteg::Hämta_bild, Info_egen_sida, Mapp_info);
                } else {
                    steg(Kanalsteg::Hämta_bild, Info_på_resultatsidan, Mapp_info);
                }
            }
        } else {
            steg(Kanalsteg::Dölj_bild, Info_på_resultatsidan);
            ta_ner_bildsidan();
        }
    }

    // List channel.
    if (s.ReklamStart > 0 && G) {
        // After a reset to 60 and 50 by default, tick k leaves 60-k and 50-k: the list picture
        // hides at k = 50 and a new one is fetched at k = 60; the next tick, finding 0, resets
        // both.
        if (Reklam_Räknare > 0) {
            Reklam_Räknare = static_cast<int16>(Reklam_Räknare - 1);
            if (Reklam_Räknare == 0) {
                steg(Kanalsteg::Hämta_bild, l.Antal_par == 0 ? Lista_utan_par : Lista_bredvid, Mapp_lista);
                steg(Kanalsteg::Rita_om, 0);
            } else {
                ReklamVisa_Räknare = ned(ReklamVisa_Räknare);
                if (ReklamVisa_Räknare == 0) {
                    steg(Kanalsteg::Dölj_bild, Lista_bredvid);
                    steg(Kanalsteg::Rita_om, 0);
                }
            }
        } else {
            Reklam_Räknare = s.ReklamStartTid;
            ReklamVisa_Räknare = s.ReklamVisa;
        }
    } else {
        steg(Kanalsteg::Dölj_bild, Lista_bredvid);
    }
    return ut;
}

std::vector<Kanalsteg> bildsidan_klar(Kanaler& k, const std::array<bool, 4>& ram, bool bild) {
    std::vector<Kanalsteg> ut;
    // Only a waiting page acts; the flag clears even when nothing goes up.
    if (!k.Bildsida_väntar) return ut;
    k.Bildsida_väntar = false;
    if (!bild || k.Bildsida_uppe) return ut;
    // Sparad_ram becomes the highest visible of Frame(0)..Frame(2); with none visible it keeps its
    // old value.
    for (int16 i = 0; i < 3; ++i)
        if (ram[static_cast<std::size_t>(i)]) k.Sparad_ram = i;
    for (int16 i = 0; i < 3; ++i) ut.push_back({Kanalsteg::Dölj_ram, i});
    ut.push_back({Kanalsteg::Visa_ram, 3});
    k.Bildsida_uppe = true;
    return ut;
}

}  // namespace bilder
