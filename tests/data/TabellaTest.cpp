/*
 * Checks how Module1 writes and reads a training table and the nometab file in the fixture's data
 * folder. SalvaTabella writes each of rows 1 to 31 as 15 lines in field order, then one line with
 * the start date, 466 lines in all, with text in Windows-1252; CaricaTabella reads the same layout
 * back into the global Tabella. SalvaTabellaConNome asks a dialog for a name, accepts only a file
 * placed directly in CartellaDati, and sets TabellaNonSalvata to 0 or 1 by the outcome.
 * SalvaNomeTabella and CaricaNomeTabella keep TabellaAttiva in nometab, and a failed write leaves
 * the earlier file as it was.
 */
#include "data/Tabella.h"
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

// Expected bytes of a fresh table: for each row its number, eight zeros, two empty quoted texts
// and four zeros, so 31 times 15 lines plus the date line make 466.
QByteArray fileTabellaVuota() {
    QList<QByteArray> righe;
    for (int r = 1; r <= 31; ++r) {
        righe << QByteArray::number(r);
        for (int k = 0; k < 8; ++k)
            righe << "0";
        righe << "\"\""
              << "\"\"";
        for (int k = 0; k < 4; ++k)
            righe << "0";
    }
    // The start date of a fresh table, written between hashes.
    righe << "#2007-01-01#";
    return unisci(righe);
}

// A table whose every value depends on the seed, so two seeds differ on every line.
TabellaAllenamento tabellaPiena(int seme) {
    TabellaAllenamento t;
    for (int r = 1; r <= 31; ++r) {
        RigaAllenamento& x = t.Righe[r];
        // Each value is base + 100 × seme + r, so seed 1, row 2 gives 102, 1102, 2102 and so on up
        // the bases.
        const auto v = [&](int base) { return static_cast<int16_t>(base + seme * 100 + r); };
        x.Giorno = v(0);
        x.Km = v(1000);
        x.Metri = v(2000);
        // Ore is negative so that the minus sign must survive the round trip: -102 for seed 1, row
        // 2.
        x.Ore = static_cast<int16_t>(-v(0));
        x.Minuti = v(3000);
        x.Secondi = v(4000);
        x.MediaMinuti = v(5000);
        x.MediaSecondi = v(6000);
        x.MediaMillesimi = v(7000);
        // ù and € lie outside ASCII, so these texts check the Windows-1252 bytes 0xF9 and 0x80 in
        // the file.
        x.Andatura = QStringLiteral("Ritmo più lento %1-%2").arg(seme).arg(r);
        x.Fondo = QStringLiteral("Sterrato € %1-%2").arg(seme).arg(r);
        x.RipetVolte = v(8000);
        x.RipetDistanza = v(9000);
        // Keeps RipetQuante near the top of int16: 32767 − 102 = 32665 for seed 1, row 2.
        x.RipetQuante = static_cast<int16_t>(32767 - v(0));
        x.RipetTempi = v(10000);
    }
    // Seed 1 gives 2021-02-28; seed 0 would give the leap day 2020-02-29.
    t.DataInizio = QDate(2020 + seme, 2, 29 - seme);
    return t;
}

// Rows 0 to 31 are compared through valoriDi, each failure naming its row, and then the start
// date.
void attendiUguali(const TabellaAllenamento& atteso, const TabellaAllenamento& letto) {
    for (int r = 0; r <= 31; ++r)
        EXPECT_EQ(valoriDi(atteso.Righe[r]), valoriDi(letto.Righe[r])) << r;
    EXPECT_EQ(atteso.DataInizio, letto.DataInizio);
}

const QString ERRORE_FINE_FILE = QStringLiteral("ERRORE : 62 Input oltre la fine del file");
const QString RIFIUTO =
    QStringLiteral(" LA TABELLA NON PUO' ESSERE SALVATA IN UN ALTRA CARTELLA   ");

// Each test starts and ends with Tabella, TabellaAttiva and TabellaNonSalvata reset, so no test
// sees state that another left in these globals.
class TabellaTest : public CartellaDatiProva {
protected:
    void SetUp() override {
        CartellaDatiProva::SetUp();
        Tabella = TabellaAllenamento{};
        TabellaAttiva.clear();
        TabellaNonSalvata = 0;
    }
    void TearDown() override {
        CartellaDatiProva::TearDown();
        TabellaAttiva.clear();
        TabellaNonSalvata = 0;
        Tabella = TabellaAllenamento{};
    }
};

} // namespace

TEST_F(TabellaTest, UnaTabellaVuotaSiScriveIn466RigheESiRilegge) {
    InizializzaTabella();
    ASSERT_TRUE(SalvaTabella(inDati(QStringLiteral("Vuota.tab"))));
    const QByteArray scritto = leggiByte(inDati(QStringLiteral("Vuota.tab")));
    EXPECT_EQ(scritto, fileTabellaVuota());
    ASSERT_EQ(righeDi(scritto).size(), 466);
    EXPECT_EQ(righeDi(scritto).last(), QByteArray("#2007-01-01#"));

    // The table is filled from seed 1 before loading, so equality proves that the load replaced
    // every value rather than finding zeros already there.
    const TabellaAllenamento vuota = Tabella;
    Tabella = tabellaPiena(1);
    CaricaTabella(inDati(QStringLiteral("Vuota.tab")));
    attendiUguali(vuota, Tabella);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// InizializzaTabella numbers rows 1 to 31 and leaves row 0 alone, including its Km of 7.
TEST_F(TabellaTest, LaRigaZeroNonSiTocca) {
    Tabella.Righe[0].Km = 7;
    InizializzaTabella();
    EXPECT_EQ(Tabella.Righe[0].Km, 7);
    EXPECT_EQ(Tabella.Righe[0].Giorno, 0);
    EXPECT_EQ(Tabella.Righe[31].Giorno, 31);
}

TEST_F(TabellaTest, UnaTabellaPienaSiRileggeUgualeConILettereAccentateInWindows1252) {
    Tabella = tabellaPiena(1);
    ASSERT_TRUE(SalvaTabella(inDati(QStringLiteral("Piena.tab"))));
    const QList<QByteArray> righe = righeDi(leggiByte(inDati(QStringLiteral("Piena.tab"))));
    ASSERT_EQ(righe.size(), 466);
    // Row 2 takes lines 16 to 30, in field order.
    EXPECT_EQ(righe.mid(15, 15),
              (QList<QByteArray>{"102", "1102", "2102", "-102", "3102", "4102", "5102", "6102",
                                 "7102", "\"Ritmo pi\xF9 lento 1-2\"", "\"Sterrato \x80 1-2\"",
                                 "8102", "9102", "32665", "10102"}));
    // The date line is #yyyy-MM-dd#; seed 1 gives 2021-02-28.
    EXPECT_EQ(righe.last(), QByteArray("#2021-02-28#"));

    Tabella = TabellaAllenamento{};
    CaricaTabella(inDati(QStringLiteral("Piena.tab")));
    attendiUguali(tabellaPiena(1), Tabella);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(TabellaTest, UnFileGuastoTieneIValoriLettiPrimaDelGuasto) {
    // The path is rebuilt on each call, so it follows whatever CartellaDati holds when a load or
    // save runs.
    const auto inCartella = [] { return CartellaDati + QStringLiteral("/t.tab"); };
    // Each case gives a name, a folder, how the file is damaged, a line count and the expected
    // message; the last three arguments fill the table from a seed, load it and save it. 40000
    // does not fit a 16-bit field, hence the overflow.
    leggiFileGuasti(
        {
            {"finisce dopo la riga 465", dati, guasto::tronca(465), 465, ERRORE_FINE_FILE},
            {"finisce a meta' della riga 2", dati, guasto::tronca(20), 20, ERRORE_FINE_FILE},
            {"file vuoto", dati, guasto::tronca(0), 0, ERRORE_FINE_FILE},
            {"testo al posto di un numero", dati, guasto::sostituisci(16, "\"abc\""), 16,
             QStringLiteral("ERRORE : 13 Tipo non corrispondente")},
            {"numero fuori intervallo", dati, guasto::sostituisci(1, "40000"), 1,
             QStringLiteral("ERRORE : 6 Overflow")},
            {"data non valida", dati, guasto::sostituisci(465, "2007-01-01"), 465,
             QStringLiteral("ERRORE : 13 Tipo non corrispondente")},
            {"file mancante", dati, guasto::nessunFile(), 0,
             QStringLiteral("ERRORE : 53 Impossibile trovare il file")},
            {"cartella mancante", base.filePath(QStringLiteral("nessuna")), guasto::nessunFile(), 0,
             QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")},
        },
        QStringLiteral("t.tab"), [](int seme) { Tabella = tabellaPiena(seme); },
        [&] { CaricaTabella(inCartella()); }, [&] { return SalvaTabella(inCartella()); });
}

TEST_F(TabellaTest, ScrittureCheFallisconoLoDiconoELascianoIlFileDiPrima) {
    const QString percorso = inDati(QStringLiteral("Piano.tab"));
    scriviByte(percorso, "vecchio\r\n");
    Tabella = tabellaPiena(1);
    {
        // The cap is 100 bytes, far below a full table, so the save fails part way; leaving the
        // block lifts the cap before the file is read back.
        ScritturaLimitata limite(100);
        EXPECT_FALSE(SalvaTabella(percorso));
    }
    // The old content survives and no other file is left in the folder.
    EXPECT_EQ(leggiByte(percorso), QByteArray("vecchio\r\n"));
    EXPECT_EQ(QDir(dati).entryList(QDir::Files), QStringList{QStringLiteral("Piano.tab")});

    // A missing folder fails too; the two failures report errors 57 and 76 in that order.
    EXPECT_FALSE(SalvaTabella(base.filePath(QStringLiteral("nessuna/Piano.tab"))));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica"),
                           QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}));
}

TEST_F(TabellaTest, NometabTieneIlPercorsoDellaTabellaAttiva) {
    const struct {
        QString attiva;
        QByteArray file;
    } casi[] = {
        {QString(), "\"\"\r\n"},
        {QStringLiteral("C:\\Vorlen\\Mario\\Piano più.tab"),
         "\"C:\\Vorlen\\Mario\\Piano pi\xF9.tab\"\r\n"},
        {QStringLiteral("/home/mario/Mario/Piano.tab"), "\"/home/mario/Mario/Piano.tab\"\r\n"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.file.constData());
        // Each path is saved as one quoted line ending in CRLF, with accented letters in
        // Windows-1252; an empty path gives just the two quotes.
        TabellaAttiva = caso.attiva;
        ASSERT_TRUE(SalvaNomeTabella());
        EXPECT_EQ(leggiByte(inDati(QStringLiteral("nometab"))), caso.file);
        // Changed first, so the load is seen to restore the saved path.
        TabellaAttiva = QStringLiteral("altro");
        CaricaNomeTabella();
        EXPECT_EQ(TabellaAttiva, caso.attiva);
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(TabellaTest, NometabIlleggibileLasciaLaTabellaAttivaDiPrima) {
    const struct {
        const char* nome;
        QString cartella;
        std::optional<QByteArray> file;
        QStringList messaggi;
    } casi[] = {
        {"nometab mancante, in silenzio", dati, std::nullopt, {}},
        {"nometab vuoto", dati, QByteArray(), {ERRORE_FINE_FILE}},
        {"cartella mancante",
         base.filePath(QStringLiteral("nessuna")),
         std::nullopt,
         {QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}},
        // Without a data folder there is no nometab to miss either.
        {"nessuna cartella dati, in silenzio", QString(), std::nullopt, {}},
    };
    // A missing nometab is silent, an empty one reports end of file, a missing folder reports
    // error 76, and an empty CartellaDati is silent; in every case TabellaAttiva keeps its earlier
    // value.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Messages and the file are reset each round, so one case's leftovers cannot reach the
        // next.
        servizi.messaggi.mostrati.clear();
        QFile::remove(inDati(QStringLiteral("nometab")));
        if (caso.file) scriviByte(inDati(QStringLiteral("nometab")), *caso.file);
        CartellaDati = caso.cartella;
        TabellaAttiva = QStringLiteral("prima");
        CaricaNomeTabella();
        EXPECT_EQ(TabellaAttiva, QStringLiteral("prima"));
        EXPECT_EQ(servizi.messaggi.prompts(), caso.messaggi);
    }
}

TEST_F(TabellaTest, NometabNonSiScriveSenzaCartellaDatiNeSopraQuelloDiPrima) {
    // With no data folder the name would land at /nometab; the save must refuse and report error
    // 76.
    CartellaDati.clear();
    TabellaAttiva = QStringLiteral("/x/Piano.tab");
    EXPECT_FALSE(SalvaNomeTabella());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nometab")));

    CartellaDati = dati;
    scriviByte(inDati(QStringLiteral("nometab")), "\"\"\r\n");
    {
        // The quoted path /x/Piano.tab with its CRLF is 16 bytes, above the 4-byte cap, so the
        // write fails and the old 4-byte file must survive.
        ScritturaLimitata limite(4);
        EXPECT_FALSE(SalvaNomeTabella());
    }
    EXPECT_EQ(leggiByte(inDati(QStringLiteral("nometab"))), QByteArray("\"\"\r\n"));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 76 Impossibile trovare il percorso"),
                           QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica")}));
}

TEST_F(TabellaTest, SalvaConNomeScriveNellaCartellaDatiEAggiungeTab) {
    const struct {
        QString scelto;
        QString scritto;
    } casi[] = {
        {QStringLiteral("Piano.tab"), QStringLiteral("Piano.tab")},
        {QStringLiteral("Senza"), QStringLiteral("Senza.tab")},
        {QStringLiteral("Piano.2007"), QStringLiteral("Piano.2007.tab")},
        {QStringLiteral("Grande.TAB"), QStringLiteral("Grande.TAB")},
    };
    // The table is initialised once, so every file written must equal the fresh-table bytes.
    InizializzaTabella();
    // .tab is appended unless the name already ends in it, in any letter case: Senza and
    // Piano.2007 get it, and Grande.TAB stays as it is.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.scelto.toStdString());
        servizi.dialoghi.richieste.clear();
        servizi.dialoghi.scelte = {inDati(caso.scelto)};
        CommonDialog dialogo;
        // The value held on entry is offered to the dialog as nomeFile and then replaced by the
        // written path.
        dialogo.FileName = QStringLiteral("dal chiamante");
        // Set to 1 so that the check below shows a successful save clearing it.
        TabellaNonSalvata = 1;

        EXPECT_TRUE(SalvaTabellaConNome(dialogo));

        EXPECT_EQ(TabellaNonSalvata, 0);
        EXPECT_EQ(leggiByte(inDati(caso.scritto)), fileTabellaVuota());
        EXPECT_EQ(dialogo.FileName, inDati(caso.scritto));
        ASSERT_EQ(servizi.dialoghi.richieste.size(), 1u);
        const RichiestaDialogo& r = servizi.dialoghi.richieste[0];
        EXPECT_TRUE(r.salva);
        EXPECT_EQ(r.flags, 14);
        EXPECT_EQ(r.cartellaIniziale, dati);
        EXPECT_EQ(r.filtro, QStringLiteral("File Tabella (*.tab)|*.tab|"));
        EXPECT_EQ(r.titolo, QStringLiteral("Salva Tabella con nome"));
        EXPECT_EQ(r.nomeFile, QStringLiteral("dal chiamante"));
    }
    // Only the name with .tab is written; the bare name never appears.
    EXPECT_FALSE(QFile::exists(inDati(QStringLiteral("Senza"))));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(TabellaTest, SalvaConNomeRifiutaAltreCartelleFinoAllAnnullamento) {
    QDir().mkpath(inDati(QStringLiteral("sub")));
    const struct {
        const char* nome;
        QString scelto;
    } casi[] = {
        {"sottocartella", inDati(QStringLiteral("sub/Piano.tab"))},
        {"altra cartella", base.filePath(QStringLiteral("Piano.tab"))},
        {"maiuscole diverse", base.filePath(QStringLiteral("DATI/Piano.tab"))},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        servizi.messaggi.mostrati.clear();
        servizi.dialoghi.richieste.clear();
        // The first pick lies outside the data folder itself, a subfolder included; the second, an
        // empty string, cancels the retry.
        servizi.dialoghi.scelte = {caso.scelto, QString()};
        CommonDialog dialogo;

        EXPECT_FALSE(SalvaTabellaConNome(dialogo));

        // SetUp left it at 0, so a refused or cancelled save is what marks the table unsaved.
        EXPECT_EQ(TabellaNonSalvata, 1);
        ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
        EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, RIFIUTO);
        EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::OKOnly | vb::Critical);
        ASSERT_EQ(servizi.dialoghi.richieste.size(), 2u);
        // The retry offers the refused file's name without its folder or extension.
        EXPECT_EQ(servizi.dialoghi.richieste[1].nomeFile, QStringLiteral("Piano"));
        EXPECT_EQ(servizi.dialoghi.richieste[1].cartellaIniziale, dati);
        EXPECT_FALSE(QFile::exists(caso.scelto));
        EXPECT_TRUE(QDir(dati).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(TabellaTest, SalvaConNomeDopoUnRifiutoScriveNellaCartellaGiusta) {
    // The first pick is refused and the second lies in the data folder, so one refusal message and
    // one written file follow.
    servizi.dialoghi.scelte = {base.filePath(QStringLiteral("Piano.tab")),
                               inDati(QStringLiteral("Piano.tab"))};
    CommonDialog dialogo;
    EXPECT_TRUE(SalvaTabellaConNome(dialogo));
    EXPECT_EQ(TabellaNonSalvata, 0);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{RIFIUTO});
    EXPECT_TRUE(QFile::exists(inDati(QStringLiteral("Piano.tab"))));
}

TEST_F(TabellaTest, SalvaConNomeCheNonScriveLasciaTabellaNonSalvata) {
    const struct {
        const char* nome;
        QString cartellaDati;
        QString scelto;
        QStringList messaggi;
    } casi[] = {
        {"annullato subito", dati, QString(), {}},
        {"il file e' una cartella",
         dati,
         inDati(QStringLiteral("Cartella.tab")),
         {QStringLiteral("ERRORE : 75 Errore di accesso al percorso/file")}},
        {"nessuna cartella dati",
         QString(),
         QStringLiteral("/Piano.tab"),
         {QStringLiteral("ERRORE : 76 Impossibile trovare il percorso")}},
    };
    QDir().mkpath(inDati(QStringLiteral("Cartella.tab")));
    // Cancelling, picking a folder named Cartella.tab, or having no data folder each fail after a
    // single dialog, with no retry.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        servizi.messaggi.mostrati.clear();
        servizi.dialoghi.richieste.clear();
        servizi.dialoghi.scelte = {caso.scelto};
        CartellaDati = caso.cartellaDati;
        CommonDialog dialogo;

        EXPECT_FALSE(SalvaTabellaConNome(dialogo));

        EXPECT_EQ(TabellaNonSalvata, 1);
        EXPECT_EQ(servizi.messaggi.prompts(), caso.messaggi);
        EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u);
    }
    // With no data folder nothing is written at the root.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/Piano.tab")));
    EXPECT_TRUE(QDir(dati).entryList(QDir::Files).isEmpty());
}

TEST_F(TabellaTest, SalvaConNomeAccettaLaCartellaDatiScrittaConBarreRovesciate) {
    // Backslashes in CartellaDati still match a picked path written with slashes.
    CartellaDati = QString(dati).replace(u'/', u'\\');
    servizi.dialoghi.scelte = {inDati(QStringLiteral("Piano.tab"))};
    CommonDialog dialogo;
    EXPECT_TRUE(SalvaTabellaConNome(dialogo));
    EXPECT_TRUE(QFile::exists(inDati(QStringLiteral("Piano.tab"))));
}
