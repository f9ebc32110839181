#pragma once

#include "SchedaAperta.h"
#include "data/CalendarioGare.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"

#include <QTest>

// The main window started, the calendar file holding what a test wrote into
// Gare, and the race calendar window opened from the menu.
class CalendarioAperto : public SchedaAperta {
protected:
    frmCalendario* c = nullptr;

    void TearDown() override {
        // A window kept open by its question closes without asking.
        servizi.messaggi.risposte = {vb::No, vb::No};
        Finestre::scarica<frmCalendario>();
        SchedaAperta::TearDown();
    }

    // Writes the races into the file the window reads, then opens it as "&Gare" does.
    frmCalendario& apri() {
        Module1::SalvaCalendarioGare();
        f->mnuGare.Click();
        c = Finestre::trova<frmCalendario>();
        return *c;
    }

    static void iscrivi(int numero, int giorno, int mese, int anno, const QString& nome = {}) {
        GaraCalendario& g = Module1::Gare[numero];
        g.Numero = static_cast<int16_t>(numero);
        g.Giorno = static_cast<int16_t>(giorno);
        g.Mese = static_cast<int16_t>(mese);
        g.Anno = static_cast<int16_t>(anno);
        g.Nome = nome;
    }

    // Types into a box as the user does, key by key.
    static void digita(TextBox& casella, const QString& tasti) {
        casella.SetFocus();
        QTest::keyClicks(casella.widget(), tasti);
    }
    static void invio(TextBox& casella) { QTest::keyClick(casella.widget(), Qt::Key_Return); }

    QByteArray fileCalendario() const { return leggiByte(dati(QStringLiteral("CalendarioGare"))); }
};
