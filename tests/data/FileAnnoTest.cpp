#include "data/FileAnno.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "RecordDiProva.h"
#include "data/Giorni.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

using Module1::CaricaFileAnno;
using Module1::Giorni;
using Module1::SalvaFileAnno;

namespace {

constexpr int kValoriPerGiorno = 136;

// The block of a day that was never filled in, written out value by value.
QByteArray bloccoFresco(int giorno, const QDate& data) {
    const QByteArray vuoto = "\"\"\r\n";
    QByteArray b =
        QByteArray::number(giorno) + "\r\n" + data.toString(u"#yyyy-MM-dd#").toLatin1() + "\r\n";
    b += vuoto.repeated(2) + QByteArray("0\r\n").repeated(2) + vuoto.repeated(3) +
         QByteArray("0\r\n").repeated(6) + vuoto.repeated(102) + vuoto.repeated(3) + "1\r\n" +
         QByteArray("0\r\n").repeated(5) + vuoto.repeated(10);
    return b;
}

QList<QByteArray> righeGrezze(const QByteArray& file) {
    QList<QByteArray> r = file.split('\n');
    if (!r.isEmpty() && r.back().isEmpty()) r.pop_back();
    return r;
}

QByteArray unisciGrezze(const QList<QByteArray>& righe) {
    QByteArray file;
    for (const QByteArray& r : righe)
        file += r + "\n";
    return file;
}

class FileAnnoTest : public testing::Test {
protected:
    void SetUp() override {
        servizi.orologio.data = QDate(2026, 3, 15);
        Module1::InizializzaAnno();
    }
    QString percorso(const char* nome) const { return dir.filePath(QString::fromUtf8(nome)); }

    // The year as Giorni holds it now, to compare with after a read.
    static std::vector<RecordGiorno> anno() {
        std::vector<RecordGiorno> a;
        for (int d = 0; d <= 366; ++d)
            a.push_back(Giorni[d]);
        return a;
    }
    // Stops at the first day that differs and names the first value that differs in it.
    static void confronta(const std::vector<RecordGiorno>& atteso) {
        for (int d = 1; d <= 366; ++d) {
            const auto letto = descrivi(Giorni[d]);
            const auto voluto = descrivi(atteso[d]);
            for (std::size_t v = 0; v < voluto.size(); ++v)
                ASSERT_EQ(letto[v], voluto[v]) << "giorno " << d << ", valore " << v + 1;
        }
    }

    ServiziFinti servizi;
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileAnnoTest, UnAnnoFrescoRigaPerRiga) {
    ASSERT_TRUE(SalvaFileAnno(percorso("prova.vrl")));
    const QByteArray file = leggiByte(percorso("prova.vrl"));

    QByteArray atteso;
    for (int d = 1; d <= 366; ++d)
        atteso += bloccoFresco(d, QDate(2026, 1, 1).addDays(d - 1));
    EXPECT_EQ(file, atteso);
    EXPECT_EQ(file.count("\r\n"), 49776);
    EXPECT_EQ(file.count('\n'), 49776);
    // 366 blocks of 536 bytes besides the day number, whose digits take 990 bytes.
    EXPECT_EQ(file.size(), 366 * 536 + 990 + 366 * 2);

    const QList<QByteArray> r = righeGrezze(file);
    const QList<QByteArray> blocco36 = r.mid(35 * kValoriPerGiorno, kValoriPerGiorno);
    EXPECT_EQ(unisciGrezze(blocco36), bloccoFresco(36, QDate(2026, 2, 5)));
    ASSERT_EQ(blocco36.size(), kValoriPerGiorno);
    EXPECT_EQ(blocco36[1], "#2026-02-05#\r");
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(FileAnnoTest, OgniCampoTornaUgualeDopoScritturaELettura) {
    riempiAnno();
    Giorni[7].Percorso = QStringLiteral("il \"lungo\" giro");
    Giorni[8] = RecordGiorno{}; // empty texts and 0 numbers
    Giorni[8].Data = QDate(2024, 1, 8);
    auto atteso = anno();
    for (int d = 1; d <= 366; ++d)
        atteso[d].ListaKm[100].clear(); // the 101st split line is not stored

    ASSERT_TRUE(SalvaFileAnno(percorso("pieno.vrl")));
    Module1::InizializzaAnno();
    ASSERT_TRUE(CaricaFileAnno(percorso("pieno.vrl")));
    confronta(atteso);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(FileAnnoTest, LettereAccentateInWindows1252ENumeriNegativi) {
    Giorni[1].Percorso = QStringLiteral("Città €");
    Giorni[1].Km = -12;
    Giorni[1].Corridori = -2000000;
    ASSERT_TRUE(SalvaFileAnno(percorso("f.vrl")));
    const QList<QByteArray> r = righeGrezze(leggiByte(percorso("f.vrl")));
    ASSERT_EQ(r.size(), 49776);
    EXPECT_EQ(r[2], QByteArray("\"Citt\xE0 \x80\"\r"));
    EXPECT_EQ(r[4], "-12\r");
    EXPECT_EQ(r[120], "-2000000\r");
}

TEST_F(FileAnnoTest, SalvareSostituisceUnFilePiuLungo) {
    scriviByte(percorso("f.vrl"), QByteArray(400000, 'x'));
    ASSERT_TRUE(SalvaFileAnno(percorso("f.vrl")));
    EXPECT_EQ(leggiByte(percorso("f.vrl")).size(), 366 * 536 + 990 + 366 * 2);
}

namespace {

struct Guasto {
    const char* nome;
    int riga;              // 1-based line changed; 0 when the file is cut after `taglio` lines
    const char* testo;     // the line's new text
    int taglio;            // lines kept
    const char* messaggio; // the report
    int giorno;            // the day being read at the fault
    int valoriLetti;       // its values read before the fault
    int primoNelSuoAnno;   // the first day the file did not date, dated in 2024; 0: none
};

void PrintTo(const Guasto& g, std::ostream* os) {
    *os << g.nome;
}

class FileDanneggiatoTest : public FileAnnoTest, public testing::WithParamInterface<Guasto> {};

} // namespace

// Days before the fault hold the file's values, the day at the fault the values read
// so far, the rest of the year what it held, dated in the file's year when it
// gave its 1 January.
TEST_P(FileDanneggiatoTest, SegnalaETieneQuelCheHaLetto) {
    const Guasto& g = GetParam();
    riempiAnno();
    ASSERT_TRUE(SalvaFileAnno(percorso("d.vrl")));
    Module1::InizializzaAnno();
    const auto fresco = anno();
    auto pieno = anno();
    for (int d = 1; d <= 366; ++d) { // what the file holds, with the split line it does not store
        riempiGiorno(pieno[d], d);
        pieno[d].ListaKm[100].clear();
    }
    QList<QByteArray> r = righeGrezze(leggiByte(percorso("d.vrl")));
    if (g.riga > 0) r[g.riga - 1] = QByteArray(g.testo) + "\r";
    scriviByte(percorso("d.vrl"), unisciGrezze(r.mid(0, g.taglio)));

    auto atteso = fresco;
    for (int d = 1; d < g.giorno; ++d)
        atteso[d] = pieno[d];
    copiaValori(atteso[g.giorno], pieno[g.giorno], g.valoriLetti);
    if (g.primoNelSuoAnno > 0)
        for (int d = g.primoNelSuoAnno; d <= 366; ++d)
            atteso[d].Data = pieno[d].Data;

    EXPECT_FALSE(CaricaFileAnno(percorso("d.vrl")));
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{QString::fromUtf8(g.messaggio)});
    EXPECT_EQ(servizi.messaggi.mostrati.at(0).stile, vb::OKOnly);
    confronta(atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Guasti, FileDanneggiatoTest,
    testing::Values(
        Guasto{"TagliatoDopoLaRiga1000", 0, "", 1000, "**ERRORE : 62 Input oltre la fine del file",
               8, 48, 9},
        Guasto{"Vuoto", 0, "", 0, "**ERRORE : 62 Input oltre la fine del file", 1, 0, 0},
        Guasto{"TagliatoDopoIlPrimoGiorno", 0, "", 136,
               "**ERRORE : 62 Input oltre la fine del file", 2, 0, 2},
        Guasto{"TestoAlPostoDeiKm", 2 * 136 + 5, "\"dieci\"", 49776,
               "**ERRORE : 13 Tipo non corrispondente", 3, 4, 4},
        Guasto{"KmFuoriDaInteger", 2 * 136 + 5, "40000", 49776, "**ERRORE : 6 Overflow", 3, 4, 4},
        Guasto{"CorridoriFuoriDaLong", 199 * 136 + 121, "3000000000", 49776,
               "**ERRORE : 6 Overflow", 200, 120, 201},
        Guasto{"DataSenzaCancelletti", 2, "2026-01-01", 49776,
               "**ERRORE : 13 Tipo non corrispondente", 1, 1, 0},
        Guasto{"DataImpossibile", 365 * 136 + 2, "#2026-02-30#", 49776,
               "**ERRORE : 13 Tipo non corrispondente", 366, 1, 366}),
    nomeDelCaso);

// Only a 1 January says which year the diary is: without one the days the
// file did not give stay as they were.
TEST_F(FileAnnoTest, SenzaUn1GennaioIGiorniNonLettiTengonoLaLoroData) {
    riempiAnno();
    Giorni[1].Data = QDate(2024, 1, 2);
    ASSERT_TRUE(SalvaFileAnno(percorso("d.vrl")));
    scriviByte(percorso("d.vrl"),
               unisciGrezze(righeGrezze(leggiByte(percorso("d.vrl"))).mid(0, 1000)));
    Module1::InizializzaAnno();

    EXPECT_FALSE(CaricaFileAnno(percorso("d.vrl")));
    EXPECT_EQ(Giorni[1].Data, QDate(2024, 1, 2));
    EXPECT_EQ(Giorni[7].Data, QDate(2024, 1, 7));
    EXPECT_EQ(Giorni[9].Data, QDate(2026, 1, 9));
    EXPECT_EQ(Giorni[366].Data, QDate(2027, 1, 1));
}

TEST_F(FileAnnoTest, UnFileMancanteNonDiceNullaENonCambiaNulla) {
    Giorni[5].Percorso = QStringLiteral("resta");
    const auto prima = anno();
    EXPECT_FALSE(CaricaFileAnno(percorso("manca.vrl")));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    confronta(prima);
}

TEST_F(FileAnnoTest, CartellaMancanteOPercorsoCheEUnaCartella) {
    QDir(dir.path()).mkdir(QStringLiteral("cartella.vrl"));
    const auto prima = anno();
    EXPECT_FALSE(CaricaFileAnno(percorso("manca/f.vrl")));
    EXPECT_FALSE(CaricaFileAnno(percorso("cartella.vrl")));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("**ERRORE : 76 Impossibile trovare il percorso"),
                           QStringLiteral("**ERRORE : 75 Errore di accesso al percorso/file")}));
    confronta(prima);
}

TEST_F(FileAnnoTest, UnSalvataggioImpossibileSegnalaERestituisceFalso) {
    QDir(dir.path()).mkpath(QStringLiteral("cartella.vrl/dentro"));
    EXPECT_FALSE(SalvaFileAnno(percorso("manca/f.vrl")));
    EXPECT_FALSE(SalvaFileAnno(percorso("cartella.vrl")));
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("ERRORE : 76 Impossibile trovare il percorso"),
                           QStringLiteral("ERRORE : 75 Errore di accesso al percorso/file")}));
    EXPECT_TRUE(QDir(percorso("cartella.vrl/dentro")).exists());
    EXPECT_FALSE(QDir(percorso("manca")).exists());
}

// A write that fails halfway (here the file-size limit of the process) keeps the
// previous diary whole and leaves no temporary file behind.
TEST_F(FileAnnoTest, UnaScritturaInterrottaLasciaIlDiarioDiPrima) {
    scriviByte(percorso("f.vrl"), "vecchio\r\n");
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    const auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = prima;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);

    const bool salvato = SalvaFileAnno(percorso("f.vrl"));

    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchioSegnale);
    EXPECT_FALSE(salvato);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ERRORE : 57 Errore di I/O sulla periferica")});
    EXPECT_EQ(leggiByte(percorso("f.vrl")), QByteArray("vecchio\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.vrl")});
}
