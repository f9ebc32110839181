/*
 * Collects runs into the 1-based array Voci, ranks them by time and writes the ranking into a list
 * view or a list box. Trasforma splits the pending Tempo into Ore, Minuti and Secondi, and
 * Incrementa copies those and the other pending fields into the next slot. Ordina reorders Voci in
 * place. RiempiLista, RiempiListalst and Posizione walk Voci from slot 1 and stop at the first
 * entry whose Giorno is 0. Every method except CreaLista and Incrementa runs inside conRapporto
 * under its own name.
 */
#include "data/ListaOrdinata.h"

#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/VbRuntime.h"

namespace {

// The date a cleared entry carries.
const QDate kDataVuota(2000, 1, 1);

// A time no run reaches: the search for the fastest starts from it.
struct TempoCorsa {
    int ore, minuti, secondi;
};
// Minutes and seconds of 60 lie past any time whose minutes and seconds are below 60, so the first
// nonzero entry found always beats this start value.
constexpr TempoCorsa kOltreOgniTempo{99, 60, 60};

// Compares hours, then minutes, then seconds. The <= on seconds lets a later entry of equal time
// replace the candidate, which is why the later-appended run wins ties in Ordina.
bool nonOltre(const VoceClassifica& v, const TempoCorsa& t) {
    if (v.Ore != t.ore) return v.Ore < t.ore;
    if (v.Minuti != t.minuti) return v.Minuti < t.minuti;
    return v.Secondi <= t.secondi;
}

VoceClassifica voceVuota() {
    VoceClassifica v;
    v.Data = kDataVuota;
    return v;
}

void serveDestinazione(const void* destinazione) {
    constexpr int kOggettoNonImpostato = 91;
    if (!destinazione)
        throw RuntimeError(kOggettoNonImpostato,
                           QStringLiteral("Variabile oggetto o variabile del blocco With non "
                                          "impostata"));
}

// A number with the leading blank that positive numbers get when turned into text.
QString conSegno(int n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
}

QString testoTempo(const VoceClassifica& v) {
    return TestoOreMinutiSecondi(v.Ore, v.Minuti, v.Secondi);
}

} // namespace

void ListaOrdinata::CreaLista() {
    Conta_ = 0;
    for (int i = 1; i <= kVoci; ++i)
        Voci[i] = voceVuota();
}

void ListaOrdinata::Trasforma() {
    conRapporto(QStringLiteral("Trasforma"), [this] {
        Ore = Minuti = Secondi = 0;
        // Only colons in the first eight characters count. For example, "1:05:30" gives 1, 5 and
        // 30, and Secondi reads the whole text after the second colon.
        const QString testa = Tempo.left(8);
        const int primo = testa.indexOf(u':');
        // A text without a colon leaves all three at 0, even when it is a number. Such a run is
        // never ranked.
        if (primo < 0) return;
        Ore = CInt(Val(Tempo.left(primo)));
        const int secondo = testa.indexOf(u':', primo + 1);
        if (secondo < 0) return;
        Minuti = CInt(Val(Tempo.mid(primo + 1, secondo - primo - 1)));
        Secondi = CInt(Val(Tempo.mid(secondo + 1)));
    });
}

void ListaOrdinata::Incrementa() {
    const int16_t n = Conta_ + 1;
    // The slot is reached before Conta_ moves, so if the index is refused, the count stays as it
    // was.
    VoceClassifica& v = Voci[n];
    Conta_ = n;
    v.Giorno = Giorno;
    v.Ore = Ore;
    v.Minuti = Minuti;
    v.Secondi = Secondi;
    v.Media = Media;
    v.Data = Data;
}

// A selection sort: each round takes the fastest run left, the later-appended
// one among equal times, and clears its entry. A round that finds none ends it.
void ListaOrdinata::Ordina() {
    conRapporto(QStringLiteral("Ordina"), [this] {
        VbArray<VoceClassifica, 0, kVoci> ordinate;
        // Slots that no ranked run fills end up with Giorno 0 and this date after the copy back,
        // not kDataVuota.
        for (int i = 0; i <= kVoci; ++i)
            ordinate[i].Data = QDate(1899, 12, 30);
        int k = 0;
        for (int giro = 1; giro <= kVoci; ++giro) {
            TempoCorsa migliore = kOltreOgniTempo;
            int candidato = 0;
            for (int i = 1; i <= kVoci; ++i) {
                const VoceClassifica& v = Voci[i];
                if (!nonOltre(v, migliore)) continue;
                // A zero time marks a cleared or never-filled slot, and such a slot never becomes
                // a candidate.
                if (v.Ore + v.Minuti + v.Secondi > 0) {
                    candidato = i;
                    migliore = {v.Ore, v.Minuti, v.Secondi};
                }
            }
            if (candidato == 0) break;
            ordinate[++k] = Voci[candidato];
            // Clearing the taken entry gives it a zero time, so later rounds skip it.
            Voci[candidato] = voceVuota();
        }
        // The whole array is copied back, so every slot after the last ranked run is empty.
        for (int i = 1; i <= kVoci; ++i)
            Voci[i] = ordinate[i];
    });
}

void ListaOrdinata::RiempiLista() {
    conRapporto(QStringLiteral("RiempiLista"), [this] {
        serveDestinazione(Lista.get());
        // After Ordina, the first Giorno of 0 follows the last ranked run.
        for (int i = 1; i <= kVoci && Voci[i].Giorno != 0; ++i) {
            const VoceClassifica& v = Voci[i];
            // Position 3 gives " " + " 3" + "°", that is "  3°".
            const int riga = Lista->aggiungiRiga(u' ' + conSegno(i) + u'°');
            Lista->impostaColonna(riga, 1, testoTempo(v));
            Lista->impostaColonna(riga, 2, v.Media);
            Lista->impostaColonna(riga, 3, dataBreve(v.Data));
        }
    });
}

// Position, time, pace and date in columns. The pace stands right-aligned in
// seven characters; a run without a pace leaves them blank.
void ListaOrdinata::RiempiListalst() {
    conRapporto(QStringLiteral("RiempiListalst"), [this] {
        serveDestinazione(Listalst.get());
        const QString tre(3, u' ');
        for (int i = 1; i <= kVoci && Voci[i].Giorno != 0; ++i) {
            const VoceClassifica& v = Voci[i];
            // Position 12 gives " 12°", padded to "  12°". Position 366 fills the five characters
            // exactly.
            const QString posizione = (conSegno(i) + u'°').rightJustified(5, u' ');
            Listalst->aggiungiRiga(posizione + tre + testoTempo(v) +
                                   v.Media.rightJustified(7, u' ') + tre + dataBreve(v.Data));
        }
    });
}

void ListaOrdinata::Posizione() {
    conRapporto(QStringLiteral("Posizione"), [this] {
        serveDestinazione(Listalst.get());
        int riga = -1;
        for (int i = 1; i <= kVoci && Voci[i].Giorno != 0; ++i)
            if (Voci[i].Giorno == Giorno) riga = i - 1;
        Listalst->seleziona(riga);
    });
}
