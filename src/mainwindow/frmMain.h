#pragma once

#include "data/Giorni.h"
#include "data/ListaOrdinata.h"
#include "data/Statistiche.h"
#include "platform/DialogoFile.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/ListBox.h"
#include "platform_widgets/Menu.h"
#include "platform_widgets/PictureBox.h"
#include "platform_widgets/Shape.h"
#include "platform_widgets/TextBox.h"
#include "platform_widgets/Timer.h"
#include "platform_widgets/UpDown.h"
#include "training/frmTabAllenamenti.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// The start window: the day card of the day shown, its editors and pick
// lists, the year-to-date counters, the training and race panels and the menus.
// Its members are defined in frmMain.cpp and in the frmMain_<Topic>.cpp file
// named at the head of each section below.
// The window's state that start-up resets, with its reset values; "Apri" and
// "Nuovo" keep a copy over a command that may be cancelled.
struct StatoFinestra {
    int16_t Giorno = 1;
    int16_t Mese = 1;
    int16_t Anno = 1;
    int16_t NoteAperte = 0;
    int16_t ListaAttiva = 0;
    int16_t UltimoPeso = 0;
    int32_t KmPercorsi = 0;
    int16_t GiorniCorseAnno = 0;
    int16_t NumGare = 0;
    QString NomeFile;
    QString NomeDiario;
    QString RisultatoDir;
};

class frmMain : public Form, public StatoFinestra {
public:
    frmMain();
    ~frmMain() override;

    // Refreshes everything that hangs on DataCorrente.
    void Data();

    // Window state, beside StatoFinestra's.
    QDate DataMinima;
    QDate DataMassima;
    int16_t LunghezzaNota = 0;
    int16_t NuovoAnnullato = 0;
    QString HelpFile;
    CommonDialog dlgCommonDialog;

    // Header: diary name, date line, navigation and counters.
    Label lblNomeFile{this, QStringLiteral("lblNomeFile")};
    Label lblData{this, QStringLiteral("lblData")};
    UpDown upGiorno{this, QStringLiteral("upGiorno"), 0, 31, 1, 0};
    UpDown upMese{this, QStringLiteral("upMese"), 0, 12, 1, 0};
    Label lblGiornoAnno{this, QStringLiteral("lblGiornoAnno")};
    Label lblNumGiornoAnno{this, QStringLiteral("lblNumGiornoAnno")};
    Label lblKMPercorsi{this, QStringLiteral("lblKMPercorsi")};
    Label lblNumKMPercorsi{this, QStringLiteral("lblNumKMPercorsi")};
    Label lblGiorniCorseAnno{this, QStringLiteral("lblGiorniCorseAnno")};
    Label lblNumGiorniCorseAnno{this, QStringLiteral("lblNumGiorniCorseAnno")};
    Label lblGare{this, QStringLiteral("lblGare")};
    Label lblNumGare{this, QStringLiteral("lblNumGare")};

    // The card's frame; it takes the focus when an editor is to close.
    PictureBox pctGiornoAnno{this, QStringLiteral("pctGiornoAnno")};

    // Caption labels of the fields (the hand pointer shows on them while an editor is open).
    Label lblPercorso{this, QStringLiteral("lblPercorso")};
    Label lblLunghezza{this, QStringLiteral("lblLunghezza")};
    Label lblKm{this, QStringLiteral("lblKm")};
    Label lblModo{this, QStringLiteral("lblModo")};
    Label lblFondo{this, QStringLiteral("lblFondo")};
    Label lblTipo{this, QStringLiteral("lblTipo")};
    Label lblOraInizio{this, QStringLiteral("lblOraInizio")};
    Label lblOraFine{this, QStringLiteral("lblOraFine")};
    Label lblStagione{this, QStringLiteral("lblStagione")};
    Label lblTempoAtm{this, QStringLiteral("lblTempoAtm")};
    Label lblTemperatura{this, QStringLiteral("lblTemperatura")};
    Label lblCorridori{this, QStringLiteral("lblCorridori")};
    Label lblPeso{this, QStringLiteral("lblPeso")};
    Label lblTempoKm{this, QStringLiteral("lblTempoKm")};
    Label lblRipetizioni{this, QStringLiteral("lblRipetizioni")};
    Label lblDidascaliaTempoImpiegato{this, QStringLiteral("lblDidascaliaTempoImpiegato")};
    Label lblMediaKM{this, QStringLiteral("lblMediaKM")};
    Label lblRipetizioniX{this, QStringLiteral("lblRipetizioniX")};
    Label lblRipetizioniChiocciola{this, QStringLiteral("lblRipetizioniChiocciola")};

    // Value labels of the fields.
    Label lblImmisPercorso{this, QStringLiteral("lblImmisPercorso")};
    Label lblImmisLunghezza{this, QStringLiteral("lblImmisLunghezza")};
    Label lblImmisMetri{this, QStringLiteral("lblImmisMetri")};
    Label lblImmisModo{this, QStringLiteral("lblImmisModo")};
    Label lblImmisFondo{this, QStringLiteral("lblImmisFondo")};
    Label lblImmisTipo{this, QStringLiteral("lblImmisTipo")};
    Label lblImmisOraInizio{this, QStringLiteral("lblImmisOraInizio")};
    Label lblImmisOraFine{this, QStringLiteral("lblImmisOraFine")};
    Label lblOutTempoImpiegato{this, QStringLiteral("lblOutTempoImpiegato")};
    Label lblOutMediaKM{this, QStringLiteral("lblOutMediaKM")};
    Label lblImmisStagione{this, QStringLiteral("lblImmisStagione")};
    Label lblImmisTempoAtm{this, QStringLiteral("lblImmisTempoAtm")};
    Label lblImmisTemperatura{this, QStringLiteral("lblImmisTemperatura")};
    Label lblImmisCorridori{this, QStringLiteral("lblImmisCorridori")};
    Label lblImmisPeso{this, QStringLiteral("lblImmisPeso")};
    Label lblRipetizioniVolte{this, QStringLiteral("lblRipetizioniVolte")};
    Label lblRipetizioniDistanza{this, QStringLiteral("lblRipetizioniDistanza")};
    Label lblRipetizioniQuante{this, QStringLiteral("lblRipetizioniQuante")};
    Label lblImmisTempoKM{this, QStringLiteral("lblImmisTempoKM")};
    Label lblImmisTempoMinuti{this, QStringLiteral("lblImmisTempoMinuti")};

    // Text boxes and pick lists of the eight text fields.
    TextBox txtPercorso{this, QStringLiteral("txtPercorso")};
    TextBox txtLunghezza{this, QStringLiteral("txtLunghezza")};
    TextBox txtModo{this, QStringLiteral("txtModo")};
    TextBox txtFondo{this, QStringLiteral("txtFondo")};
    TextBox txtTipo{this, QStringLiteral("txtTipo")};
    TextBox txtStagione{this, QStringLiteral("txtStagione")};
    TextBox txtTempoAtm{this, QStringLiteral("txtTempoAtm")};
    TextBox txtTemperatura{this, QStringLiteral("txtTemperatura")};
    ListBox lstPercorso{this, QStringLiteral("lstPercorso")};
    ListBox lstLunghezza{this, QStringLiteral("lstLunghezza")};
    ListBox lstModo{this, QStringLiteral("lstModo")};
    ListBox lstFondo{this, QStringLiteral("lstFondo")};
    ListBox lstTipo{this, QStringLiteral("lstTipo")};
    ListBox lstStagione{this, QStringLiteral("lstStagione")};
    ListBox lstTempoAtm{this, QStringLiteral("lstTempoAtm")};
    ListBox lstTemperatura{this, QStringLiteral("lstTemperatura")};

    // Spinners of the card.
    UpDown upKM{this, QStringLiteral("upKM"), 0, 500, 1, 0};
    UpDown upMetri{this, QStringLiteral("upMetri"), 0, 990, 10, 0};
    UpDown upMetro{this, QStringLiteral("upMetro"), 0, 9, 1, 0};
    UpDown upOraInizio{this, QStringLiteral("upOraInizio"), 0, 24, 1, 0};
    UpDown upMinutiInizio{this, QStringLiteral("upMinutiInizio"), 0, 59, 1, 0};
    UpDown upSecondiInizio{this, QStringLiteral("upSecondiInizio"), 0, 59, 1, 0};
    UpDown upOraFine{this, QStringLiteral("upOraFine"), 0, 24, 1, 0};
    UpDown upMinutiFine{this, QStringLiteral("upMinutiFine"), 0, 59, 1, 0};
    UpDown upSecondiFine{this, QStringLiteral("upSecondiFine"), 0, 59, 1, 0};
    UpDown upCorridori{this, QStringLiteral("upCorridori"), 1, 100000, 1, 1};
    UpDown upPeso{this, QStringLiteral("upPeso"), 0, 150, 1, 30};
    UpDown upRipetizioni{this, QStringLiteral("upRipetizioni"), 0, 99, 1, 0};
    UpDown upRipetizioniQuante{this, QStringLiteral("upRipetizioniQuante"), 0, 60, 1, 0};
    UpDown upRipetizioniTempi{this, QStringLiteral("upRipetizioniTempi"), 0, 59, 1, 0};
    UpDown upRipetizioniDistanza{this, QStringLiteral("upRipetizioniDistanza"), 0, 10000, 100, 0};

    // Split times.
    UpDown upTempoKM{this, QStringLiteral("upTempoKM"), 0, 100, 1, 0};
    UpDown upTempoOre{this, QStringLiteral("upTempoOre"), 0, 24, 1, 0};
    UpDown upTempoMinuti{this, QStringLiteral("upTempoMinuti"), 0, 59, 1, 0};
    UpDown upTempoSecondi{this, QStringLiteral("upTempoSecondi"), 0, 59, 1, 0};
    ListBox lstListaKM{this, QStringLiteral("lstListaKM")};
    CommandButton cmdListaKM{this, QStringLiteral("cmdListaKM")};

    // Note lines 3 to 10: lblNote3 ... lblNote10 and txtNote3 ... txtNote10.
    Label lblNote{this, QStringLiteral("lblNote")};
    Label& lblNoteN(int n) { return *lblNoteRighe[n - 3]; }
    TextBox& txtNoteN(int n) { return *txtNoteRighe[n - 3]; }

    // Training panel; the race panel stands in the same place.
    Label pctTabAllenamenti{this, QStringLiteral("pctTabAllenamenti")};
    Label lblTabNomeFile{this, QStringLiteral("lblTabNomeFile")};
    Label pctTabKm{this, QStringLiteral("pctTabKm")};
    Label lblKmTab{this, QStringLiteral("lblKmTab")};
    Label pctTabTempo{this, QStringLiteral("pctTabTempo")};
    Label lblTempoTab{this, QStringLiteral("lblTempoTab")};
    Label pctTabMedia{this, QStringLiteral("pctTabMedia")};
    Label lblMediaTab{this, QStringLiteral("lblMediaTab")};
    Label pctTabAndatura{this, QStringLiteral("pctTabAndatura")};
    Label lblAndaturaTab{this, QStringLiteral("lblAndaturaTab")};
    Label pctTabTerreno{this, QStringLiteral("pctTabTerreno")};
    Label lblFondoTab{this, QStringLiteral("lblFondoTab")};
    Label pctTabRipetizioni{this, QStringLiteral("pctTabRipetizioni")};
    Label lblRipetizioniTab{this, QStringLiteral("lblRipetizioniTab")};
    Label lblTimerTab{this, QStringLiteral("lblTimerTab")};
    Timer tmrFocus{QStringLiteral("tmrFocus"), 500, true};

    // Menus.
    BarraMenu barraMenu{this};
    Menu mnuFile{QStringLiteral("mnuFile"), QStringLiteral("&File")};
    Menu mnuFileOpen{QStringLiteral("mnuFileOpen"), QStringLiteral("&Apri")};
    Menu mnuFileNuovo{QStringLiteral("mnuFileNuovo"), QStringLiteral("&Nuovo")};
    Menu mnuFileBar0{QStringLiteral("mnuFileBar0"), QStringLiteral("-")};
    Menu mnuFileSave{QStringLiteral("mnuFileSave"), QStringLiteral("&Salva")};
    Menu mnuFileSaveAs{QStringLiteral("mnuFileSaveAs"), QStringLiteral("Sal&va con nome")};
    Menu mnuFileBar2{QStringLiteral("mnuFileBar2"), QStringLiteral("-")};
    Menu mnuFilePrint{QStringLiteral("mnuFilePrint"), QStringLiteral("S&tampa")};
    Menu mnuFileBar3{QStringLiteral("mnuFileBar3"), QStringLiteral("-")};
    Menu mnuFileBar4{QStringLiteral("mnuFileBar4"), QStringLiteral("-")};
    Menu mnuFileExit{QStringLiteral("mnuFileExit"), QStringLiteral("&Esci")};
    Menu mnuOpzioni{QStringLiteral("mnuOpzioni"), QStringLiteral("&Opzioni")};
    Menu mnuNote{QStringLiteral("mnuNote"), QStringLiteral("&Note")};
    Menu mnuAzzeraGiorno{QStringLiteral("mnuAzzeraGiorno"), QStringLiteral("Az&zera Giorno")};
    Menu mnuListaPrecedente{QStringLiteral("mnuListaPrecedente"),
                            QStringLiteral("Ripristina &Lista Precedente")};
    Menu mnuListaIniziale{QStringLiteral("mnuListaIniziale"),
                          QStringLiteral("Ripristina Lista &Iniziale")};

    // Day card and record: frmMain_Scheda.cpp.
    void AssegnaCampi();
    void VisualizzaGiorno();
    void AzzeraCampi();
    int16_t ControllaSave();
    void mnuAzzeraGiorno_Click();
    // Puts a distance on the card: kilometres, tens of metres and single metres.
    void ImpostaDistanza(int km, int metri);
    // An editor of the card still open closes as when it loses the focus, so
    // that what it holds is on the card: frmMain_EditoreAperto.cpp.
    void ChiudiEditoreAperto();

    // Navigation and counters: frmMain_Navigazione.cpp.
    void DatiAnno();
    void upGiorno_DownClick();
    void upGiorno_UpClick();
    void upMese_DownClick();
    void upMese_UpClick();
    void lblData_Click();

    // Spinner editors: frmMain_EditoriSpinner.cpp.
    void CursoreMano();
    void CursoreNormale();
    void ImmisMetri();
    void ImmisOraInizio();
    void ImmisOraFine();
    void ImmisCorridori();
    void ImmisPeso();
    void RipetizioniVolte();
    void RipetizioniQuante();
    void RipetizioniDistanza();
    void lblOraInizio_Click();
    // Shows an editor that opens over the day card above every other control:
    // parts of it lie over note lines and value labels.
    static void mostraSopra(std::initializer_list<Controllo*> editore);
    // Gives the focus to the first control of an editor being opened.
    void focusAllEditore(Controllo& primo);
    void apriSpinner(std::initializer_list<Controllo*> spinner, UpDown& primo);

    // Pick lists and their files: frmMain_ListeFile.cpp.
    void InizializzaListe();
    bool SalvaListe(); // true when all seven were written
    void CaricaListe();

    // Start-up: frmMain_Avvio.cpp.
    void CaricaNomeFile();
    void NomeFleListe();

    // Training panel: frmMain_PannelloAllenamento.cpp, frmMain_PannelloAllenamentoControllo.cpp;
    // race panel: frmMain_PannelloGara.cpp, frmMain_PannelloGara_Layout.cpp.
    Label pctCalGara{this, QStringLiteral("pctCalGara")};
    Label pctCalLocalita{this, QStringLiteral("pctCalLocalita")};
    Label pctCalPartecipanti{this, QStringLiteral("pctCalPartecipanti")};
    Label pctCalTempoImpiegato{this, QStringLiteral("pctCalTempoImpiegato")};
    Label pctCalLunghezza{this, QStringLiteral("pctCalLunghezza")};
    Label pctCalRisultato{this, QStringLiteral("pctCalRisultato")};
    Label pctCalCategoria{this, QStringLiteral("pctCalCategoria")};
    Label pctCalRisCategoria{this, QStringLiteral("pctCalRisCategoria")};
    Label lblGara{this, QStringLiteral("lblGara")};
    Label lblLocalita{this, QStringLiteral("lblLocalita")};
    Label lblPartecipanti{this, QStringLiteral("lblPartecipanti")};
    Label lblTempoImpiegato{this, QStringLiteral("lblTempoImpiegato")};
    Label lblRisultato{this, QStringLiteral("lblRisultato")};
    Label lblCategoria{this, QStringLiteral("lblCategoria")};
    Label lblRisultatoCat{this, QStringLiteral("lblRisultatoCat")};
    Label lblLunghezzaGara{this, QStringLiteral("lblLunghezzaGara")};
    void AssegnaTabella();
    void AzzeraLblTabella();
    void NessunaTabella();
    void TabAllenamentiVisibili();
    void TabAllenamentiNonVisibili();
    // Number of planned items that day g misses on plan row r; 0 when the day meets it.
    int16_t ControlloAllenamento(int16_t g, int16_t r);
    void tmrFocus_Timer();
    void AssegnaGara();
    void GiornodellaGara(int16_t i);
    void GaraVisibili();
    void GaraNonVisibili();

    // File commands: frmMain_ComandiFile.cpp; menus: frmMain_Layout.cpp and
    // frmMain_MenuComandi.cpp; help and the About window: frmMain_GuidaMenu.cpp.
    Menu mnuTabelle{QStringLiteral("mnuTabelle"), QStringLiteral("&Tabelle")};
    Menu mnuAllenamenti{QStringLiteral("mnuAllenamenti"), QStringLiteral("&Allenamenti")};
    Menu mnuGare{QStringLiteral("mnuGare"), QStringLiteral("&Gare")};
    Menu mnuStatistiche{QStringLiteral("mnuStatistiche"), QStringLiteral("&Statistiche")};
    Menu mnuMedie{QStringLiteral("mnuMedie"), QStringLiteral("&Medie")};
    Menu mnuStatBar{QStringLiteral("mnuStatBar"), QStringLiteral("-")};
    Menu mnuPercorso{QStringLiteral("mnuPercorso"), QStringLiteral("Perc&orso")};
    Menu mnuLunghezza{QStringLiteral("mnuLunghezza"), QStringLiteral("&Lunghezza")};
    Menu mnuKm{QStringLiteral("mnuKm"), QStringLiteral("&Km")};
    Menu mnuAndatura{QStringLiteral("mnuAndatura"), QStringLiteral("&Andatura")};
    Menu mnuFondo{QStringLiteral("mnuFondo"), QStringLiteral("Terre&no")};
    Menu mnuTipo{QStringLiteral("mnuTipo"), QStringLiteral("&Tipo")};
    Menu mnuStagione{QStringLiteral("mnuStagione"), QStringLiteral("Sta&gione")};
    Menu mnuMeteo{QStringLiteral("mnuMeteo"), QStringLiteral("&Meteo")};
    Menu mnuTemperatura{QStringLiteral("mnuTemperatura"), QStringLiteral("T&emperatura")};
    Menu mnuCorridori{QStringLiteral("mnuCorridori"), QStringLiteral("&Corridori")};
    Menu mnuPeso{QStringLiteral("mnuPeso"), QStringLiteral("Pe&so")};
    Menu mnuRipetizioni{QStringLiteral("mnuRipetizioni"), QStringLiteral("&Ripetizioni")};
    Menu mnuHelp{QStringLiteral("mnuHelp"), QStringLiteral("&?")};
    Menu mnuHelpContents{QStringLiteral("mnuHelpContents"), QStringLiteral("&Sommario")};
    Menu mnuHelpSearchForHelpOn{QStringLiteral("mnuHelpSearchForHelpOn"),
                                QStringLiteral("&Cerca argomento")};
    Menu mnuHelpBar0{QStringLiteral("mnuHelpBar0"), QStringLiteral("-")};
    Menu mnuHelpAbout{QStringLiteral("mnuHelpAbout"), QStringLiteral("&Informazioni su")};
    void mnuFileOpen_Click();
    void mnuFileNuovo_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    // The card goes into its record and, when the diary holds unsaved edits,
    // the user is asked whether to save them. Annulla is 1 when the command
    // must stop: Cancel, or Yes with a save that did not happen. Scartate is
    // true when the user chose to drop the edits (No).
    void ChiediSalvataggio(int16_t& Annulla, bool& Scartate);
    void NuovoFile(QString fileAttuale);
    void SalvaFileNuovo(QString fileAttuale);
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void aggiungiMenuComandi();
    void collegaComandi();
    // NomeFile, NomeDiario, lblNomeFile and CartellaDati for the diary at this path.
    void diventaDiario(const QString& percorso);
    // Reads the diary at this path with its data folder, tables, lists, routes and races.
    void apriDiario(const QString& percorso);
    // The route ranking of the diary being left, closed as when it loses the focus.
    void chiudiClassificaDelDiario();
    // Creates the data folder when missing and seeds it when it holds no ordinary file.
    void preparaCartellaDati();
    // A data folder without files gets created when missing, and nometab.
    void completaCartellaVuota();
    // What "Salva" writes into the data folder besides the diary; true when all was written.
    bool salvaFileDati();
    // Today, within DataMinima and DataMassima.
    QDate oggiNeiLimiti() const;
    // Today's day and month in the year of the diary read, within the same bounds.
    QDate oggiNelDiario() const;

    // Pick lists of the day card: frmMain_ListePrelievo.cpp; route descriptions:
    // frmMain_RegistroPercorsi.cpp.
    void ImmisPercorso();
    void ImmisLunghezza();
    void ImmisModo();
    void ImmisFondo();
    void ImmisTipo();
    void ImmisStagione();
    void ImmisTempoAtm();
    void ImmisTemperatura();
    void mnuCancella_Click();
    void mnuListaIniziale_Click();
    void mnuListaPrecedente_Click();
    void mnuDescrizionePercorso_Click();
    // Registers the name in txtPercorso in a cleared free slot and opens its description.
    void SalvaNomePercorso();
    // The first slot (1 to 200) whose name equals this one without regard to case; 0 when none.
    int16_t CercaPercorso(const QString& nome);

    // Elapsed time and pace: frmMain_TempiMedia.cpp and frmMain_CorsaDelGiorno.cpp; route
    // time ranking: frmMain_ClassificaTempi.cpp; note lines: frmMain_Note.cpp; split
    // times: frmMain_ListaKm.cpp.
    ListBox lstListaOrdinata{this, QStringLiteral("lstListaOrdinata")};
    CommandButton cmdLO1{this, QStringLiteral("cmdLO1")};
    CommandButton cmdLO2{this, QStringLiteral("cmdLO2")};
    CommandButton cmdLO3{this, QStringLiteral("cmdLO3")};
    CommandButton cmdLO4{this, QStringLiteral("cmdLO4")};
    // The ranking on screen; empty when none is shown.
    std::unique_ptr<ListaOrdinata> ListaTempi;
    // The pop-up menu of the pick lists and the split list, never in the menu bar.
    Menu mnuCancelladallaLista{QStringLiteral("mnuCancelladallaLista"),
                               QStringLiteral("&Cancella dalla Lista")};
    Menu mnuCancella{QStringLiteral("mnuCancella"), QStringLiteral("&Cancella")};
    Menu mnuListaWOrdinata{QStringLiteral("mnuListaWOrdinata"), QStringLiteral("&Tempi")};
    Menu mnuDescrizionePercorso{QStringLiteral("mnuDescrizionePercorso"),
                                QStringLiteral("&Descrizione")};
    // 1: elapsed time and pace can be computed, 2: the elapsed time alone, 0: nothing.
    int16_t ControlloTempiKm();
    void TempoImpiegato();
    void tempo();
    void MediaKm(int32_t& ore, int32_t& minuti, int32_t& secondi);
    void ListavOrdinata(const QString& percorso);
    void ListavOrdinataDue(const QString& percorso);
    void lstListaOrdinata_LostFocus();
    void mnuListaWOrdinata_Click();
    void lblNote_Click(int n);
    void txtNote_Click(int n);
    void txtNote_KeyPress(int n, int& KeyAscii);
    void mnuNote_Click();
    void ImmisTempoKm();
    void ImmisTempoMinuti();
    void cmdListaKM_Click();
    // Clearing or showing a day starts the split editor from kilometre 0 at 0:00:00.
    void AzzeraSpinnerTempoKm();

    // Day-sheet printout: frmMain_StampaGiorno.cpp.
    void mnuFilePrint_Click();

    // Frequency statistics: frmMain_Statistiche.cpp. Each counts its field over
    // the year up to the day shown and writes the table into frmStatistiche1.
    void StatisPercorso();
    void StatisLunghezza();
    void StatisKm();
    void StatisAndatura();
    void StatisFondo();
    void StatisTipo();
    void StatisStagione();
    void StatisMeteo();
    void StatisTemperatura();
    void StatisCorridori();
    void StatisPeso();
    void StatisRipetizioni();

    // Training tables: frmMain_Allenamenti.cpp.
    void mnuAllenamenti_Click();

    // Race calendar window: frmMain_Gare.cpp.
    void mnuGare_Click();

    // Closing the program (close box, "&Esci", the session's end): frmMain.cpp.
    // The training editor's question, the diary's save question, then the
    // other windows close, each with its own behaviour; false when an answer
    // keeps the program running, with the main window and every window not
    // closed yet as they were.
    bool ChiusuraConsentita();
    // Closes every window that shows or writes the open diary's data, each
    // with its own closing behaviour; false when one of them stayed open.
    bool chiudiFinestreDelDiario();

    // The period search window: frmMain_Medie.cpp.
    void mnuMedie_Click();

protected:
    // frmMain.cpp.
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    std::array<std::unique_ptr<Label>, 8> lblNoteRighe;
    std::array<std::unique_ptr<TextBox>, 8> txtNoteRighe;
    // The card as shown, when VisualizzaGiorno could not show every stored value.
    std::optional<RecordGiorno> schedaParziale_;
    std::vector<const Controllo*> controlliDegliEditori();
    // The card's fields into a record; Giorno and Data are left alone.
    void copiaScheda(RecordGiorno& g);
    void impostaMetri(int metri);
    void azzeraTempoKm();

    void disponiControlli();
    void costruisciMenu();
    void collegaEventi();
    void collegaEditoriSpinner();
    void valoriSeguonoGliSpinner();
    void valoriApronoGliEditori();
    void didascalieTolgonoIlFocus();
    void focusPersoChiudeGliEditori();
    void avvio();
    void AzzeraStatoFinestra();
    void seminaCartellaDati();
    void sposta(const QString& nome, int giorni, int mesi);
    std::array<Label*, 15> etichetteDidascalia();

    // Training and race panels.
    void collegaPannelli();
    void disponiPannelloGara();

    // Elapsed time and pace, route time ranking, note lines and split times.
    void collegaCorsaDelGiorno();
    void disponiCorsaDelGiorno();
    void collegaClassificaTempi();
    void collegaNote();
    void collegaListaKm();
    void mostraClassifica();
    void chiudiNote();

    // Day-sheet printout.
    void collegaStampa();

    // Frequency statistics.
    void collegaStatistiche();
    void Statis(CampoStatistica campo, const QString& etichetta);
    // A Statistiche menu item: the card stored, the statistic, the window shown.
    void mnuStatistica_Click(void (frmMain::*statistica)());

    // Training tables: the list window the main window follows, once connected.
    void collegaAllenamenti();
    // False when the editor stayed open (its own question was cancelled, or
    // its save did not happen).
    bool chiudiEditoreTabella();
    // False when one of them stayed open.
    bool chiudiAllenamenti();
    QPointer<frmTabAllenamenti> listaCollegata_;

    // Race calendar window.
    void collegaGare();

    // The period search window.
    void collegaMedie();

    // Pick lists of the day card and route descriptions.
    struct ListaPrelievo;
    std::array<ListaPrelievo, 8> listePrelievo();
    void collegaListePrelievo();
    void apriListaPrelievo(int numero);
    void chiudiListaPrelievo(int numero);
    void scegliDaLista(int numero);
    void copiaDalGiornoDelPercorso();
    void menuSuLista(ListBox& lista, int numero, int tasto);
    void AggiungiLista(TextBox& testo, ListBox& lista, int16_t& trovato);
    void mostraDescrizionePercorso(const QString& nome);
    // The route window closes with the main window, storing its description.
    void chiudiDescrizionePercorso();
    // The list the pop-up menu was opened on; 0 when no pop-up is open.
    int16_t listaDelMenu_ = 0;
};
