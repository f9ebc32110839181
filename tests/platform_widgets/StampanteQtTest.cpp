#include "platform_widgets/StampanteQt.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform_widgets/CommandButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What a poppler tool says about a PDF file; empty when the tool is missing.
QString strumentoPdf(const QString& programma, const QStringList& argomenti) {
    if (QStandardPaths::findExecutable(programma).isEmpty()) return {};
    QProcess processo;
    processo.start(programma, argomenti);
    processo.waitForFinished(30000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

struct Parola {
    int pagina;
    double x;
    double y;
};

struct PaginaPdf {
    double larghezza;
    double altezza;
};

// Words and page sizes of a PDF file, in points from each page's top left.
struct TestoPdf {
    std::vector<PaginaPdf> pagine;
    std::multimap<QString, Parola> parole;
};

TestoPdf leggiPdf(const QString& percorso) {
    const QString xml =
        strumentoPdf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, "-"});
    TestoPdf t;
    static const QRegularExpression voce(QString::fromLatin1(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = voce.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            t.pagine.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        else
            t.parole.insert(
                {m.captured(5),
                 {int(t.pagine.size()) - 1, m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return t;
}

// The printable area starts 12 points in from the paper's edge; a column is 6
// points wide, a row 12 points high.
constexpr double kMargine = 12;
double xDiColonna(double colonna) {
    return kMargine + colonna * 6;
}
double yDiRiga(double riga) {
    return kMargine + riga * 12;
}

// A document with every kind of item, over a portrait and a landscape page.
DocumentoStampa documentoDiProva(StampanteFinta& finta) {
    Stampante& p = Printer();
    p.setNomeDocumento(QStringLiteral("giorno"));
    p.setScaleMode(vb::Characters);
    p.setOrientation(vb::PRORPortrait);
    p.setPaperSize(vb::PRPSA4);
    p.setPrintQuality(vb::PRPQHigh);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
    p.Line(3, 1, 94, 48, Stampante::TipoLinea::Riquadro);
    const auto scrivi = [&](double colonna, double riga, const QString& testo) {
        p.setCurrentX(colonna);
        p.setCurrentY(riga);
        p.Print(testo);
    };
    scrivi(40, 2, QStringLiteral("15/03/2026"));
    p.setFontSize(11);
    scrivi(4, 4, QStringLiteral("Percorso"));
    scrivi(4, 40, QStringLiteral("Allenamenti"));
    p.setFontBold(true);
    scrivi(16, 4, QStringLiteral("Collina"));
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    scrivi(56, 20, QStringLiteral("ripetute"));
    p.Line(4, 38, 90, 38);
    QImage grafico(240, 120, QImage::Format_RGB32);
    grafico.fill(QColor(40, 90, 200));
    p.PaintPicture(grafico, 20, 24);
    // A drawn picture of 120 x 48 pixels: 15 columns by 3 rows.
    p.PaintPicture(
        Figura{QSizeF(120, 48),
               [](QPainter& pittore, const QRectF& r) {
                   pittore.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
                   pittore.drawText(r, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Figura"));
                   pittore.drawText(QRectF(r.center(), r.bottomRight()),
                                    Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Centro"));
               }},
        60, 30);
    p.setOrientation(vb::PRORLandscape);
    p.NewPage();
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontBold(false);
    scrivi(125, 0, QStringLiteral("Landscape"));
    scrivi(2, 46, QStringLiteral("Fondo"));
    p.EndDoc();
    return finta.stampati.at(0);
}

// A print system whose default queue writes each job to "coda.pdf" in its
// folder, and answers before and after the job as the test says.
class SistemaFinto : public SistemaDiStampa {
public:
    explicit SistemaFinto(const QString& cartella)
        : file(QDir(cartella).filePath(QStringLiteral("coda.pdf"))) {}
    const QString file;
    bool accetta = true;
    bool prende = true;
    QStringList lavori; // the names of the jobs sent

    std::unique_ptr<QPrinter> predefinita() override {
        auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(file);
        return stampante;
    }
    bool accettaLavori(const QPrinter&) override { return accetta; }
    bool lavoroCreato(const QPrinter& stampante) override {
        lavori << stampante.docName();
        return prende;
    }
};

// The real printer, on the print system and the fallback folder given, for the
// life of the object; a print button that sends a day sheet to it.
class StampaSuCoda : public testing::Test {
protected:
    StampaSuCoda() { precedente_ = ServizioStampante::installa(&stampante_); }
    ~StampaSuCoda() override { ServizioStampante::installa(precedente_); }

    void premiStampa() {
        stampaDa(pulsante, [] {
            impostaStampaComune(vb::PRORPortrait, QStringLiteral("giorno"));
            stampaIn(4, 4, QStringLiteral("Percorso"));
            Printer().EndDoc();
        });
    }
    QStringList salvati() const { return QDir(cartellaPdf.path()).entryList(QDir::Files); }

    ServiziFinti servizi;
    QTemporaryDir cartellaCoda;
    QTemporaryDir cartellaPdf;
    SistemaFinto sistema{cartellaCoda.path()};
    QWidget finestra;
    CommandButton pulsante{&finestra, QStringLiteral("cmdStampa")};

private:
    StampanteQt stampante_{cartellaPdf.path(), sistema};
    StampanteService* precedente_ = nullptr;
};

struct CasoRifiuto {
    const char* nome;
    bool accetta; // the queue takes jobs when asked before
    bool prende;  // the queue took this one when asked after
};

class CodaCheRifiuta : public StampaSuCoda, public testing::WithParamInterface<CasoRifiuto> {};

} // namespace

// The queue's refusal is a printer error like any other, and nothing is saved
// instead: the runner knows that the page is not on its way.
TEST_P(CodaCheRifiuta, EErrore482EIlPulsanteTornaAttivo) {
    sistema.accetta = GetParam().accetta;
    sistema.prende = GetParam().prende;
    premiStampa();

    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("STAMPA - ERRORE : 482 Errore della stampante")});
    EXPECT_EQ(servizi.messaggi.stile(0), vb::OKOnly);
    EXPECT_TRUE(pulsante.Enabled());
    EXPECT_TRUE(salvati().isEmpty()) << qPrintable(salvati().join(u','));
    EXPECT_FALSE(Printer().documentoAperto());
    // A queue that refuses jobs is not sent one.
    if (!GetParam().accetta) {
        EXPECT_TRUE(sistema.lavori.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(sistema.file));
    }
}

INSTANTIATE_TEST_SUITE_P(StampanteQt, CodaCheRifiuta,
                         testing::Values(CasoRifiuto{"NonAccettaLavori", false, true},
                                         CasoRifiuto{"NonPrendeIlLavoro", true, false}),
                         nomeDelCaso);

// In the queue a day sheet reads as its file would: what and when.
TEST_F(StampaSuCoda, IlLavoroSiChiamaComeIlFileDellaStampa) {
    premiStampa();

    EXPECT_EQ(sistema.lavori, QStringList{QStringLiteral("Vorlendario-giorno-2026-03-15-140618")});
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_TRUE(pulsante.Enabled());
    EXPECT_TRUE(QFileInfo(sistema.file).size() > 0);
    EXPECT_TRUE(salvati().isEmpty());
}

TEST(StampanteQt, IlPdfHaITestiAlPostoGiustoSuPagineA4) {
    ServiziFinti servizi;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("prova.pdf"));
    stampaSuPdf(documentoDiProva(servizi.stampante), percorso);

    const TestoPdf pdf = leggiPdf(percorso);
    if (pdf.pagine.empty()) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(pdf.pagine.size(), 2u);
    EXPECT_NEAR(pdf.pagine[0].larghezza, 595.3, 0.5);
    EXPECT_NEAR(pdf.pagine[0].altezza, 841.9, 0.5);
    EXPECT_NEAR(pdf.pagine[1].larghezza, 841.9, 0.5);
    EXPECT_NEAR(pdf.pagine[1].altezza, 595.3, 0.5);

    const struct {
        const char* testo;
        int pagina;
        double colonna;
        double riga;
    } attesi[] = {
        {"15/03/2026", 0, 40, 2},  {"Percorso", 0, 4, 4},   {"Collina", 0, 16, 4},
        {"Allenamenti", 0, 4, 40}, {"ripetute", 0, 56, 20}, {"Landscape", 1, 125, 0},
        {"Fondo", 1, 2, 46},       {"Figura", 0, 60, 30},   {"Centro", 0, 67.5, 31.5},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.testo);
        const auto trovata = pdf.parole.find(QString::fromLatin1(a.testo));
        ASSERT_NE(trovata, pdf.parole.end());
        EXPECT_EQ(trovata->second.pagina, a.pagina);
        EXPECT_NEAR(trovata->second.x, xDiColonna(a.colonna), 0.5);
        // The text's top, not its baseline, stands on the row.
        EXPECT_NEAR(trovata->second.y, yDiRiga(a.riga), 2.0);
    }
}

TEST(StampanteQt, IFontDiWindowsDiventanoLiberationEIlGrassettoResta) {
    ServiziFinti servizi;
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("font.pdf"));
    stampaSuPdf(documentoDiProva(servizi.stampante), percorso);
    const QString font = strumentoPdf(QStringLiteral("pdffonts"), {percorso});
    if (font.isEmpty()) GTEST_SKIP() << "pdffonts is not installed";
    for (const char* nome : {"LiberationSerif ", "LiberationSerif-Bold ", "LiberationMono-Bold "})
        EXPECT_TRUE(font.contains(QLatin1String(nome))) << nome << "\n" << qPrintable(font);
}

TEST(StampanteQt, UnPdfCheNonSiPuoScrivereEErrore482) {
    ServiziFinti servizi;
    const DocumentoStampa doc = documentoDiProva(servizi.stampante);
    QTemporaryDir cartella;
    EXPECT_EQ(
        erroreDi([&] { stampaSuPdf(doc, cartella.filePath(QStringLiteral("manca/prova.pdf"))); }),
        482);
}

TEST(StampanteQt, SenzaStampanteIlDocumentoVaInUnPdfEUtenteLoSa) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is installed";
    ServiziFinti servizi;
    const DocumentoStampa doc = documentoDiProva(servizi.stampante);
    QTemporaryDir cartella;
    StampanteQt stampante(cartella.path());
    stampante.stampa(doc);
    stampante.stampa(doc); // a second printout in the same second keeps the first file

    const QStringList file = QDir(cartella.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(file.size(), 2) << qPrintable(file.join(u','));
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(file[i].startsWith(QStringLiteral("Vorlendario-giorno-")))
            << qPrintable(file[i]);
        EXPECT_TRUE(file[i].endsWith(QStringLiteral(".pdf")));
        EXPECT_EQ(servizi.messaggi.mostrati[i].stile, vb::Information);
    }
    // A printer may be installed and still out of reach: the message says neither.
    for (const MessaggioMostrato& m : servizi.messaggi.mostrati)
        EXPECT_TRUE(m.prompt.startsWith(
            QStringLiteral("Nessuna stampante disponibile: la stampa è stata salvata nel file\n")))
            << qPrintable(m.prompt);
    const QString primo = QDir::toNativeSeparators(cartella.filePath(file[0]));
    EXPECT_TRUE(servizi.messaggi.mostrati[0].prompt.endsWith(primo) ||
                servizi.messaggi.mostrati[1].prompt.endsWith(primo));
}

TEST(StampanteQt, IlNomeDelPdfDiceCosaEQuandoENonSovrascriveMai) {
    QTemporaryDir cartella;
    const QDateTime quando(QDate(2026, 12, 14), QTime(14, 6, 18));
    const QString primo = riservaPdf(cartella.path(), QStringLiteral("giorno"), quando);
    EXPECT_EQ(QFileInfo(primo).fileName(),
              QStringLiteral("Vorlendario-giorno-2026-12-14-140618.pdf"));
    EXPECT_TRUE(QFileInfo(primo).isFile());
    scriviByte(primo, "primo");
    const QString secondo = riservaPdf(cartella.path(), QStringLiteral("giorno"), quando);
    EXPECT_EQ(QFileInfo(secondo).fileName(),
              QStringLiteral("Vorlendario-giorno-2026-12-14-140618-2.pdf"));
    EXPECT_EQ(leggiByte(primo), "primo");
    // A name with blanks still makes a file name without them.
    EXPECT_EQ(QFileInfo(riservaPdf(cartella.path(), QStringLiteral(" tabella  gare "), quando))
                  .fileName(),
              QStringLiteral("Vorlendario-tabella-gare-2026-12-14-140618.pdf"));
}

TEST(StampanteQt, UnaCartellaCheNonCeNonDaUnPdfEdEErrore482) {
    QTemporaryDir cartella;
    EXPECT_EQ(erroreDi([&] {
                  riservaPdf(cartella.filePath(QStringLiteral("manca")), QStringLiteral("giorno"),
                             QDateTime::currentDateTime());
              }),
              482);
}

// Where the printouts go depends on the user's folders: the documents folder
// when it exists, the home folder otherwise, never the temporary folder.
TEST(StampanteQt, IlPdfVaNeiDocumentiONellaCartellaPersonale) {
    QTemporaryDir casa;
    const QByteArray vecchiaCasa = qgetenv("HOME");
    const QByteArray vecchiaConfigurazione = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));

    const QString senzaDocumenti = cartellaPdfPredefinita();
    QDir(casa.path()).mkdir(QStringLiteral("Documents"));
    const QString conDocumenti = cartellaPdfPredefinita();

    qputenv("HOME", vecchiaCasa);
    if (vecchiaConfigurazione.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vecchiaConfigurazione);
    EXPECT_EQ(QDir(senzaDocumenti), QDir(casa.path()));
    EXPECT_EQ(QDir(conDocumenti), QDir(casa.filePath(QStringLiteral("Documents"))));
}
