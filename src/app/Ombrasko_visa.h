#pragma once
// The main window: the start screen, the main page, the round clock and the
// full-screen picture stacked as four frames, with the timers that drive the
// program. One class; its member functions live in the files of the subsystem
// that owns them (start-up and layout in app/, the main loop in live/, the main
// page in screens/, the key handler in checkin/).
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "app/autolabel.h"
#include "app/layout_rules.h"
#include "app/settings_file.h"
#include "app/sibling_files.h"
#include "checkin/entry_rules.h"
#include "data/Data.h"
#include "live/clock_rules.h"
#include "live/forwarding.h"
#include "live/greeting_rules.h"
#include "live/live_state.h"
#include "live/status_rules.h"
#include "live/remote_contact.h"
#include "live/remote_panel.h"
#include "platform/activity.h"
#include "platform/sound.h"
#include "platform/measure.h"
#include "platform/screens.h"
#include "platform/serial.h"
#include "screens/list_layout.h"
#include "screens/pictures_loader.h"
#include "screens/pictures_state.h"

class QCloseEvent;
class betalning1;
class Form_Parbort;
class Show_Cafe;
class Show_Kaffe;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class Show_Inst;

// No Q_OBJECT: the meta-object compiler cannot read the program's Swedish
// identifiers, and the window needs no signals of its own (timers and buttons
// are connected to lambdas).
class Ombrasko_visa : public QWidget, public Visningsinställningar {
public:
    explicit Ombrasko_visa(Data& data, QWidget* parent = nullptr);
    ~Ombrasko_visa() override;

    // The shared data module and the values that the window and the module share.
    Data& data;
    std::string& Grund_Mapp;  // club root, without a trailing backslash
    std::string& Show_Mapp;   // this program's folder under the club root
    std::string& Text_Mapp;   // the scoring program's text folder, with a trailing backslash
    std::string& Mode;        // "0", "1" or "2"
    std::string& Mapp_Dator;  // the scoring computer's name

    // The folder that holds the program (a path text without a trailing
    // backslash); main sets it before the first Form_Load.
    std::string Programmapp;

    // ---- Window values ----------------------------------------------------------
    int16 Screen_Width = 0, Screen_Height = 0;  // screen size in pixels
    std::string Spelavgift_belopp, Kaffe_Belopp, Smorgas_Belopp, Bulle_Belopp;
    bool Omstart = false;      // the settings dialog asks for a restart
    int16 SHOW_Funktion = 0;   // registration code of the current schedule entry

    // ---- Controls -----------------------------------------------------------------
    // Frame[0] start screen, [1] main page, [2] round clock, [3] full-screen picture.
    std::array<QFrame*, 4> Frame{};
    QFrame* Frame_uppstart = nullptr;     // the start-up box on the start screen
    QLabel* Label_txt = nullptr;          // progress text of the start-up box
    QLabel* Label_version = nullptr;      // "Version ..."
    QPushButton* Knapp_uppstart = nullptr;  // "Inställningar" in the start-up box
    QLabel* Tidtagare_Mini1 = nullptr;    // the small clock of the main page (Frame[1])

    QTimer Timer1;  // main loop (1 s)
    QTimer Timer2;  // digit blink of the name-entry proposals
    QTimer Timer3;  // start-up sequence (100 ms)
    QTimer Timer4;  // heartbeat (200 ms)
    QTimer Timer5;  // remote contact (100 ms)
    QTimer Timer6;  // picture scheduler
    QTimer Timer7;  // club-root watcher (500 ms, then 20 s)
    QTimer Timer8;  // information ticker (100 ms)

    // ---- Load, heartbeat, club root and end ----------------------------------------
    void Form_Load();
    void Timer4_Timer();
    void Timer7_Timer();
    // Asks whether to end; sets Cancel when the answer is not Yes.
    void Form_Unload(int16& Cancel);

    // ---- Start-up sequence --------------------------------------------------------
    void Timer3_Timer();
    // The steps that read the scoring program's files (sibling settings and mode
    // folders, weekly schedule, club picture and welcome texts).
    void Läs_Ombraskoinställningar();   // step 3
    void Läs_Tävlingsschema();          // step 4
    void Läs_Startuppbild();            // step 5
    // Member register and partner history.
    void Läs_Medlemsregister();         // step 6
    void Läs_Partnerfil();              // step 7
    // Screen layout pass and remote-port search; `ensam` when "Grundinst" runs it
    // alone (then its first failing step ends it and the caller reports).
    void Layoutpass(bool ensam = false);

    // ---- Handlers of the other subsystems ---------------------------------------------
    void Timer1_Timer();
    // The fee line (or the error count) takes the width of its text at the main
    // page's right edge: at each pass, and at the end of the start-up for the
    // window's size.
    void ställ_avgiftsraden();
    void Timer2_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer8_Timer();
    void Knapp_Click(int16 Index);
    void Knapp_uppstart_Click();

    // ---- Window state -----------------------------------------------------------------
    int16 Autobekräftelse = 0;    // 1: check-in accepts the chosen player at once
    std::int32_t Omstartsräknare = 0;  // start-up countdown in Timer3 ticks
    int16 Mappkoll_startad = 0;   // -1 once the watcher has passed after a load
    std::string Räknarfil;        // the heartbeat file
    std::string Räknarvärde;      // the heartbeat's last value
    std::string Vald_rot;         // the watcher's last own choice of club root
    std::string Hårdlänkar_sagda_för;  // the club root whose folders the start looked at for shared ones
    int16 Endast_layout = 0;      // 1: the next Timer3_Timer runs the layout pass only
    int16 Uppstart_klar = 0;      // -1 once a start-up sequence has completed
    std::array<std::string, 13> Månadsnamn;  // 1..12; 0 stays empty
    std::array<std::string, 31> Taltext;     // 0..30
    Tabell<Tabell<int16>> Resultat_inne, Resultat_kvar;  // [board in round][round], 0..100
    // The procedure name that the start-up's error reports begin with.
    std::string Uppstart_procedur;

    // ---- The scoring program's files (start-up steps 3 to 7) ---------------------------
    std::string Klubb;            // the club's name: "Bridgeklubben" unless its settings name one
    int16 Member = 0;             // the partner file's last member; check-in's chosen player
    Schematabell Tävlingsschema;  // the week's competitions, read by the main loop
    int16 Partnerfil_finns = 0;   // 1 once a partner file was found; check-in proposes partners

    // ---- Screen layout, remote port and frame switching (layout.cpp, frames.cpp) ----
    // The controls the layout pass places, made by skapa_layoutkontroller(). On
    // the window: the operator row. Frame[0]: welcome1..3, Image5 (the club
    // picture), Label_version, Knapp_Visa_Resultat. Frame[1]: Label_Fel, header,
    // Headertxt, Alert_text, footer, Text_hjälp, text_rad, Frame_bak, text_val,
    // Frame_bordsplacering with Label_Bordsplacering, Tidtagare_Mini1..3,
    // Frame_välkommen with its labels, Frame_delete. Frame[2]: Label_Rond,
    // Text_Antal, Tidtagare, Rondtext, Label_Mode.
    std::array<QPushButton*, 14> Knapp{};
    QLineEdit* Tid = nullptr;
    QCheckBox* Utan_hcp = nullptr;
    QCheckBox* Check_ljud = nullptr;
    QRadioButton* Option_Remote = nullptr;
    QLabel *Label_medel = nullptr, *Label_cafe = nullptr, *Label_trafik = nullptr, *Label1 = nullptr,
           *Label6 = nullptr, *Label_Monitor = nullptr;
    QLabel *Label_fjärron = nullptr, *Label_Fjärroff = nullptr, *Label_Port = nullptr;
    QLabel *welcome1 = nullptr, *welcome2 = nullptr, *Label_Fel = nullptr;
    // Labels that size themselves to their text (Autoetikett) while autosize is on.
    Autoetikett* welcome3 = nullptr;
    QLabel* Image5 = nullptr;
    QPushButton* Knapp_Visa_Resultat = nullptr;
    QLabel *header = nullptr, *Headertxt = nullptr, *Alert_text = nullptr, *footer = nullptr,
           *Text_hjälp = nullptr, *text_rad = nullptr, *text_val = nullptr;
    QFrame* Frame_bak = nullptr;
    QFrame* Frame_bordsplacering = nullptr;
    Autoetikett* Label_Bordsplacering = nullptr;
    QLabel *Tidtagare_Mini2 = nullptr, *Tidtagare_Mini3 = nullptr;
    QFrame* Frame_välkommen = nullptr;
    QLabel* Frame_välkommen_rubrik = nullptr;  // the frame's title, over its top edge
    QLabel *Label_Välkommen = nullptr, *Label_spelare1 = nullptr, *Label_och = nullptr,
           *Label_spelare2 = nullptr, *Label_Välksist = nullptr;
    QFrame* Frame_delete = nullptr;
    Autoetikett *Label_Rond = nullptr, *Text_Antal = nullptr, *Tidtagare = nullptr, *Rondtext = nullptr,
                *Label_Mode = nullptr;
    // The places and sizes of the controls in twips, as the layout pass left them.
    layout::Fönstermodell Layout;
    // The remote contact's serial port, left open by the layout pass; Timer5 reads
    // its CTS line (cts() is false while no port is open).
    std::unique_ptr<platform::Seriekontakt> MSComm1;
    // Where the pass reads the first screen's size and measures text; tests
    // replace them.
    const platform::Skärmar* Skärmkälla = nullptr;
    const platform::Textmätare* Textmätare = nullptr;
    // 0: no prize-giving screen; 1 or 2: the frame to bring back when it goes.
    // Frame switching is locked while it is above 0.
    int16 Prisutdelning_ram = 0;
    // Shows Frame(0), (1) or (2) and hides the other two; (1) also starts the
    // picture scheduler Timer6. Other indexes do nothing.
    void Frame_Show(int Index);
    // Shows the operator's remote panel (on a second screen).
    void Visa_Remote();

    // ---- Ending the program, lasting faults (app/) ----------------------------------
    // Stops every timer of the window, shows the box and ends the program when it
    // is answered: nothing of the program runs between the decision to end and
    // the end.
    [[noreturn]] void Avsluta_med_meddelande(const std::string& text, const std::string& rubrik);
    // The heartbeat file could not be read or written at the last tick: reported
    // when the fault begins and when it ends, not at every tick.
    bool Räknarfil_fel = false;
    // ... and its report was written (the error report was on then).
    bool Räknarfil_fel_skrivet = false;
    // The load could not take the lock that refuses a second copy on the show
    // folder (platform/single_copy.h): said once in the error report, until a
    // load takes the lock again, and only once the report is kept (the start-up
    // reads from the settings whether it is), so the first load's fault is
    // said by the start-up.
    struct Kopielåsfel {
        bool upptaget = false;  // this fault is taken up for the report
        int nummer = 0;         // what the report is yet to say (empty text: nothing)
        std::string text;
    } Kopielås_fel;
    void säg_kopielåsets_fel();

    // ---- Shared between the subsystems --------------------------------------------
    // Each group is owned by the folder it names: that folder defines the
    // functions and is the only writer of the values, unless a comment says so.

    // live/: the main loop, the file exchange with the scoring program, sounds.
    void Timer1_Visa(std::string text);  // trace step: shows progress, pumps events, 20 ms
    void Läs_Filer();                    // registration forwarding, alert file, reload
    void Ljud();                         // one beep when the sound box is ticked
    void PlaySound(std::string File);    // sound\<File>.wav, to its end
    int16 Vyspärr = 0;                   // seconds left of the manual-view hold (buttons set it)
    std::string filename;                // the competition file's name without folder
    std::string Frame_akt;               // "1" or "2": the frame on show (a Slave: the Master's)

    // live/ (main loop, file exchange, guide-card step): its own state, its
    // machine interfaces, and the values it publishes for the clock and the pages.
    live::Huvudloop Loop;                // uptime, trace, the pass in progress
    live::Filutbyte Utbyte;              // alert values, last counter, reload count
    platform::Ljudutgång* Ljudutgång = &live::standard_ljudutgång();       // WAV playback
    platform::Användaraktivitet* Aktivitet = &live::standard_aktivitet();  // keep-alive activity
    bool Ingen_ljudenhet_loggad = false; // "no audio output" is logged once
    // Key presses reach Form_KeyDown (checkin/ reads it); the loop switches it off
    // while a guide card is named or the clock runs, the idle clock on again.
    bool KeyPreview = true;
    // Result rows of the competition file, counted at each reload.
    int16 Resultat_totalt = 0, Resultat_ospelade = 0, Resultat_blinda = 0, Resultat_klara = 0;
    int16 Resultat_finns = 0;            // 1 when scores follow the last result list
    int16 Antal_deltagare = 0;           // entries of the list: the reload sets 0, screens/ counts
    // The guide card last taken on and what it gave: seat texts per pair or
    // player (0..100) and the card's header values (screens/ sets Guide_Brickor
    // to "24" when it is empty).
    std::string Bordsplacering_text;
    std::array<std::string, 101> Bordsplats;
    std::string Guide_nr, Guide_Brickor, Guide_Ronder, Guide_Perrond, Guide_Nummer, Guide_Version,
        Guide_Frirondspar, Guide_Datum, Guide_Sign, Guide_Text;
    // The steps of Läs_Filer.
    void vidarebefordra_registreringar();
    void läs_larmfil();
    // The alert file's path text in this mode.
    std::string larmfilens_väg() const;
    bool läs_om_tävlingen();             // false: no reload (nothing cleared, counter not taken)
    void skriv_kopian();                 // Master: the copy for Slaves that waits, if one does
    void ta_kopians_räknare();           // Master's first pass: the counter of the copy in place
    void visa_rubrik(const std::string& värde);
    void Guidesteg();                    // seat texts and movement of a newly named guide card

    // live/: the Master and Slave status file, account forwarding, the greeting.
    void Statusfil_skriv();              // Master: write the status file, forward one account file
    void Statusfil_läs();                // Slave: read the Master's status file and apply it
    void Välkomna_nya_par();             // greeting of newly registered pairs
    void visa_välkomstrubrik();          // the greeting frame's title over its top edge
    int16 Senast_välkomnad = 0;          // the last pair greeted
    int16 Antal_välkomna = 0;            // pairs registered (the start list sets it)
    // Their own state: the [alert] value and the faults said once; the
    // greeting's countdown and competition.
    live::Statusläge Status;
    live::Välkomstläge Välkomst;
    void vidarebefordra_kontofil();      // Master: one pending account file to the accounts

    // live/: the round clock and the operator buttons.
    void Klocksteg();                    // one step of the round clock per pass
    int16 Klockläge = 0;                 // 0 idle, 1 to the tables, 2 playing, 3 warning,
                                         // 4 changeover, 5 coffee break, 8 paused
    int16 Aktuell_rond = 0;
    int16 Visa_Inst = 0;                 // 1 while the settings dialog is open
    void Knapp_Visa_Resultat_Click();    // the start screen's "Visa resultat": button 13

    // screens/: the main page.
    void Huvud();                        // rebuilds the main page while Pip_väntar is set
    int16 Pip_väntar = 0;                // -1: the main page must be rebuilt (anyone sets it)
    // Tables 0..45 of the current round that still lack a result; made by the
    // first rebuild (empty until then).
    Tabell<int16> Bord_kvar;
    void Utan_hcp_Click();               // the "Utan HCP" box changed: rebuild now
    // The result page (from Huvud). Without `ombyggnad` (the page laid out again
    // for a new window size) it records no trace codes, so no events run.
    void Visa_Resultat(bool ombyggnad = true);
    void Visa_Spalt(int16 kolumn, int16 antal);  // header copy over list column 2..4
    // The seven label arrays of Frame[1]: item 0 the header row, 1..skärm::Sista_rad
    // the rows, then the header copies over list columns 2..4 (skärm::kopia); the
    // measure row lives in the model only. Made with the window.
    Tabell<QLabel*> Placering, Placering2, Namn, Poäng, Procent, Handicap1, Handicap2;
    int16 Antal_visade = 0;              // ranked rows on the result page
    // The arrays as the list rules see them, and what the widgets show of them.
    std::unique_ptr<skärm::Etiketter> Listmodell;
    skärm::Spaltinställning Spalt;
    std::vector<skärm::Cell> Visade_celler;  // as last given to the widgets, by kolumn and item
    Tabell<QLabel*>& Etikettrad(skärm::Kolumn k);
    void skapa_listetiketter();
    void visa_listetiketterna();         // the widgets take the model's cells
    // The start list; without `ombyggnad` it starts no clock.
    void bygg_startlistan(bool ombyggnad);
    // The welcome line, the start list or the result page from the standings and
    // counts of the last rebuild, at the window's layout. A rebuild (`ombyggnad`)
    // records its trace codes, which let events run, and may start the clock
    // from the start list; the page laid out again for a new window size does
    // neither.
    void rita_huvudsidan(bool ombyggnad);
    bool Huvudsida_byggd = false;        // a rebuild has drawn the page
    // At the end of the start-up, after its layout pass: a page that has been
    // built is laid out for the window's size as it is now, before the window
    // can draw it (a restart at a new size), without a rebuild.
    void Huvudsida_ny_storlek();

    // screens/: the information ticker (Timer8_Timer), over the main page's footer.
    QLabel* Label_Info = nullptr;

    // screens/: the picture channels and the clock label fit (Timer6_Timer). Image1
    // lies on the picture page Frame[3], Image2 (the list picture; the lists keep
    // left of it while it is visible) and Image3 (the information picture) on the
    // main page, Image4 (the round picture) in the clock frame.
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    // Draws a picture of the kind from Bilder.bild.Bildmapp and has it read;
    // it is fitted, placed and shown when it has been read, and the control
    // keeps what it shows until then (or for good, when none can be read).
    void Get_Reklambild(int16 Bildtyp);
    // The channels' counters, the picture lists, the fit's remembered captions
    // and the ticker's counter.
    Skärmbilder Bilder;
    // The worker that reads the pictures, away from the window's thread; a
    // test may replace its decoder.
    bilder::Bildläsare Bildläsning;
    // Waits until the pictures asked for so far have been read (or given up)
    // and are in their controls, as the window's events would put them: for a
    // caller that must see them now (tests, screenshots).
    void vänta_på_bilder();

    // checkin/: the name entry and its dialogs.
    // KeyCode: the Windows virtual-key code; Shift: 1 Shift, 2 Ctrl, 4 Alt.
    void Form_KeyDown(int16& KeyCode, int16& Shift);
    std::string Retur;                   // the check-in dialogs' answer
    std::string Inmatat;                 // the entry buffer; empty while no entry is made
    int16 Member1 = 0;                   // Kid of the first player of the pair being entered
    std::array<QFrame*, 10> Frame_namn{};  // the nine proposal frames, 1..9
    // The labels of each proposal frame, 1..9: the green selector, the name, the
    // member and club numbers, the address and the postal code with the town.
    std::array<QLabel*, 10> text_siffra{}, Text_Namn{}, Text_Mid{}, Text_Kid{}, Text_Adress{}, Text_ort{};
    // Places proposal frames 1..n in rows above the guidance line (hides all nine
    // for n outside 1..9), moves the status line above them, sets Pip_väntar.
    void Frame_namn_flytta(int16 n);
    // A click on proposal frame Index (or a label in it) presses its selector.
    void Frame_namn_Click(int16 Index);
    incheckning::Inmatningsläge Incheckning;  // the key handler's own state
    void skapa_förslagsramar();          // makes the proposal frames (the constructor calls it)
    // The café questions and the payment window, each a window of its own: shown
    // without waiting; each puts its answer into Retur when it closes (check-in
    // empties Retur and pumps events until it is set).
    void Visa_Show_Cafe(const std::string& fråga);
    void Visa_Show_Kaffe(const std::string& fråga);
    void Visa_betalning1();

    // checkin/: the payment window (betalning1.cpp). The window of the last
    // payment; it deletes itself when it has closed.
    QPointer<betalning1> Betalningsfönster;
    // What the last payment debited, with its pair, once its account lines are
    // in the journal ("12-7 Anna Berg - Östen Ek: Anna Berg 40 kronor"); empty
    // when nothing was debited. Check-in names it when the registration is
    // then given up.
    std::string Bokförd_betalning;

    // checkin/: the café questions and the pair removal (cafe_window.cpp,
    // removal_window.cpp). The windows while they are open; each deletes itself
    // when it has closed.
    QPointer<Show_Cafe> Cafefönster;
    QPointer<Show_Kaffe> Kaffefönster;
    QPointer<Form_Parbort> Parbortfönster;
    // The lines "Blev det fel?", "Tag bort par" and "Klicka här!" in Frame_delete;
    // a click on any of them or on the box opens the removal window.
    std::array<QLabel*, 3> Label_Delete{};
    void skapa_parbortruta();            // makes them (the constructor calls it)
    void Label_Delete_Click(int16 Index);
    void Frame_delete_Click();
    // Disables the main window and shows the removal window, which enables it
    // again when it closes.
    void Tag_Bort_Par();

    // settings/: the settings dialog, opened and closed by operator button 0.
    void Öppna_Show_Inst();              // shows it without waiting (its load fills it)
    void Stäng_Show_Inst();              // closes it; its close steps run
    struct Inställningsdialog {
        Show_Inst* fönster = nullptr;    // the dialog while it is open
        int16 Antal_försök = 0;          // folder tests run since the program started
    } Inst_tillstånd;

    // ---- Round clock and operator buttons (live/clock_*, live/buttons_*) ----------------
    // The clock's own memory, and the clock as the pause button left it: slot 0
    // the state, 2 and 3 the captions of Tidtagare and Tidtagare_Mini1, 4 and 5
    // their fore colours, 6 the caption of Tidtagare_Mini2, 9 and 10 the caption
    // and fore colour of Rondtext (colours as decimal numbers).
    klocka::Klockminne Klockminne;
    std::array<std::string, 21> Pausbild;
    // The values the clock step reads, gathered from the window and the data module.
    klocka::Klockindata Klockindata_nu() const;
    // Carries out what a clock step asks for, in order.
    void Klockåtgärder(const std::vector<klocka::Åtgärd>& åtgärder);
    // The captions of the big clock (Tidtagare, Rondtext) and of the small one
    // (Tidtagare_Mini1..3); the clock labels whose captions differ from `före`
    // are fitted at once, reporting under `proc`.
    struct Klocktexter {
        std::array<QString, 2> stora;
        std::array<QString, 3> små;
    };
    Klocktexter klocktexter() const;
    void passa_ändrade_klocktexter(const Klocktexter& före, std::string_view proc);
    // Buttons 8 (pause) and 9 (start and stop), reporting under `proc`.
    void Pausknapp(const std::string& proc);
    void Startknapp(const std::string& proc);

    // ---- Remote contact and remote panel (live/remote_*) --------------------------------
    fjärr::Kontaktläge Fjärrkontakt;     // Timer5_Timer's level and countdowns
    Fjärrpanel Fjärrpanelen;             // the operator's panel, made by Visa_Remote
    int16 Update = 0;                    // the panel's "Update" toggle (nothing reads it)

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* händelse) override;  // key preview (checkin/)

private:
    void skapa_layoutkontroller();
    void skapa_bildkontroller();   // screens/: Image1..4 and Label_Info
    void passa_klocktexter();      // screens/: the second half of Timer6_Timer
    // screens/: its two fits, also run by the clock step for a caption it has
    // just changed. The big clock's fit goes by the captions remembered in `p`.
    void passa_stora_klocktexter(klocka::Klockpassning& p, std::string_view proc);
    void passa_småklockor(std::string_view proc);
    // live/: the results line at the bottom of the clock frame fitted to its
    // caption, between the round label and the wall clock.
    void passa_resultatraden();
    // screens/: the room of each kind of picture, read from the frames and labels.
    bilder::Bildytor bildytorna() const;
    // screens/: each picture that shows placed for the room it has now, as a
    // picture loaded there is (after a restart at another window size); one
    // that can no longer be read is hidden until its channel's next show.
    void placera_bilderna_om(std::string_view proc);
    // screens/: the list picture beside the lists moved below the small clock's
    // last line when the clock grows a line into it (a changeover, a coffee break).
    void följ_småklockan(std::string_view proc);
    // screens/: a change of picture's steps: the next file of the control's
    // change opened and handed to the worker; the worker's results taken;
    // the change ended (the picture page goes up with its picture); a change
    // whose picture is no longer wanted dropped; a file's failure said, or
    // left for the next change to say. ta_emot_bilder returns the number of
    // results it took.
    void försök_bild(int kontroll);
    int ta_emot_bilder();
    void bildbyte_klart(int kontroll);
    void avbryt_bildbyte(int kontroll);
    void bildfel(int kontroll, const std::string& sökväg, int fel, const std::string& beskrivning, bool avkodad);
    void läs_layoutkontroller();
    void tillämpa_layout();
    void uppstartssteg(int n, const char* text);
    void läs_egen_inställningsfil();
    void uppstart_slut();
    int Timer3_djup_ = 0;
    // The key press that key preview has handed to Form_KeyDown and now passes
    // on to the control it was meant for (checkin/).
    const QEvent* Förhandsvisad_tangent_ = nullptr;
};
