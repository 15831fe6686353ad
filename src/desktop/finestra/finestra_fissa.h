#pragma once
// Our windows as a window manager first sees them: a fixed border, and the dialogs marked as
// such over the window they belong to.

class Fl_Window;

namespace didiv {

enum class TipoFinestra {
    gioco,    // the game window: border and title
    inizio,   // the start dialog: border, title and window menu
    dialogo,  // a help window or a message box: the start dialog's border, a dialog over `sopra`
};

// Shows `w` at a fixed size with no minimise or maximise; the close box stays. A dialog is
// transient for `sopra`, or for no window when `sopra` is not shown. All of it is on the window
// before a window manager can read it: some read it only as the window appears. A window
// shown already only comes to the front.
void mostra_fissa(Fl_Window& w, TipoFinestra tipo, Fl_Window* sopra = nullptr);

}  // namespace didiv
