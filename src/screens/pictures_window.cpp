// The picture channels on the main window: the image controls, the picture
// timer's tick and the loading of one picture.
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

#include "app/Ombrasko_visa.h"
#include "checkin/frame_rules.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screens/pictures_widgets.h"

using skärm::px;
using skärm::twips;

namespace {

constexpr int Fel_ogiltig_bild = 481;

// A picture file that the image reader refused, as a run-time error.
platform::Körfel läsfel(QImageReader::ImageReaderError fel) {
    switch (fel) {
        case QImageReader::FileNotFoundError: return platform::Körfel(platform::Fel_fil_saknas);
        case QImageReader::DeviceError: return platform::Körfel(platform::Fel_åtkomst);
        default: return platform::Körfel(Fel_ogiltig_bild, "Invalid picture");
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

void Ombrasko_visa::Get_Reklambild(int16 Bildtyp) {
    const std::string proc = "Get_Reklambild(" + std::to_string(Bildtyp) + ")";
    QLabel* const kontroller[5] = {Image3, Image1, Image2, Image2, Image4};
    if (Bildtyp < 0 || Bildtyp > 4) return;
    QLabel* bild = kontroller[Bildtyp];
    bilder::Bildläge& b = Bilder.bild;

    std::vector<std::string> filer;
    data.steg(proc, [&] { filer = bilder::bildfiler(b.Bildmapp); });
    // Pictures that could not be read are passed over until they change.
    std::erase_if(filer, [&](const std::string& namn) {
        const std::string sökväg = b.Bildmapp + namn;
        return b.trasiga.är_trasig(sökväg, platform::ändringstid(sökväg).value_or(0));
    });

    // The space of the kind.
    bilder::Bildytor y;
    data.steg(proc, [&] {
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
        y.Förslag_topp = incheckning::förslagens_topp(Layout.Frame[1].width, Layout.text_rad.top,
                                                      Layout.text_val.height);
    });

    // Draw until a picture loads; one that cannot be read is said once and left out.
    QImage laddad;
    bilder::Bildplats plats;
    while (laddad.isNull()) {
        const std::optional<std::string> namn = bilder::välj_bild(b, Bildtyp, filer);
        if (!namn) return;  // no picture: the control stays as it was
        const std::string sökväg = b.Bildmapp + *namn;
        const bool ok = data.steg(proc, [&] {
            QImageReader läsare(QString::fromStdString(platform::native_path(sökväg).string()));
            QSize storlek = läsare.size();
            if (!storlek.isValid()) {
                // The size is not in the file's header: the whole picture tells it.
                laddad = läsare.read();
                if (laddad.isNull()) throw läsfel(läsare.error());
                storlek = laddad.size();
            }
            plats = bilder::passa_bild(Bildtyp, twips(storlek.width()), twips(storlek.height()), y);
            const QSize mål(std::max(1, px(plats.width)), std::max(1, px(plats.height)));
            if (laddad.isNull()) {
                // A picture shrunk to fit is read at its final size.
                if (mål != storlek) läsare.setScaledSize(mål);
                laddad = läsare.read();
                if (laddad.isNull()) throw läsfel(läsare.error());
            }
        });
        if (!ok) {
            laddad = QImage();
            b.trasiga.filer.insert({sökväg, platform::ändringstid(sökväg).value_or(0)});
            std::erase(filer, *namn);
        }
    }

    data.steg(proc, [&] {
        bild->setVisible(false);
        if (Bildtyp == bilder::Lista_bredvid || Bildtyp == bilder::Rondbild) Pip_väntar = -1;
        bild->setScaledContents(true);
        bild->setPixmap(QPixmap::fromImage(laddad));
        bild->setGeometry(px(plats.left), px(plats.top), std::max(1, px(plats.width)), std::max(1, px(plats.height)));
        // The information and round pictures lie over the page; the list picture
        // under the page's texts, so that the registration prompts that run across
        // the page stay readable over it.
        if (bild == Image2) bild->lower();
        else bild->raise();
        bild->setVisible(true);
    });
}

void Ombrasko_visa::Timer6_Timer() {
    constexpr std::string_view proc = "Ombrasko_visa:Timer6_Timer";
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
    QLabel* const kontroller[5] = {Image3, Image1, Image2, Image2, Image4};
    for (const bilder::Kanalsteg& st : steg) {
        data.steg(proc, [&] {
            switch (st.vad) {
                case bilder::Kanalsteg::Dölj_bild: kontroller[st.nr]->setVisible(false); break;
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
}
