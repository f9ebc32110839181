#include "NomeDelCaso.h"
#include "PaginaStampata.h"
#include "SchedaAperta.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "races/frmDesPercorso.h"
#include "statistics/frmRicercheStatistiche.h"
#include "statistics/frmStatistiche1.h"

#include <algorithm>
#include <tuple>

using namespace Module1;

namespace {

const QString kDomandaDelDiario =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');
constexpr int16_t kGiornoDellaScheda = 74; // 15 March 2026, the day the card opens on

// An editor of the card left open with a new value in it, and the day as it
// must be stored once the editor has handed that value over.
struct EditoreAperto {
    const char* nome;
    void (*modifica)(frmMain&);
    const char* meteo;
    int16_t km;
    int16_t oraFine;
    const char* tempo;
    const char* media;
    const char* distanza; // as the card shows it
    const char* fine;     // as the card shows it
};

const EditoreAperto kEditoriAperti[] = {
    {"MeteoScritto",
     [](frmMain& f) {
         f.lblImmisTempoAtm.Click();
         f.txtTempoAtm.setText(QStringLiteral("Grandine"));
     },
     "Grandine", 10, 10, "1:00:00", "6:00", "10,000", "10:00:00"},
    {"FineSpostata",
     [](frmMain& f) {
         f.lblImmisOraFine.Click();
         f.upOraFine.setValue(11);
     },
     "Sole", 10, 11, "2:00:00", "12:00", "10,000", "11:00:00"},
    {"DistanzaAbbassata",
     [](frmMain& f) {
         f.lblImmisMetri.Click();
         f.upKM.setValue(5);
     },
     "Sole", 5, 10, "1:00:00", "12:00", "5,000", "10:00:00"},
};

// Each way the card is stored or printed. `scrive`: the point itself writes
// the diary, to `copia` when it is set; otherwise "Salva" writes it after.
struct Punto {
    const char* nome;
    void (*esegui)(frmMain&, ServiziFinti&, const QString& copia);
    bool scrive;
    bool copia;
    bool domanda; // the diary's save question comes on the way, answered "Sì"
    bool stampa;
};

const Punto kPuntiDiLettura[] = {
    {"FrecciaGiorno", [](frmMain& f, ServiziFinti&, const QString&) { f.upGiorno_UpClick(); },
     false, false, false, false},
    {"FrecciaMese", [](frmMain& f, ServiziFinti&, const QString&) { f.upMese_UpClick(); }, false,
     false, false, false},
    {"Salva", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuFileSave.click(); }, true, false,
     false, false},
    {"SalvaConNome",
     [](frmMain& f, ServiziFinti& s, const QString& copia) {
         s.dialoghi.scelte = {copia};
         f.mnuFileSaveAs.click();
     },
     true, true, false, false},
    {"DomandaDiApri", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuFileOpen.click(); },
     true, false, true, false},
    {"DomandaDiNuovo", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuFileNuovo.click(); },
     true, false, true, false},
    {"Chiusura",
     [](frmMain& f, ServiziFinti&, const QString&) {
         f.Show();
         f.close();
     },
     true, false, true, false},
    {"Statistica", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuMeteo.click(); }, false,
     false, false, false},
    {"Ricerca", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuMedie.click(); }, false, false,
     false, false},
    {"StampaDelGiorno", [](frmMain& f, ServiziFinti&, const QString&) { f.mnuFilePrint.click(); },
     false, false, false, true},
};

// 10 km on "Parco" from 9:00:00 to 10:00:00 (6:00 a km) in the sun, saved.
class SchedaSalvata : public SchedaAperta {
protected:
    void SetUp() override {
        SchedaAperta::SetUp();
        RecordGiorno& g = Giorni[kGiornoDellaScheda];
        g.Percorso = QStringLiteral("Parco");
        g.Km = 10;
        g.OraInizio = 9;
        g.OraFine = 10;
        g.TempoImpiegato = QStringLiteral("1:00:00");
        g.MediaKm = QStringLiteral("6:00");
        g.TempoAtm = QStringLiteral("Sole");
        f->VisualizzaGiorno();
        f->mnuFileSave.click();
        ASSERT_EQ(FileModificato, 0);
        ASSERT_TRUE(servizi.messaggi.mostrati.empty());
    }
    void TearDown() override {
        Finestre::scarica<frmStatistiche1>();
        Finestre::scarica<frmRicercheStatistiche>();
        Finestre::scarica<frmDesPercorso>();
        SchedaAperta::TearDown();
    }
    QString diario() const { return percorso(QStringLiteral("VorlenFile/prova.vrl")); }

    // The day as the diary file at this path gives it back.
    RecordGiorno riletto(const QString& file) {
        InizializzaAnno();
        EXPECT_TRUE(CaricaFileAnno(file));
        return Giorni[kGiornoDellaScheda];
    }

    static void verifica(const RecordGiorno& g, const EditoreAperto& e) {
        EXPECT_EQ(g.TempoAtm, QString::fromUtf8(e.meteo));
        EXPECT_EQ(g.Km, e.km);
        EXPECT_EQ(g.OraFine, e.oraFine);
        EXPECT_EQ(g.TempoImpiegato, QString::fromUtf8(e.tempo));
        EXPECT_EQ(g.MediaKm, QString::fromUtf8(e.media));
    }
};

class CartaConEditoreAperto : public SchedaSalvata,
                              public testing::WithParamInterface<std::tuple<Punto, EditoreAperto>> {
};

bool stampatoSulFoglio(const PaginaStampa& pagina, const QString& testo) {
    return std::any_of(pagina.voci.begin(), pagina.voci.end(), [&testo](const VoceStampa& v) {
        return v.tipo == VoceStampa::Tipo::Testo && v.testo == testo;
    });
}

} // namespace

// Menus and the date arrows take no focus: the open editor closes on the way,
// so the card they read holds what the runner typed, with the elapsed time
// and the pace computed from it.
TEST_P(CartaConEditoreAperto, LEditoreConsegnaIlValorePrimaCheLaSchedaSiaLetta) {
    const auto& [punto, editore] = GetParam();
    editore.modifica(*f);
    servizi.messaggi.risposte = {vb::Yes};
    const QString copia = percorso(QStringLiteral("VorlenFile/copia.vrl"));

    punto.esegui(*f, servizi, copia);

    if (punto.domanda) {
        ASSERT_FALSE(servizi.messaggi.prompts().isEmpty());
        EXPECT_EQ(servizi.messaggi.prompts().front(), kDomandaDelDiario);
    } else {
        EXPECT_TRUE(servizi.messaggi.mostrati.empty())
            << servizi.messaggi.prompts().join(u'\n').toStdString();
    }
    if (punto.stampa) {
        const PaginaStampa& pagina = paginaStampata(servizi.stampante);
        for (const char* atteso :
             {editore.meteo, editore.tempo, editore.media, editore.distanza, editore.fine})
            EXPECT_TRUE(stampatoSulFoglio(pagina, QString::fromUtf8(atteso))) << atteso;
        return;
    }
    // What the point itself stored, before anything else runs.
    verifica(Giorni[kGiornoDellaScheda], editore);
    if (!punto.scrive) f->mnuFileSave.click();
    verifica(riletto(punto.copia ? copia : diario()), editore);
}

INSTANTIATE_TEST_SUITE_P(OgniPunto, CartaConEditoreAperto,
                         testing::Combine(testing::ValuesIn(kPuntiDiLettura),
                                          testing::ValuesIn(kEditoriAperti)),
                         nomeDellaCoppia);

// "Annulla" keeps the program running with the typed value on the card, still
// to be saved.
TEST_F(SchedaSalvata, ChiusuraAnnullataTieneIlValoreScritto) {
    f->Show();
    kEditoriAperti[0].modifica(*f);
    servizi.messaggi.risposte = {vb::Cancel};

    f->close();

    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaDelDiario});
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->lblImmisTempoAtm.Caption(), QStringLiteral("Grandine"));
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(riletto(diario()).TempoAtm, QStringLiteral("Sole"));
}

// A check that refuses the times on the way shows its message as on a click
// elsewhere; the card keeps the elapsed time and the pace it showed.
TEST_F(SchedaSalvata, UnControlloSullaStradaMostraIlSuoMessaggio) {
    f->lblImmisOraFine.Click();
    f->upOraFine.setValue(9);

    f->mnuFileSave.click();

    EXPECT_EQ(
        servizi.messaggi.prompts(),
        QStringList{QStringLiteral("L'ORA FINE E' UGUALE ALL'ORA INIZIO") + QString(8, u' ')});
    const RecordGiorno g = riletto(diario());
    EXPECT_EQ(g.OraFine, 9);
    EXPECT_EQ(g.TempoImpiegato, QStringLiteral("1:00:00"));
    EXPECT_EQ(g.MediaKm, QStringLiteral("6:00"));
}

// A new route typed in its open editor is registered and its window opened,
// as when the editor closes by a click elsewhere.
TEST_F(SchedaSalvata, UnPercorsoNuovoSiRegistraAlSalvataggio) {
    f->lblImmisPercorso.Click();
    f->txtPercorso.setText(QStringLiteral("  Collina "));

    f->mnuFileSave.click();

    EXPECT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Collina"));
    EXPECT_EQ(f->lstPercorso.List(f->lstPercorso.ListCount() - 1), QStringLiteral("Collina"));
    EXPECT_TRUE(Finestre::caricata<frmDesPercorso>());
    EXPECT_EQ(riletto(diario()).Percorso, QStringLiteral("Collina"));
}
