#include "platform_widgets/Form.h"

#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/Controllo.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/GestoreFocus.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <utility>

Form::Form(const QString& nome) : QWidget(nullptr), nome_(nome) {
    setObjectName(nome);
}

Form::~Form() {
    Finestre::dimentica(this);
}

void Form::setClientSize(int larghezza, int altezza) {
    larghezza_ = larghezza;
    altezza_ = altezza;
    setFixedSize(pixel(larghezza), pixel(altezza) + altezzaMenu());
    if (barraMenu_) barraMenu_->setGeometry(0, 0, pixel(larghezza), altezzaMenu());
}

void Form::impostaBarraMenu(QWidget* barra) {
    barraMenu_ = barra;
    setClientSize(larghezza_, altezza_);
}

int Form::altezzaMenu() const {
    // Measured once the bar holds its menus (an empty bar has no height);
    // it depends on the font only.
    if (altezzaMenu_ == 0 && barraMenu_) altezzaMenu_ = barraMenu_->sizeHint().height();
    return altezzaMenu_;
}

void Form::setBackColor(const QColor& colore) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::Load() {
    if (caricata_) return;
    caricata_ = true;
    Form_Load();
}

void Form::Show() {
    Load();
    if (isMinimized()) showNormal();
    if (isVisible()) raise();
    show();
    // Centred once its frame is known; later the window stays where the user put it.
    if (centrata_ && !giaMostrata_) {
        if (const QScreen* schermo = screen()) {
            QRect cornice = frameGeometry();
            cornice.moveCenter(schermo->availableGeometry().center());
            move(cornice.topLeft());
        }
    }
    giaMostrata_ = true;
    activateWindow();
}

void Form::Hide() {
    hide();
}

bool Form::Unload() {
    modo_ = vb::FormCode;
    const bool chiusa = close();
    modo_ = vb::FormControlMenu;
    if (errore_) std::rethrow_exception(std::exchange(errore_, nullptr));
    return chiusa;
}

void Form::closeEvent(QCloseEvent* evento) {
    // The close box takes no focus, yet it leaves the box being typed in as a
    // click on "Esci" would: a value that box refuses keeps the window open.
    const bool lasciata = modo_ != vb::FormControlMenu || GestoreFocus::convalida(this);
    if (!lasciata || !eseguiScarico(modo_)) {
        evento->ignore();
        return;
    }
    evento->accept();
    if (Controllo* c = GestoreFocus::attuale(); c && c->widget()->window() == this)
        GestoreFocus::dimentica(c);
    Finestre::rilascia(this);
}

// True when the window may go. An error of a handler does not keep it open:
// from code it is handed to the caller of Unload, from the close box reported.
bool Form::eseguiScarico(int modo) {
    try {
        int Cancel = 0;
        Form_QueryUnload(Cancel, modo);
        if (Cancel) return false;
        Form_Unload(Cancel);
        return Cancel == 0;
    } catch (const RuntimeError& e) {
        if (modo == vb::FormCode)
            errore_ = std::current_exception();
        else
            MsgBox(rapportoErrore(nome_, e));
        return true;
    }
}
