// The picture channels on the main window: the image controls, the picture
// timer's tick and the loading of one picture.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <exception>
#include <new>
#include <QPixmap>
#include <algorithm>

#include "app/Ombrasko_visa.h"
#include "checkin/frame_rules.h"
#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt/qt_files.h"
#include "screens/pictures_widgets.h"

using skärm::px;
using skärm::twips;

namespace {

constexpr int Fel_ogiltig_bild = 481;

// A picture file that the image reader refused, as a run-time error naming it.
platform::Körfel läsfel(QImageReader::ImageReaderError fel, const std::string& sökväg) {
    switch (fel) {
        case QImageReader::FileNotFoundError:
            return platform::Körfel(platform::Fel_fil_saknas, platform::filfel(platform::Fel_fil_saknas, sökväg));
        case QImageReader::DeviceError:
            return platform::Körfel(platform::Fel_åtkomst, platform::filfel(platform::Fel_åtkomst, sökväg));
        default: return platform::Körfel(Fel_ogiltig_bild, "Invalid picture (" + sökväg + ")");
    }
}

QLabel* bildkontroll(QWidget* förälder, const char* namn) {
    auto* l = new QLabel(förälder);
    l->setObjectName(QString::fromUtf8(namn));
    l->setScaledContents(true);
    l->setVisible(false);
    return l;
}

}  // namespace

void Ombrasko_visa::skapa_bildkontroller() {
    Image1 = bildkontroll(Frame[3], "Image1");
    Image2 = bildkontroll(Frame[1], "Image2");
    Image3 = bildkontroll(Frame[1], "Image3");
    Image4 = bildkontroll(Frame[2], "Image4");
    // The ticker lies over the footer and the alert line.
    Label_Info = new QLabel(Frame[1]);
    Label_Info->setObjectName("Label_Info");
    Label_Info->setAutoFillBackground(true);
    Label_Info->setVisible(false);
    Label_Info->raise();
    // The small clocks keep their text centred in the box of their last fit.
    for (QLabel* l : {Tidtagare_Mini1, Tidtagare_Mini2, Tidtagare_Mini3}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

bilder::Bildytor Ombrasko_visa::bildytorna() const {
    bilder::Bildytor y;
    y.Frame1_bredd = twips(Frame[1]->width());
    y.Frame1_höjd = twips(Frame[1]->height());
    y.Frame2_bredd = twips(Frame[2]->width());
    y.Frame2_höjd = twips(Frame[2]->height());
    y.Frame3_bredd = twips(Frame[3]->width());
    y.Frame3_höjd = twips(Frame[3]->height());
    y.Headertxt_topp = twips(Headertxt->y());
    y.Headertxt_höjd = twips(Headertxt->height());
    y.footer_topp = twips(footer->y());
    y.Text_Antal_topp = twips(Text_Antal->y());
    y.Mini2_topp = twips(Tidtagare_Mini2->y());
    y.Mini2_höjd = twips(Tidtagare_Mini2->height());
    y.Mini3_topp = twips(Tidtagare_Mini3->y());
    y.Mini3_höjd = twips(Tidtagare_Mini3->height());
    y.Mini3_har_text = !Tidtagare_Mini3->text().isEmpty();
    y.Förslag_topp =
        incheckning::förslagens_topp(Layout.Frame[1].width, Layout.text_rad.top, Layout.text_val.height);
    return y;
}

namespace {

// A picture file read for its kind and room: its natural size (twips), its
// size and place there, and the picture read at that size. A file that is no
// picture the reader can read throws.
struct Läst_bild {
    QImage bild;
    bilder::Bildplats plats;
    double bredd = 0, höjd = 0;
};

Läst_bild läs_bild(const std::string& sökväg, int16 typ, const bilder::Bildytor& y) {
    Läst_bild l;
    // Opened the program's own way (through judged links only, a plain file
    // only, without waiting) and handed to the reader open.
    QFile fil;
    if (const int e = platform::öppna_för_qt(sökväg, fil)) throw platform::Körfel(e, platform::filfel(e, sökväg));
    // A file larger than a picture is (another account's, in a shared folder)
    // is not handed to the reader.
    if (static_cast<std::uint64_t>(fil.size()) > filgränser::Största_bild)
        throw platform::Körfel(platform::Fel_åtkomst, platform::filfel(platform::Fel_åtkomst, sökväg));
    QImageReader läsare(&fil);
    QSize storlek = läsare.size();
    if (!storlek.isValid()) {
        // The size is not in the file's header: the whole picture tells it.
        l.bild = läsare.read();
        if (l.bild.isNull()) throw läsfel(läsare.error(), sökväg);
        storlek = l.bild.size();
    }
    l.bredd = twips(storlek.width());
    l.höjd = twips(storlek.height());
    l.plats = bilder::passa_bild(typ, l.bredd, l.höjd, y);
    const QSize mål(std::max(1, px(l.plats.width)), std::max(1, px(l.plats.height)));
    if (l.bild.isNull()) {
        // A picture shrunk to fit is read at its final size.
        if (mål != storlek) läsare.setScaledSize(mål);
        l.bild = läsare.read();
        if (l.bild.isNull()) throw läsfel(läsare.error(), sökväg);
    }
    return l;
}

// The image control of a kind's control number (bilder::kontroll_för).
QLabel* bildkontroll(const Ombrasko_visa& v, int nr) {
    QLabel* const kontroller[4] = {v.Image3, v.Image1, v.Image2, v.Image4};
    return kontroller[nr];
}

QRect ruta(const bilder::Bildplats& p) {
    return QRect(px(p.left), px(p.top), std::max(1, px(p.width)), std::max(1, px(p.height)));
}

}  // namespace

void Ombrasko_visa::Get_Reklambild(int16 Bildtyp) {
    const std::string proc = "Get_Reklambild(" + std::to_string(Bildtyp) + ")";
    if (Bildtyp < 0 || Bildtyp > 4) return;
    QLabel* bild = bildkontroll(*this, bilder::kontroll_för(Bildtyp));
    bilder::Bildläge& b = Bilder.bild;

    bilder::Bildfiler filer;
    data.steg(proc, [&] { filer = bilder::lista_bildfiler(b.Bildmapp); });
    // A folder of more names than a listing reads is said as a failing file
    // (once, and again once an hour while it lasts): its pictures beyond
    // those are never drawn.
    const std::string listningen = b.Bildmapp + "*";
    if (!filer.fler) {
        data.fil_gick_bra(listningen);
    } else if (data.filfel_ska_sägas(listningen)) {
        const std::string n = std::to_string(platform::Största_antal_namn);
        data.rapportera(proc, platform::Fel_åtkomst,
                        b.Bildmapp + " holds more than " + n + " names: only the first " + n + " are listed");
    }

    // The space of the kind.
    bilder::Bildytor y;
    data.steg(proc, [&] { y = bildytorna(); });

    // A few of the folder's pictures drawn in turn until one is read; one that
    // cannot be read is passed over from then on, until it changes.
    Läst_bild laddad;
    auto läs = [&](const std::string& sökväg) {
        // A picture that cannot be read is said as a failing file: once until
        // it is read again, and within the day's bounds of failing files, so
        // that no number of broken files put in a shared folder can drive the
        // reporter to its end. A name where nothing stands (a link that leads
        // nowhere, a file gone since the listing) is passed over unsaid.
        try {
            laddad = läs_bild(sökväg, Bildtyp, y);
            data.fil_gick_bra(sökväg);
            return true;
        } catch (const platform::Körfel& e) {
            const bool inget = e.nummer() == platform::Fel_fil_saknas &&
                               platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget;
            if (!inget && data.listad_fil_ska_sägas(b.Bildmapp, sökväg, e.nummer())) data.rapportera(proc, e);
        } catch (const std::bad_alloc&) {
            if (data.listad_fil_ska_sägas(b.Bildmapp, sökväg, 7)) data.rapportera(proc, 7, "Out of memory (" + sökväg + ")");
        } catch (const std::exception& e) {
            if (data.listad_fil_ska_sägas(b.Bildmapp, sökväg, 5)) data.rapportera(proc, 5, e.what());
        }
        laddad = Läst_bild();
        return false;
    };
    std::optional<std::string> vald;
    data.steg(proc, [&] { vald = bilder::byt_bild(b, Bildtyp, std::move(filer.namn), läs); });
    if (!vald) return;  // no picture read: the control stays as it was
    const std::string& sökväg = *vald;

    data.steg(proc, [&] {
        bild->setVisible(false);
        if (Bildtyp == bilder::Lista_bredvid || Bildtyp == bilder::Rondbild) Pip_väntar = -1;
        bild->setScaledContents(true);
        bild->setPixmap(QPixmap::fromImage(laddad.bild));
        bild->setGeometry(ruta(laddad.plats));
        b.visade[bilder::kontroll_för(Bildtyp)] = {Bildtyp, sökväg, laddad.bredd, laddad.höjd};
        // The information and round pictures lie over the page; the list picture
        // under the page's texts, so that the registration prompts that run across
        // the page stay readable over it.
        if (bild == Image2) bild->lower();
        else bild->raise();
        bild->setVisible(true);
    });
}

void Ombrasko_visa::placera_bilderna_om(std::string_view proc) {
    bilder::Bildytor y;
    if (!data.steg(proc, [&] { y = bildytorna(); })) return;
    for (int i = 0; i < 4; ++i) {
        QLabel* bild = bildkontroll(*this, i);
        const bilder::Visad_bild& v = Bilder.bild.visade[i];
        if (bild->isHidden() || v.typ < 0) continue;
        if (ruta(bilder::passa_bild(v.typ, v.bredd, v.höjd, y)) == bild->geometry()) continue;
        // Read again at its size for this room, as a picture loaded here is; a
        // file gone or changed since is hidden until the channel's next show.
        std::optional<Läst_bild> l;
        try {
            l = läs_bild(v.sökväg, v.typ, y);
        } catch (const std::exception&) {
            // Körfel, or out of memory: no picture
        }
        data.steg(proc, [&] {
            if (l) {
                bild->setPixmap(QPixmap::fromImage(l->bild));
                bild->setGeometry(ruta(l->plats));
            } else {
                bild->setVisible(false);
            }
        });
    }
}

void Ombrasko_visa::följ_småklockan(std::string_view proc) {
    const bilder::Visad_bild& v = Bilder.bild.visade[bilder::kontroll_för(bilder::Lista_bredvid)];
    if (Image2->isHidden() || v.typ != bilder::Lista_bredvid) return;
    data.steg(proc, [&] {
        const QLabel* sista = Tidtagare_Mini3->text().isEmpty() ? Tidtagare_Mini2 : Tidtagare_Mini3;
        if (sista->y() + sista->height() <= Image2->y()) return;
        // Fitted again from the size it has, as a picture is never enlarged:
        // it moves down, shrinking where the room no longer holds it, and never
        // reaches left over the lists laid out beside it.
        const QRect ny = ruta(bilder::passa_bild(v.typ, twips(Image2->width()), twips(Image2->height()),
                                                 bildytorna()));
        if (ny != Image2->geometry()) Image2->setGeometry(ny);
    });
}

void Ombrasko_visa::Timer6_Timer() {
    platform::ny_omgång();  // what the file layer keeps for a pass is read again
    constexpr std::string_view proc = "Ombrasko_visa:Timer6_Timer";
    data.steg(proc, [&] { data.säg_kapade_sökningar(proc); });
    bilder::Kanalinställningar s;
    s.Bildrond = Bildrond;
    s.Rondtid = Rondtid;
    s.Rondvisa = Rondvisa;
    s.Reklam = Reklam;
    s.Reklam_Tid = Reklam_Tid;
    s.Reklam_Period = Reklam_Period;
    s.Reklam_Egen = Reklam_Egen;
    s.ReklamStart = ReklamStart;
    s.ReklamStartTid = ReklamStartTid;
    s.ReklamVisa = ReklamVisa;
    bilder::Kanalläge l;
    l.Klockläge = Klockläge;
    l.Antal_par = data.tävlingsfil.Antal_par;
    l.bordsplacering = !Frame_bordsplacering->isHidden();
    for (std::size_t i = 0; i < 4; ++i) l.ram[i] = !Frame[i]->isHidden();

    const std::vector<bilder::Kanalsteg> steg =
        bilder::kanaltick(Bilder.bild.kanaler, s, l, Reklam_Räknare, ReklamVisa_Räknare);
    for (const bilder::Kanalsteg& st : steg) {
        data.steg(proc, [&] {
            switch (st.vad) {
                case bilder::Kanalsteg::Dölj_bild: bildkontroll(*this, bilder::kontroll_för(st.nr))->setVisible(false); break;
                case bilder::Kanalsteg::Hämta_bild:
                    Bilder.bild.Bildmapp = std::string(st.mapp);
                    Get_Reklambild(st.nr);
                    break;
                case bilder::Kanalsteg::Visa_ram:
                    Frame[st.nr]->setVisible(true);
                    if (st.nr == 3) Frame[3]->raise();
                    break;
                case bilder::Kanalsteg::Dölj_ram: Frame[st.nr]->setVisible(false); break;
                case bilder::Kanalsteg::Rita_om: Pip_väntar = -1; break;
            }
        });
    }
    data.steg(proc, [&] {
        if (Timer6.interval() != 1000) Timer6.setInterval(1000);
    });
    passa_klocktexter();
    // A picture folder past its day's bound of failing files is said once.
    data.säg_mappsummor(proc);
}
