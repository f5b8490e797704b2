// Steps 3 to 5 of the start-up: the scoring program's settings and the mode
// folders, its weekly schedule, the club picture and the welcome texts.
#include <QByteArray>
#include <QPixmap>

#include "app/Ombrasko_visa.h"
#include "app/sibling_files.h"
#include "data/file_bounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qstring_text.h"

void Ombrasko_visa::Läs_Ombraskoinställningar() { ::Läs_ombraskoinställningar(data, Uppstart_procedur, Klubb); }

void Ombrasko_visa::Läs_Tävlingsschema() { ::Läs_tävlingsschema(data, Uppstart_procedur, Tävlingsschema); }

void Ombrasko_visa::Läs_Startuppbild() {
    // The picture control takes the picture's own size; the layout pass then
    // stretches it to the room below the club name, keeping its proportions.
    Hämta_klubbild(data, Uppstart_procedur, [&](const std::string& sökväg) {
        // Read the program's own way, no larger than a picture is, and handed
        // to the reader as bytes.
        QByteArray bytes;
        if (const int e = platform::läs_för_qt(sökväg, filgränser::Största_bild, bytes))
            throw platform::Körfel(e, platform::filfel(e, sökväg));
        QPixmap bild;
        if (!bild.loadFromData(bytes)) throw platform::Körfel(481, "Invalid picture (" + sökväg + ")");
        Image5->setPixmap(bild);
        if (!Layout.Image5_stretch) Image5->resize(bild.size());
    });
    data.steg(Uppstart_procedur, [&] { header->setText(platform::qs(Välkomsttext(Klubb))); });
    data.steg(Uppstart_procedur, [&] {
        Layout.welcome3.autosize = true;
        Layout.welcome3.wordwrap = true;
        welcome3->setWordWrap(true);
    });
    data.steg(Uppstart_procedur, [&] {
        Headertxt->setText(platform::qs(Anmälningsrubrik(Klubb, data.tävlingsfil.Tävlingstyp)));
    });
}
