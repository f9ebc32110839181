/*
 * Checks and computes the day's elapsed time and pace per kilometre from the card's start and end
 * spinners. ControlloTempiKm decides whether a computation can run, and clears the stored time and
 * pace when it cannot. TempoImpiegato subtracts the times with differenza, shows the result and
 * passes it to MediaKm, which divides by the distance shown on the card. The day record is written
 * only when clearing; every result goes to the card's labels.
 */
#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/PassoEsatto.h"
#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

using namespace Module1;

namespace {

// Captions shown whenever no time or no pace can be computed.
const QString kTempoZero = TestoOreMinutiSecondi(0, 0, 0);
const QString kMediaZero = TestoMinutiSecondi(0, 0);

struct Durata {
    int32_t ore = 0, minuti = 0, secondi = 0;
};

// End minus start, borrowing through seconds and minutes; the callers have
// made sure that the end lies after the start.
Durata differenza(int oraInizio, int minutiInizio, int secondiInizio, int oraFine, int minutiFine,
                  int secondiFine) {
    // All fields start at 0 and collect each borrow as -1 before the differences are added.
    Durata d;
    // Example, 10:50:40 to 11:20:30: the seconds borrow, giving 60-40+30 = 50 and minutes -1. The
    // minutes then borrow, giving 60-50-1+20 = 29 and hours -1. Finally the hours are 11-10-1 = 0,
    // so the result is 0:29:50.
    if (secondiFine < secondiInizio) {
        d.secondi = 60 - secondiInizio + secondiFine;
        d.minuti = d.minuti - 1;
    } else {
        d.secondi = secondiFine - secondiInizio;
    }
    if (minutiFine < minutiInizio) {
        d.minuti = 60 - minutiInizio + d.minuti + minutiFine;
        d.ore = d.ore - 1;
    } else {
        d.minuti = minutiFine - minutiInizio + d.minuti;
    }
    // Catches equal minutes after a seconds borrow. Example, 10:20:40 to 11:20:30: the minutes are
    // 0-1 = -1 at this point, then 60-20-1+20 = 59, and the hours 11-10-1 = 0, giving 0:59:50.
    if (d.minuti < 0) {
        d.minuti = 60 - minutiInizio + d.minuti + minutiFine;
        d.ore = d.ore - 1;
    }
    d.ore = oraFine - oraInizio + d.ore;
    return d;
}

// The elapsed time between the start and end spinners of the card.
Durata durataSullaScheda(const frmMain& f) {
    return differenza(f.upOraInizio.Value(), f.upMinutiInizio.Value(), f.upSecondiInizio.Value(),
                      f.upOraFine.Value(), f.upMinutiFine.Value(), f.upSecondiFine.Value());
}

QString testo(const Durata& d) {
    return TestoOreMinutiSecondi(d.ore, d.minuti, d.secondi);
}

} // namespace

int16_t frmMain::ControlloTempiKm() {
    // 0 means nothing to compute or the times were rejected. 1 means both distance and end time
    // are set. 2 means an end time is set but no distance, with the times in order.
    int16_t stato = 0;
    conRapporto(QStringLiteral("ControlloTempiKm"), [this, &stato] {
        // Any one of the three spinners above zero counts as set. The start time is not tested
        // here, so a 0:00:00 start is accepted.
        const bool distanza = upKM.Value() >= 1 || upMetri.Value() >= 1 || upMetro.Value() >= 1;
        const bool fine =
            upOraFine.Value() >= 1 || upMinutiFine.Value() >= 1 || upSecondiFine.Value() >= 1;
        stato = distanza && fine ? 1 : 0;
        if (!distanza || !fine) {
            // Runs whenever either part is missing, including the status 2 case, so the stored
            // time and pace are cleared even then.
            Giorni[GiornoAnno].TempoImpiegato.clear();
            Giorni[GiornoAnno].MediaKm.clear();
            lblOutTempoImpiegato.setCaption(kTempoZero);
            lblOutMediaKM.setCaption(kMediaZero);
            stato = 0;
        }
        if (!distanza) {
            if (!fine) return;
            stato = 2;
        }
        // With no end time, the order of start and end is never checked.
        if (!fine) return;

        const int oi = upOraInizio.Value(), mi = upMinutiInizio.Value(),
                  si = upSecondiInizio.Value();
        const int of = upOraFine.Value(), mf = upMinutiFine.Value(), sf = upSecondiFine.Value();
        const QString minore = QStringLiteral("L'ORA FINE E' MINORE DELL'ORA INIZIO");
        const auto rifiuta = [&stato](const QString& messaggio) {
            MsgBox(messaggio, vb::OKOnly + vb::Exclamation);
            stato = 0;
        };
        // Compares hours, then minutes, then seconds. A rejection shows the message and drops the
        // status to 0, but leaves the labels as they were.
        if (of < oi)
            rifiuta(minore + QString(9, u' '));
        else if (of == oi && mf < mi)
            rifiuta(minore + QString(9, u' '));
        else if (of == oi && mf == mi && sf < si)
            rifiuta(minore + QString(8, u' '));
        else if (of == oi && mf == mi && sf == si)
            rifiuta(QStringLiteral("L'ORA FINE E' UGUALE ALL'ORA INIZIO") + QString(8, u' '));
    });
    return stato;
}

void frmMain::TempoImpiegato() {
    conRapporto(QStringLiteral("TempoImpiegato"), [this] {
        Durata d = durataSullaScheda(*this);
        lblOutTempoImpiegato.setCaption(testo(d));
        // The pace uses the same duration just shown, not a second reading of the spinners.
        MediaKm(d.ore, d.minuti, d.secondi);
        // The list is emptied first, so ListavOrdinata fills it afresh from the route caption.
        lstListaOrdinata.Clear();
        ListavOrdinata(lblImmisPercorso.Caption());
    });
}

void frmMain::tempo() {
    // Updates only the time caption: no pace and no list.
    conRapporto(QStringLiteral("tempo"),
                [this] { lblOutTempoImpiegato.setCaption(testo(durataSullaScheda(*this))); });
}

// The pace per kilometre from whole metres and whole seconds, its seconds
// truncated. A pace that cannot be shown leaves "0:00", never the pace of an
// earlier computation.
void frmMain::MediaKm(int32_t& ore, int32_t& minuti, int32_t& secondi) {
    lblOutMediaKM.setCaption(kMediaZero);
    conRapporto(QStringLiteral("MediaKm"), [&] {
        // The distance comes from the distance label's caption, not from the spinners.
        const int64_t metri = MetriDaChilometri(lblImmisMetri.Caption());
        int32_t trascorsi = 0;
        // Example: 0:29:50 takes the minutes branch, giving 29*60+50 = 1790 seconds. When hours,
        // minutes and seconds are all zero, trascorsi stays 0.
        if (ore >= 1)
            trascorsi = (ore * 60 + minuti) * 60 + secondi;
        else if (minuti > 0)
            trascorsi = minuti * 60 + secondi;
        else if (secondi > 0)
            trascorsi = secondi;
        const PassoEsatto media = PassoPerKm(metri, trascorsi);
        const int16_t minutiMedia = CInt(static_cast<double>(media.minuti()));
        // A pace of exactly 60 minutes is still shown. Above that, the caption keeps the
        // kMediaZero set at the start.
        if (minutiMedia > 60) {
            MsgBox(QStringLiteral("OLTRE 60 MINUTI") + QString(17, u' '),
                   vb::OKOnly + vb::Exclamation);
            return;
        }
        lblOutMediaKM.setCaption(
            TestoMinutiSecondi(minutiMedia, static_cast<int>(media.secondiDelMinuto())));
    });
}
