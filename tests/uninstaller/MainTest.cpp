/*
 * Runs Main on a table of command lines, each with its own system folder, list of existing files
 * and program-start outcome, then checks the exact messages shown and the removal start asked for.
 * Each Caso sets up the three system services; shown messages are read from ServiziFinti, which is
 * created before Main runs. Together the cases fix the order of Main's steps: find the script,
 * query the system folder, find the removal program, then start it.
 */
#include "Finti.h"
#include "FintiUninstaller.h"
#include "uninstaller/Global.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

const QString kScript = QStringLiteral("C:\\Programmi\\Vorlendario\\uninstall.log");
// The system folder followed by the same folder name that nomeCartellaVersione(4, 8, 1) produces,
// then Setup.exe.
const QString kRimozione =
    QStringLiteral("/usr/lib/ZelmoInstallerUninstallerSystem/4.81/Setup.exe");
// The path expected when the system folder query fails, matching the folder that kImprevedibile
// says will be assumed.
const QString kRimozioneUsuale =
    QStringLiteral("C:\\WINDOWS\\SYSTEM32/ZelmoInstallerUninstallerSystem/4.81/Setup.exe");

// Compared with the defaulted ==; PrintTo makes gtest print a mismatch as title and text.
struct Messaggio {
    QString titolo;
    QString testo;
    bool operator==(const Messaggio&) const = default;
};

void PrintTo(const Messaggio& m, std::ostream* os) {
    *os << qPrintable(m.titolo) << ": " << qPrintable(m.testo);
}

const Messaggio kIllegale{
    QStringLiteral("Uninstall failed"),
    QStringLiteral("Illegal command line: uninstall script not found. \r\nDo not run this "
                   "program manually. Try reinstalling the software then restart removal "
                   "process from the proper link.")};
const Messaggio kImpossibile{
    QStringLiteral("Uninstall failed"),
    QStringLiteral("Impossible to run ZelmoInstaller.\r\nTry reinstalling the software then "
                   "restart removal process from the proper link.")};
const Messaggio kProblema{
    QStringLiteral("Uninstall failed"),
    QStringLiteral("A problem occurred running ZelmoInstaller.\r\nTry reinstalling the software "
                   "then restart removal process from the proper link.")};
// The text embeds the exact RuntimeError message thrown by CartellaDiSistemaFinta when its query
// fails.
const Messaggio kImprevedibile{
    QStringLiteral("Unpredictable error"),
    QStringLiteral("The following error occourred searching SYSTEM folder path:\r\nImpossibile "
                   "trovare il punto di ingresso\r\n\r\nC:\\WINDOWS\\SYSTEM32 will be assumed.")};

// Riesce makes the start return 4242, Zero makes it return 0, and Errore makes it throw.
enum class Avvio { Riesce, Zero, Errore };

struct Caso {
    const char* nome;
    QString riga;
    QStringList esistenti;
    QStringList inErrore;
    std::optional<QString> cartellaSistema; // none: the query fails
    Avvio avvio;
    std::vector<Messaggio> messaggi;
    // Set even for a failed start, because AvvioProgrammiFinto records a request before it throws.
    std::optional<AvvioRichiesto> richiesto; // the start asked for, whatever came of it
};

void PrintTo(const Caso& caso, std::ostream* os) {
    *os << caso.nome;
}

// The line is passed on unchanged, leading slash and blanks included, as the second argument after
// "remove".
AvvioRichiesto rimozione(const QString& riga, const QString& programma = kRimozione) {
    return {programma, {QStringLiteral("remove"), riga}};
}

const QString kUsr = QStringLiteral("/usr/lib");

// Exactly one leading "/" is removed and nothing else: "//home/…" looks up "/home/…", while a
// single slash before "home" leaves a relative path that is not listed. Blanks are kept, so "/ "
// plus the script looks up a name with a leading blank. An empty or blank-only name, a name that
// matches nothing, or a lookup that throws all give kIllegale. A removal-program check that throws
// is not taken as missing. A start that returns 0 or throws gives kProblema.
const std::vector<Caso> kCasi = {
    {"ScriptPrecedutoDaBarra",
     u'/' + kScript,
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(u'/' + kScript)},
    {"ScriptSenzaBarra",
     kScript,
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(kScript)},
    {"PercorsoAssolutoDopoLaBarra",
     QStringLiteral("//home/ada/uninstall.log"),
     {QStringLiteral("/home/ada/uninstall.log"), kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(QStringLiteral("//home/ada/uninstall.log"))},
    {"SiTogleUnaSolaBarra",
     QStringLiteral("/home/ada/uninstall.log"),
     {QStringLiteral("/home/ada/uninstall.log"), kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"BlanchiConservati",
     QStringLiteral("/ ") + kScript + QStringLiteral("  "),
     {u' ' + kScript + QStringLiteral("  "), kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(QStringLiteral("/ ") + kScript + QStringLiteral("  "))},
    {"BlanchiNonTolti",
     QStringLiteral("/ ") + kScript,
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"CaratteriJollyCheCorrispondono",
     QStringLiteral("/C:\\Programmi\\Vorlendario\\unin*.l?g"),
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(QStringLiteral("/C:\\Programmi\\Vorlendario\\unin*.l?g"))},
    {"CaratteriJollySenzaCorrispondenza",
     QStringLiteral("/C:\\Programmi\\Vorlendario\\*.l?"),
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"RigaVuota",
     QString(),
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"SoloBarra",
     QStringLiteral("/"),
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"SoloBlanchi",
     QStringLiteral("/   "),
     {QStringLiteral("   "), kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"ScriptMancante",
     u'/' + kScript,
     {kRimozione},
     {},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"PercorsoNonValido",
     QStringLiteral("/\"") + kScript + u'"',
     {kScript, kRimozione},
     {u'"' + kScript + u'"'},
     kUsr,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"ProgrammaDiRimozioneMancante",
     u'/' + kScript,
     {kScript},
     {},
     kUsr,
     Avvio::Riesce,
     {kImpossibile},
     std::nullopt},
    {"VerificaDelProgrammaInErrore",
     u'/' + kScript,
     {kScript},
     {kRimozione},
     kUsr,
     Avvio::Riesce,
     {},
     rimozione(u'/' + kScript)},
    {"VerificaEAvvioInErrore",
     u'/' + kScript,
     {kScript},
     {kRimozione},
     kUsr,
     Avvio::Errore,
     {kProblema},
     rimozione(u'/' + kScript)},
    {"AvvioCheRestituisceZero",
     u'/' + kScript,
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Zero,
     {kProblema},
     rimozione(u'/' + kScript)},
    {"AvvioInErrore",
     u'/' + kScript,
     {kScript, kRimozione},
     {},
     kUsr,
     Avvio::Errore,
     {kProblema},
     rimozione(u'/' + kScript)},
    {"CartellaDiSistemaInErrore",
     u'/' + kScript,
     {kScript, kRimozioneUsuale},
     {},
     std::nullopt,
     Avvio::Riesce,
     {kImprevedibile},
     rimozione(u'/' + kScript, kRimozioneUsuale)},
    {"CartellaDiSistemaInErroreEProgrammaMancante",
     u'/' + kScript,
     {kScript, kRimozione},
     {},
     std::nullopt,
     Avvio::Riesce,
     {kImprevedibile, kImpossibile},
     std::nullopt},
    {"CartellaDiSistemaNonChiestaSenzaScript",
     u'/' + kScript,
     {kRimozione},
     {},
     std::nullopt,
     Avvio::Riesce,
     {kIllegale},
     std::nullopt},
    {"CartellaDiSistemaVuota",
     u'/' + kScript,
     {kScript, QStringLiteral("/ZelmoInstallerUninstallerSystem/4.81/Setup.exe")},
     {},
     QString(),
     Avvio::Riesce,
     {},
     rimozione(u'/' + kScript, QStringLiteral("/ZelmoInstallerUninstallerSystem/4.81/Setup.exe"))},
};

class MainTest : public testing::TestWithParam<Caso> {};

// A missing cartellaSistema makes the folder query throw; the Avvio value picks the start's
// answer.
TEST_P(MainTest, MostraIMessaggiEAvviaIlProgrammaDiRimozione) {
    const Caso& caso = GetParam();
    ServiziFinti finti;
    CartellaDiSistemaFinta cartella;
    cartella.cartella = caso.cartellaSistema.value_or(QString());
    cartella.fallisce = !caso.cartellaSistema.has_value();
    RicercaFileFinta file;
    file.esistenti = caso.esistenti;
    file.inErrore = caso.inErrore;
    AvvioProgrammiFinto avvio;
    avvio.risposta = caso.avvio == Avvio::Zero ? 0 : 4242;
    avvio.fallisce = caso.avvio == Avvio::Errore;
    ServiziUninstaller servizi{cartella, file, avvio};

    // CartellaDiSistemaNonChiestaSenzaScript shows only kIllegale, so the script is checked before
    // the system folder is queried; with a failing query, kImprevedibile comes before
    // kImpossibile.
    Main(caso.riga, servizi);

    std::vector<Messaggio> mostrati;
    for (const auto& m : finti.messaggi.mostrati) {
        mostrati.push_back({m.titolo, m.prompt});
        // Every message, whatever its case, must use the OK-only critical style.
        EXPECT_EQ(m.stile, vb::OKOnly | vb::Critical);
    }
    EXPECT_EQ(mostrati, caso.messaggi);
    // A start must be asked for exactly once when expected, and never otherwise.
    if (caso.richiesto) {
        ASSERT_EQ(avvio.richiesti.size(), 1u);
        EXPECT_EQ(avvio.richiesti[0].programma, caso.richiesto->programma);
        EXPECT_EQ(avvio.richiesti[0].argomenti, caso.richiesto->argomenti);
    } else {
        EXPECT_TRUE(avvio.richiesti.empty());
    }
}

// Each case is reported under its nome, so names must be unique and usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Casi, MainTest, testing::ValuesIn(kCasi),
                         [](const testing::TestParamInfo<Caso>& i) { return i.param.nome; });

} // namespace
