/*
 * Builds the frame shared by the settings dialog's small windows: a fixed-size window that deletes
 * itself on closing, with an Avsluta button wired to the deriving window's handler. The deriving
 * constructor ends with visa_framför, and closeEvent runs Form_Unload only once, however often the
 * window is closed.
 */
#include "settings/sub_window.h"

#include <QCloseEvent>

#include "app/Ombrasko_visa.h"
#include "settings/dialog_widgets.h"

Inst_underfönster::Inst_underfönster(Ombrasko_visa& v, QWidget* inst_fönster, const char* namn, const char* rubrik,
                                     int bredd, int höjd, int vänster, int topp)
    : QWidget(nullptr), visa(v), data(v.data), inställningar(inst_fönster) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromUtf8(namn));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(rubrik));
    setFont(inst::dialogfont());
    setFixedSize(bredd, höjd);
    knapp_avsluta = new QPushButton(QStringLiteral("Avsluta"), this);
    knapp_avsluta->setObjectName(QStringLiteral("knapp_avsluta"));
    inst::plats(knapp_avsluta, vänster, topp, 1095, 375);
    connect(knapp_avsluta, &QPushButton::clicked, this, [this] { Knapp_Avsluta_Click(); });
}

void Inst_underfönster::visa_framför() {
    inst::framför(this, inställningar);
    inst::centrera(this);
}

void Inst_underfönster::återaktivera(const char* namn) {
    data.steg(namn, [&] {
        // QPointer turns null once the settings dialog is destroyed, so a dialog already gone is
        // skipped.
        if (inställningar) inställningar->setEnabled(true);
    });
}

void Inst_underfönster::closeEvent(QCloseEvent* e) {
    if (!stängd_) {
        stängd_ = true;
        Form_Unload();
    }
    e->accept();
}
