// The picture channels on the main window: the image controls, the picture
// timer's tick and the loading of one picture.
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include <fcntl.h>

#include "app/Ombrasko_visa.h"
#include "checkin/frame_rules.h"
#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/file_walk.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screens/pictures_widgets.h"

using skärm::px;
using skärm::twips;

namespace {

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
    // The worker's results are taken on the window's thread, as an event.
    Bildläsning.sätt_väckning([this] { QMetaObject::invokeMethod(this, [this] { ta_emot_bilder(); }, Qt::QueuedConnection); });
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

// The image control of a kind's control number (bilder::kontroll_för).
QLabel* bildkontroll(const Ombrasko_visa& v, int nr) {
    QLabel* const kontroller[4] = {v.Image3, v.Image1, v.Image2, v.Image4};
    return kontroller[nr];
}

QRect ruta(const bilder::Bildplats& p) {
    return QRect(px(p.left), px(p.top), std::max(1, px(p.width)), std::max(1, px(p.height)));
}

std::string bildproc(int16 typ) { return "Get_Reklambild(" + std::to_string(typ) + ")"; }

// Opens a picture file for the worker, the program's one way (through
// judged links only, a plain file only, without waiting). A file larger than
// a picture is (another account's, in a shared folder) is not handed on.
int öppna_bild(const std::string& sökväg, platform::Fd& fd) {
    platform::Öppen_fil f;
    if (const int e = platform::öppna_fil(sökväg, {O_RDONLY}, f)) return e;
    if (static_cast<std::uint64_t>(std::max<off_t>(f.plats.st.st_size, 0)) > filgränser::Största_bild)
        return platform::Fel_åtkomst;
    fd = std::move(f.fd);
    return 0;
}

}  // namespace

void Ombrasko_visa::Get_Reklambild(int16 Bildtyp) {
    const std::string proc = bildproc(Bildtyp);
    if (Bildtyp < 0 || Bildtyp > 4) return;
    const int kontroll = bilder::kontroll_för(Bildtyp);
    bilder::Bildläge& b = Bilder.bild;
    // A change still under way for the control is dropped: this one wants
    // its picture.
    avbryt_bildbyte(kontroll);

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

    bilder::Bildbyte& byte = b.byten[static_cast<std::size_t>(kontroll)];
    data.steg(proc, [&] { byte = bilder::börja_byte(b, Bildtyp, std::move(filer.namn)); });
    // The failures of the folder that earlier changes found beyond the few
    // they said are said first.
    for (auto& [sökväg, f] : b.trasiga.osagda_i(b.Bildmapp)) {
        if (byte.sagda >= bilder::Största_antal_sagda) {
            b.trasiga.osagda.insert_or_assign(sökväg, std::move(f));
            continue;
        }
        if (!data.listad_fil_ska_sägas(b.Bildmapp, sökväg, f.nummer)) continue;
        data.rapportera(f.procedur, f.nummer, f.beskrivning);
        ++byte.sagda;
    }
    försök_bild(kontroll);
}

void Ombrasko_visa::försök_bild(int kontroll) {
    bilder::Bildläge& b = Bilder.bild;
    bilder::Bildbyte& byte = b.byten[static_cast<std::size_t>(kontroll)];
    if (!byte.pågår()) return;
    const std::string proc = bildproc(byte.typ);
    // The space of the kind, as it is when the picture is asked for.
    bilder::Bildytor y;
    data.steg(proc, [&] { y = bildytorna(); });
    for (;;) {
        std::optional<std::string> sökväg;
        data.steg(proc, [&] { sökväg = bilder::nästa_försök(b, byte); });
        if (!sökväg) break;
        platform::Fd fd;
        if (const int e = öppna_bild(*sökväg, fd)) {
            bildfel(kontroll, *sökväg, e, platform::filfel(e, *sökväg), false);
            continue;
        }
        bilder::Läsorder order;
        order.kontroll = kontroll;
        order.nummer = ++b.beställningar[static_cast<std::size_t>(kontroll)];
        order.sökväg = *sökväg;
        order.typ = byte.typ;
        order.ytor = y;
        order.fil = std::move(fd);
        if (data.steg(proc, [&] { Bildläsning.beställ(std::move(order)); })) return;
    }
    // Nothing more to try: the control keeps what it shows.
    bildbyte_klart(kontroll);
}

void Ombrasko_visa::bildfel(int kontroll, const std::string& sökväg, int fel, const std::string& beskrivning,
                           bool avkodad) {
    bilder::Bildläge& b = Bilder.bild;
    bilder::Bildbyte& byte = b.byten[static_cast<std::size_t>(kontroll)];
    // A picture that cannot be read is said as a failing file: once until it
    // is read again, and within the day's bounds of failing files, so that no
    // number of broken files put in a shared folder can drive the reporter to
    // its end; a change says a few, and leaves the others for the next. A
    // name where nothing stands (a link that leads nowhere, a file gone since
    // the listing) is passed over unsaid.
    const bool inget = fel == platform::Fel_fil_saknas && platform::vid_namnet(sökväg) == platform::Vid_namnet::Inget;
    if (!inget) {
        if (byte.sagda >= bilder::Största_antal_sagda)
            b.trasiga.osagda.insert_or_assign(sökväg, bilder::Trasiga_bilder::Osagt{bildproc(byte.typ), fel, beskrivning});
        else if (data.listad_fil_ska_sägas(byte.mapp, sökväg, fel)) {
            data.rapportera(bildproc(byte.typ), fel, beskrivning);
            ++byte.sagda;
        }
    }
    data.steg(bildproc(byte.typ), [&] { bilder::försök_misslyckades(b, byte, sökväg, avkodad); });
}

int Ombrasko_visa::ta_emot_bilder() {
    bilder::Bildläge& b = Bilder.bild;
    std::vector<bilder::Läsresultat> klara = Bildläsning.hämta();
    for (bilder::Läsresultat& r : klara) {
        const auto k = static_cast<std::size_t>(r.kontroll);
        // A picture no longer wanted: another was asked for since, or the
        // control was hidden.
        if (k >= b.byten.size() || r.nummer != b.beställningar[k]) continue;
        const std::string proc = bildproc(r.typ);
        QLabel* bild = bildkontroll(*this, r.kontroll);
        bilder::Bildbyte& byte = b.byten[k];
        if (!byte.pågår()) {
            // Read again for the room it has now (placera_bilderna_om): a
            // file gone or changed since is hidden until the channel's next show.
            data.steg(proc, [&] {
                if (r.bild.isNull()) {
                    bild->setVisible(false);
                    return;
                }
                bild->setPixmap(QPixmap::fromImage(r.bild));
                bild->setGeometry(ruta(bilder::passa_bild(r.typ, r.bredd, r.höjd, bildytorna())));
            });
            continue;
        }
        if (r.bild.isNull()) {
            bildfel(r.kontroll, r.sökväg, r.fel, r.beskrivning, r.avkodad);
            försök_bild(r.kontroll);
            continue;
        }
        data.fil_gick_bra(r.sökväg);
        data.steg(proc, [&] {
            if (r.typ == bilder::Lista_bredvid || r.typ == bilder::Rondbild) Pip_väntar = -1;
            bild->setScaledContents(true);
            bild->setPixmap(QPixmap::fromImage(r.bild));
            // Placed for the room as it is now: it may have changed since the
            // picture was asked for.
            bild->setGeometry(ruta(bilder::passa_bild(r.typ, r.bredd, r.höjd, bildytorna())));
            b.visade[k] = {r.typ, r.sökväg, r.bredd, r.höjd};
            // The information and round pictures lie over the page; the list picture
            // under the page's texts, so that the registration prompts that run across
            // the page stay readable over it.
            if (bild == Image2) bild->lower();
            else bild->raise();
            bild->setVisible(true);
        });
        bildbyte_klart(r.kontroll);
        // The clock keeps clear of a round picture that has just come.
        if (r.typ == bilder::Rondbild) passa_stora_klocktexter(Bilder.klocka, proc);
    }
    return static_cast<int>(klara.size());
}

void Ombrasko_visa::bildbyte_klart(int kontroll) {
    bilder::Bildläge& b = Bilder.bild;
    bilder::Bildbyte& byte = b.byten[static_cast<std::size_t>(kontroll)];
    const int16 typ = byte.typ;
    byte = bilder::Bildbyte();
    if (typ != bilder::Info_egen_sida) return;
    // The picture page goes up with its picture, the new one or the one it
    // kept; with none, the room keeps the page it has.
    constexpr std::string_view proc = "Ombrasko_visa:Timer6_Timer";
    std::array<bool, 4> ram{};
    for (std::size_t i = 0; i < 4; ++i) ram[i] = !Frame[i]->isHidden();
    for (const bilder::Kanalsteg& st : bilder::bildsidan_klar(b.kanaler, ram, !Image1->pixmap().isNull()))
        data.steg(proc, [&] {
            Frame[st.nr]->setVisible(st.vad == bilder::Kanalsteg::Visa_ram);
            if (st.vad == bilder::Kanalsteg::Visa_ram && st.nr == 3) Frame[3]->raise();
        });
}

void Ombrasko_visa::avbryt_bildbyte(int kontroll) {
    bilder::Bildläge& b = Bilder.bild;
    const auto k = static_cast<std::size_t>(kontroll);
    b.byten[k] = bilder::Bildbyte();
    ++b.beställningar[k];
    Bildläsning.släpp(kontroll);
}

void Ombrasko_visa::vänta_på_bilder() {
    // Each result may ask for the next file of its change.
    do Bildläsning.vänta_tills_klar();
    while (ta_emot_bilder() > 0);
}

void Ombrasko_visa::placera_bilderna_om(std::string_view proc) {
    bilder::Bildytor y;
    if (!data.steg(proc, [&] { y = bildytorna(); })) return;
    bilder::Bildläge& b = Bilder.bild;
    for (int i = 0; i < 4; ++i) {
        QLabel* bild = bildkontroll(*this, i);
        const bilder::Visad_bild& v = b.visade[static_cast<std::size_t>(i)];
        // A change under way places its picture for the room it finds.
        if (bild->isHidden() || v.typ < 0 || b.byten[static_cast<std::size_t>(i)].pågår()) continue;
        const QRect ny = ruta(bilder::passa_bild(v.typ, v.bredd, v.höjd, y));
        if (ny == bild->geometry()) continue;
        // In its new place at once, and read again at its size there.
        data.steg(proc, [&] { bild->setGeometry(ny); });
        platform::Fd fd;
        if (öppna_bild(v.sökväg, fd) != 0) {
            data.steg(proc, [&] { bild->setVisible(false); });
            continue;
        }
        bilder::Läsorder order;
        order.kontroll = i;
        order.nummer = ++b.beställningar[static_cast<std::size_t>(i)];
        order.sökväg = v.sökväg;
        order.typ = v.typ;
        order.ytor = y;
        order.fil = std::move(fd);
        data.steg(proc, [&] { Bildläsning.beställ(std::move(order)); });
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
                case bilder::Kanalsteg::Dölj_bild:
                    // A picture on its way to it is no longer wanted.
                    avbryt_bildbyte(bilder::kontroll_för(st.nr));
                    bildkontroll(*this, bilder::kontroll_för(st.nr))->setVisible(false);
                    break;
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
