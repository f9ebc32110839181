#pragma once

#include "platform_widgets/Allineamento.h"
#include "platform_widgets/Controllo.h"

class QLineEdit;
class QWidget;

// A one-line text box. Every key that carries a character (Enter 13, Esc 27
// and Backspace 8 included) raises KeyPress before the character goes in: the
// handler may set the code to 0 to drop the key or change it to another
// character; the key then goes to this box even when the handler moved the
// focus on. Pasted text passes KeyPress character by character, as if typed.
// MaxLength limits what the user types or pastes; a text set by code is never cut. Change follows
// every change of the text, by code or by the user.
class TextBox : public Controllo {
public:
    TextBox(QWidget* genitore, const QString& nome);

    QString Text() const;
    // Puts the caret at the start, as the user finds it when the box opens.
    void setText(const QString& testo);
    int MaxLength() const { return lunghezzaMassima_; }
    void setMaxLength(int caratteri); // 0: no limit
    int Alignment() const { return allineamento_; }
    void setAlignment(int allineamento);
    // 0 none, 1 a single frame (the default): a small box without frame
    // gives all its room to the text.
    int BorderStyle() const { return bordo_; }
    void setBorderStyle(int stile);

    bool puoAvereFocus() const override { return true; }
    void selezionaValore() override;

    Evento<int&> KeyPress;
    Evento<> Change;
    Evento<> Click;

private:
    friend class CasellaQt;
    QLineEdit* casella() const;

    int lunghezzaMassima_ = 0;
    int allineamento_ = vb::AllineaSinistra;
    int bordo_ = 1;
};
