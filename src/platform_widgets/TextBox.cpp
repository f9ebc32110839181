#include "platform_widgets/TextBox.h"

#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/CodiceCarattere.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace {

QString carattere(int codice) {
    const char c = static_cast<char>(codice);
    return daCp1252(&c, 1);
}

bool inserisceTesto(const QKeyEvent& e) {
    constexpr auto kComandi = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !e.text().isEmpty() && e.text().at(0).isPrint() && !(e.modifiers() & kComandi);
}

} // namespace

// The blank Qt leaves on each side of the text inside a line edit.
constexpr int kMargineInternoQt = 2;

class CasellaQt : public QLineEdit {
public:
    CasellaQt(QWidget* genitore, TextBox& box) : QLineEdit(genitore), box_(box) {
        setAcceptDrops(false);
        // The limit is ours and applies to typing only; Qt's would cut text set by code.
        setMaxLength(std::numeric_limits<int>::max());
        connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { modificato(t); });
    }

    // The text as the last change left it, to undo what the limit refuses.
    QString precedente;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Paste)) {
            e->accept();
            incolla(QClipboard::Clipboard);
            return;
        }
        const int codice = codiceCarattere(*e);
        if (codice == 0) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        int KeyAscii = codice;
        const QPointer<CasellaQt> vivo(this);
        box_.daUtente([&] { box_.KeyPress(KeyAscii); });
        if (!vivo) return;
        e->accept();
        if (KeyAscii == 0) return;
        if (KeyAscii != codice) {
            QKeyEvent sostituto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                carattere(KeyAscii));
            inserisci(&sostituto);
        } else {
            inserisci(e);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        premuto_ = true;
        QLineEdit::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The release that ends a double click raises no second Click.
        doppio_ = true;
        QLineEdit::mouseDoubleClickEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        if (QAction* incolla = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            disconnect(incolla, &QAction::triggered, nullptr, nullptr);
            connect(incolla, &QAction::triggered, this,
                    [this] { this->incolla(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton) {
            // The selection pasted with the middle button goes through the same filter.
            e->accept();
            if (QGuiApplication::clipboard()->supportsSelection()) incolla(QClipboard::Selection);
            return;
        }
        const bool click = premuto_ && !doppio_ && e->button() == Qt::LeftButton &&
                           rect().contains(e->position().toPoint());
        premuto_ = doppio_ = false;
        QLineEdit::mouseReleaseEvent(e);
        if (click) box_.daUtente([this] { box_.Click(); });
    }

private:
    // Pasted text goes in as if typed: each character through KeyPress, which
    // may drop or change it, and a paste beyond MaxLength is refused whole.
    void incolla(QClipboard::Mode modo) {
        if (isReadOnly()) return;
        const QString testo = QGuiApplication::clipboard()->text(modo);
        QString passato;
        const QPointer<CasellaQt> vivo(this);
        for (const QChar c : testo) {
            if (!c.isPrint()) continue;
            QByteArray ansi;
            aggiungiCp1252(ansi, QString(c));
            int KeyAscii = static_cast<unsigned char>(ansi.at(0));
            box_.daUtente([&] { box_.KeyPress(KeyAscii); });
            if (!vivo) return;
            if (KeyAscii >= 32) passato += carattere(KeyAscii);
        }
        if (passato.isEmpty()) return;
        const int massimo = box_.MaxLength();
        if (massimo > 0 && text().size() - selectedText().size() + passato.size() > massimo) return;
        insert(passato);
    }

    void inserisci(QKeyEvent* e) {
        const int massimo = box_.MaxLength();
        if (massimo > 0 && inserisceTesto(*e) &&
            text().size() - selectedText().size() + e->text().size() > massimo)
            return;
        QLineEdit::keyPressEvent(e);
    }

    void modificato(const QString& testo) {
        const int massimo = box_.MaxLength();
        if (massimo > 0 && testo.size() > massimo && testo.size() > precedente.size()) {
            // A paste beyond the limit is refused whole.
            const int cursore = cursorPosition() - int(testo.size() - precedente.size());
            setText(precedente);
            setCursorPosition(std::max(0, cursore));
            return;
        }
        precedente = testo;
        box_.daUtente([this] { box_.Change(); });
    }

    TextBox& box_;
    bool premuto_ = false;
    bool doppio_ = false;
};

TextBox::TextBox(QWidget* genitore, const QString& nome)
    : Controllo(new CasellaQt(genitore, *this), nome) {}

void TextBox::setBorderStyle(int stile) {
    bordo_ = stile;
    casella()->setFrame(stile != 0);
    // Without a frame the text may use the whole width: Qt keeps a margin of
    // its own inside the box, which these take back.
    const int margine = stile == 0 ? -kMargineInternoQt : 0;
    casella()->setTextMargins(margine, 0, margine, 0);
}

QLineEdit* TextBox::casella() const {
    return static_cast<QLineEdit*>(widget());
}

QString TextBox::Text() const {
    return casella()->text();
}

void TextBox::setText(const QString& testo) {
    auto* c = static_cast<CasellaQt*>(casella());
    const bool cambia = testo != c->text();
    c->precedente = testo;
    c->setText(testo);
    c->setCursorPosition(0);
    if (cambia) Change();
}

void TextBox::selezionaValore() {
    casella()->selectAll();
}

void TextBox::setMaxLength(int caratteri) {
    if (caratteri < 0) sollevaErrore(Err::ValoreProprieta);
    lunghezzaMassima_ = caratteri;
}

void TextBox::setAlignment(int allineamento) {
    casella()->setAlignment(allineamentoQt(allineamento) | Qt::AlignVCenter);
    allineamento_ = allineamento;
}
