#include "Tabella.h"

#include "FileSequenziale.h"
#include "FileSystem.h"
#include "GestioneErrori.h"
#include "Module1.h"
#include "Testi.h"

namespace {

const QString NOME_FILE_TABELLA_ATTIVA = QStringLiteral("nometab");
const QString ESTENSIONE_TABELLA = QStringLiteral(".tab");
const QString RIFIUTO_CARTELLA =
    QStringLiteral(" LA TABELLA NON PUO' ESSERE SALVATA IN UN ALTRA CARTELLA   ");
constexpr int PRIMA_RIGA = 1;
constexpr int ULTIMA_RIGA = 31;
// Ask before overwriting, no read-only box, leave the current folder alone.
constexpr int FLAG_DIALOGO_SALVA = 14;

void scriviRiga(FileOutput& out, const RigaAllenamento& riga) {
    out.scriviInteger(riga.Giorno);
    out.scriviInteger(riga.Km);
    out.scriviInteger(riga.Metri);
    out.scriviInteger(riga.Ore);
    out.scriviInteger(riga.Minuti);
    out.scriviInteger(riga.Secondi);
    out.scriviInteger(riga.MediaMinuti);
    out.scriviInteger(riga.MediaSecondi);
    out.scriviInteger(riga.MediaMillesimi);
    out.scriviStringa(riga.Andatura);
    out.scriviStringa(riga.Fondo);
    out.scriviInteger(riga.RipetVolte);
    out.scriviInteger(riga.RipetDistanza);
    out.scriviInteger(riga.RipetQuante);
    out.scriviInteger(riga.RipetTempi);
}

// Each field is stored as soon as it is read, so a damaged file keeps what came before.
void leggiRiga(FileInput& in, RigaAllenamento& riga) {
    riga.Giorno = in.leggiInteger();
    riga.Km = in.leggiInteger();
    riga.Metri = in.leggiInteger();
    riga.Ore = in.leggiInteger();
    riga.Minuti = in.leggiInteger();
    riga.Secondi = in.leggiInteger();
    riga.MediaMinuti = in.leggiInteger();
    riga.MediaSecondi = in.leggiInteger();
    riga.MediaMillesimi = in.leggiInteger();
    riga.Andatura = in.leggiStringa();
    riga.Fondo = in.leggiStringa();
    riga.RipetVolte = in.leggiInteger();
    riga.RipetDistanza = in.leggiInteger();
    riga.RipetQuante = in.leggiInteger();
    riga.RipetTempi = in.leggiInteger();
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
    if (percorso.endsWith(ESTENSIONE_TABELLA, Qt::CaseInsensitive)) return percorso;
    return percorso + ESTENSIONE_TABELLA;
}

// Shows the save dialog until the user picks a file of the data folder; a
// cancel ends it with error 32755.
QString sceltaNellaCartellaDati(CommonDialog& dialogo) {
    for (;;) {
        dialogo.CancelError = true;
        dialogo.Flags = FLAG_DIALOGO_SALVA;
        dialogo.InitDir = Module1::CartellaDati;
        dialogo.Filter = QStringLiteral("File Tabella (*.tab)|*.tab|");
        dialogo.DialogTitle = QStringLiteral("Salva Tabella con nome");
        dialogo.ShowSave();
        const QString scelto = dialogo.FileName;
        if (nellaCartellaDati(scelto)) return scelto;
        dialogo.FileName = SoloNomeFile(scelto);
        MsgBox(RIFIUTO_CARTELLA, vb::OKOnly | vb::Critical);
    }
}

} // namespace

void Module1::InizializzaTabella() {
    conSegnalazione(PREFISSO_ERRORE, [] {
        for (int r = PRIMA_RIGA; r <= ULTIMA_RIGA; ++r) {
            RigaAllenamento riga;
            riga.Giorno = static_cast<int16_t>(r);
            Tabella.Righe[r] = riga;
        }
        Tabella.DataInizio = QDate(2007, 1, 1);
    });
}

bool Module1::SalvaTabella(const QString& percorso) {
    return conSegnalazione(PREFISSO_ERRORE, [&] {
        FileOutput out(percorso);
        for (int r = PRIMA_RIGA; r <= ULTIMA_RIGA; ++r)
            scriviRiga(out, Tabella.Righe[r]);
        out.scriviData(Tabella.DataInizio);
        out.salva();
    });
}

void Module1::CaricaTabella(const QString& percorso) {
    conSegnalazione(PREFISSO_ERRORE, [&] {
        FileInput in(percorso);
        for (int r = PRIMA_RIGA; r <= ULTIMA_RIGA; ++r)
            leggiRiga(in, Tabella.Righe[r]);
        Tabella.DataInizio = in.leggiData();
    });
}

bool Module1::SalvaNomeTabella() {
    return conSegnalazione(PREFISSO_ERRORE, [] {
        FileOutput out(PercorsoInCartellaDati(NOME_FILE_TABELLA_ATTIVA));
        out.scriviStringa(TabellaAttiva);
        out.salva();
    });
}

void Module1::CaricaNomeTabella() {
    try {
        FileInput in(PercorsoInCartellaDati(NOME_FILE_TABELLA_ATTIVA));
        TabellaAttiva = in.leggiStringa();
    } catch (const RuntimeError& e) {
        // No nometab simply means that no table was ever activated.
        if (e.number != Err::FileNonTrovato) MsgBox(testoErrore(PREFISSO_ERRORE, e));
    }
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
        if (e.number != Err::Annullata) MsgBox(testoErrore(PREFISSO_ERRORE, e));
    }
    TabellaNonSalvata = scritta ? 0 : 1;
    return scritta;
}
