#pragma once

#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Evento.h"
#include "platform_widgets/FileListBox.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Shape.h"

#include <QString>
#include <array>
#include <memory>

class frmAllenamento;

// The training tables of the diary's data folder: opens the editor on one of
// them or on a new table, and deletes a table file.
class frmTabAllenamenti : public Form {
public:
    frmTabAllenamenti();
    ~frmTabAllenamenti() override;

    // A new editor was opened from here, for the main window to follow it.
    Evento<frmAllenamento&> EditoreAperto;
    // The name to show as the active table's: empty once it was deleted.
    Evento<QString> NomeTabellaAttiva;

    FileListBox flbListaTabelle{this, QStringLiteral("flbListaTabelle")};
    CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    CommandButton cmdNuovaTab{this, QStringLiteral("cmdNuovaTab")};
    CommandButton cmdCancellaTab{this, QStringLiteral("cmdCancellaTab")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};

    // Selects the first listed table whose path is the active table's.
    void selezionaTabellaAttiva();

    void cmdOK_Click();
    void cmdNuovaTab_Click();
    void cmdCancellaTab_Click();

protected:
    void Form_Load() override;

private:
    std::array<std::unique_ptr<Shape>, 7> cornici_;

    // The editor, opened on TabellaScelta, or brought to the front when open.
    frmAllenamento& apriEditore();
};
