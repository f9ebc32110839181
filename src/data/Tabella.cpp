#include "data/Tabella.h"

#include "data/CampiFile.h"
#include "data/FileLettiConErrore.h"
#include "data/Module1.h"
#include "data/Testi.h"
#include "platform/FileSequenziale.h"
#include "platform/FileSystem.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeFileTabellaAttiva = QStringLiteral("nometab");
const QString kEstensioneTabella = QStringLiteral(".tab");
const QString kRifiutoCartella =
    QStringLiteral(" LA TABELLA NON PUO' ESSERE SALVATA IN UN ALTRA CARTELLA   ");
constexpr int kPrimaRiga = 1;
constexpr int kUltimaRiga = 31;
// Ask before overwriting, no read-only box, leave the current folder alone.
constexpr int kFlagDialogoSalva = 14;

void tabellaDa(FileInput& in) {
    for (int r = kPrimaRiga; r <= kUltimaRiga; ++r)
        leggiCampi(in, Module1::Tabella.Righe[r]);
    Module1::Tabella.DataInizio = in.leggiData();
}

// `apri` gives nometab from the disk or from memory; both are reported alike.
template <class Apri> void caricaNomeTabella(Apri&& apri) {
    try {
        auto&& in = apri();
        Module1::TabellaAttiva = in.leggiStringa();
    } catch (const RuntimeError& e) {
        // No nometab simply means that no table was ever activated.
        if (e.number != Err::FileNonTrovato) MsgBox(testoErrore(vb::kPrefissoErrore, e));
    }
}

// The folder of a path: the text before its last separator.
QString cartellaDi(const QString& percorso) {
    const qsizetype separatore = ultimoSeparatore(percorso);
    return separatore < 0 ? QString() : percorso.left(separatore);
}

// The folder test compares letter case exactly; only the separator style is
// evened out, since the dialog may answer with "/" where the folder was stored with "\".
bool nellaCartellaDati(const QString& percorso) {
    return percorsoNativo(cartellaDi(percorso)) == percorsoNativo(Module1::CartellaDati);
}

// The table list shows "*.tab" files only, so a name typed without it gets it.
QString conEstensioneTabella(const QString& percorso) {
    if (percorso.endsWith(kEstensioneTabella, Qt::CaseInsensitive)) return percorso;
    return percorso + kEstensioneTabella;
}

// Shows the save dialog until the user picks a file of the data folder; a
// cancel ends it with error 32755.
QString sceltaNellaCartellaDati(CommonDialog& dialogo) {
    for (;;) {
        dialogo.CancelError = true;
        dialogo.Flags = kFlagDialogoSalva;
        dialogo.InitDir = Module1::CartellaDati;
        dialogo.Filter = QStringLiteral("File Tabella (*.tab)|*.tab|");
        dialogo.DialogTitle = QStringLiteral("Salva Tabella con nome");
        dialogo.ShowSave();
        const QString scelto = dialogo.FileName;
        if (nellaCartellaDati(scelto)) return scelto;
        dialogo.FileName = SoloNomeFile(scelto);
        MsgBox(kRifiutoCartella, vb::OKOnly | vb::Critical);
    }
}

} // namespace

void Module1::InizializzaTabella() {
    conSegnalazione(vb::kPrefissoErrore, [] {
        for (int r = kPrimaRiga; r <= kUltimaRiga; ++r) {
            RigaAllenamento riga;
            riga.Giorno = static_cast<int16_t>(r);
            Tabella.Righe[r] = riga;
        }
        Tabella.DataInizio = QDate(2007, 1, 1);
    });
}

void Module1::ScriviTabella(FileOutput& out) {
    for (int r = kPrimaRiga; r <= kUltimaRiga; ++r)
        scriviCampi(out, Tabella.Righe[r]);
    out.scriviData(Tabella.DataInizio);
}

bool Module1::SalvaTabella(const QString& percorso) {
    return conSegnalazione(vb::kPrefissoErrore, [&] {
        ConservaSeGuasto(percorso);
        FileOutput out(percorso);
        ScriviTabella(out);
        out.salva();
    });
}

void Module1::CaricaTabella(const QString& percorso) {
    const bool letta = conSegnalazione(vb::kPrefissoErrore, [&] {
        FileInput in(percorso);
        tabellaDa(in);
    });
    RegistraLettura(percorso, !letta);
}

void Module1::LeggiTabella(FileInput& file) {
    conSegnalazione(vb::kPrefissoErrore, [&] { tabellaDa(file); });
}

void Module1::ScriviNomeTabella(FileOutput& out) {
    out.scriviStringa(TabellaAttiva);
}

bool Module1::SalvaNomeTabella() {
    return conSegnalazione(vb::kPrefissoErrore, [] {
        FileOutput out(PercorsoInCartellaDati(kNomeFileTabellaAttiva));
        ScriviNomeTabella(out);
        out.salva();
    });
}

void Module1::CaricaNomeTabella() {
    // Without a data folder no table was ever activated, as with a missing nometab.
    if (CartellaDati.isEmpty()) return;
    caricaNomeTabella([] { return FileInput(PercorsoInCartellaDati(kNomeFileTabellaAttiva)); });
}

void Module1::LeggiNomeTabella(FileInput& file) {
    caricaNomeTabella([&]() -> FileInput& { return file; });
}

bool Module1::SalvaTabellaConNome(CommonDialog& dialogo) {
    TabellaNonSalvata = 0;
    bool scritta = false;
    try {
        const QString scelto = sceltaNellaCartellaDati(dialogo);
        if (CartellaDati.isEmpty()) sollevaErrore(Err::PercorsoNonTrovato);
        dialogo.FileName = conEstensioneTabella(scelto);
        scritta = SalvaTabella(dialogo.FileName);
    } catch (const RuntimeError& e) {
        if (e.number != Err::Annullata) MsgBox(testoErrore(vb::kPrefissoErrore, e));
    }
    TabellaNonSalvata = scritta ? 0 : 1;
    return scritta;
}
