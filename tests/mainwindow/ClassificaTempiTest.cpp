#include "AiutiFinestra.h"
#include "CambiDiario.h"
#include "NomeDelCaso.h"
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "platform/DialogoFile.h"
#include "platform_widgets/Finestre.h"
#include "races/frmDesPercorso.h"

#include <QListWidget>
#include <functional>
#include <tuple>

using namespace Module1;

namespace {

// The day shown is day 74, 15 March 2026.
void corsa(int giorno, const QString& percorso, const QString& tempo, const QString& media) {
    Giorni[giorno].Percorso = percorso;
    Giorni[giorno].TempoImpiegato = tempo;
    Giorni[giorno].MediaKm = media;
}

QString riga(int posizione, const char* tempo, const char* media, const char* data) {
    return (QStringLiteral(" %1°").arg(posizione)).rightJustified(5, u' ') + QString(3, u' ') +
           QString::fromLatin1(tempo) + QString::fromLatin1(media).rightJustified(7, u' ') +
           QString(3, u' ') + QString::fromLatin1(data);
}

} // namespace

class ClassificaTempi : public SchedaAperta {
protected:
    void SetUp() override {
        SchedaAperta::SetUp();
        const QString collina = QStringLiteral("Collina");
        corsa(10, collina, "0:50:00", "5:00");
        corsa(20, collina, "0:48:30", "4:51");
        corsa(30, collina, "0:52:10", "5:13");
        corsa(40, collina, "", "");                              // no time: not ranked
        corsa(50, QStringLiteral("collina"), "0:40:00", "4:00"); // another route
        corsa(74, collina, "0:45:00", "4:30");                   // the day shown, stored
        corsa(80, collina, "0:30:00", "3:00");                   // after the day shown
        corsa(5, QString(), "0:55:00", "5:30");                  // no route
    }

    // The run of the day on the card: 10 km from 9:00:00, closed with the end editor.
    void corsaSullaScheda(const char* fine) {
        f->lblImmisPercorso.setCaption(QStringLiteral("Collina"));
        f->ImpostaDistanza(10, 0);
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, "9:00:00");
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, QString::fromLatin1(fine));
        f->lblImmisOraFine.Click();
        f->lblImmisOraFine.Click();
    }

    bool classificaVisibile() const {
        return f->lstListaOrdinata.Visible() && f->cmdLO1.Visible() && f->cmdLO2.Visible() &&
               f->cmdLO3.Visible() && f->cmdLO4.Visible();
    }
    bool classificaNascosta() const {
        return !f->lstListaOrdinata.Visible() && !f->cmdLO1.Visible() && !f->cmdLO2.Visible() &&
               !f->cmdLO3.Visible() && !f->cmdLO4.Visible() &&
               f->lstListaOrdinata.ListCount() == 0 && !f->ListaTempi;
    }
};

TEST_F(ClassificaTempi, ChiudendoLOraFineLaSchedaSiPiazzaTraLeCorsePrecedenti) {
    EXPECT_TRUE(classificaNascosta());
    corsaSullaScheda("9:49:00");
    ASSERT_TRUE(classificaVisibile());
    EXPECT_TRUE(f->lstListaOrdinata.haFocus());
    EXPECT_EQ(righe(f->lstListaOrdinata), (QStringList{riga(1, "0:48:30", "4:51", "20/01/2026"),
                                                       riga(2, "0:49:00", "4:54", "15/03/2026"),
                                                       riga(3, "0:50:00", "5:00", "10/01/2026"),
                                                       riga(4, "0:52:10", "5:13", "30/01/2026")}));
    EXPECT_EQ(f->lstListaOrdinata.ListIndex(), 1);
    EXPECT_TRUE(f->ListaTempi);
    f->lstListaOrdinata.premiTasto(Qt::Key_Escape);
    EXPECT_TRUE(classificaNascosta());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ClassificaTempi, LaClassificaMostraSoloRigheIntere) {
    corsaSullaScheda("9:49:00");
    ASSERT_TRUE(classificaVisibile());
    const auto* lista = static_cast<QListWidget*>(f->lstListaOrdinata.widget());
    const int dentro = lista->height() - 2 * lista->frameWidth();
    EXPECT_GT(dentro / lista->sizeHintForRow(0), 10);
    EXPECT_EQ(dentro % lista->sizeHintForRow(0), 0);
    // Nothing of the card (the note lines below all) covers its last line.
    const QPoint ultimaRiga = lista->geometry().bottomLeft() + QPoint(lista->width() / 2, -4);
    const QWidget* sopra = lista->parentWidget()->childAt(ultimaRiga);
    EXPECT_TRUE(sopra == lista || lista->isAncestorOf(sopra)) << sopra->objectName().toStdString();
}

TEST_F(ClassificaTempi, ATempoUgualeLaSchedaVienePrima) {
    corsaSullaScheda("9:50:00");
    const QStringList r = righe(f->lstListaOrdinata);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[1], riga(2, "0:50:00", "5:00", "15/03/2026"));
    EXPECT_EQ(r[2], riga(3, "0:50:00", "5:00", "10/01/2026"));
    EXPECT_EQ(f->lstListaOrdinata.ListIndex(), 1);
}

TEST_F(ClassificaTempi, LaSchedaSenzaTempoNonESelezionata) {
    f->lblOutTempoImpiegato.setCaption(QStringLiteral("0:00:00"));
    f->ListavOrdinata(QStringLiteral("Collina"));
    EXPECT_EQ(f->lstListaOrdinata.ListCount(), 3);
    EXPECT_EQ(f->lstListaOrdinata.ListIndex(), -1);
}

TEST_F(ClassificaTempi, IlFocusAltroveLaNascondeVuota) {
    corsaSullaScheda("9:49:00");
    f->lblImmisPeso.Click(); // opening another editor takes the focus
    EXPECT_TRUE(classificaNascosta());
    corsaSullaScheda("9:49:00");
    f->cmdLO2.SetFocus(); // a heading only takes the focus
    EXPECT_TRUE(classificaNascosta());
}

TEST_F(ClassificaTempi, TempiDalMenuUsaIGiorniRegistratiFinoAlGiornoMostrato) {
    f->lstPercorso.AddItem(QStringLiteral("Collina"));
    f->lstPercorso.setListIndex(0);
    f->mnuListaWOrdinata.click();
    ASSERT_TRUE(classificaVisibile());
    EXPECT_EQ(righe(f->lstListaOrdinata), (QStringList{riga(1, "0:45:00", "4:30", "15/03/2026"),
                                                       riga(2, "0:48:30", "4:51", "20/01/2026"),
                                                       riga(3, "0:50:00", "5:00", "10/01/2026"),
                                                       riga(4, "0:52:10", "5:13", "30/01/2026")}));
    EXPECT_EQ(f->lstListaOrdinata.ListIndex(), -1);
    // Asked again while shown, the ranking starts from an empty list.
    f->mnuListaWOrdinata.click();
    EXPECT_EQ(f->lstListaOrdinata.ListCount(), 4);
}

TEST_F(ClassificaTempi, TempiSenzaPercorsoSceltoClassificaIGiorniSenzaPercorso) {
    f->mnuListaWOrdinata.click();
    EXPECT_EQ(righe(f->lstListaOrdinata), QStringList{riga(1, "0:55:00", "5:30", "05/01/2026")});
}

TEST_F(ClassificaTempi, IlMenuDelleListeHaTreVoci) {
    QStringList voci;
    for (const Menu* voce : f->mnuCancelladallaLista.voci())
        voci << voce->Caption();
    EXPECT_EQ(voci, (QStringList{"&Cancella", "&Tempi", "&Descrizione"}));
}

namespace {

// Tells whether the ranking was on screen when the command's dialog opened,
// that is once the old diary's question and windows are behind it.
class DialogoCheGuardaLaClassifica : public DialogoFileService {
public:
    DialogoCheGuardaLaClassifica(DialogoFileService& vero, std::function<bool()> guarda)
        : vero_(vero), guarda_(std::move(guarda)), vecchio_(ServizioDialogoFile::installa(this)) {}
    ~DialogoCheGuardaLaClassifica() override { ServizioDialogoFile::installa(vecchio_); }
    DialogoCheGuardaLaClassifica(const DialogoCheGuardaLaClassifica&) = delete;
    DialogoCheGuardaLaClassifica& operator=(const DialogoCheGuardaLaClassifica&) = delete;

    std::optional<QString> mostra(const RichiestaDialogo& richiesta) override {
        vista = guarda_();
        return vero_.mostra(richiesta);
    }

    bool vista = false;

private:
    DialogoFileService& vero_;
    std::function<bool()> guarda_;
    DialogoFileService* vecchio_;
};

} // namespace

class ClassificaDelDiarioLasciato;

// How the ranking of the run on "Collina" (10 km from 9:00:00 to 9:49:00)
// comes to be there when the command starts its way.
struct ComparsaClassifica {
    const char* nome;
    void (*prepara)(ClassificaDelDiarioLasciato&);
};

class ClassificaDelDiarioLasciato
    : public ClassificaTempi,
      public testing::WithParamInterface<std::tuple<CasoCambio, ComparsaClassifica>> {
public:
    // Shown over the card, with the focus, before the command.
    void mostrataPrima() {
        corsaSullaScheda("9:49:00");
        ASSERT_TRUE(classificaVisibile());
    }
    // The end editor still open: it hands its value over on the way.
    void editoreDellaFineAperto() {
        f->lblImmisPercorso.setCaption(QStringLiteral("Collina"));
        f->ImpostaDistanza(10, 0);
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, "9:00:00");
        f->lblImmisOraFine.Click();
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, "9:49:00");
        ASSERT_TRUE(f->upOraFine.haFocus());
    }
    // The route's window open with a length typed in: its total comes to the
    // card as it closes with the diary's windows, and brings the pace.
    void finestraDelPercorsoAperta() {
        Percorsi[1].Nome = QStringLiteral("Collina");
        f->lstPercorso.AddItem(QStringLiteral("Collina"));
        f->lblImmisPercorso.Click();
        servizi.menuPopup.scelte.push_back(QStringLiteral("mnuDescrizionePercorso"));
        f->lstPercorso.clickDestro(0);
        f->pctGiornoAnno.SetFocus();
        f->lblImmisPercorso.setCaption(QStringLiteral("Collina"));
        orario(f->upOraInizio, f->upMinutiInizio, f->upSecondiInizio, "9:00:00");
        orario(f->upOraFine, f->upMinutiFine, f->upSecondiFine, "9:49:00");
        ASSERT_TRUE(classificaNascosta());
        frmDesPercorso* descrizione = Finestre::trova<frmDesPercorso>();
        ASSERT_NE(descrizione, nullptr);
        descrizione->txtKm(1).setText(QStringLiteral("10"));
    }

protected:
    void TearDown() override {
        Finestre::scarica<frmDesPercorso>();
        ClassificaTempi::TearDown();
    }
};

const ComparsaClassifica kComparse[] = {
    {"MostrataPrima", [](ClassificaDelDiarioLasciato& t) { t.mostrataPrima(); }},
    {"DallEditoreDellaFineAperto",
     [](ClassificaDelDiarioLasciato& t) { t.editoreDellaFineAperto(); }},
    {"DallaFinestraDelPercorso",
     [](ClassificaDelDiarioLasciato& t) { t.finestraDelPercorsoAperta(); }},
};

// Made from the old diary's days, the ranking stayed over the new diary's
// card: "Apri" and "Nuovo" move no focus, so nothing closed it.
TEST_P(ClassificaDelDiarioLasciato, SeNeVaColDiario) {
    const auto& [cambio, comparsa] = GetParam();
    comparsa.prepara(*this);
    if (HasFatalFailure()) return;
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::No};
    servizi.dialoghi.scelte = {percorso(QString::fromLatin1(cambio.scelto))};
    DialogoCheGuardaLaClassifica dialogo(servizi.dialoghi, [this] { return classificaVisibile(); });

    (f->*cambio.voce).click();

    EXPECT_TRUE(dialogo.vista);
    EXPECT_EQ(f->NomeFile, percorso(QString::fromLatin1(cambio.scelto)));
    EXPECT_TRUE(classificaNascosta());
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") +
                          QString(13, u' ')});
}

INSTANTIATE_TEST_SUITE_P(Comandi, ClassificaDelDiarioLasciato,
                         testing::Combine(testing::ValuesIn(kCambiDiario),
                                          testing::ValuesIn(kComparse)),
                         nomeDellaCoppia);

// A cancelled dialog leaves the diary, and its ranking, as they were.
TEST_F(ClassificaTempi, ApriAnnullatoLasciaLaClassifica) {
    corsaSullaScheda("9:49:00");
    servizi.messaggi.risposte = {vb::No};
    f->mnuFileOpen.click();
    EXPECT_TRUE(classificaVisibile());
    EXPECT_EQ(f->lstListaOrdinata.ListCount(), 4);
}
