/*
 * Tests ListaOrdinata, which collects runs one at a time, ranks them by time and writes the
 * ranking into a list view or list box. Each run is added by setting day, time, pace and date,
 * then Trasforma splits the time into hours, minutes and seconds and Incrementa advances to the
 * next slot. Ordina sorts by time and leaves zero times out of the ranking. RiempiLista and
 * RiempiListalst write rows into the target given by NuovaLista or NuovaListalst, and Posizione
 * selects the row of the last run added. VistaFinta and ElencoFinto record what is written so the
 * tests can compare it.
 */
#include "data/ListaOrdinata.h"
#include "Finti.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records what a ranking writes into a list view.
class VistaFinta : public VistaClassifica {
public:
    struct Riga {
        QString testo;
        // Three blank columns are made up front so impostaColonna can assign by index without
        // growing the list.
        QStringList colonne{QString(), QString(), QString()};
    };
    // Owned by the test; the view is moved into the list but writes through this pointer, so the
    // rows stay readable afterwards.
    std::vector<Riga>* righe;

    explicit VistaFinta(std::vector<Riga>* destinazione) : righe(destinazione) {}
    // Returns the new row's 1-based number, which impostaColonna takes back together with a
    // 1-based column.
    int aggiungiRiga(const QString& testo) override {
        righe->push_back({testo});
        return int(righe->size());
    }
    void impostaColonna(int riga, int colonna, const QString& testo) override {
        (*righe)[riga - 1].colonne[colonna - 1] = testo;
    }
};

// Records what a ranking writes into a list box.
struct ElencoRegistrato {
    QStringList righe;
    int selezione = -2; // -2: never selected
};

class ElencoFinto : public ElencoClassifica {
public:
    explicit ElencoFinto(ElencoRegistrato* destinazione) : r(destinazione) {}
    void aggiungiRiga(const QString& riga) override { r->righe << riga; }
    void seleziona(int indice) override { r->selezione = indice; }

private:
    // Points to the fixture's record, which outlives the box handed to the list.
    ElencoRegistrato* r;
};

struct Corsa {
    int giorno;
    const char* tempo;
    const char* media;
    QDate data;
};

class ListaOrdinataTest : public testing::Test {
protected:
    ServiziFinti servizi;
    ListaOrdinata lista;
    ElencoRegistrato elenco;

    // Each test starts from a freshly created list.
    void SetUp() override { lista.CreaLista(); }

    void aggiungi(const Corsa& c) {
        lista.LOgiorno(int16_t(c.giorno));
        lista.LOtempo(QString::fromUtf8(c.tempo));
        lista.LOmedia(QString::fromUtf8(c.media));
        lista.LOdata(c.data);
        // Trasforma parses the time just set, then Incrementa advances, so each run fills its own
        // slot.
        lista.Trasforma();
        lista.Incrementa();
    }
    void aggiungi(std::initializer_list<Corsa> corse) {
        for (const Corsa& c : corse)
            aggiungi(c);
    }
    QStringList classificaInElenco() {
        lista.Ordina();
        // The box is given before RiempiListalst writes rows and Posizione selects one in it.
        lista.NuovaListalst(std::make_unique<ElencoFinto>(&elenco));
        lista.RiempiListalst();
        lista.Posizione();
        return elenco.righe;
    }
    std::vector<int> giorniInOrdine() const {
        std::vector<int> giorni;
        // Stops at the first empty day, so runs left out by sorting are not returned.
        for (int i = 1; i <= ListaOrdinata::kVoci && lista.Voce(i).Giorno != 0; ++i)
            giorni.push_back(lista.Voce(i).Giorno);
        return giorni;
    }
};

} // namespace

TEST_F(ListaOrdinataTest, TrasformaLeggeOreMinutiESecondi) {
    struct Caso {
        const char* tempo;
        int ore, minuti, secondi;
    };
    // "1:30" and "02:3" yield only hours, "0:02:3x" stops reading at the letter, and spaces after
    // a colon are accepted.
    const Caso casi[] = {
        {"12:05:07", 12, 5, 7},
        {"9:05:07", 9, 5, 7},
        {"1:02:30", 1, 2, 30},
        {"", 0, 0, 0},
        {"45", 0, 0, 0},
        {"1:30", 1, 0, 0},
        {"02:3", 2, 0, 0},
        {"0:02:3x", 0, 2, 3},
        {" 1: 02: 30", 1, 2, 30},
        // Only the first eight characters are searched for the colons.
        {"123456789:00:00", 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tempo);
        aggiungi({1, c.tempo, "", {}});
        // Conta gives the index of the last run added, since each case appends exactly one.
        const VoceClassifica& v = lista.Voce(lista.Conta());
        EXPECT_EQ(v.Ore, c.ore);
        EXPECT_EQ(v.Minuti, c.minuti);
        EXPECT_EQ(v.Secondi, c.secondi);
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ListaOrdinataTest, UnTempoVuotoNonEreditaIlTempoPrecedente) {
    aggiungi({{10, "1:02:30", "5:00", {}}, {20, "", "", {}}});
    // The second run must read as zero rather than reuse 1:02:30, so sorting leaves it out.
    EXPECT_EQ(lista.Voce(2).Ore + lista.Voce(2).Minuti + lista.Voce(2).Secondi, 0);
    lista.Ordina();
    EXPECT_EQ(giorniInOrdine(), std::vector<int>{10});
}

TEST_F(ListaOrdinataTest, OrdinaPerTempoIUgualiDalPiuRecenteETogliIZeri) {
    aggiungi({{10, "1:02:30", "", {}},
              {20, "0:58:00", "", {}},
              {30, "1:02:30", "", {}},
              {40, "0:00:00", "", {}},
              {50, "0:58:01", "", {}},
              {60, "1:00:00", "", {}},
              {70, "", "", {}}});
    lista.Ordina();
    // Order is 20 (0:58:00), 50 (0:58:01), 60 (1:00:00), then the two 1:02:30 runs with 30, added
    // later, before 10; 40 and 70 have zero time and drop out.
    EXPECT_EQ(giorniInOrdine(), (std::vector<int>{20, 50, 60, 30, 10}));
    // Sorting keeps the count at 7, and slot 6 is empty because only five runs rank.
    EXPECT_EQ(lista.Conta(), 7);
    EXPECT_EQ(lista.Voce(6).Giorno, 0);
}

TEST_F(ListaOrdinataTest, UnTempoOltre99OreNonEClassificato) {
    aggiungi({{1, "100:00:00", "", {}}, {2, "99:59:59", "", {}}});
    lista.Ordina();
    // 100:00:00 is beyond the limit and drops out, while 99:59:59 still ranks.
    EXPECT_EQ(giorniInOrdine(), std::vector<int>{2});
}

TEST_F(ListaOrdinataTest, LeRigheDellElencoHannoColonneFisse) {
    struct Caso {
        const char* tempo;
        const char* media;
        const char* riga; // the line built for the run
    };
    // Each line holds the rank with °, the time, the pace right-aligned in a fixed field and the
    // date as dd/MM/yyyy; the ranks follow the times.
    const Caso casi[] = {
        {"1:02:30", "5:00", "   1°   1:02:30   5:00   12/05/2007"},
        {"1:02:31", "12:05", "   2°   1:02:31  12:05   12/05/2007"},
        // A run without a pace leaves its column blank.
        {"1:02:32", "", "   3°   1:02:32          12/05/2007"},
        {"1:02:33", "4:59", "   4°   1:02:33   4:59   12/05/2007"},
    };
    for (const Caso& c : casi)
        aggiungi({7, c.tempo, c.media, {2007, 5, 12}});
    const QStringList righe = classificaInElenco();
    ASSERT_EQ(righe.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(righe[i], QString::fromUtf8(casi[i].riga));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ListaOrdinataTest, LaPosizioneOccupaCinqueCaratteriFinoA366) {
    for (int g = 1; g <= 366; ++g)
        aggiungi({g, "0:00:01", "0:01", QDate(2024, 1, 1).addDays(g - 1)});
    const QStringList righe = classificaInElenco();
    ASSERT_EQ(righe.size(), 366);
    // Equal times: the run appended last comes first.
    const struct {
        int riga;
        const char* attesa;
    } casi[] = {
        {0, "   1°   0:00:01   0:01   31/12/2024"},   {8, "   9°   0:00:01   0:01   23/12/2024"},
        {9, "  10°   0:00:01   0:01   22/12/2024"},   {11, "  12°   0:00:01   0:01   20/12/2024"},
        {98, "  99°   0:00:01   0:01   24/09/2024"},  {99, " 100°   0:00:01   0:01   23/09/2024"},
        {365, " 366°   0:00:01   0:01   01/01/2024"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(righe[c.riga], QString::fromUtf8(c.attesa));
    // The pending day (366, appended last) is the first line.
    EXPECT_EQ(elenco.selezione, 0);
}

TEST_F(ListaOrdinataTest, PosizioneSelezionaLaRigaDelGiornoInAttesa) {
    aggiungi({{10, "1:02:30", "", {}}, {20, "0:58:00", "", {}}, {30, "1:00:00", "", {}}});
    classificaInElenco();
    // The last run added, day 30 at 1:00:00, ranks second, so row index 1 is selected.
    EXPECT_EQ(elenco.selezione, 1);
}

TEST_F(ListaOrdinataTest, SenzaTempiNonScriveNullaEPosizioneNonSeleziona) {
    aggiungi({{10, "", "", {}}, {20, "0:00:00", "", {}}});
    EXPECT_TRUE(classificaInElenco().isEmpty());
    // With no ranked run, Posizione selects -1, which differs from the never-selected -2.
    EXPECT_EQ(elenco.selezione, -1);
}

TEST_F(ListaOrdinataTest, IlGiornoInAttesaSenzaTempoNonESelezionato) {
    aggiungi({{10, "1:02:30", "", {}}, {20, "", "", {}}});
    EXPECT_EQ(classificaInElenco().size(), 1);
    EXPECT_EQ(elenco.selezione, -1);
}

TEST_F(ListaOrdinataTest, RiempiListaScriveUnaRigaPerCorsaConLeColonne) {
    aggiungi({{10, "1:02:30", "5:00", {2007, 5, 12}}, {20, "0:58:00", "4:38", {2007, 6, 1}}});
    lista.Ordina();
    std::vector<VistaFinta::Riga> righe;
    lista.NuovaLista(std::make_unique<VistaFinta>(&righe));
    lista.RiempiLista();
    ASSERT_EQ(righe.size(), 2u);
    // The view gets only the rank, four characters wide, as its text, with time, pace and date
    // going into columns 1 to 3.
    EXPECT_EQ(righe[0].testo, QString::fromUtf8("  1°"));
    EXPECT_EQ(righe[0].colonne, (QStringList{"0:58:00", "4:38", "01/06/2007"}));
    EXPECT_EQ(righe[1].testo, QString::fromUtf8("  2°"));
    EXPECT_EQ(righe[1].colonne, (QStringList{"1:02:30", "5:00", "12/05/2007"}));
}

TEST_F(ListaOrdinataTest, GliErroriSonoSegnalatiColNomeDelMetodo) {
    // An hour count this large overflows, and Trasforma reports error 6.
    lista.LOtempo(QStringLiteral("99999:00"));
    lista.Trasforma();
    lista.RiempiListalst(); // no list box given
    lista.RiempiLista();
    ASSERT_EQ(servizi.messaggi.prompts(),
              (QStringList{"Trasforma - ERRORE : 6 Overflow",
                           "RiempiListalst - ERRORE : 91 Variabile oggetto o variabile del "
                           "blocco With non impostata",
                           "RiempiLista - ERRORE : 91 Variabile oggetto o variabile del blocco "
                           "With non impostata"}));
    // Error messages are shown with style 0.
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, 0);
}

TEST_F(ListaOrdinataTest, OltreLe366CorseIncrementaSollevaErrore9) {
    for (int g = 1; g <= 366; ++g)
        aggiungi({g, "0:00:01", "", {}});
    lista.LOgiorno(1);
    // After 366 runs the next Incrementa would pass the last slot, so it raises error 9 instead of
    // showing a message.
    EXPECT_EQ(erroreDi([&] { lista.Incrementa(); }), 9);
}
