#pragma once

#include "platform_widgets/Controllo.h"

// An up-down spinner: a whole number between Min and Max, moved by Increment
// with a small vertical pair of arrows. A click on an arrow never takes the
// focus, but runs Validate of the control that has it, as a move would; the
// spinner itself gets the focus from code (SetFocus) or Tab, and then its
// arrow keys act as the arrows.
class UpDown : public Controllo {
public:
    // The design values raise no event.
    UpDown(QWidget* genitore, const QString& nome, int min = 0, int max = 10, int incremento = 1,
           int valore = 0);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Increment() const { return incremento_; }
    int Value() const { return valore_; }

    // A new bound pulls the value inside the range.
    void setMin(int min);
    void setMax(int max);
    void setIncrement(int incremento) { incremento_ = incremento; }
    // Error 380 outside Min..Max; Change when the value differs from the one held.
    void setValue(int valore);

    bool puoAvereFocus() const override { return true; }

    // What a click on the upper or lower arrow does; tests act as the user
    // through these.
    void clickSu();
    void clickGiu();

    Evento<> Change;
    Evento<> UpClick;
    Evento<> DownClick;

private:
    void freccia(int verso);
    void cambia(int valore);
    int dentro(long long valore) const;

    int min_;
    int max_;
    int incremento_;
    int valore_;
};
