#pragma once

#include "mainwindow/frmMain.h"

// The commands that put another diary in place of the open one.
struct CasoCambio {
    const char* nome;
    Menu frmMain::*voce;
    const char* scelto; // the diary chosen in its dialog
};

inline const CasoCambio kCambiDiario[] = {
    {"Apri", &frmMain::mnuFileOpen, "VorlenFile/uno.vrl"},
    {"Nuovo", &frmMain::mnuFileNuovo, "VorlenFile/tre.vrl"},
};
