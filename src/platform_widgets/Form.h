#pragma once

#include <QString>
#include <QWidget>
#include <exception>

class QCloseEvent;

// Why a window is being unloaded, as QueryUnload is told.
namespace vb {
constexpr int FormControlMenu = 0; // the close box or the system menu
constexpr int FormCode = 1;        // Unload from code
} // namespace vb

// Base of every window: a top-level widget laid out in twips, with the Load,
// QueryUnload and Unload handlers of the window. Load runs once, before the
// window is first used; closing the window by its close box unloads it, once
// the control holding the focus has accepted to be left (its Validate).
class Form : public QWidget {
public:
    explicit Form(const QString& nome);
    ~Form() override;

    const QString& Name() const { return nome_; }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& testo) { setWindowTitle(testo); }
    // The client area in twips; the window keeps that size.
    void setClientSize(int larghezza, int altezza);
    int ScaleWidth() const { return larghezza_; }
    int ScaleHeight() const { return altezza_; }
    void setBackColor(const QColor& colore);
    // The window opens in the middle of the screen the first time it is shown.
    void setCentrataSulloSchermo(bool centrata) { centrata_ = centrata; }
    // The menu bar stands above the client area: controls placed at top 0 go
    // just under it.
    void impostaBarraMenu(QWidget* barra);
    int altezzaMenu() const;

    // Runs the Load handler unless it already ran.
    void Load();
    bool Loaded() const { return caricata_; }
    // Shows the window modeless (loading it first), or brings it to the front,
    // restored when it was minimised.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    // QueryUnload, then Unload, then the window closes; false when a handler
    // set Cancel. An error of a handler reaches the caller after the window
    // has closed.
    bool Unload();

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

    void closeEvent(QCloseEvent* evento) override;

private:
    bool eseguiScarico(int modo);

    QString nome_;
    QWidget* barraMenu_ = nullptr;
    mutable int altezzaMenu_ = 0;
    int larghezza_ = 0;
    int altezza_ = 0;
    bool caricata_ = false;
    bool centrata_ = false;
    bool giaMostrata_ = false;
    int modo_ = vb::FormControlMenu;
    std::exception_ptr errore_;
};
