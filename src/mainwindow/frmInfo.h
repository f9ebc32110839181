#pragma once

#include "platform/qt/CommandButton.h"
#include "platform/qt/Form.h"
#include "platform/qt/PictureBox.h"

// The About window. It belongs to no other window: it stays open after the
// main window has closed, until its O.K. button is clicked.
class frmInfo : public Form {
public:
    frmInfo();

    PictureBox pctInfo{this, QStringLiteral("pctInfo")};
    PictureBox Picture1{pctInfo.contenitore(), QStringLiteral("Picture1")};
    CommandButton cmdOK{pctInfo.contenitore(), QStringLiteral("cmdOK")};

    void cmdOK_Click();
};
