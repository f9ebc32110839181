#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "SenzaScavalcarePermessi.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"
#include "statistics/frmStatistiche1.h"
#include "training/frmAllenamento.h"
#include "training/frmTabAllenamenti.h"

#include <QFile>
#include <QFileInfo>
#include <deque>
#include <tuple>

using namespace Module1;

namespace {

const QString kSalvareIlDiario =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');
const QString kSalvareIlCalendario =
    QStringLiteral(" IL CALENDARIO GARE NON E' STATO SALVATO, SALVARE ?") + QString(11, u' ');

} // namespace

// The ways a user closes the main window.
struct ModoChiusura {
    const char* nome;
    void (*chiudi)(frmMain&);
};

const ModoChiusura kModi[] = {
    {"CasellaChiusura", [](frmMain& f) { f.close(); }},
    {"Esci", [](frmMain& f) { f.mnuFileExit.click(); }},
};

enum class Ostacolo {
    Nessuno,
    CartellaSolaLettura, // the diary's folder refuses the save
    SenzaNome,           // no diary path yet: "Salva" asks for one, and the dialog is cancelled
};

struct CasoChiusura {
    const char* nome;
    bool modificato;
    int risposta;
    Ostacolo ostacolo;
    bool chiusa;
    bool salvato; // the diary written with the edit
};

const CasoChiusura kCasi[] = {
    {"NienteDaSalvare", false, vb::Cancel, Ostacolo::Nessuno, true, false},
    {"Si", true, vb::Yes, Ostacolo::Nessuno, true, true},
    {"SiSenzaRiuscire", true, vb::Yes, Ostacolo::CartellaSolaLettura, false, false},
    {"SiConIlDialogoAnnullato", true, vb::Yes, Ostacolo::SenzaNome, false, false},
    {"No", true, vb::No, Ostacolo::Nessuno, true, false},
    {"Annulla", true, vb::Cancel, Ostacolo::Nessuno, false, false},
};

class Chiusura : public ProgrammaTemporaneo,
                 public testing::WithParamInterface<std::tuple<ModoChiusura, CasoChiusura>> {
protected:
    QString diario() const { return percorso(QStringLiteral("VorlenFile/prova.vrl")); }
};

// Nothing closes before the diary's question has been answered, and only a
// save that happened, or "No", lets the program end.
TEST_P(Chiusura, LaDomandaDelDiarioVienePrimaDiTutto) {
    const auto& [modo, c] = GetParam();
    if (c.ostacolo == Ostacolo::SenzaNome) QFile::remove(percorso(QStringLiteral("nomeload")));
    frmMain& f = avvia();
    f.Show();
    f.mnuPeso.click(); // a window of the list the shut-down closes
    servizi.messaggi.mostrati.clear();
    if (c.modificato) f.lblImmisPercorso.setCaption(QStringLiteral("Parco"));
    servizi.messaggi.risposte = {c.risposta};

    const QString vorlen = percorso(QStringLiteral("VorlenFile"));
    if (c.ostacolo == Ostacolo::CartellaSolaLettura)
        QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::ExeOwner);
    {
        SenzaScavalcarePermessi senza;
        modo.chiudi(f);
    }
    QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QStringList domande = servizi.messaggi.prompts();
    if (c.modificato) {
        ASSERT_FALSE(domande.isEmpty());
        EXPECT_EQ(domande[0], kSalvareIlDiario);
        EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::YesNoCancel + vb::Information);
    } else {
        EXPECT_TRUE(domande.isEmpty()) << domande.join(u'\n').toStdString();
    }
    EXPECT_EQ(f.Visible(), !c.chiusa);
    EXPECT_EQ(Finestre::caricata<frmStatistiche1>(), !c.chiusa);
    EXPECT_EQ(QFileInfo::exists(diario()) && leggiByte(diario()).contains("\"Parco\""), c.salvato);
    if (!c.chiusa) {
        EXPECT_EQ(FileModificato, 1);
        EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Parco"));
        EXPECT_EQ(Giorni[74].Percorso, QStringLiteral("Parco"));
    }
    Finestre::scarica<frmStatistiche1>();
}

INSTANTIATE_TEST_SUITE_P(Risposte, Chiusura,
                         testing::Combine(testing::ValuesIn(kModi), testing::ValuesIn(kCasi)),
                         nomeDellaCoppia);

class ChiusuraConCalendario : public ProgrammaTemporaneo {
protected:
    frmMain* f = nullptr;
    frmCalendario* calendario = nullptr;

    // The main window shown, the race calendar holding an unsaved race, a
    // statistics window open after it in the closing order.
    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        f = &avvia();
        f->Show();
        f->mnuGare.Click();
        calendario = Finestre::trova<frmCalendario>();
        calendario->txtGare(2).setText(QStringLiteral("Da tenere"));
        f->mnuPeso.click();
        servizi.messaggi.mostrati.clear();
    }

    void TearDown() override {
        servizi.messaggi.risposte = {vb::No, vb::No};
        Finestre::scarica<frmCalendario>();
        Finestre::scarica<frmStatistiche1>();
        ProgrammaTemporaneo::TearDown();
    }

    void siamoComePrima() {
        EXPECT_TRUE(f->Visible());
        ASSERT_TRUE(Finestre::caricata<frmCalendario>());
        EXPECT_EQ(calendario->txtGare(2).Text(), QStringLiteral("Da tenere"));
        EXPECT_TRUE(Finestre::caricata<frmStatistiche1>());
    }
};

// "Annulla" to the calendar's own question stops the shut-down: the runner
// can still save the calendar, and the program still runs.
TEST_F(ChiusuraConCalendario, AnnullaAlCalendarioFermaLaChiusura) {
    servizi.messaggi.risposte = {vb::Cancel};
    EXPECT_FALSE(f->Unload());
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kSalvareIlCalendario});
    siamoComePrima();

    servizi.messaggi.risposte = {vb::OK};
    calendario->cmdSalva.Click();
    EXPECT_TRUE(leggiByte(dati(QStringLiteral("CalendarioGare"))).contains("\"Da tenere\""));
    EXPECT_TRUE(f->Unload());
    EXPECT_FALSE(Finestre::caricata<frmCalendario>());
    EXPECT_FALSE(Finestre::caricata<frmStatistiche1>());
}

// "Annulla" to the diary's question comes before any window closes.
TEST_F(ChiusuraConCalendario, AnnullaAlDiarioLasciaOgniFinestraComEra) {
    f->lblImmisPercorso.setCaption(QStringLiteral("Parco"));
    servizi.messaggi.risposte = {vb::Cancel};
    EXPECT_FALSE(f->Unload());
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kSalvareIlDiario});
    siamoComePrima();
}

// Edits dropped with "No" are still on the card when the calendar stops the
// shut-down: they stay marked, so the next closing asks again.
TEST_F(ChiusuraConCalendario, LeModificheScartateRestanoSegnateSeLaChiusuraSiFerma) {
    f->lblImmisPercorso.setCaption(QStringLiteral("Parco"));
    servizi.messaggi.risposte = {vb::No, vb::Cancel};
    EXPECT_FALSE(f->Unload());
    EXPECT_EQ(servizi.messaggi.prompts(), (QStringList{kSalvareIlDiario, kSalvareIlCalendario}));
    siamoComePrima();
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Parco"));
}

namespace {
const QString kSalvareLaTabella = QStringLiteral(" LA TABELLA NON E' STATA SALVATA, SALVARE ?");
} // namespace

class ChiusuraConTabella : public ChiusuraConCalendario {
protected:
    frmAllenamento* editore = nullptr;

    // Besides the calendar and the statistics: an unsaved card and a new
    // training table with a typed distance.
    void SetUp() override {
        ChiusuraConCalendario::SetUp();
        f->lblImmisPercorso.setCaption(QStringLiteral("Parco"));
        f->mnuAllenamenti.click();
        Finestre::trova<frmTabAllenamenti>()->cmdNuovaTab.Click();
        editore = Finestre::trova<frmAllenamento>();
        editore->txtKm(1).setText(QStringLiteral("12"));
        servizi.messaggi.mostrati.clear();
    }

    void TearDown() override {
        servizi.messaggi.risposte = {vb::No};
        Finestre::scarica<frmAllenamento>();
        Finestre::scarica<frmTabAllenamenti>();
        ChiusuraConCalendario::TearDown();
    }
};

// The table editor asks first: "Annulla", or a save that did not happen,
// stops the shut-down before any other question, with every window open.
TEST_F(ChiusuraConTabella, LEditoreChiedePrimaEPuoFermareLaChiusura) {
    struct Caso {
        const char* come;
        std::deque<int> risposte;
        std::deque<QString> dialogo; // the save dialog's choices; none: cancelled
    };
    const Caso casi[] = {
        {"Annulla", {vb::Cancel}, {}},
        {"Si col dialogo annullato", {vb::Yes}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = c.risposte;
        servizi.dialoghi.scelte = c.dialogo;
        EXPECT_FALSE(f->Unload());
        EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kSalvareLaTabella});
        siamoComePrima();
        ASSERT_TRUE(Finestre::caricata<frmAllenamento>());
        EXPECT_EQ(editore->txtKm(1).Text(), QStringLiteral("12"));
        EXPECT_TRUE(Finestre::caricata<frmTabAllenamenti>());
        EXPECT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Parco"));
    }
}

TEST_F(ChiusuraConTabella, LeDomandeVengonoNellOrdineTabellaDiarioCalendario) {
    servizi.messaggi.risposte = {vb::No, vb::No, vb::No};
    EXPECT_TRUE(f->Unload());
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{kSalvareLaTabella, kSalvareIlDiario, kSalvareIlCalendario}));
    EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
    EXPECT_FALSE(Finestre::caricata<frmTabAllenamenti>());
    EXPECT_FALSE(Finestre::caricata<frmCalendario>());
}
