// The screen layout pass and the remote-port search: the window's controls, the
// pass on the window's layout model and the widgets following the model.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "app/Ombrasko_visa.h"
#include "checkin/frame_rules.h"
#include "platform/qt/qstring_text.h"
#include "platform/qt/qt_measure.h"
#include "platform/qt/qt_serial.h"
#include "screens/ticker_rules.h"

using layout::Kontroll;
using platform::qs;

namespace {

int px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_per_pixel)); }

QRect ruta_px(const Kontroll& k) { return QRect(px(k.left), px(k.top), px(k.width), px(k.height)); }

template <class W>
W* skapa(QWidget* förälder, const char* namn, const Kontroll& k) {
    auto* w = new W(förälder);
    w->setObjectName(QString::fromUtf8(namn));
    w->setGeometry(ruta_px(k));
    w->setFont(platform::qfont(k.font));
    if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W> ||
                  std::is_base_of_v<QLineEdit, W>)
        w->setText(qs(k.caption));
    return w;
}

void färg(QWidget* w, QPalette::ColorRole roll, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(roll, c);
    w->setPalette(p);
}

}  // namespace

void Ombrasko_visa::skapa_layoutkontroller() {
    static const platform::QtSkärmar qt_skärmar;
    static const platform::QtTextmätare qt_mätare;
    Skärmkälla = &qt_skärmar;
    Textmätare = &qt_mätare;
    MSComm1 = std::make_unique<platform::QtSeriekontakt>();
    Layout = layout::Fönstermodell::design(*Textmätare);
    const layout::Fönstermodell& d = Layout;

    // The operator row, on the window below the frames.
    static const char* const knappnamn[14] = {"Knapp_0", "Knapp_1", "Knapp_2",  "Knapp_3",  "Knapp_4",
                                               "Knapp_5", "Knapp_6", "Knapp_7",  "Knapp_8",  "Knapp_9",
                                               "Knapp_10", "Knapp_11", "Knapp_12", "Knapp_13"};
    for (int i = 0; i < 14; ++i) {
        Knapp[i] = skapa<QPushButton>(this, knappnamn[i], d.Knapp[i]);
        Knapp[i]->setFocusPolicy(Qt::NoFocus);
        connect(Knapp[i], &QPushButton::clicked, this, [this, i] { Knapp_Click(static_cast<int16>(i)); });
    }
    Tid = skapa<QLineEdit>(this, "Tid", d.Tid);
    Utan_hcp = skapa<QCheckBox>(this, "Utan_hcp", d.Utan_hcp);
    Check_ljud = skapa<QCheckBox>(this, "Check_ljud", d.Check_ljud);
    Option_Remote = skapa<QRadioButton>(this, "Option_Remote", d.Option_Remote);
    for (QWidget* w : std::initializer_list<QWidget*>{Utan_hcp, Check_ljud, Option_Remote})
        w->setFocusPolicy(Qt::NoFocus);
    // The operator selects the time box with a click to type a time into it.
    Tid->setFocusPolicy(Qt::ClickFocus);
    Label1 = skapa<QLabel>(this, "Label1", d.Label1);
    Label6 = skapa<QLabel>(this, "Label6", d.Label6);
    Label_Fjärroff = skapa<QLabel>(this, "Label_Fjärroff", d.Label_Fjärroff);
    Label_fjärron = skapa<QLabel>(this, "Label_fjärron", d.Label_fjärron);
    Label_Port = skapa<QLabel>(this, "Label_Port", d.Label_Port);
    Label_medel = skapa<QLabel>(this, "Label_medel", d.Label_medel);
    Label_cafe = skapa<QLabel>(this, "Label_cafe", d.Label_cafe);
    // The uptime and trace takes what the row leaves: in the row's font, as far
    // as its words fit.
    auto* trafik = skapa<Autoetikett>(this, "Label_trafik", d.Label_trafik);
    trafik->sätt_släpp_det_som_inte_ryms(true);
    Label_trafik = trafik;
    Label_Monitor = skapa<QLabel>(this, "Label_Monitor", d.Label_Monitor);

    // Start screen.
    QFrame* start = Frame[0];
    const QColor mörkblå(0, 0, 128);
    welcome1 = skapa<QLabel>(start, "welcome1", d.welcome1);
    welcome2 = skapa<QLabel>(start, "welcome2", d.welcome2);
    welcome3 = skapa<Autoetikett>(start, "welcome3", d.welcome3);
    for (QLabel* l : std::initializer_list<QLabel*>{welcome1, welcome2, welcome3}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        färg(l, QPalette::WindowText, mörkblå);
    }
    Image5 = skapa<QLabel>(start, "Image5", d.Image5);
    Label_version->setParent(start);
    Label_version->setFont(platform::qfont(d.Label_version.font));
    Label_version->setVisible(true);
    Knapp_Visa_Resultat = skapa<QPushButton>(start, "Knapp_Visa_Resultat", d.Knapp_Visa_Resultat);
    Knapp_Visa_Resultat->setFocusPolicy(Qt::NoFocus);
    connect(Knapp_Visa_Resultat, &QPushButton::clicked, this, [this] { Knapp_Visa_Resultat_Click(); });
    Frame_uppstart->raise();

    // Main page.
    QFrame* huvud = Frame[1];
    Label_Fel = skapa<QLabel>(huvud, "Label_Fel", d.Label_Fel);
    färg(Label_Fel, QPalette::WindowText, QColor(192, 0, 0));
    header = skapa<Autoetikett>(huvud, "header", d.header);
    Headertxt = skapa<Autoetikett>(huvud, "Headertxt", d.Headertxt);
    Alert_text = skapa<QLabel>(huvud, "Alert_text", d.Alert_text);
    footer = skapa<QLabel>(huvud, "footer", d.footer);
    Text_hjälp = skapa<Autoetikett>(huvud, "Text_hjälp", d.Text_hjälp);
    text_rad = skapa<Autoetikett>(huvud, "text_rad", d.text_rad);
    Frame_bak = skapa<QFrame>(huvud, "Frame_bak", d.Frame_bak);
    Frame_bak->setVisible(false);
    text_val = skapa<Autoetikett>(huvud, "text_val", d.text_val);
    for (QLabel* l : {header, Headertxt, footer, text_val}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The status line stands on the footer's place: it covers the footer while
    // it shows, rather than mixing the two lines' letters.
    text_val->setAutoFillBackground(true);
    Frame_bordsplacering = skapa<QFrame>(huvud, "Frame_bordsplacering", d.Frame_bordsplacering);
    Frame_bordsplacering->setFrameShape(QFrame::Box);
    Frame_bordsplacering->setAutoFillBackground(true);
    Frame_bordsplacering->setVisible(false);
    Label_Bordsplacering = skapa<Autoetikett>(Frame_bordsplacering, "Label_Bordsplacering", d.Label_Bordsplacering);
    Tidtagare_Mini1->setGeometry(ruta_px(d.Tidtagare_Mini1));
    Tidtagare_Mini1->setFont(platform::qfont(d.Tidtagare_Mini1.font));
    Tidtagare_Mini2 = skapa<QLabel>(huvud, "Tidtagare_Mini2", d.Tidtagare_Mini2);
    Tidtagare_Mini3 = skapa<QLabel>(huvud, "Tidtagare_Mini3", d.Tidtagare_Mini3);
    Frame_välkommen = skapa<QFrame>(huvud, "Frame_välkommen", d.Frame_välkommen);
    Frame_välkommen->setFrameShape(QFrame::Box);
    Frame_välkommen->setAutoFillBackground(true);
    Frame_välkommen->setVisible(false);
    // The frame's title is drawn over its top edge at the left, in the frame's
    // font, as a frame's caption is; the greeting sets it.
    Frame_välkommen_rubrik = new QLabel(Frame_välkommen);
    Frame_välkommen_rubrik->setObjectName("Frame_välkommen_rubrik");
    Frame_välkommen_rubrik->setTextFormat(Qt::PlainText);
    Frame_välkommen_rubrik->setAutoFillBackground(true);
    Frame_välkommen_rubrik->setVisible(false);
    Label_Välkommen = skapa<QLabel>(Frame_välkommen, "Label_Välkommen", d.Label_Välkommen);
    Label_spelare1 = skapa<QLabel>(Frame_välkommen, "Label_spelare1", d.Label_spelare1);
    Label_och = skapa<QLabel>(Frame_välkommen, "Label_och", d.Label_och);
    Label_spelare2 = skapa<QLabel>(Frame_välkommen, "Label_spelare2", d.Label_spelare2);
    Label_Välksist = skapa<QLabel>(Frame_välkommen, "Label_Välksist", d.Label_Välksist);
    for (QLabel* l : {Label_Välkommen, Label_spelare1, Label_och, Label_spelare2, Label_Välksist})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Frame_delete = skapa<QFrame>(huvud, "Frame_delete", d.Frame_delete);
    Frame_delete->setFrameShape(QFrame::Box);
    Frame_delete->setAutoFillBackground(true);
    Frame_delete->setVisible(false);

    // Round clock.
    QFrame* klocka = Frame[2];
    Label_Rond = skapa<Autoetikett>(klocka, "Label_Rond", d.Label_Rond);
    Text_Antal = skapa<Autoetikett>(klocka, "Text_Antal", d.Text_Antal);
    Tidtagare = skapa<Autoetikett>(klocka, "Tidtagare", d.Tidtagare);
    Rondtext = skapa<Autoetikett>(klocka, "Rondtext", d.Rondtext);
    Label_Mode = skapa<Autoetikett>(klocka, "Label_Mode", d.Label_Mode);
    // The clock frame is a dark board from the start, as its warning leaves it,
    // with the round label in white on it; the clock's other captions are white
    // too until the first face gives them their colours. The wall clock is black
    // on white, as its face colours it.
    färg(klocka, QPalette::Window, Qt::black);
    for (QLabel* l : {static_cast<QLabel*>(Label_Rond), static_cast<QLabel*>(Tidtagare),
                      static_cast<QLabel*>(Rondtext), static_cast<QLabel*>(Text_Antal)})
        färg(l, QPalette::WindowText, Qt::white);
    färg(Label_Mode, QPalette::WindowText, Qt::black);
    färg(Label_Mode, QPalette::Window, Qt::white);
    Label_Mode->setAutoFillBackground(true);
}

// Before a pass: what other parts of the program have changed since the last
// one and the pass measures. Captions of self-sizing labels; the club picture,
// whose control took the picture's own size until the first pass stretched it.
void Ombrasko_visa::läs_layoutkontroller() {
    auto text = [](Kontroll& k, const QLabel* l) {
        if (l) k.caption = platform::från_qs(l->text());
    };
    text(Layout.Label_version, Label_version);
    text(Layout.Label_Bordsplacering, Label_Bordsplacering);
    text(Layout.Text_Antal, Text_Antal);
    text(Layout.Label_Rond, Label_Rond);
    text(Layout.Label_Mode, Label_Mode);
    for (Kontroll* k : {&Layout.Label_version, &Layout.Label_Bordsplacering, &Layout.Text_Antal,
                        &Layout.Label_Rond, &Layout.Label_Mode})
        if (k->autosize) layout::sätt_text(*k, k->caption, *Textmätare);
    if (!Layout.Image5_stretch && !Image5->pixmap().isNull()) {
        Layout.Image5.width = Image5->pixmap().width() * platform::Twips_per_pixel;
        Layout.Image5.height = Image5->pixmap().height() * platform::Twips_per_pixel;
    }
    for (Kontroll& k : Layout.Knapp) k.synlig.reset();
    for (Kontroll& k : Layout.Frame) k.synlig.reset();
    for (Kontroll* k : {&Layout.Image5, &Layout.Label_fjärron, &Layout.Label_Fjärroff, &Layout.Option_Remote,
                        &Layout.Label_Port})
        k->synlig.reset();
}

// After a pass: the widgets take the model's places and sizes, and the fonts and
// captions that the pass sets.
void Ombrasko_visa::tillämpa_layout() {
    const layout::Fönstermodell& m = Layout;
    // The window's size is its outer size, frame and title bar included.
    const int ram_b = frameGeometry().width() - width();
    const int ram_h = frameGeometry().height() - height();
    resize(std::max(0, px(m.fönster.width) - ram_b), std::max(0, px(m.fönster.height) - ram_h));
    move(px(m.fönster.left), px(m.fönster.top));

    const std::pair<QWidget*, const Kontroll*> platser[] = {
        {Frame[0], &m.Frame[0]}, {Frame[1], &m.Frame[1]}, {Frame[2], &m.Frame[2]}, {Frame[3], &m.Frame[3]},
        {Tid, &m.Tid}, {Utan_hcp, &m.Utan_hcp}, {Check_ljud, &m.Check_ljud}, {Option_Remote, &m.Option_Remote},
        {Label_medel, &m.Label_medel}, {Label_cafe, &m.Label_cafe}, {Label_trafik, &m.Label_trafik},
        {Label1, &m.Label1}, {Label6, &m.Label6}, {Label_Monitor, &m.Label_Monitor},
        {Label_fjärron, &m.Label_fjärron}, {Label_Fjärroff, &m.Label_Fjärroff}, {Label_Port, &m.Label_Port},
        {welcome1, &m.welcome1}, {welcome2, &m.welcome2}, {welcome3, &m.welcome3}, {Label_Fel, &m.Label_Fel},
        {Label_version, &m.Label_version}, {Image5, &m.Image5}, {Knapp_Visa_Resultat, &m.Knapp_Visa_Resultat},
        {header, &m.header}, {Headertxt, &m.Headertxt}, {Alert_text, &m.Alert_text}, {footer, &m.footer},
        {Text_hjälp, &m.Text_hjälp}, {text_rad, &m.text_rad}, {Frame_bak, &m.Frame_bak}, {text_val, &m.text_val},
        {Label_Bordsplacering, &m.Label_Bordsplacering}, {Frame_bordsplacering, &m.Frame_bordsplacering},
        {Tidtagare_Mini1, &m.Tidtagare_Mini1}, {Tidtagare_Mini2, &m.Tidtagare_Mini2},
        {Tidtagare_Mini3, &m.Tidtagare_Mini3}, {Frame_välkommen, &m.Frame_välkommen},
        {Label_Välkommen, &m.Label_Välkommen}, {Label_spelare1, &m.Label_spelare1}, {Label_och, &m.Label_och},
        {Label_spelare2, &m.Label_spelare2}, {Label_Välksist, &m.Label_Välksist}, {Frame_delete, &m.Frame_delete},
        {Label_Rond, &m.Label_Rond}, {Text_Antal, &m.Text_Antal}, {Tidtagare, &m.Tidtagare},
        {Rondtext, &m.Rondtext}, {Label_Mode, &m.Label_Mode},
    };
    for (auto [l, k] : {std::pair{welcome3, &m.welcome3}, {Label_Bordsplacering, &m.Label_Bordsplacering},
                        {Label_Rond, &m.Label_Rond}, {Text_Antal, &m.Text_Antal}, {Tidtagare, &m.Tidtagare},
                        {Rondtext, &m.Rondtext}, {Label_Mode, &m.Label_Mode}})
        l->sätt_autosize(k->autosize, false);
    for (auto [w, k] : platser) w->setGeometry(ruta_px(*k));
    for (int i = 0; i < 14; ++i) {
        Knapp[i]->setGeometry(ruta_px(m.Knapp[i]));
        Knapp[i]->setFont(platform::qfont(m.Knapp[i].font));
    }
    // The operator row's font, which a narrow window takes down.
    for (auto [w, k] : {std::pair<QWidget*, const Kontroll*>{Tid, &m.Tid}, {Utan_hcp, &m.Utan_hcp},
                        {Check_ljud, &m.Check_ljud}, {Option_Remote, &m.Option_Remote}, {Label1, &m.Label1},
                        {Label6, &m.Label6}, {Label_fjärron, &m.Label_fjärron}, {Label_Fjärroff, &m.Label_Fjärroff},
                        {Label_Port, &m.Label_Port}, {Label_medel, &m.Label_medel}, {Label_cafe, &m.Label_cafe},
                        {Label_trafik, &m.Label_trafik}, {Label_Monitor, &m.Label_Monitor}})
        w->setFont(platform::qfont(k->font));

    // Fonts and captions the pass sets.
    for (auto [l, k] : {std::pair<QLabel*, const Kontroll*>{footer, &m.footer}, {welcome3, &m.welcome3}, {Alert_text, &m.Alert_text},
                        {Text_hjälp, &m.Text_hjälp}, {text_rad, &m.text_rad},
                        {Label_Bordsplacering, &m.Label_Bordsplacering}, {Label_Rond, &m.Label_Rond},
                        {Text_Antal, &m.Text_Antal}, {Tidtagare, &m.Tidtagare}, {Label_Mode, &m.Label_Mode},
                        {Tidtagare_Mini1, &m.Tidtagare_Mini1}})
        l->setFont(platform::qfont(k->font));
    for (auto [l, k] : {std::pair<QLabel*, const Kontroll*>{welcome3, &m.welcome3}, {Tidtagare, &m.Tidtagare}, {Rondtext, &m.Rondtext},
                        {Tidtagare_Mini1, &m.Tidtagare_Mini1}, {Label_Port, &m.Label_Port}})
        l->setText(qs(k->caption));
    welcome3->setWordWrap(m.welcome3.wordwrap);
    // The club name's last size is the first that reaches its bound, so the text
    // may be a little wider than its label: the label is then widened, centred in
    // the start screen as the name was while it grew, rather than cutting the
    // name's first and last letters.
    if (!m.welcome3.wordwrap) {
        const int text = px(Textmätare->mät(m.welcome3.caption, m.welcome3.font).bredd) + 2;
        const QRect r = welcome3->geometry();
        if (text > r.width()) {
            const int bredd = std::min(text, Frame[0]->width());
            welcome3->setGeometry((Frame[0]->width() - bredd) / 2, r.top(), bredd, r.height());
        }
    }
    Image5->setScaledContents(m.Image5_stretch);

    const std::pair<QWidget*, const Kontroll*> synliga[] = {
        {Frame[0], &m.Frame[0]},         {Image5, &m.Image5},           {Label_fjärron, &m.Label_fjärron},
        {Label_Fjärroff, &m.Label_Fjärroff}, {Option_Remote, &m.Option_Remote}, {Label_Port, &m.Label_Port},
    };
    for (auto [w, k] : synliga)
        if (k->synlig) w->setVisible(*k->synlig);
}

void Ombrasko_visa::Layoutpass(bool ensam) {
    const layout::Stegvakt vakt = ensam ? layout::Stegvakt(layout::utan_vakt)
                                        : layout::Stegvakt([this](const std::function<void()>& steg) {
                                              data.steg(Uppstart_procedur, steg);
                                          });
    läs_layoutkontroller();
    layout::Layoutinställningar s;
    s.Size_Width = Size_Width;
    s.Size_Height = Size_Height;
    s.Screen2 = Screen2;
    s.Start_Screen2 = Start_Screen2;
    s.Klubb = Klubb;
    // The model's changes reach the widgets also when a step ends a pass that runs
    // alone.
    struct Tillämpa {
        Ombrasko_visa& v;
        ~Tillämpa() { v.tillämpa_layout(); }
    } tillämpa{*this};
    layout::layoutpass(Layout, s, layout::Layoutmiljö{*Textmätare, *Skärmkälla, [this] { Visa_Remote(); }},
                       vakt);
    // The pair-removal box keeps clear of the check-in's proposals and status
    // line, which a small page has to give the whole width.
    vakt([&] {
        Layout.Frame_delete.top =
            incheckning::borttagningsrutans_topp(Layout.Frame_delete.top, Layout.Frame_delete.height,
                                                 Layout.Frame[1].width, Layout.text_rad.top, Layout.text_val.height);
    });
    layout::Fjärrinställningar f{Fjärr_Aktiv, Fjärr_Auto, Fjärr_Port};
    {
        // The port found stays found also when the search then reports a failure.
        struct Hittad {
            int16& ut;
            const layout::Fjärrinställningar& f;
            ~Hittad() { ut = f.Fjärr_Port; }
        } hittad{Fjärr_Port, f};
        layout::fjärrsteg(Layout, f, *MSComm1, vakt);
    }
    // The ticker; a running ticker keeps its rhythm. After the start-up's pass (at
    // the first start, or at a restart that may bring a new window size) its next
    // tick lays the line out for the window as it is now; the operator's pass
    // alone keeps the window's size, and the line.
    if (!ensam) ticker::glöm_utlagd_text(Bilder.ticker);
    if (!Timer8.isActive()) Timer8.start();
}
