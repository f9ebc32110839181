/*
 * Fills the card's pick lists with their built-in entries, and saves and loads seven of them as
 * .lsx files in the data folder. InizializzaListe empties the route list and fills the others from
 * the constant tables. SalvaListe and CaricaListe walk kListeSalvate, which pairs each file word
 * with a list member, and write or read each file through ScriviListaPrelievo or
 * LeggiListaPrelievo. The season list is not in that table, so it is neither saved nor loaded
 * here.
 */
#include "mainwindow/frmMain.h"

#include "data/FileLettiConErrore.h"
#include "data/ListaPrelievo.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QStringList kLunghezze = {
    QStringLiteral("Cortissimo"),  QStringLiteral("Corto"),          QStringLiteral("Medio/Corto"),
    QStringLiteral("Medio"),       QStringLiteral("Medio/Lungo"),    QStringLiteral("Lungo"),
    QStringLiteral("Lunghissimo"), QStringLiteral("Mezza Maratona"), QStringLiteral("Maratona")};
const QStringList kModi = {QStringLiteral("Lentissima"),   QStringLiteral("Lenta"),
                           QStringLiteral("Media/Lenta"),  QStringLiteral("Media"),
                           QStringLiteral("Media/Veloce"), QStringLiteral("Veloce"),
                           QStringLiteral("Fartlek")};
const QStringList kFondi = {
    QStringLiteral("Strada"),          QStringLiteral("Strada/Salita"),
    QStringLiteral("Strada/Sentiero"), QStringLiteral("Strada/Sentiero/Salita"),
    QStringLiteral("Pista Atletica"),  QStringLiteral("Sentiero"),
    QStringLiteral("Sentiero/Salita"), QStringLiteral("Sentiero di montagna"),
    QStringLiteral("Spiaggia/Sabbia")};
const QStringList kTipi = {QStringLiteral("Allenamento"), QStringLiteral("Gara")};
const QStringList kStagioni = {QStringLiteral("Primavera"), QStringLiteral("Estate"),
                               QStringLiteral("Autunno"), QStringLiteral("Inverno")};
const QStringList kTempiAtm = {QStringLiteral("Sole"),
                               QStringLiteral("Sole/Vento"),
                               QStringLiteral("Sole/Vento forte"),
                               QStringLiteral("Sole/Nuvoloso"),
                               QStringLiteral("Sole/Nuvoloso/Vento"),
                               QStringLiteral("Nuvoloso"),
                               QStringLiteral("Nuvoloso/Vento"),
                               QStringLiteral("Nuvoloso/Vento forte"),
                               QStringLiteral("Nuvoloso/Pioggia"),
                               QStringLiteral("Nuvoloso/Pioggia/Vento"),
                               QStringLiteral("Neve"),
                               QStringLiteral("Neve/Ghiaccio"),
                               QStringLiteral("Neve/Ghiaccio/Vento"),
                               QStringLiteral("Nebbia"),
                               QStringLiteral("Nebbia/Pioggia"),
                               QStringLiteral("Nebbia/Neve"),
                               QStringLiteral("Nebbia/Neve/Ghiaccio")};
const QStringList kTemperature = {QStringLiteral("Caldo"),  QStringLiteral("Molto Caldo"),
                                  QStringLiteral("Afa"),    QStringLiteral("Mite"),
                                  QStringLiteral("Freddo"), QStringLiteral("Molto Freddo")};

// Clears first, so refilling a list does not double its entries.
void riempi(ListBox& lista, const QStringList& voci) {
    lista.Clear();
    for (const QString& voce : voci)
        lista.AddItem(voce);
}

// The seven saved lists: file word, list, and the reader's name (the
// temperature reader carries its own spelling in its reports).
struct ListaSalvata {
    const char* parola;
    // A pointer to member lets one table serve any window: this->*lista picks that window's
    // control.
    ListBox frmMain::*lista;
    const char* lettore;
};

constexpr ListaSalvata kListeSalvate[] = {
    {"Percorso", &frmMain::lstPercorso, "CaricaListaPercorso"},
    {"Lunghezza", &frmMain::lstLunghezza, "CaricaListaLunghezza"},
    {"Modo", &frmMain::lstModo, "CaricaListaModo"},
    {"Fondo", &frmMain::lstFondo, "CaricaListaFondo"},
    {"Tipo", &frmMain::lstTipo, "CaricaListaTipo"},
    {"TempoAtm", &frmMain::lstTempoAtm, "CaricaListaTempoAtm"},
    {"Temperatura", &frmMain::lstTemperatura, "CaricaListaTeperatura"}};

// For example, "Modo" becomes "Modo.lsx" inside the data folder.
QString fileLista(const char* parola) {
    return Module1::PercorsoInCartellaDati(QString::fromLatin1(parola) + QStringLiteral(".lsx"));
}

} // namespace

void frmMain::InizializzaListe() {
    conRapporto(QStringLiteral("InizializzaListe"), [this] {
        // The route list has no built-in entries and starts empty.
        lstPercorso.Clear();
        riempi(lstLunghezza, kLunghezze);
        riempi(lstModo, kModi);
        riempi(lstFondo, kFondi);
        riempi(lstTipo, kTipi);
        riempi(lstStagione, kStagioni);
        riempi(lstTempoAtm, kTempiAtm);
        riempi(lstTemperatura, kTemperature);
    });
}

bool frmMain::SalvaListe() {
    // Each list is tried even after an earlier one fails; the result stays true only if all seven
    // saves succeed.
    bool tutte = true;
    for (const ListaSalvata& l : kListeSalvate) {
        const ListBox& lista = this->*l.lista;
        // Each save reports under "SalvaLista" plus the file word, for example "SalvaListaModo".
        tutte &= conRapporto(QStringLiteral("SalvaLista") + QString::fromLatin1(l.parola), [&] {
            QStringList voci;
            for (int i = 0; i < lista.ListCount(); ++i)
                voci << lista.List(i);
            const QString percorso = fileLista(l.parola);
            Module1::ConservaSeGuasto(percorso);
            FileOutput file(percorso);
            // All entries are gathered first and written in list order, then the file is saved.
            ScriviListaPrelievo(file, voci);
            file.salva();
        });
    }
    return tutte;
}

void frmMain::CaricaListe() {
    for (const ListaSalvata& l : kListeSalvate) {
        ListBox& lista = this->*l.lista;
        // Declared outside the guarded block so the read can be recorded afterwards, with !letta
        // marking a failed read.
        QString percorso;
        const bool letta = conRapporto(QString::fromLatin1(l.lettore), [&] {
            percorso = fileLista(l.parola);
            FileInput file(percorso);
            // Cleared only once the file is open, so a failure in opening leaves the list as it
            // was.
            lista.Clear();
            LeggiListaPrelievo(file, [&lista](const QString& voce) { lista.AddItem(voce); });
        });
        Module1::RegistraLettura(percorso, !letta);
    }
}
