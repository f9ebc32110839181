/*
 * Checks the main window's startup against the data folder and the diary named by nomeload. A
 * first start seeds the folder byte for byte, matching the reference files. A complete folder is
 * read without any file being rewritten. A folder with only a subfolder is seeded like an empty
 * one. A missing list file shows one error and keeps the built-in words. The helpers in the
 * anonymous namespace build the expected contents of the seeded files in their quoted,
 * CRLF-terminated layout.
 */
#include "AiutiFinestra.h"
#include "ProgrammaTemporaneo.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <QDir>
#include <QFileInfo>

using namespace Module1;

namespace {

// Each entry is written as a quoted Latin-1 string followed by CRLF, one line per entry.
QByteArray righe(const QStringList& voci) {
    QByteArray b;
    for (const QString& v : voci)
        b += "\"" + v.toLatin1() + "\"\r\n";
    return b;
}

// 200 empty route records. Each is an empty name and a 0, then 20 triples of an empty string and
// two zeros.
QByteArray percorsiVuoti() {
    QByteArray percorso = "\"\"\r\n0\r\n";
    for (int j = 0; j < 20; ++j)
        percorso += "\"\"\r\n0\r\n0\r\n";
    return percorso.repeated(200);
}

// 100 race records numbered 1 to 100. After the number come the fixed zero and empty fields of an
// unused race.
QByteArray calendarioVuoto() {
    QByteArray b;
    for (int i = 1; i <= 100; ++i)
        b += QByteArray::number(i) +
             "\r\n0\r\n0\r\n0\r\n\"\"\r\n\"\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
             "0\r\n\"\"\r\n0\r\n";
    return b;
}

} // namespace

using Avvio = ProgrammaTemporaneo;

// The diary path is set, but the file is not written until a save.
TEST_F(Avvio, PrimoAvvioSeminaLaCartellaDatiByteperByte) {
    frmMain& f = avvia();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_EQ(f.NomeFile, percorso("VorlenFile/prova.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("prova"));
    EXPECT_EQ(CartellaDati, percorso("prova"));
    // The folder must hold exactly the seeded files, in name order.
    EXPECT_EQ(QDir(percorso("prova")).entryList(QDir::Files, QDir::Name), kFileSeminati);

    EXPECT_EQ(leggiByte(dati("nometab")), QByteArray("\"\"\r\n"));
    EXPECT_EQ(leggiByte(dati("Percorso.lsx")), QByteArray());
    EXPECT_EQ(leggiByte(dati("Tipo.lsx")), QByteArray("\"Allenamento\"\r\n\"Gara\"\r\n"));
    EXPECT_EQ(leggiByte(dati("Temperatura.lsx")),
              righe({"Caldo", "Molto Caldo", "Afa", "Mite", "Freddo", "Molto Freddo"}));
    EXPECT_EQ(leggiByte(dati("Lunghezza.lsx")),
              righe({"Cortissimo", "Corto", "Medio/Corto", "Medio", "Medio/Lungo", "Lungo",
                     "Lunghissimo", "Mezza Maratona", "Maratona"}));
    EXPECT_EQ(leggiByte(dati("Modo.lsx")).count('\n'), 7);
    EXPECT_EQ(leggiByte(dati("Fondo.lsx")).count('\n'), 9);
    EXPECT_EQ(leggiByte(dati("TempoAtm.lsx")).count('\n'), 17);
    EXPECT_EQ(leggiByte(dati("ListePercorso")), percorsiVuoti());
    EXPECT_EQ(leggiByte(dati("CalendarioGare")), calendarioVuoto());
    EXPECT_FALSE(QFileInfo::exists(percorso("VorlenFile/prova.vrl"))); // nothing saved yet

    // The date comes from the fixture's clock: 15 March 2026 is day 74.
    EXPECT_EQ(DataCorrente, QDate(2026, 3, 15));
    EXPECT_EQ(GiornoAnno, 74);
    EXPECT_EQ(f.lblData.Caption(), QStringLiteral("   domenica  15  marzo  2026"));
    EXPECT_EQ(f.lstStagione.ListCount(), 4);
    EXPECT_EQ(f.lstPercorso.ListCount(), 0);
}

// The same files as written by hand after the formats, in golden/ of the data tests.
TEST_F(Avvio, LaCartellaSeminataEUgualeAiFileDiRiferimento) {
    avvia();
    // CARTELLA_RIFERIMENTO is supplied at build time and points at the hand-written reference
    // files.
    const QDir riferimento(QStringLiteral(CARTELLA_RIFERIMENTO "/cartella-nuova"));
    ASSERT_EQ(riferimento.entryList(QDir::Files, QDir::Name), kFileSeminati);
    for (const QString& nome : kFileSeminati)
        EXPECT_EQ(leggiByte(dati(nome)), leggiByte(riferimento.filePath(nome)))
            << nome.toStdString();
}

// A first start seeds the folder, then the window is dropped. Tipo.lsx is replaced by three
// entries unlike the defaults, and every file's modification time is recorded before the second
// start.
TEST_F(Avvio, UnaCartellaCompletaSiLeggeSenzaScrivereNulla) {
    avvia();
    finestra.reset();
    scriviByte(dati("Tipo.lsx"), "\"Lungo\"\r\n\"gara\"\r\n\"Ripetute in pista molto lunghe\"\r\n");
    QMap<QString, QDateTime> modifiche;
    for (const QString& nome : kFileSeminati)
        modifiche[nome] = QFileInfo(dati(nome)).lastModified();

    frmMain& f = avvia();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    ASSERT_EQ(f.lstTipo.ListCount(), 3);
    EXPECT_EQ(f.lstTipo.List(2), QStringLiteral("Ripetute in pista molto lunghe"));
    for (const QString& nome : kFileSeminati)
        EXPECT_EQ(QFileInfo(dati(nome)).lastModified(), modifiche[nome]) << nome.toStdString();
}

TEST_F(Avvio, UnaCartellaConSoloUnaSottocartellaVieneSeminata) {
    // The folder exists but holds no files, only an empty subfolder, so it must still be seeded.
    QDir(percorso(QString())).mkpath(QStringLiteral("prova/archivio"));
    avvia();
    EXPECT_EQ(QDir(percorso("prova")).entryList(QDir::Files, QDir::Name), kFileSeminati);
}

// With Modo.lsx deleted after seeding, the second start reports one file-not-found error. The mode
// list still holds 7 entries, as many as the seeded file's lines.
TEST_F(Avvio, UnFileDiListaMancanteLasciaLeParoleIniziali) {
    avvia();
    finestra.reset();
    QFile::remove(dati("Modo.lsx"));
    frmMain& f = avvia();
    ASSERT_EQ(servizi.messaggi.prompts(),
              QStringList{"CaricaListaModo - ERRORE : 53 Impossibile trovare il file"});
    EXPECT_EQ(f.lstModo.ListCount(), 7);
    EXPECT_EQ(f.lstFondo.ListCount(), 9);
}

// The first start saves day 74, then the window is dropped and the year in memory reset. Whatever
// the second start shows must therefore come from the file.
TEST_F(Avvio, IlDiarioDiNomeloadVieneLettoEMostrato) {
    avvia();
    Giorni[74].Percorso = QStringLiteral("Giro del lago");
    Giorni[74].Km = 12;
    Giorni[74].Metri = 500;
    ASSERT_TRUE(SalvaFileAnno(percorso("VorlenFile/prova.vrl")));
    finestra.reset();
    InizializzaAnno();

    frmMain& f = avvia();
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Giro del lago"));
    // 12 km and 500 m display as "12,500".
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("12,500"));
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QStringLiteral("12"));
}

struct CasoOggi {
    QDate oggi;
    QDate mostrata;
};

// Names each case by the clock's date in ISO form.
void PrintTo(const CasoOggi& c, std::ostream* os) {
    *os << c.oggi.toString(Qt::ISODate).toStdString();
}

class AvvioOggi : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoOggi> {};

TEST_P(AvvioOggi, LaDataDiOggiStaNeiLimiti) {
    servizi.orologio.data = GetParam().oggi;
    avvia();
    EXPECT_EQ(DataCorrente, GetParam().mostrata);
    // The fresh year is dated from the clock's year, whatever the bounds say.
    EXPECT_EQ(Giorni[1].Data, QDate(GetParam().oggi.year(), 1, 1));
}

// Dates are clamped into 2001-01-01 to 2099-12-31. 1999 moves up to the first date and 2100 down
// to the last, while a leap day inside the range stays as it is.
INSTANTIATE_TEST_SUITE_P(Limiti, AvvioOggi,
                         testing::Values(CasoOggi{{1999, 5, 5}, {2001, 1, 1}},
                                         CasoOggi{{2100, 3, 1}, {2099, 12, 31}},
                                         CasoOggi{{2024, 2, 29}, {2024, 2, 29}}));
