/*
 * Checks filtriQt, which turns a filter string of alternating description|pattern parts into Qt's
 * "description (patterns)" entries. The patterns come from the pattern part, with semicolons
 * becoming spaces. A description without parentheses gets them added, and an empty string yields
 * no entries.
 */
#include "NomeDelCaso.h"
#include "platform_widgets/QtServizi.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <gtest/gtest.h>

namespace {

struct CasoFiltro {
    const char* nome;
    QString filtro;
    QStringList qt;
};

class FiltriQt : public testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltriQt, OgniVoceMostraIlModelloCheFiltra) {
    EXPECT_EQ(filtriQt(GetParam().filtro), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Filtri, FiltriQt,
    testing::Values(
        CasoFiltro{
            "BlancoNellaDescrizione", "File Vorlen (*. vrl)|*.vrl|", {"File Vorlen (*.vrl)"}},
        CasoFiltro{"Descrizione", "File Vorlen (*.vrl)|*.vrl|", {"File Vorlen (*.vrl)"}},
        CasoFiltro{"SenzaParentesi", "Tabelle|*.tab", {"Tabelle (*.tab)"}},
        CasoFiltro{"PiuModelliEPiuVoci",
                   "Dati (*.a;*.b)|*.a;*.b|Tutti (*.*)|*.*",
                   {"Dati (*.a *.b)", "Tutti (*.*)"}},
        CasoFiltro{"Vuoto", "", {}}),
    nomeDelCaso);

// Qt's own dialog reads the patterns from the entry: "*. vrl" given as it
// stands would become the two patterns "*." and "vrl".
TEST(FiltriQtDialogo, IlDialogoFiltraSoloIDiari) {
    QFileDialog dialogo;
    // The non-native dialog is needed for its QFileSystemModel child, whose name filters show what
    // the dialog actually applies.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setNameFilters(filtriQt(QStringLiteral("File Vorlen (*. vrl)|*.vrl|")));
    auto* modello = dialogo.findChild<QFileSystemModel*>();
    ASSERT_NE(modello, nullptr);
    EXPECT_EQ(modello->nameFilters(), QStringList{"*.vrl"});
}

} // namespace
