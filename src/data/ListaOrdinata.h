#pragma once

#include "platform/VbArray.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

// A list view in report mode as a ranking fills it: a row per run, its first
// column and the columns after it. Rows and columns count from 1.
class VistaClassifica {
public:
    virtual ~VistaClassifica() = default;
    // Appends a row and returns its index.
    virtual int aggiungiRiga(const QString& testo) = 0;
    virtual void impostaColonna(int riga, int colonna, const QString& testo) = 0;
};

// A list box as a ranking fills it: a line per run, and the line to select.
class ElencoClassifica {
public:
    virtual ~ElencoClassifica() = default;
    virtual void aggiungiRiga(const QString& riga) = 0;
    // Lines count from 0; -1 selects none.
    virtual void seleziona(int indice) = 0;
};

// One run of a ranking.
struct VoceClassifica {
    int16_t Giorno = 0; // 0 ends the list
    int16_t Ore = 0;
    int16_t Minuti = 0;
    int16_t Secondi = 0;
    QString Media;
    QDate Data;
};

// Ranks runs by elapsed time, fastest first. The caller sets the pending run
// with the LO writers, calls Trasforma and Incrementa for each run, then
// Ordina, and has the ranking written into a list view or a list box; the
// filling methods add to the target and never clear it. A run whose time is
// 0:00:00 is not ranked. At most 366 runs (a year).
class ListaOrdinata {
public:
    static constexpr int kVoci = 366;

    void CreaLista();
    void LOgiorno(int16_t giorno) { Giorno = giorno; }
    void LOtempo(const QString& tempo) { Tempo = tempo; }
    void LOmedia(const QString& media) { Media = media; }
    void LOdata(const QDate& data) { Data = data; }

    // Splits the pending H:MM:SS text into hours, minutes and seconds.
    void Trasforma();
    // Appends the pending run (its time as Trasforma split it). Error 9 past 366 runs.
    void Incrementa();
    // Sorts by time; runs of equal time keep the one appended later first.
    void Ordina();

    void NuovaLista(std::unique_ptr<VistaClassifica> lista) { Lista = std::move(lista); }
    // A row per ranked run: position, time, pace, short date.
    void RiempiLista();
    void NuovaListalst(std::unique_ptr<ElencoClassifica> lista) { Listalst = std::move(lista); }
    // A fixed-width line per ranked run, for a list box in a fixed-pitch font.
    void RiempiListalst();
    // Selects the line of the pending day (the last one carrying it), or none.
    void Posizione();

    int16_t Conta() const { return Conta_; }
    const VoceClassifica& Voce(int i) const { return Voci[i]; }

private:
    int16_t Giorno = 0;
    QString Tempo;
    int16_t Ore = 0;
    int16_t Minuti = 0;
    int16_t Secondi = 0;
    QString Media;
    QDate Data;

    VbArray<VoceClassifica, 0, kVoci> Voci;
    int16_t Conta_ = 0;
    std::unique_ptr<VistaClassifica> Lista;
    std::unique_ptr<ElencoClassifica> Listalst;
};
