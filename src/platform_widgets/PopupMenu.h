#pragma once

class Menu;
class MenuPopupService;

// Opens the menu's items as a pop-up at the mouse pointer; the Click of the
// item chosen runs before this returns. Hidden items are not offered, and the
// keyboard going to the pop-up and back moves no focus.
void PopupMenu(Menu& menu);

// The on-screen pop-up, for installaServiziQt.
MenuPopupService& menuPopupQt();
