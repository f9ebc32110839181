#pragma once

#include "platform/ChiamateFile.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

enum class Chiamata { Apri, Scrivi, Sincronizza, Chiudi, Rinomina, Collega, Cancella };

inline const char* nomeDi(Chiamata c) {
    constexpr const char* nomi[] = {"apri",     "scrivi",  "sincronizza", "chiudi",
                                    "rinomina", "collega", "cancella"};
    return nomi[static_cast<int>(c)];
}

// A fault put into the calls of one kind: the `volta`-th call (1 the first, 0
// every one) fails with `errore`, or, with `errore` 0 and a `limite`, writes
// at most that many bytes.
struct Guasto {
    Chiamata chiamata;
    int volta = 1;
    int errore = 0;
    size_t limite = 0;
};

// A call as made: the path it names (for a descriptor, the path it was opened
// with; for a rename or a link, the old name and the new) and whether it worked.
struct Fatto {
    Chiamata chiamata;
    QString percorso;
    QString nuovo;
    bool riuscito;
};

inline void PrintTo(const Fatto& f, std::ostream* os) {
    *os << nomeDi(f.chiamata) << '(' << f.percorso.toStdString()
        << (f.nuovo.isEmpty() ? "" : " -> " + f.nuovo.toStdString()) << ')'
        << (f.riuscito ? "" : " fallita");
}

// While it lives the file calls go to the system through this object, which
// records them and makes the ones `guasti` names fail.
class ChiamateFinte {
public:
    std::vector<Fatto> fatti;
    // Runs before every call, to look at the disk as a kill at that moment would leave it.
    std::function<void()> primaDiOgniChiamata;

    explicit ChiamateFinte(std::vector<Guasto> guasti) : guasti_(std::move(guasti)) {
        attive() = this;
        chiamateFile = {apri, scrivi, sincronizza, chiudi, rinomina, collega, cancella};
    }
    ~ChiamateFinte() {
        chiamateFile = kChiamateDiSistema;
        attive() = nullptr;
    }
    ChiamateFinte(const ChiamateFinte&) = delete;
    ChiamateFinte& operator=(const ChiamateFinte&) = delete;

    // The position in `fatti` of the first call that matches, -1 when none does.
    long posizione(Chiamata c, const std::function<bool(const Fatto&)>& condizione) const {
        const auto trovato = std::find_if(fatti.begin(), fatti.end(), [&](const Fatto& f) {
            return f.chiamata == c && f.riuscito && condizione(f);
        });
        return trovato == fatti.end() ? -1 : trovato - fatti.begin();
    }

private:
    std::vector<Guasto> guasti_;
    std::map<Chiamata, int> conteggio_;
    std::map<int, QString> aperti_;

    static ChiamateFinte*& attive() {
        static ChiamateFinte* c = nullptr;
        return c;
    }

    // The fault for this call, counted among the calls of its kind.
    const Guasto* guastoPer(Chiamata c) {
        if (primaDiOgniChiamata) primaDiOgniChiamata();
        const int n = ++conteggio_[c];
        for (const Guasto& g : guasti_)
            if (g.chiamata == c && (g.volta == 0 || g.volta == n)) return &g;
        return nullptr;
    }
    // -1 with errno set when the fault is a failure, the call's own answer otherwise.
    template <typename Esito, typename Reale>
    static Esito esegui(Chiamata c, const QString& percorso, const QString& nuovo, Reale reale) {
        ChiamateFinte& f = *attive();
        const Guasto* g = f.guastoPer(c);
        Esito esito = -1;
        if (g && g->errore != 0)
            errno = g->errore;
        else
            esito = reale(g);
        const int numero = errno;
        f.fatti.push_back({c, percorso, nuovo, esito >= 0});
        errno = numero;
        return esito;
    }
    static QString nome(const char* p) { return QFile::decodeName(p); }
    static QString aperto(int fd) { return attive()->aperti_[fd]; }

    static int apri(const char* p, int modo, mode_t permessi) {
        const int fd = esegui<int>(Chiamata::Apri, nome(p), {}, [&](const Guasto*) {
            return kChiamateDiSistema.apri(p, modo, permessi);
        });
        if (fd >= 0) attive()->aperti_[fd] = nome(p);
        return fd;
    }
    static ssize_t scrivi(int fd, const void* dati, size_t quanti) {
        return esegui<ssize_t>(Chiamata::Scrivi, aperto(fd), {}, [&](const Guasto* g) {
            const size_t n = g && g->limite > 0 ? std::min(quanti, g->limite) : quanti;
            return kChiamateDiSistema.scrivi(fd, dati, n);
        });
    }
    static int sincronizza(int fd) {
        return esegui<int>(Chiamata::Sincronizza, aperto(fd), {},
                           [&](const Guasto*) { return kChiamateDiSistema.sincronizza(fd); });
    }
    static int chiudi(int fd) {
        // The descriptor is gone even when close reports a failure.
        const QString percorso = aperto(fd);
        attive()->aperti_.erase(fd);
        const int reale = kChiamateDiSistema.chiudi(fd);
        return esegui<int>(Chiamata::Chiudi, percorso, {}, [&](const Guasto*) { return reale; });
    }
    static int rinomina(const char* da, const char* a) {
        return esegui<int>(Chiamata::Rinomina, nome(da), nome(a),
                           [&](const Guasto*) { return kChiamateDiSistema.rinomina(da, a); });
    }
    static int collega(const char* da, const char* a) {
        return esegui<int>(Chiamata::Collega, nome(da), nome(a),
                           [&](const Guasto*) { return kChiamateDiSistema.collega(da, a); });
    }
    static int cancella(const char* p) {
        return esegui<int>(Chiamata::Cancella, nome(p), {},
                           [&](const Guasto*) { return kChiamateDiSistema.cancella(p); });
    }
};
