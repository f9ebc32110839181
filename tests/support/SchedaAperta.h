#pragma once

#include "ProgrammaTemporaneo.h"

#include <QFile>
#include <QStringList>

// The main window started on 15 March 2026 with the hand pointer in the
// program folder, so that the editors of the card open without a message.
class SchedaAperta : public ProgrammaTemporaneo {
protected:
    frmMain* f = nullptr;

    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        QFile::copy(QStringLiteral(MANO_CUR), percorso("mano.cur"));
        f = &avvia();
    }

    // Sets three spinners from a text H:MM:SS.
    static void orario(UpDown& ore, UpDown& minuti, UpDown& secondi, const QString& testo) {
        const QStringList parti = testo.split(u':');
        ore.setValue(parti.value(0).toInt());
        minuti.setValue(parti.value(1).toInt());
        secondi.setValue(parti.value(2).toInt());
    }
    // The day moves by one, as the day spinner moves it.
    void giornoDopo() { f->upGiorno_UpClick(); }
    void giornoPrima() { f->upGiorno_DownClick(); }
};
