// A window manager that only looks, for the end-to-end tests. Every top-level window that
// asks to be mapped waits for it: it reads what the window tells a window manager at that
// moment, the first one a window manager has, writes it down, and only then maps it. Moves
// and restacking go through as asked. Prints "pronto" once it holds the screen, then a line
// for each map asked:
// "mappa 0xID dimensione WxH minimo WxH massimo WxH tipo ATOM,... per 0xID funzioni
// NAME,... decorazioni NAME,...", with "-" for a hint the window does not give. Functions
// and decorations are the ones the Motif hints leave, "tutte" when they do not say.
// Usage: didiv_gestore, until the X server ends.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

namespace {

bool negato = false;

// A window may go before its request is served; that is no fault. Another window manager
// holding the screen is.
int errore_x(Display*, XErrorEvent* e) {
    if (e->error_code == BadAccess) negato = true;
    return 0;
}

std::string esadecimale(unsigned long v) {
    char b[32];
    std::snprintf(b, sizeof b, "0x%lx", v);
    return b;
}

struct Voce {
    unsigned long bit;
    const char* nome;
};

// The bits the hint allows: with its first bit, all but those it names.
std::string permessi(bool detto, unsigned long valore, const Voce* voci, int n) {
    if (!detto) return "tutte";
    std::string r;
    const bool tranne = valore & 1;
    for (int i = 0; i < n; ++i) {
        if (((valore & voci[i].bit) != 0) == tranne) continue;
        if (!r.empty()) r += ',';
        r += voci[i].nome;
    }
    return r.empty() ? "nessuna" : r;
}

std::string motif(Display* d, Window w, bool decorazioni) {
    static const Voce funzioni[] = {{2, "ridimensiona"}, {4, "sposta"}, {8, "riduci"}, {16, "ingrandisci"},
                                    {32, "chiudi"}};
    static const Voce decori[] = {{2, "bordo"}, {4, "maniglie"}, {8, "titolo"}, {16, "menu"},
                                  {32, "riduci"}, {64, "ingrandisci"}};
    const Atom a = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    Atom tipo;
    int formato;
    unsigned long n = 0, resto;
    unsigned char* dati = nullptr;
    std::string r = "tutte";
    if (XGetWindowProperty(d, w, a, 0, 5, False, a, &tipo, &formato, &n, &resto, &dati) == Success && dati &&
        formato == 32 && n >= 3) {
        const unsigned long* v = reinterpret_cast<const unsigned long*>(dati);
        r = decorazioni ? permessi(v[0] & 2, v[2], decori, 6) : permessi(v[0] & 1, v[1], funzioni, 5);
    }
    if (dati) XFree(dati);
    return r;
}

std::string tipi(Display* d, Window w) {
    Atom tipo;
    int formato;
    unsigned long n = 0, resto;
    unsigned char* dati = nullptr;
    std::string r;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), 0, 16, False, XA_ATOM, &tipo,
                           &formato, &n, &resto, &dati) == Success && dati && formato == 32) {
        const Atom* a = reinterpret_cast<const Atom*>(dati);
        for (unsigned long i = 0; i < n; ++i) {
            char* nome = XGetAtomName(d, a[i]);
            if (!r.empty()) r += ',';
            r += nome ? nome : "?";
            if (nome) XFree(nome);
        }
    }
    if (dati) XFree(dati);
    return r.empty() ? "-" : r;
}

void descrivi(Display* d, Window w) {
    Window radice;
    int x, y;
    unsigned int larghezza = 0, altezza = 0, bordo, profondita;
    XGetGeometry(d, w, &radice, &x, &y, &larghezza, &altezza, &bordo, &profondita);
    XSizeHints* h = XAllocSizeHints();
    long dati = 0;
    std::string minimo = "-", massimo = "-";
    if (h && XGetWMNormalHints(d, w, h, &dati)) {
        if (h->flags & PMinSize) minimo = std::to_string(h->min_width) + 'x' + std::to_string(h->min_height);
        if (h->flags & PMaxSize) massimo = std::to_string(h->max_width) + 'x' + std::to_string(h->max_height);
    }
    if (h) XFree(h);
    Window proprietaria = None;
    const std::string per = XGetTransientForHint(d, w, &proprietaria) && proprietaria ? esadecimale(proprietaria) : "-";
    std::printf("mappa %s dimensione %ux%u minimo %s massimo %s tipo %s per %s funzioni %s decorazioni %s\n",
                esadecimale(w).c_str(), larghezza, altezza, minimo.c_str(), massimo.c_str(), tipi(d, w).c_str(),
                per.c_str(), motif(d, w, false).c_str(), motif(d, w, true).c_str());
    std::fflush(stdout);
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(errore_x);
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
    XSync(d, False);
    if (negato) {
        std::fprintf(stderr, "another window manager holds the screen\n");
        return 1;
    }
    std::printf("pronto\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            descrivi(d, e.xmaprequest.window);
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
            XConfigureWindow(d, r.window, static_cast<unsigned int>(r.value_mask), &c);
        } else if (e.type == CirculateRequest) {
            const XCirculateRequestEvent& r = e.xcirculaterequest;
            if (r.place == PlaceOnTop)
                XRaiseWindow(d, r.window);
            else
                XLowerWindow(d, r.window);
        }
        XFlush(d);
    }
}
