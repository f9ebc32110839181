#include "mainwindow/frmInfo.h"

#include "mainwindow/ArteInfo.h"

#include <QPushButton>

namespace {
constexpr int kLarghezzaInfo = 6000;
constexpr int kAltezzaInfo = 4200;
} // namespace

frmInfo::frmInfo() : Form(QStringLiteral("frmInfo")) {
    setCaption(QStringLiteral("Informazioni su Vorlendario"));
    setClientSize(kLarghezzaInfo, kAltezzaInfo);

    pctInfo.Move(0, 0, kLarghezzaInfo, kAltezzaInfo);
    pctInfo.setBorderStyle(0);
    pctInfo.setPicture(paesaggioInfo(QSize(pixel(kLarghezzaInfo), pixel(kAltezzaInfo))));

    Picture1.Move(1200, 300, 3600, 1200);
    Picture1.setBorderStyle(0);
    Picture1.setPicture(targaInfo(QSize(pixel(3600), pixel(1200))));

    cmdOK.Move(4500, 3570, 1260, 450);
    cmdOK.setCaption(QStringLiteral("O.K."));
    auto* pulsante = static_cast<QPushButton*>(cmdOK.widget());
    pulsante->setIcon(spuntaInfo(16));
    cmdOK.Click.connetti([this] { cmdOK_Click(); });
    // The window opens with the keyboard on its button, not on the picture
    // that comes first: Enter or Space closes it.
    pulsante->setFocus();
}

void frmInfo::cmdOK_Click() {
    Unload();
}
