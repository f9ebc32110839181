#include "mainwindow/frmMain.h"

#include "data/CalendarioGare.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "data/Tabella.h"
#include "data/TabellaPannello.h"
#include "data/Testi.h"
#include "platform/App.h"
#include "platform/FileSequenziale.h"
#include "platform/FileSystem.h"
#include "platform/GestioneErrori.h"
#include "platform/Orologio.h"

using namespace Module1;

void frmMain::AzzeraStatoFinestra() {
    AzzeraScalariCondivisi();
    DataMinima = QDate(2001, 1, 1);
    DataMassima = QDate(2099, 12, 31);
    static_cast<StatoFinestra&>(*this) = StatoFinestra{};
    NuovoAnnullato = 0;
}

void frmMain::avvio() {
    HelpFile = App::Path() + QStringLiteral("/Guida.hlp");
    InizializzaAnno();
    InizializzaPercorsi();
    InizializzaCalendarioGare();
    AzzeraStatoFinestra();
    DataCorrente = Oggi();
    if (DataCorrente > DataMassima) DataCorrente = DataMassima;
    if (DataCorrente < DataMinima) DataCorrente = DataMinima;
    Data();
    CaricaNomeFile();
    // Without a diary path (the first "Nuovo file" dialog cancelled, or an
    // unreadable nomeload) the window opens on an empty year with no data
    // folder: the first "Salva" asks where the diary goes.
    if (NomeFile.isEmpty()) {
        InizializzaListe();
        VisualizzaGiorno();
        DatiAnno();
        return;
    }
    CaricaFileAnno(NomeFile);
    // Shown in another year, its days would be stored with that year's dates.
    DataCorrente = oggiNelDiario();
    Data();
    NomeFleListe();
    lblNomeFile.setCaption(NomeDiario);
    CartellaDati = CAPTIONDIR(NomeFile);
    if (!cartellaEsiste(CartellaDati) && !fileEsiste(CartellaDati)) creaCartella(CartellaDati);
    if (!cartellaHaFile(CartellaDati)) seminaCartellaDati();
    InizializzaListe();
    VisualizzaGiorno();
    DatiAnno();
    CaricaListe();
    CaricaNomeTabella();
    if (!TabellaAttiva.isEmpty()) {
        lblTabNomeFile.setCaption(SoloNomeFile(TabellaAttiva));
        CaricaTabellaPannello();
        AssegnaTabella();
    }
    CaricaPercorsi();
    InizializzaCalendarioGare();
    CaricaCalendarioGare();
    AssegnaGara();
}

// A new data folder gets every file it will be read from.
void frmMain::seminaCartellaDati() {
    SalvaPercorsi();
    SalvaCalendarioGare();
    SalvaNomeTabella();
    InizializzaListe();
    SalvaListe();
}

void frmMain::CaricaNomeFile() {
    try {
        FileInput file(App::Path() + QStringLiteral("/nomeload"));
        NomeFile = file.leggiStringa();
        if (NomeFile.isEmpty()) NomeFile = App::Path() + QStringLiteral("/VorlenFile/prova.vrl");
        dlgCommonDialog.FileName = NomeFile;
    } catch (const RuntimeError& e) {
        // Without nomeload the user names a new diary before the window is shown.
        if (e.number == Err::FileNonTrovato)
            NuovoFile(NomeFile);
        else
            MsgBox(rapportoErrore(QStringLiteral("CaricaNomeFile"), e));
    }
}

void frmMain::NomeFleListe() {
    conRapporto(QStringLiteral("NomeFleListe"), [this] {
        const QString nome = NomeFile.mid(ultimoSeparatore(NomeFile) + 1);
        const qsizetype punto = nome.lastIndexOf(u'.');
        if (ultimoSeparatore(NomeFile) >= 0 && punto >= 0) NomeDiario = nome.left(punto);
    });
}
