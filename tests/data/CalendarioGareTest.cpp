/*
 * Checks how the race calendar in Gare is written to the file CalendarioGare in the data folder
 * and read back from it. Races 1 to 100 are written as 15 lines each, 1500 in all, and slot 0 is
 * never written. The fixture takes a private data folder from CartellaDatiProva and resets the
 * global Gare before and after each test, so no test sees another's races. Helpers give the lines
 * of an empty race and a full calendar whose values all depend on a seed. The cases cover an empty
 * calendar, the place of one race's lines, round trips, numbers kept as read, damaged files and
 * failing writes.
 */
#include "data/CalendarioGare.h"
#include "CartellaDatiProva.h"
#include "RecordDiProva.h"
#include "ScritturaLimitata.h"
#include "data/Module1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Module1;

namespace {

using Calendario = decltype(Gare);

// The 15 lines an untouched race is saved as, in field order: its number, then 0 for every number
// and a pair of quotes for each of its three texts (positions 4, 5 and 13).
QList<QByteArray> righeGaraVuota(int numero) {
    return {QByteArray::number(numero),
            "0",
            "0",
            "0",
            "\"\"",
            "\"\"",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "\"\"",
            "0"};
}

// The whole file for an empty calendar: races 1 to 100 in order, 100 × 15 = 1500 lines, with
// nothing for slot 0.
QByteArray fileCalendarioVuoto() {
    QList<QByteArray> righe;
    for (int i = 1; i <= 100; ++i)
        righe += righeGaraVuota(i);
    return unisci(righe);
}

// Every value depends on the seed, so two seeds differ on every line.
Calendario garePiene(int seme) {
    Calendario c;
    for (int i = 1; i <= 100; ++i) {
        GaraCalendario& g = c[i];
        // The bases keep the fields of one race apart, and adding the race number keeps the races
        // apart. With seed 1, race 1 gets Numero 101, Giorno 1101, Anno 3101 and Km 4101. The
        // largest value, 7000 + 200 + 100, still fits in int16_t.
        const auto v = [&](int base) { return static_cast<int16_t>(base + seme * 100 + i); };
        g.Numero = v(0);
        g.Giorno = v(1000);
        g.Mese = v(2000);
        g.Anno = v(3000);
        g.Nome = QStringLiteral("Maratona città %1-%2").arg(seme).arg(i);
        g.Localita = QStringLiteral("Forlì %1-%2").arg(seme).arg(i);
        g.Km = v(4000);
        g.Metri = static_cast<int16_t>(-v(0));
        // Close to the largest 32-bit value, so that a reader that narrows it would lose it. Seed
        // 1, race 1 gives 2000001001.
        g.Partecipanti = 2000000000 + seme * 1000 + i;
        g.Risultato = -(seme * 1000 + i);
        g.Ore = v(5000);
        g.Minuti = v(6000);
        g.Secondi = v(7000);
        g.Categoria = QStringLiteral("M%1-%2").arg(seme).arg(i);
        // Seed 1, race 1 gives 999999 − 1000 − 1 = 998999.
        g.RisultatoCat = 999999 - seme * 1000 - i;
    }
    return c;
}

class CalendarioGareTest : public CartellaDatiProva {
protected:
    // The base SetUp has to run first because it sets CartellaDati. Gare is global, so it is
    // emptied here.
    void SetUp() override {
        CartellaDatiProva::SetUp();
        Gare = Calendario{};
    }
    void TearDown() override {
        CartellaDatiProva::TearDown();
        Gare = Calendario{};
    }
    QString file() const { return inDati(QStringLiteral("CalendarioGare")); }

    // The lines the data in memory would be written as.
    QList<QByteArray> righeInMemoria() {
        return righeScritte(SalvaCalendarioGare, QStringLiteral("CalendarioGare"));
    }
};

} // namespace

// Slot 0 is left out of both the reset and the file. Its name has to survive
// InizializzaCalendarioGare.
TEST_F(CalendarioGareTest, UnCalendarioVuotoSiScriveIn1500RigheESiRilegge) {
    Gare = garePiene(1);
    Gare[0].Nome = QStringLiteral("mai scritta");
    InizializzaCalendarioGare();
    EXPECT_EQ(Gare[0].Nome, QStringLiteral("mai scritta"));
    ASSERT_TRUE(SalvaCalendarioGare());
    const QByteArray scritto = leggiByte(file());
    EXPECT_EQ(scritto, fileCalendarioVuoto());
    EXPECT_EQ(righeDi(scritto).size(), 1500);

    // Saving twice gives the same file.
    ASSERT_TRUE(SalvaCalendarioGare());
    EXPECT_EQ(leggiByte(file()), scritto);

    // Seed 2 differs from the saved empty file on every value, so after loading, each race must
    // match an empty race whose Numero is its slot.
    Gare = garePiene(2);
    CaricaCalendarioGare();
    for (int i = 1; i <= 100; ++i) {
        GaraCalendario vuota;
        vuota.Numero = static_cast<int16_t>(i);
        EXPECT_EQ(valoriDi(Gare[i]), valoriDi(vuota)) << i;
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(CalendarioGareTest, UnaGaraSiScriveRigaPerRiga) {
    InizializzaCalendarioGare();
    GaraCalendario& g = Gare[3];
    g.Giorno = 25;
    g.Mese = 4;
    g.Anno = 2008;
    g.Nome = QStringLiteral("Maratona di Primavera");
    g.Localita = QStringLiteral("Cantù");
    g.Km = 42;
    g.Metri = 195;
    g.Partecipanti = 950;
    g.Risultato = 318;
    g.Ore = 3;
    g.Minuti = 41;
    g.Secondi = 7;
    g.Categoria = QStringLiteral("MM40");
    g.RisultatoCat = 21;
    ASSERT_TRUE(SalvaCalendarioGare());

    const QList<QByteArray> righe = righeDi(leggiByte(file()));
    ASSERT_EQ(righe.size(), 1500);
    EXPECT_EQ(
        righe.mid(30, 15),
        (QList<QByteArray>{"3", "25", "4", "2008", "\"Maratona di Primavera\"", "\"Cant\xF9\"",
                           "42", "195", "950", "318", "3", "41", "7", "\"MM40\"", "21"}));
    EXPECT_EQ(righe.mid(0, 30), righeGaraVuota(1) + righeGaraVuota(2));
    EXPECT_EQ(righe.mid(45, 15), righeGaraVuota(4));
}

TEST_F(CalendarioGareTest, GarePieneSiRileggonoUgualiConAccentiEVirgolette) {
    Gare = garePiene(1);
    Gare[9].Nome = QStringLiteral("la \"Stracittadina\"");
    ASSERT_TRUE(SalvaCalendarioGare());
    const QList<QByteArray> righe = righeDi(leggiByte(file()));
    EXPECT_EQ(righe.mid(4, 2),
              (QList<QByteArray>{"\"Maratona citt\xE0 1-1\"", "\"Forl\xEC 1-1\""}));
    EXPECT_EQ(righe.mid(7, 3), (QList<QByteArray>{"-101", "2000001001", "-1001"}));

    const Calendario atteso = Gare;
    // Memory is emptied before loading, so each value compared afterwards must come from the file.
    // Slot 0 is compared too, and it is in neither the file nor the reset.
    InizializzaCalendarioGare();
    CaricaCalendarioGare();
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(valoriDi(Gare[i]), valoriDi(atteso[i])) << i;
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(CalendarioGareTest, INumeriDelFileSiTengonoComeSonoESiRiscrivonoUguali) {
    InizializzaCalendarioGare();
    ASSERT_TRUE(SalvaCalendarioGare());
    QList<QByteArray> righe = righeDi(leggiByte(file()));
    ASSERT_EQ(righe.size(), 1500);
    righe[0] = "57";
    righe[15] = "-3";
    scriviByte(file(), unisci(righe));
    CaricaCalendarioGare();
    EXPECT_EQ(Gare[1].Numero, 57);
    EXPECT_EQ(Gare[2].Numero, -3);
    ASSERT_TRUE(SalvaCalendarioGare());
    EXPECT_EQ(leggiByte(file()), unisci(righe));
}

TEST_F(CalendarioGareTest, UnFileGuastoTieneIValoriLettiPrimaDelGuasto) {
    const QString fine = QStringLiteral("ERRORE : Input oltre la fine del file Calendario Gare");
    const QString percorsoMancante =
        QStringLiteral("ERRORE : Impossibile trovare il percorso Calendario Gare");
    // 37 lines are races 1 and 2 plus 7 values of race 3. Index 21 is the Km of race 2. 40000 is
    // past what 16 bits hold, and 2147483648 is one past the largest 32-bit value. Extra lines are
    // ignored with no message. Without a file, a folder or a folder name, nothing is taken from
    // the file.
    leggiFileGuasti(
        {
            {"finisce a meta' della gara 3", dati, guasto::tronca(37), 37, fine},
            {"finisce dopo la riga 1499", dati, guasto::tronca(1499), 1499, fine},
            {"file vuoto", dati, guasto::tronca(0), 0, fine},
            {"testo al posto di un numero", dati, guasto::sostituisci(21, "Roma"), 21,
             QStringLiteral("ERRORE : Tipo non corrispondente Calendario Gare")},
            {"anno oltre l'Integer", dati, guasto::sostituisci(3, "40000"), 3,
             QStringLiteral("ERRORE : Overflow Calendario Gare")},
            {"partecipanti oltre il Long", dati, guasto::sostituisci(8, "2147483648"), 8,
             QStringLiteral("ERRORE : Overflow Calendario Gare")},
            {"righe in piu'", dati, guasto::allunga(QList<QByteArray>{"101", "abc"}), 1500,
             QString()},
            {"file mancante", dati, guasto::nessunFile(), 0,
             QStringLiteral("ERRORE : Impossibile trovare il file Calendario Gare")},
            {"cartella mancante", base.filePath(QStringLiteral("nessuna")), guasto::nessunFile(), 0,
             percorsoMancante},
            {"nessuna cartella dati", QString(), guasto::nessunFile(), 0, percorsoMancante},
        },
        QStringLiteral("CalendarioGare"), [](int seme) { Gare = garePiene(seme); },
        CaricaCalendarioGare, SalvaCalendarioGare);
}

TEST_F(CalendarioGareTest, UnaScritturaCheFallisceLoDiceELasciaIlFileDiPrima) {
    scriviByte(file(), "vecchio\r\n");
    Gare = garePiene(1);
    {
        // The save must fail while this limit is in scope.
        ScritturaLimitata limite(1024);
        EXPECT_FALSE(SalvaCalendarioGare());
    }
    EXPECT_EQ(leggiByte(file()), QByteArray("vecchio\r\n"));
    // The failed write must leave no other file in the data folder.
    EXPECT_EQ(QDir(dati).entryList(QDir::Files), QStringList{QStringLiteral("CalendarioGare")});

    QFile::remove(file());
    // A folder now sits where the file goes, so opening it for writing fails.
    QDir().mkpath(file());
    EXPECT_FALSE(SalvaCalendarioGare());
    CartellaDati.clear();
    EXPECT_FALSE(SalvaCalendarioGare());
    // An empty data folder must not lead to a file at the root.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/CalendarioGare")));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica"),
                           QStringLiteral("ERRORE : 75 Errore di accesso al percorso/file"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}));
    // Failed saves leave the races in memory as they were.
    EXPECT_EQ(valoriDi(Gare[1]), valoriDi(garePiene(1)[1]));
}
