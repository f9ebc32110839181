#pragma once

#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/PictureBox.h"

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
