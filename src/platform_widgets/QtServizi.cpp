#include "platform_widgets/QtServizi.h"

#include "platform/DialogoFile.h"
#include "platform/MenuPopup.h"
#include "platform/MessageBox.h"
#include "platform/Puntatore.h"
#include "platform_widgets/DialogoFileQt.h"
#include "platform_widgets/GuidaQt.h"
#include "platform_widgets/PopupMenu.h"
#include "platform_widgets/StampanteQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace {

// The window a closed box handed the activation back to. A window manager
// grants it later: until then no window is active.
QPointer<QWidget> g_riattivata;

// The window that raises a box: the active one, or the one that a box just
// closed is giving the activation back to, when a second box follows the
// first at once. A box without it would open in the middle of the screen.
QWidget* finestraCheChiede() {
    if (QWidget* attiva = QApplication::activeWindow(); attiva && attiva->isVisible())
        return attiva;
    if (g_riattivata && g_riattivata->isVisible()) return g_riattivata;
    return nullptr;
}

// A modal box stands over the window that raised it, which gets its
// activation back when the box closes: without a window manager nothing else
// gives it back, and a window that is not active has no focus events, so no
// LostFocus and no Validate.
class FinestraDaRiattivare {
public:
    FinestraDaRiattivare() : finestra_(finestraCheChiede()) {}
    ~FinestraDaRiattivare() {
        if (finestra_ && finestra_->isVisible() && !finestra_->isActiveWindow()) {
            finestra_->activateWindow();
            g_riattivata = finestra_;
        }
    }
    FinestraDaRiattivare(const FinestraDaRiattivare&) = delete;
    FinestraDaRiattivare& operator=(const FinestraDaRiattivare&) = delete;
    QWidget* finestra() const { return finestra_; }

private:
    QPointer<QWidget> finestra_;
};

class MessaggiQt : public MessageBoxService {
public:
    int mostra(const QString& prompt, int stile, const QString& titolo) override {
        const FinestraDaRiattivare attiva;
        QMessageBox box(attiva.finestra());
        box.setWindowTitle(titolo.isEmpty() ? QApplication::applicationName() : titolo);
        box.setText(prompt);
        switch (stile & 0x70) {
        case vb::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vb::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case vb::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vb::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
        }
        switch (stile & 7) {
        case vb::OKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case vb::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case vb::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return vb::Yes;
        case QMessageBox::No:
            return vb::No;
        case QMessageBox::Cancel:
            return vb::Cancel;
        default:
            return vb::OK;
        }
    }
};

// The extension of the filter's first pattern ("vrl" for "*.vrl"); empty when
// that pattern takes any extension.
QString estensioneDelFiltro(const QString& filtro) {
    const QString modello = filtro.section(u'|', 1, 1).section(u';', 0, 0).trimmed();
    if (!modello.startsWith(QStringLiteral("*."))) return {};
    const QString estensione = modello.mid(2);
    return estensione.contains(u'*') || estensione.contains(u'?') ? QString() : estensione;
}

class DialogoQt : public DialogoFileService {
public:
    std::optional<QString> mostra(const RichiestaDialogo& r) override {
        const FinestraDaRiattivare attiva;
        QFileDialog dialogo(attiva.finestra(), r.titolo, r.cartellaIniziale);
        preparaDialogoFile(dialogo);
        dialogo.setAcceptMode(r.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(r.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        constexpr int kChiediSovrascrittura = 2;
        if (!(r.flags & kChiediSovrascrittura))
            dialogo.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filtri = filtriQt(r.filtro);
        if (!filtri.isEmpty()) dialogo.setNameFilters(filtri);
        // A name typed without the extension gets it before the dialog looks
        // for a file to replace, so the question is about the file written.
        if (r.salva) dialogo.setDefaultSuffix(estensioneDelFiltro(r.filtro));
        if (!r.nomeFile.isEmpty()) dialogo.selectFile(r.nomeFile);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return std::nullopt;
        return dialogo.selectedFiles().front();
    }
};

class PuntatoreQt : public PuntatoreService {
public:
    int attuale() override { return codice_; }
    void imposta(int codice) override {
        if (codice_ != vb::PuntatoreDefault) QApplication::restoreOverrideCursor();
        codice_ = codice;
        if (codice == vb::PuntatoreClessidra)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (codice != vb::PuntatoreDefault)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }

private:
    int codice_ = vb::PuntatoreDefault;
};

} // namespace

// Qt reads the patterns from the last parentheses of each entry, so the
// description's own pattern text (which may carry a blank, as in "*. vrl")
// is replaced by the pattern that really filters.
QStringList filtriQt(const QString& filtro) {
    const QStringList parti = filtro.split(u'|');
    QStringList filtri;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i];
        const qsizetype parentesi = descrizione.lastIndexOf(u'(');
        if (parentesi >= 0) descrizione = descrizione.left(parentesi).trimmed();
        filtri << descrizione + QStringLiteral(" (") + parti[i + 1].split(u';').join(u' ') + u')';
    }
    return filtri;
}

MessageBoxService& messaggiQt() {
    static MessaggiQt messaggi;
    return messaggi;
}

DialogoFileService& dialogoFileQt() {
    static DialogoQt dialogo;
    return dialogo;
}

void installaServiziQt() {
    static PuntatoreQt puntatore;
    ServizioMessaggi::installa(&messaggiQt());
    ServizioDialogoFile::installa(&dialogoFileQt());
    ServizioPuntatore::installa(&puntatore);
    installaStampanteQt();
    installaGuidaQt();
    ServizioMenuPopup::installa(&menuPopupQt());
}
