#include "desktop/finestra/finestra_fissa.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace didiv {

namespace {

// The Motif hints' fields, as window managers read them.
constexpr long kFunzioni = 1, kDecorazioni = 2;
constexpr long kSposta = 4, kChiudi = 32;
constexpr long kBordo = 2, kTitolo = 8, kMenu = 16;

}  // namespace

void mostra_fissa(Fl_Window& w, TipoFinestra tipo, Fl_Window* sopra) {
    if (w.shown()) {
        w.show();
        return;
    }
    fl_open_display();
    Display* d = fl_display;
    // The toolkit writes the size limits itself as it creates the window.
    w.size_range(w.w(), w.h(), w.w(), w.h());
    const Atom motif = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    const Atom tipo_finestra = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogo = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Moving and closing alone: the toolkit's own hints for a fixed size still allow minimising.
    long suggerimenti[5] = {kFunzioni | kDecorazioni, kSposta | kChiudi,
                            kBordo | kTitolo | (tipo == TipoFinestra::gioco ? 0 : kMenu), 0, 0};
    // The toolkit maps the window in the call that creates it, with no moment between the
    // two. While the server serves us alone, a window manager told of the map can read the
    // window only once all of this is written.
    XGrabServer(d);
    w.show();
    const Window x = fl_xid(&w);
    XChangeProperty(d, x, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(suggerimenti), 5);
    if (tipo == TipoFinestra::dialogo) {
        XChangeProperty(d, x, tipo_finestra, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dialogo), 1);
        // The toolkit names the window it showed last as the owner, whichever that is.
        if (sopra && sopra->shown())
            XSetTransientForHint(d, x, fl_xid(sopra));
        else
            XDeleteProperty(d, x, XA_WM_TRANSIENT_FOR);
    }
    XUngrabServer(d);
    XFlush(d);
}

}  // namespace didiv
