/*
 * Tests the route lists held in Percorsi. InizializzaPercorsi frees routes 1 to 200, SalvaPercorsi
 * writes them to the ListePercorso file and CaricaPercorsi reads them back, and none of these
 * touches slot 0. Each route takes 62 lines: a quoted name, a total, then twenty segments of
 * quoted description, km and metres, so 200 routes make 12400 lines. Helpers build a free file's
 * lines, fill every field from a seed so two fillings differ everywhere, and compare routes
 * including segment 0. The fixture resets Percorsi before and after each test.
 */
#include "data/ListePercorso.h"
#include "CartellaDatiProva.h"
#include "RecordDiProva.h"
#include "ScritturaLimitata.h"
#include "data/Module1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Module1;

namespace {

using TabellaPercorsi = decltype(Percorsi);

QList<QByteArray> righePercorsoLibero() {
    // A free route has an empty name and a zero total, followed by twenty empty segments, 2 + 20 x
    // 3 = 62 lines.
    QList<QByteArray> righe{"\"\"", "0"};
    for (int j = 1; j <= 20; ++j)
        righe << "\"\""
              << "0"
              << "0";
    return righe;
}

QByteArray filePercorsiLiberi() {
    QList<QByteArray> righe;
    for (int i = 1; i <= 200; ++i)
        righe += righePercorsoLibero();
    return unisci(righe);
}

// Every value depends on the seed, so two seeds differ on every line.
TabellaPercorsi percorsiPieni(int seme) {
    TabellaPercorsi p;
    for (int i = 1; i <= 200; ++i) {
        p[i].Nome = QStringLiteral("Via più bella %1-%2").arg(seme).arg(i);
        // With seed 1 and route 1 this is 1999998999, the value expected on the file's second
        // line.
        p[i].Totale = 2000000000 - seme * 1000 - i;
        for (int j = 1; j <= 20; ++j) {
            p[i].Tratti[j].Descrizione =
                QStringLiteral("Tratto %1.%2.%3 — città").arg(seme).arg(i).arg(j);
            p[i].Tratti[j].Km = 100000 * seme + i * 20 + j;
            // Negative, -1001 for seed 1 and segment 1, so the sign must survive the round trip.
            p[i].Tratti[j].Metri = -(1000 * seme + j);
        }
    }
    return p;
}

// The stored values and segment 0, which the file leaves alone.
bool uguali(const DescrizionePercorso& a, const DescrizionePercorso& b) {
    const TrattoPercorso &x = a.Tratti[0], &y = b.Tratti[0];
    return valoriDi(a) == valoriDi(b) && x.Descrizione == y.Descrizione && x.Km == y.Km &&
           x.Metri == y.Metri;
}

class ListePercorsoTest : public CartellaDatiProva {
protected:
    void SetUp() override {
        CartellaDatiProva::SetUp();
        // Percorsi is shared state; resetting it on both sides keeps tests independent of each
        // other.
        Percorsi = TabellaPercorsi{};
    }
    void TearDown() override {
        CartellaDatiProva::TearDown();
        Percorsi = TabellaPercorsi{};
    }
    QString file() const { return inDati(QStringLiteral("ListePercorso")); }

    // The lines the data in memory would be written as.
    QList<QByteArray> righeInMemoria() {
        return righeScritte(SalvaPercorsi, QStringLiteral("ListePercorso"));
    }
};

} // namespace

TEST_F(ListePercorsoTest, UnaTabellaLiberaSiScriveIn12400RigheESiRilegge) {
    Percorsi = percorsiPieni(1);
    // The seed-1 data must be cleared, so that the file holds only free routes.
    InizializzaPercorsi();
    ASSERT_TRUE(SalvaPercorsi());
    const QByteArray scritto = leggiByte(file());
    EXPECT_EQ(scritto, filePercorsiLiberi());
    EXPECT_EQ(righeDi(scritto).size(), 12400);

    // Seed 2 fills memory first, so the read passes only if it overwrites every field.
    Percorsi = percorsiPieni(2);
    CaricaPercorsi();
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(uguali(Percorsi[i], DescrizionePercorso{})) << i;
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ListePercorsoTest, UnPercorsoConDueTrattiSiScriveRigaPerRiga) {
    InizializzaPercorsi();
    DescrizionePercorso& giro = Percorsi[3];
    giro.Nome = QStringLiteral("Giro del lago");
    giro.Totale = 2000;
    giro.Tratti[1] = {QStringLiteral("Salita al colle"), 1, 200};
    giro.Tratti[2] = {QStringLiteral("Discesa"), 0, 800};
    ASSERT_TRUE(SalvaPercorsi());

    const QList<QByteArray> righe = righeDi(leggiByte(file()));
    ASSERT_EQ(righe.size(), 12400);
    QList<QByteArray> attese{
        "\"Giro del lago\"", "2000", "\"Salita al colle\"", "1", "200", "\"Discesa\"", "0", "800"};
    for (int j = 3; j <= 20; ++j)
        attese << "\"\""
               << "0"
               << "0";
    EXPECT_EQ(righe.mid(124, 62), attese); // route 3 starts at line 62 x 2 + 1
    EXPECT_EQ(righe.mid(0, 124), righePercorsoLibero() + righePercorsoLibero());
}

TEST_F(ListePercorsoTest, PercorsiPieniSiRileggonoUgualiConAccentiEVirgolette) {
    Percorsi = percorsiPieni(1);
    // Embedded quotes must survive the write and the read.
    Percorsi[7].Tratti[4].Descrizione = QStringLiteral("il \"lungo\" giro");
    ASSERT_TRUE(SalvaPercorsi());
    const QList<QByteArray> righe = righeDi(leggiByte(file()));
    ASSERT_EQ(righe.size(), 12400);
    // Accented letters and the dash are each written as a single byte, not as UTF-8.
    EXPECT_EQ(righe[0], QByteArray("\"Via pi\xF9 bella 1-1\""));
    EXPECT_EQ(righe[1], QByteArray("1999998999"));
    EXPECT_EQ(righe[2], QByteArray("\"Tratto 1.1.1 \x97 citt\xE0\""));
    EXPECT_EQ(righe[4], QByteArray("-1001"));

    const TabellaPercorsi atteso = Percorsi;
    InizializzaPercorsi();
    CaricaPercorsi();
    // The comparison starts from slot 0, so slot 0's untouched values are checked too.
    for (int i = 0; i <= 200; ++i)
        EXPECT_TRUE(uguali(Percorsi[i], atteso[i])) << i;
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ListePercorsoTest, LoSlotZeroNonVaNelFileNeSiAzzeraConTutti) {
    Percorsi[0].Nome = QStringLiteral("Lavoro");
    Percorsi[0].Tratti[1].Km = 5;
    InizializzaPercorsi();
    ASSERT_TRUE(SalvaPercorsi());
    EXPECT_EQ(leggiByte(file()), filePercorsiLiberi());
    CaricaPercorsi();
    EXPECT_EQ(Percorsi[0].Nome, QStringLiteral("Lavoro"));
    EXPECT_EQ(Percorsi[0].Tratti[1].Km, 5);
}

TEST_F(ListePercorsoTest, AzzeraPercorsoLiberaSoloLoSlotDato) {
    Percorsi = percorsiPieni(1);
    // Slot 0 is filled as well, to check that it can be cleared by index.
    Percorsi[0] = Percorsi[1];
    const TabellaPercorsi prima = Percorsi;
    for (const int16_t slot : {int16_t(0), int16_t(200)}) {
        AzzeraPercorso(slot);
        EXPECT_TRUE(Percorsi[slot].Nome.isEmpty());
        EXPECT_EQ(Percorsi[slot].Totale, 0);
        for (int j = 1; j <= 20; ++j) {
            EXPECT_TRUE(Percorsi[slot].Tratti[j].Descrizione.isEmpty());
            EXPECT_EQ(Percorsi[slot].Tratti[j].Km, 0);
            EXPECT_EQ(Percorsi[slot].Tratti[j].Metri, 0);
        }
    }
    // Routes 1 to 199 must stay as they were.
    for (int i = 1; i <= 199; ++i)
        EXPECT_TRUE(uguali(Percorsi[i], prima[i])) << i;

    // 201 is out of range, so error 9 is shown as a message rather than thrown.
    AzzeraPercorso(201);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ERRORE : 9 Indice non incluso nell'intervallo")});
}

TEST_F(ListePercorsoTest, UnFileGuastoTieneIValoriLettiPrimaDelGuasto) {
    const QString fine = QStringLiteral("ERRORE : Input oltre la fine del file Liste Percorso");
    const QString percorsoMancante =
        QStringLiteral("ERRORE : Impossibile trovare il percorso Liste Percorso");
    // Extra lines after the expected 12400 are read without a message, while a value too large for
    // a Long reports overflow.
    leggiFileGuasti(
        {
            {"finisce a meta' del secondo percorso", dati, guasto::tronca(100), 100, fine},
            {"finisce dopo la riga 12399", dati, guasto::tronca(12399), 12399, fine},
            {"file vuoto", dati, guasto::tronca(0), 0, fine},
            {"testo al posto di un numero", dati, guasto::sostituisci(63, "\"abc\""), 63,
             QStringLiteral("ERRORE : Tipo non corrispondente Liste Percorso")},
            {"numero oltre il Long", dati, guasto::sostituisci(3, "3000000000"), 3,
             QStringLiteral("ERRORE : Overflow Liste Percorso")},
            {"righe in piu'", dati, guasto::allunga(QList<QByteArray>{"\"in piu'\"", "7"}), 12400,
             QString()},
            {"file mancante", dati, guasto::nessunFile(), 0,
             QStringLiteral("ERRORE : Impossibile trovare il file Liste Percorso")},
            {"cartella mancante", base.filePath(QStringLiteral("nessuna")), guasto::nessunFile(), 0,
             percorsoMancante},
            {"nessuna cartella dati", QString(), guasto::nessunFile(), 0, percorsoMancante},
        },
        QStringLiteral("ListePercorso"), [](int seme) { Percorsi = percorsiPieni(seme); },
        CaricaPercorsi, SalvaPercorsi);
}

TEST_F(ListePercorsoTest, UnaScritturaCheFallisceLoDiceELasciaIlFileDiPrima) {
    scriviByte(file(), "vecchio\r\n");
    Percorsi = percorsiPieni(1);
    {
        // A 4096-byte write limit makes the save fail part way; the old content must remain with
        // no leftover file beside it.
        ScritturaLimitata limite(4096);
        EXPECT_FALSE(SalvaPercorsi());
    }
    EXPECT_EQ(leggiByte(file()), QByteArray("vecchio\r\n"));
    EXPECT_EQ(QDir(dati).entryList(QDir::Files), QStringList{QStringLiteral("ListePercorso")});

    // A missing folder and an unset data folder both report error 76, and an empty folder name
    // must not lead to writing at the filesystem root.
    CartellaDati = base.filePath(QStringLiteral("nessuna"));
    EXPECT_FALSE(SalvaPercorsi());
    CartellaDati.clear();
    EXPECT_FALSE(SalvaPercorsi());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/ListePercorso")));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}));
    // The failed saves leave the routes in memory unchanged.
    EXPECT_TRUE(uguali(Percorsi[1], percorsiPieni(1)[1]));
}
