#pragma once

// The set-up every printout starts from: character cells, this orientation,
// A4, no font style, high quality, Times New Roman at 12 points.
void impostaStampaComune(int orientamento);
