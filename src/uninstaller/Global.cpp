/*
 * Starts the uninstall. It checks that the command line names an existing uninstall script, builds
 * the removal program's path under the system folder, and starts that program with "remove" and
 * the whole command line. Each failing step shows a critical message and stops, except a failed
 * system-folder lookup, which falls back to a default path.
 */
#include "uninstaller/Global.h"

#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "uninstaller/Versione.h"

namespace {

#ifdef Q_OS_WIN
// Separator between the parts of the removal program's path, chosen per platform.
constexpr QChar kSeparatore = u'\\';
#else
constexpr QChar kSeparatore = u'/';
#endif

const QString kCartellaSistemaUsuale = QStringLiteral("C:\\WINDOWS\\SYSTEM32");
const QString kRiprova = QStringLiteral(
    "Try reinstalling the software then restart removal process from the proper link.");
const QString kTitoloFallito = QStringLiteral("Uninstall failed");

void avvisa(const QString& testo, const QString& titolo) {
    MsgBox(testo, vb::OKOnly | vb::Critical, titolo);
}

bool soloBlanchi(const QString& testo) {
    for (const QChar c : testo)
        if (c != u' ') return false;
    return true;
}

bool scriptTrovato(const QString& script, RicercaFileService& file) {
    // A text of spaces only names no script.
    if (soloBlanchi(script)) return false;
    try {
        return !file.primoFile(script).isEmpty();
    } catch (const RuntimeError&) {
        return false; // a text that is no path at all names no script either
    }
}

// A test that fails outright does not stop the start: the start itself decides.
bool programmaForseTrovato(const QString& programma, RicercaFileService& file) {
    try {
        return !file.primoFile(programma).isEmpty();
    } catch (const RuntimeError&) {
        // Here a failed lookup counts as found, while scriptTrovato counts it as not found.
        return true;
    }
}

bool avviato(const QString& programma, const QString& riga, AvvioProgrammiService& avvio) {
    try {
        // A return of 0 from the start counts as a failure.
        return avvio.avvia(programma, {QStringLiteral("remove"), riga}) != 0;
    } catch (const RuntimeError&) {
        return false;
    }
}

} // namespace

// Rebuilds one line from the arguments after the program name, separated by single spaces.
QString rigaDiComando(const QStringList& argomentiDopoIlNome) {
    return argomentiDopoIlNome.join(u' ');
}

QString percorsoScript(const QString& riga) {
    // One leading slash is dropped: "/abc" gives "abc".
    return riga.startsWith(u'/') ? riga.mid(1) : riga;
}

QString nomeCartellaVersione(int maggiore, int minore, int revisione) {
    return QString::number(maggiore) + u'.' + QString::number(minore) + QString::number(revisione);
}

QString percorsoProgrammaRimozione(const QString& cartellaSistema) {
    const QString versione =
        nomeCartellaVersione(Versione::Maggiore, Versione::Minore, Versione::Revisione);
    // Joins the system folder, the installer folder, the version folder and Setup.exe with
    // kSeparatore.
    return cartellaSistema + kSeparatore + QStringLiteral("ZelmoInstallerUninstallerSystem") +
           kSeparatore + versione + kSeparatore + QStringLiteral("Setup.exe");
}

QString CartellaSistema(CartellaDiSistemaService& query) {
    try {
        return query.leggi();
    } catch (const RuntimeError& e) {
        avvisa(QStringLiteral("The following error occourred searching SYSTEM folder path:\r\n") +
                   e.description + QStringLiteral("\r\n\r\n") + kCartellaSistemaUsuale +
                   QStringLiteral(" will be assumed."),
               QStringLiteral("Unpredictable error"));
        // The default folder is returned after the warning, so the start goes on.
        return kCartellaSistemaUsuale;
    }
}

void Main(const QString& riga, ServiziUninstaller& servizi) {
    // The check uses the line without its leading slash, while the program is later started with
    // the line as given.
    if (!scriptTrovato(percorsoScript(riga), servizi.file)) {
        avvisa(QStringLiteral("Illegal command line: uninstall script not found. \r\n"
                              "Do not run this program manually. ") +
                   kRiprova,
               kTitoloFallito);
        return;
    }
    const QString programma = percorsoProgrammaRimozione(CartellaSistema(servizi.cartellaSistema));
    if (!programmaForseTrovato(programma, servizi.file)) {
        avvisa(QStringLiteral("Impossible to run ZelmoInstaller.\r\n") + kRiprova, kTitoloFallito);
        return;
    }
    if (!avviato(programma, riga, servizi.avvio))
        avvisa(QStringLiteral("A problem occurred running ZelmoInstaller.\r\n") + kRiprova,
               kTitoloFallito);
}
