// The files under golden/ were written by hand after the file formats, not by
// this program: reading one and writing it back must give the same bytes, and
// what is read must be the literal values the file holds, field by field, so a
// reader and a writer that agree on a wrong order cannot pass.
#include "Finti.h"
#include "RecordDiProva.h"
#include "data/CalendarioGare.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/ListaPrelievo.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "platform/FileSequenziale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

using namespace Module1;

namespace {

// CARTELLA_RIFERIMENTO is a string literal from the build, glued to the slash at compile time.
QString riferimento(const char* nome) {
    return QStringLiteral(CARTELLA_RIFERIMENTO "/") + QString::fromUtf8(nome);
}

// This is global because the reader and writer lambdas in lista capture nothing. The reader fills
// it and the writer writes it back out.
QStringList vociLette; // what a pick-list file filled

// A file of golden/: what fills memory with other values first, its reader and its writer.
struct FileDiRiferimento {
    const char* nome;
    // Puts values in memory that the file does not hold, so that a field the reader skips shows up
    // in the bytes written.
    std::function<void()> sporca;
    std::function<void(FileInput&)> leggi;
    std::function<void(FileOutput&)> scrivi;
};

void PrintTo(const FileDiRiferimento& f, std::ostream* os) {
    *os << f.nome;
}

// One triple serves every pick-list file. Only the name changes.
FileDiRiferimento lista(const char* nome) {
    return {nome, [] { vociLette = QStringList{QStringLiteral("altro")}; },
            [](FileInput& in) {
                // The reader adds one entry per callback, so the list is cleared first to hold
                // only this file's entries.
                vociLette.clear();
                LeggiListaPrelievo(in, [](const QString& voce) { vociLette << voce; });
            },
            [](FileOutput& out) { ScriviListaPrelievo(out, vociLette); }};
}

// The name is left empty and filled in by con. riempiAnno puts a value in every day, so each value
// written must come from the file.
const FileDiRiferimento kAnno{"", riempiAnno, [](FileInput& in) { LeggiFileAnno(in); },
                              ScriviFileAnno};
const FileDiRiferimento kTabella{"",
                                 [] {
                                     InizializzaTabella();
                                     // Row 7 gets a value no file holds.
                                     Tabella.Righe[7].Fondo = QStringLiteral("altro");
                                 },
                                 LeggiTabella, ScriviTabella};
const FileDiRiferimento kCalendario{"",
                                    [] {
                                        InizializzaCalendarioGare();
                                        Gare[9].Nome = QStringLiteral("altro");
                                    },
                                    LeggiCalendarioGare, ScriviCalendarioGare};
const FileDiRiferimento kPercorsi{"",
                                  [] {
                                      InizializzaPercorsi();
                                      Percorsi[200].Totale = 7;
                                  },
                                  LeggiPercorsi, ScriviPercorsi};

// Takes a copy, so the shared constants stay nameless.
FileDiRiferimento con(const char* nome, FileDiRiferimento f) {
    f.nome = nome;
    return f;
}

class RiletturaTest : public testing::TestWithParam<FileDiRiferimento> {
protected:
    ServiziFinti servizi;
};

// Reads a file of golden/ into memory, with no report.
void leggi(const char* nome, const std::function<void(FileInput&)>& lettore) {
    // Opened on the reference folder, not the data folder.
    FileInput in(riferimento(nome));
    lettore(in);
}

} // namespace

TEST_P(RiletturaTest, LettoERiscrittoDaGliStessiByte) {
    const FileDiRiferimento& f = GetParam();
    // Memory is made dirty before reading, so any value the reader leaves alone ends up in the
    // bytes written and breaks the comparison.
    f.sporca();
    leggi(f.nome, f.leggi);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    FileOutput out;
    f.scrivi(out);
    // The output is compared byte for byte with the reference file.
    EXPECT_TRUE(out.scritto() == QByteArrayView(leggiByte(riferimento(f.nome))));
}

INSTANTIATE_TEST_SUITE_P(
    FileDiRiferimento, RiletturaTest,
    testing::Values(con("anno-fresco.vrl", kAnno), con("giorno-pieno.vrl", kAnno),
                    con("tabella-piena.tab", kTabella), con("calendario-pieno", kCalendario),
                    con("percorsi-pieni", kPercorsi),
                    con("cartella-nuova/CalendarioGare", kCalendario),
                    con("cartella-nuova/ListePercorso", kPercorsi),
                    FileDiRiferimento{"cartella-nuova/nometab",
                                      [] { TabellaAttiva = QStringLiteral("altro"); },
                                      LeggiNomeTabella, ScriviNomeTabella},
                    lista("cartella-nuova/Percorso.lsx"), lista("cartella-nuova/Lunghezza.lsx"),
                    lista("cartella-nuova/Modo.lsx"), lista("cartella-nuova/Fondo.lsx"),
                    lista("cartella-nuova/Tipo.lsx"), lista("cartella-nuova/TempoAtm.lsx"),
                    lista("cartella-nuova/Temperatura.lsx")),
    [](const testing::TestParamInfo<FileDiRiferimento>& caso) {
        // Test names may only hold letters, digits and underscores, so "cartella-nuova/Tipo.lsx"
        // becomes "cartella_nuova_Tipo_lsx".
        std::string nome = caso.param.nome;
        for (char& c : nome)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return nome;
    });

TEST(FileDiRiferimento, UnAnnoFrescoHaLeDateDelSuoAnno) {
    ServiziFinti servizi;
    // Every day is filled first, so the fresh values checked below must come from the file.
    riempiAnno();
    leggi("anno-fresco.vrl", [](FileInput& in) { LeggiFileAnno(in); });
    RecordGiorno fresco;
    fresco.Giorno = 36;
    fresco.Data = QDate(2026, 2, 5);
    fresco.Corridori = 1;
    EXPECT_EQ(valoriDi(Giorni[36]), valoriDi(fresco));
    // 2026 has 365 days, so day 366 falls on 1 January 2027.
    EXPECT_EQ(Giorni[366].Data, QDate(2027, 1, 1));
    EXPECT_EQ(Giorni[366].Giorno, 366);
}

TEST(FileDiRiferimento, UnGiornoConUnValoreDiversoInOgniCampo) {
    ServiziFinti servizi;
    Module1::InizializzaAnno();
    leggi("giorno-pieno.vrl", [](FileInput& in) { LeggiFileAnno(in); });
    const RecordGiorno& g = Giorni[60];
    EXPECT_EQ(g.Giorno, 60);
    // Day 60 of 2024 is 29 February, since that year is a leap year.
    EXPECT_EQ(g.Data, QDate(2024, 2, 29));
    EXPECT_EQ(g.Percorso, QStringLiteral("Giro del Duomo"));
    EXPECT_EQ(g.Lunghezza, QStringLiteral("Medio/Lungo"));
    EXPECT_EQ(g.Km, 21);
    EXPECT_EQ(g.Metri, 97);
    EXPECT_EQ(g.Modo, QStringLiteral("Media/Veloce"));
    EXPECT_EQ(g.Fondo, QStringLiteral("Strada/Sentiero"));
    EXPECT_EQ(g.Tipo, QStringLiteral("Gara"));
    EXPECT_EQ(g.OraInizio, 9);
    EXPECT_EQ(g.MinutiInizio, 30);
    EXPECT_EQ(g.SecondiInizio, 15);
    EXPECT_EQ(g.OraFine, 11);
    EXPECT_EQ(g.MinutiFine, 2);
    EXPECT_EQ(g.SecondiFine, 48);
    EXPECT_EQ(g.TempoImpiegato, QStringLiteral("01:32:33"));
    EXPECT_EQ(g.MediaKm, QStringLiteral("4' 22\""));
    EXPECT_EQ(g.ListaKm[0], QStringLiteral("Km 1 - 00:04:00"));
    EXPECT_EQ(g.ListaKm[61], QStringLiteral("Km 62 - 00:04:01"));
    EXPECT_EQ(g.ListaKm[99], QStringLiteral("Km 100 - 00:04:39"));
    // The 101st split line is not in the file, so it reads empty.
    EXPECT_EQ(g.ListaKm[100], QString());
    EXPECT_EQ(g.Stagione, QStringLiteral("Inverno"));
    EXPECT_EQ(g.TempoAtm, QStringLiteral("Nuvoloso/Vento forte"));
    EXPECT_EQ(g.Temperatura, QStringLiteral("Molto Freddo"));
    EXPECT_EQ(g.Corridori, 1234567);
    EXPECT_EQ(g.Peso, 68);
    EXPECT_EQ(g.Ripetizioni, 5);
    EXPECT_EQ(g.RipetizioniDistanza, 400);
    EXPECT_EQ(g.RipetizioniQuante, 1);
    EXPECT_EQ(g.RipetizioniTempi, 35);
    const QStringList note{"prima nota",       "seconda nota",        "Città in festa",
                           "ristoro al 5° km", "scarpe nuove: 120 €", "vento contrario",
                           "crampi al 18",     "gel ogni 7 km",       "arrivo in volata",
                           "ultima nota"};
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(g.Note[i], note[i - 1]) << i;
    // The days around it are not filled, but they keep the dates of 2024.
    EXPECT_EQ(Giorni[59].Data, QDate(2024, 2, 28));
    EXPECT_EQ(Giorni[61].Percorso, QString());
    EXPECT_EQ(Giorni[61].Data, QDate(2024, 3, 1));
}

TEST(FileDiRiferimento, UnaRigaDiTabellaCampoPerCampo) {
    ServiziFinti servizi;
    leggi("tabella-piena.tab", LeggiTabella);
    const RigaAllenamento& r = Tabella.Righe[2];
    // The row number comes first. Each value after it is 200 plus its position, with the two texts
    // carrying the row as a suffix.
    EXPECT_EQ(valoriDi(r), (std::vector<std::string>{
                               "2", "202", "203", "204", "205", "206", "207", "208", "209",
                               "Media/Veloce 2", "Pista Atletica 2", "212", "213", "214", "215"}));
    EXPECT_EQ(r.Km, 202);
    EXPECT_EQ(r.MediaMillesimi, 209);
    EXPECT_EQ(r.Andatura, QStringLiteral("Media/Veloce 2"));
    EXPECT_EQ(r.Fondo, QStringLiteral("Pista Atletica 2"));
    EXPECT_EQ(r.RipetVolte, 212);
    EXPECT_EQ(r.RipetTempi, 215);
    // The same pattern in the last row: 31 × 100 + 15 = 3115.
    EXPECT_EQ(Tabella.Righe[31].RipetTempi, 3115);
    EXPECT_EQ(Tabella.DataInizio, QDate(2026, 3, 2));
}

TEST(FileDiRiferimento, UnaGaraCampoPerCampo) {
    ServiziFinti servizi;
    leggi("calendario-pieno", LeggiCalendarioGare);
    const GaraCalendario& g = Gare[5];
    EXPECT_EQ(g.Numero, 5);
    EXPECT_EQ(g.Giorno, 25);
    EXPECT_EQ(g.Mese, 4);
    EXPECT_EQ(g.Anno, 2008);
    EXPECT_EQ(g.Nome, QStringLiteral("Maratona del Lago"));
    EXPECT_EQ(g.Localita, QStringLiteral("Garda"));
    EXPECT_EQ(g.Km, 42);
    EXPECT_EQ(g.Metri, 195);
    EXPECT_EQ(g.Partecipanti, 950);
    EXPECT_EQ(g.Risultato, 318);
    EXPECT_EQ(g.Ore, 3);
    EXPECT_EQ(g.Minuti, 41);
    EXPECT_EQ(g.Secondi, 7);
    EXPECT_EQ(g.Categoria, QStringLiteral("MM40"));
    EXPECT_EQ(g.RisultatoCat, 21);
    // Fields of other races check that each race lands in its own slot. Race 4 is empty apart from
    // its number.
    EXPECT_EQ(Gare[2].Localita, QStringLiteral("Cesena"));
    EXPECT_EQ(Gare[4].Numero, 4);
    EXPECT_EQ(Gare[4].Nome, QString());
}

TEST(FileDiRiferimento, UnPercorsoCampoPerCampo) {
    ServiziFinti servizi;
    leggi("percorsi-pieni", LeggiPercorsi);
    // Tratti counts from 1. A section that is not filled reads as empty text.
    const DescrizionePercorso& p = Percorsi[1];
    EXPECT_EQ(p.Nome, QStringLiteral("Giro del lago"));
    EXPECT_EQ(p.Totale, 2000);
    EXPECT_EQ(p.Tratti[1].Descrizione, QStringLiteral("Salita al faro"));
    EXPECT_EQ(p.Tratti[1].Km, 1);
    EXPECT_EQ(p.Tratti[1].Metri, 200);
    EXPECT_EQ(p.Tratti[2].Descrizione, QStringLiteral("Discesa in città"));
    EXPECT_EQ(p.Tratti[2].Km, 0);
    EXPECT_EQ(p.Tratti[2].Metri, 800);
    EXPECT_EQ(p.Tratti[3].Descrizione, QString());
    EXPECT_EQ(Percorsi[2].Totale, 12345);
    EXPECT_EQ(Percorsi[2].Tratti[2].Descrizione, QStringLiteral("Ponte €"));
    EXPECT_EQ(Percorsi[2].Tratti[2].Metri, 45);
    EXPECT_EQ(Percorsi[3].Nome, QString());
}

TEST(FileDiRiferimento, UnaListaDiPrelievoVocePerVoce) {
    // lista is used here only for its reader. An empty list file must leave vociLette empty,
    // because the reader clears it first.
    leggi("cartella-nuova/Tipo.lsx", lista("").leggi);
    EXPECT_EQ(vociLette, (QStringList{QStringLiteral("Allenamento"), QStringLiteral("Gara")}));
    leggi("cartella-nuova/Percorso.lsx", lista("").leggi);
    EXPECT_TRUE(vociLette.isEmpty());
}
