#include "ListePercorso.h"
#include "Finti.h"
#include "Module1.h"
#include "RigheFile.h"
#include "ScritturaLimitata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace Module1;

namespace {

using TabellaPercorsi = decltype(Percorsi);

QList<QByteArray> righePercorsoLibero() {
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
        p[i].Totale = 2000000000 - seme * 1000 - i;
        for (int j = 1; j <= 20; ++j) {
            p[i].Tratti[j].Descrizione =
                QStringLiteral("Tratto %1.%2.%3 — città").arg(seme).arg(i).arg(j);
            p[i].Tratti[j].Km = 100000 * seme + i * 20 + j;
            p[i].Tratti[j].Metri = -(1000 * seme + j);
        }
    }
    return p;
}

bool uguali(const DescrizionePercorso& a, const DescrizionePercorso& b) {
    if (a.Nome != b.Nome || a.Totale != b.Totale) return false;
    for (int j = 0; j <= 20; ++j)
        if (a.Tratti[j].Descrizione != b.Tratti[j].Descrizione ||
            a.Tratti[j].Km != b.Tratti[j].Km || a.Tratti[j].Metri != b.Tratti[j].Metri)
            return false;
    return true;
}

class ListePercorsoTest : public testing::Test {
protected:
    ServiziFinti servizi;
    QTemporaryDir base;
    QString dati;

    void SetUp() override {
        dati = base.filePath(QStringLiteral("Dati"));
        QDir().mkpath(dati);
        CartellaDati = dati;
        Percorsi = TabellaPercorsi{};
    }
    void TearDown() override {
        CartellaDati.clear();
        Percorsi = TabellaPercorsi{};
    }
    QString file() const { return dati + QStringLiteral("/ListePercorso"); }

    // The lines the routes in memory would be written as.
    QList<QByteArray> righeInMemoria() {
        const QString cartella = CartellaDati;
        CartellaDati = base.filePath(QStringLiteral("controllo"));
        QDir().mkpath(CartellaDati);
        EXPECT_TRUE(SalvaPercorsi());
        const QByteArray scritto = leggiByte(CartellaDati + QStringLiteral("/ListePercorso"));
        CartellaDati = cartella;
        return righeDi(scritto);
    }
};

} // namespace

TEST_F(ListePercorsoTest, UnaTabellaLiberaSiScriveIn12400RigheESiRilegge) {
    Percorsi = percorsiPieni(1);
    InizializzaPercorsi();
    ASSERT_TRUE(SalvaPercorsi());
    const QByteArray scritto = leggiByte(file());
    EXPECT_EQ(scritto, filePercorsiLiberi());
    EXPECT_EQ(righeDi(scritto).size(), 12400);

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
    Percorsi[7].Tratti[4].Descrizione = QStringLiteral("il \"lungo\" giro");
    ASSERT_TRUE(SalvaPercorsi());
    const QList<QByteArray> righe = righeDi(leggiByte(file()));
    EXPECT_EQ(righe[0], QByteArray("\"Via pi\xF9 bella 1-1\""));
    EXPECT_EQ(righe[1], QByteArray("1999998999"));
    EXPECT_EQ(righe[2], QByteArray("\"Tratto 1.1.1 \x97 citt\xE0\""));
    EXPECT_EQ(righe[4], QByteArray("-1001"));

    const TabellaPercorsi atteso = Percorsi;
    InizializzaPercorsi();
    CaricaPercorsi();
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
    for (int i = 1; i <= 199; ++i)
        EXPECT_TRUE(uguali(Percorsi[i], prima[i])) << i;

    AzzeraPercorso(201);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ERRORE : 9 Indice non incluso nell'intervallo")});
}

TEST_F(ListePercorsoTest, UnFileGuastoTieneIValoriLettiPrimaDelGuasto) {
    struct Caso {
        const char* nome;
        QString cartella;
        std::function<std::optional<QByteArray>(QList<QByteArray>)> contenuto;
        int valoriLetti;
        QString messaggio; // empty: nothing shown
    };
    const auto tronca = [](int n) {
        return [n](QList<QByteArray> r) { return std::optional(unisci(r.mid(0, n))); };
    };
    const auto sostituisci = [](int i, QByteArray nuova) {
        return [i, nuova](QList<QByteArray> r) {
            r[i] = nuova;
            return std::optional(unisci(r));
        };
    };
    const auto nessuno = [](QList<QByteArray>) { return std::optional<QByteArray>(); };
    const auto allunga = [](QList<QByteArray> r) {
        return std::optional(unisci(r + QList<QByteArray>{"\"in piu'\"", "7"}));
    };
    const QString fine = QStringLiteral("ERRORE : Input oltre la fine del file Liste Percorso");
    const QString percorsoMancante =
        QStringLiteral("ERRORE : Impossibile trovare il percorso Liste Percorso");
    const Caso casi[] = {
        {"finisce a meta' del secondo percorso", dati, tronca(100), 100, fine},
        {"finisce dopo la riga 12399", dati, tronca(12399), 12399, fine},
        {"file vuoto", dati, tronca(0), 0, fine},
        {"testo al posto di un numero", dati, sostituisci(63, "\"abc\""), 63,
         QStringLiteral("ERRORE : Tipo non corrispondente Liste Percorso")},
        {"numero oltre il Long", dati, sostituisci(3, "3000000000"), 3,
         QStringLiteral("ERRORE : Overflow Liste Percorso")},
        {"righe in piu'", dati, allunga, 12400, QString()},
        {"file mancante", dati, nessuno, 0,
         QStringLiteral("ERRORE : Impossibile trovare il file Liste Percorso")},
        {"cartella mancante", base.filePath(QStringLiteral("nessuna")), nessuno, 0,
         percorsoMancante},
        {"nessuna cartella dati", QString(), nessuno, 0, percorsoMancante},
    };
    Percorsi = percorsiPieni(1);
    const QList<QByteArray> prima = righeInMemoria();
    Percorsi = percorsiPieni(2);
    const QList<QByteArray> nelFile = righeInMemoria();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        servizi.messaggi.mostrati.clear();
        QFile::remove(file());
        if (const auto contenuto = caso.contenuto(nelFile)) scriviByte(file(), *contenuto);
        CartellaDati = caso.cartella;
        Percorsi = percorsiPieni(1);

        CaricaPercorsi();

        EXPECT_EQ(servizi.messaggi.prompts(),
                  caso.messaggio.isEmpty() ? QStringList() : QStringList{caso.messaggio});
        if (!caso.messaggio.isEmpty()) {
            EXPECT_EQ(servizi.messaggi.mostrati.at(0).stile, vb::OKOnly);
        }
        EXPECT_EQ(righeInMemoria(), nelFile.mid(0, caso.valoriLetti) + prima.mid(caso.valoriLetti));
    }
}

TEST_F(ListePercorsoTest, UnaScritturaCheFallisceLoDiceELasciaIlFileDiPrima) {
    scriviByte(file(), "vecchio\r\n");
    Percorsi = percorsiPieni(1);
    {
        ScritturaLimitata limite(4096);
        EXPECT_FALSE(SalvaPercorsi());
    }
    EXPECT_EQ(leggiByte(file()), QByteArray("vecchio\r\n"));
    EXPECT_EQ(QDir(dati).entryList(QDir::Files), QStringList{QStringLiteral("ListePercorso")});

    CartellaDati = base.filePath(QStringLiteral("nessuna"));
    EXPECT_FALSE(SalvaPercorsi());
    CartellaDati.clear();
    EXPECT_FALSE(SalvaPercorsi());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/ListePercorso")));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}));
    EXPECT_TRUE(uguali(Percorsi[1], percorsiPieni(1)[1]));
}
