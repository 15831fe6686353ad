/*
 * Turns the toolkit's key and mouse events into Windows-style key codes, modifier masks, typed
 * characters and button masks, and passes them on as KeyDown, KeyPress, KeyUp, MouseDown, MouseUp,
 * Click, DblClick and MouseMove calls. Each key event goes through FiltroRipetizione, which holds
 * releases back for a wait so that a release followed soon by a press of the same key is dropped.
 * Releases queued by rilasci_dopo_messaggio are delivered before any later event. Every mouse
 * event first flushes the held releases. RilevatoreDoppioClic decides whether a press is a plain
 * one or the second half of a double click.
 */
#include "desktop/finestra/ingresso.h"

#include <FL/Enumerations.H>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <utility>

namespace didiv {

namespace {

// AltGr, the Alt key right of the space bar on the Italian layout and most European ones.
// While it is held, X reports Mod5, which the toolkit calls FL_SCROLL_LOCK. The desktop the
// game was written for gives Ctrl+Alt for it.
constexpr int kIsoLevel3Shift = 0xfe03;
// The state bit is read as Ctrl+Alt by maschera_mouse, which maschera_tasto also calls.
constexpr int kStatoAltGr = FL_SCROLL_LOCK;

// Italian layout keys whose Windows codes are the OEM ones.
constexpr std::pair<int, int> kOem[] = {
    {';', 186}, {'=', 187}, {',', 188}, {'-', 189}, {'.', 190}, {'/', 191}, {'`', 192},
    {'[', 219}, {'\\', 220}, {']', 221}, {'\'', 222}, {'+', 187}, {'<', 226},
    {0xe8, 186} /* è */, {0xe9, 186} /* é */, {0xf2, 192} /* ò */, {0xe0, 222} /* à */,
    {0xf9, 191} /* ù */, {0xec, 221} /* ì */,
};

// Unicode code points of the Windows-1252 characters 0x80 to 0x9F.
constexpr std::pair<uint32_t, int> kSpeciali1252[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
    {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
    {0x017E, 0x9E}, {0x0178, 0x9F},
};

// Only lowercase counts: the toolkit's key value for a letter key is the unshifted letter.
bool tasto_lettera(int t) { return t >= 'a' && t <= 'z'; }

// What a key types as the layout gives it.
std::optional<int> testo_del_tasto(int t, std::string_view testo) {
    // Keys of the toolkit's own range type nothing, except the keypad's digits and signs.
    const bool tastierino = t >= FL_KP && t <= FL_KP_Last;
    // Keys in 0xfe00–0xffff type nothing unless they are on the keypad. The text goes through
    // carattere_1252, and control characters below 32 are dropped so they cannot come out as a
    // KeyPress.
    if (t >= 0xfe00 && t <= 0xffff && !tastierino) return std::nullopt;
    auto c = carattere_1252(testo);
    if (c && *c < 32) return std::nullopt;
    return c;
}

}  // namespace

// Letters map to uppercase, and keys that aren't known give 0. For example, 'q' gives 'Q' (81), F1
// (FL_F + 1) gives 112, and keypad '3' gives 96 + 3 = 99.
int codice_tasto(int t) {
    if (tasto_lettera(t)) return t - 'a' + 'A';
    if (t >= 'A' && t <= 'Z') return t;
    if (t >= '0' && t <= '9') return t;
    if (t == ' ') return 32;
    if (t >= FL_F + 1 && t <= FL_F + 24) return 112 + (t - FL_F - 1);
    if (t >= FL_KP + '0' && t <= FL_KP + '9') return 96 + (t - FL_KP - '0');
    switch (t) {
        case FL_Left: return 37;
        case FL_Up: return 38;
        case FL_Right: return 39;
        case FL_Down: return 40;
        case FL_Shift_L: case FL_Shift_R: return 16;
        case FL_Control_L: case FL_Control_R: return 17;
        case FL_Alt_L: case FL_Alt_R: case kIsoLevel3Shift: return 18;
        case FL_Enter: case FL_KP_Enter: return 13;
        case FL_Escape: return 27;
        case FL_BackSpace: return 8;
        case FL_Tab: return 9;
        case FL_Pause: return 19;
        case FL_Caps_Lock: return 20;
        case FL_Page_Up: return 33;
        case FL_Page_Down: return 34;
        case FL_End: return 35;
        case FL_Home: return 36;
        case FL_Print: return 44;
        case FL_Insert: return 45;
        case FL_Delete: return 46;
        case FL_Meta_L: return 91;
        case FL_Meta_R: return 92;
        case FL_Menu: return 93;
        case FL_KP + '*': return 106;
        case FL_KP + '+': return 107;
        case FL_KP + '-': return 109;
        case FL_KP + '.': case FL_KP + ',': return 110;
        case FL_KP + '/': return 111;
        case FL_Num_Lock: return 144;
        case FL_Scroll_Lock: return 145;
        default: break;
    }
    // Anything not matched above is looked up in kOem, and the first match wins.
    for (auto [k, c] : kOem)
        if (k == t) return c;
    return 0;
}

// The key's own modifier bit is set on a press and cleared on a release, whatever the state word
// holds for it. For example, releasing Shift_L with FL_SHIFT still set gives a mask without
// MASCHERA_SHIFT.
int maschera_tasto(int stato, int tasto, bool premuto) {
    constexpr int kCtrlAlt = MASCHERA_CTRL | MASCHERA_ALT;
    // Letting AltGr go takes away only what AltGr gave: a Ctrl or Alt held besides stays.
    if (tasto == kIsoLevel3Shift)
        return premuto ? (maschera_mouse(stato) | kCtrlAlt) : maschera_mouse(stato & ~kStatoAltGr);
    const int codice = codice_tasto(tasto);
    int m = maschera_mouse(stato);
    const int proprio = codice == 16 ? MASCHERA_SHIFT : codice == 17 ? MASCHERA_CTRL
                      : codice == 18 ? MASCHERA_ALT : 0;
    return premuto ? (m | proprio) : (m & ~proprio);
}

// AltGr adds both Ctrl and Alt. This is why carattere_tasto sees Ctrl+Alt and types the layout's
// character.
int maschera_mouse(int stato) {
    int m = 0;
    if (stato & FL_SHIFT) m |= MASCHERA_SHIFT;
    if (stato & FL_CTRL) m |= MASCHERA_CTRL;
    if (stato & FL_ALT) m |= MASCHERA_ALT;
    if (stato & kStatoAltGr) m |= MASCHERA_CTRL | MASCHERA_ALT;
    return m;
}

// Right maps to 2 and middle to 4, the same bits pulsanti_premuti gives for FL_BUTTON3 and
// FL_BUTTON2, so presses and moves agree.
int pulsante_mouse(int p) {
    switch (p) {
        case FL_LEFT_MOUSE: return 1;
        case FL_RIGHT_MOUSE: return 2;
        case FL_MIDDLE_MOUSE: return 4;
        default: return 0;
    }
}

int pulsanti_premuti(int stato) {
    int m = 0;
    if (stato & FL_BUTTON1) m |= 1;
    if (stato & FL_BUTTON3) m |= 2;
    if (stato & FL_BUTTON2) m |= 4;
    return m;
}

// Decodes only the first UTF-8 character. A bad lead byte, a short string or a bad continuation
// byte gives '?', and so does a code point with no Windows-1252 byte. For example, C3 A9: the lead
// matches 0xC0, so cp = 3 and n = 2, then cp = (3 << 6) | 0x29 = 0xE9, which is returned as is.
// Empty input gives nullopt, which means nothing typed.
std::optional<int> carattere_1252(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint32_t cp;
    size_t n;
    if (b(0) < 0x80) {
        cp = b(0);
        n = 1;
    } else if ((b(0) & 0xE0) == 0xC0) {
        cp = b(0) & 0x1F;
        n = 2;
    } else if ((b(0) & 0xF0) == 0xE0) {
        cp = b(0) & 0x0F;
        n = 3;
    } else if ((b(0) & 0xF8) == 0xF0) {
        cp = b(0) & 0x07;
        n = 4;
    } else {
        return '?';
    }
    if (s.size() < n) return '?';
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (auto [u, c] : kSpeciali1252)
        if (u == cp) return c;
    return '?';
}

// The mask passed here is the one already adjusted by maschera_tasto. Escape, Enter, Backspace and
// Tab are decided before the layout's text is used.
std::optional<int> carattere_tasto(int t, std::string_view testo, int maschera) {
    const bool ctrl = maschera & MASCHERA_CTRL;
    const bool alt = maschera & MASCHERA_ALT;
    // Alt combinations are menu keys on the desktop the game was written for; Ctrl+Alt is
    // AltGr there, and types what the layout puts on the key.
    if (alt && !ctrl) return std::nullopt;
    if (alt) return testo_del_tasto(t, testo);
    switch (t) {
        case FL_Escape: return 27;
        case FL_Enter: case FL_KP_Enter: return ctrl ? 10 : 13;
        case FL_BackSpace: return ctrl ? 127 : 8;
        case FL_Tab: return ctrl ? std::nullopt : std::optional<int>(9);
        default: break;
    }
    if (ctrl) {
        // Ctrl with a letter gives its control code: 'c' gives 3. Ctrl with any other key types
        // nothing.
        if (tasto_lettera(t)) return t - 'a' + 1;
        return std::nullopt;
    }
    return testo_del_tasto(t, testo);
}

// With trattieni_ off, every event passes straight through. When holding is on, a press first
// drops a held release of the same key if that release came less than attesa_ before it. For
// example, with a wait of 0.05, a release at 1.000 and a press at 1.030 leave only the press, so
// the key reads as held throughout. All remaining held releases then go out before the press.
std::vector<EventoTasto> FiltroRipetizione::arriva(const EventoTasto& e) {
    std::vector<EventoTasto> fuori;
    if (!trattieni_) {
        fuori.push_back(e);
        return fuori;
    }
    if (e.premuto) {
        // A press of a key whose release is held back: that release was the autorepeat's,
        // unless its wait had ended already and only its delivery was late.
        auto falso = std::find_if(sospesi_.begin(), sospesi_.end(), [&](const EventoTasto& s) {
            return s.tasto == e.tasto && e.t - s.t < attesa_;
        });
        if (falso != sospesi_.end()) sospesi_.erase(falso);
        fuori = svuota();
        fuori.push_back(e);
    } else {
        // Releases of other keys keep their place in front of this one.
        fuori = svuota();
        sospesi_.push_back(e);
    }
    return fuori;
}

// Only the front is checked, so a release whose time has passed still waits behind an earlier one
// that hasn't.
std::vector<EventoTasto> FiltroRipetizione::scaduti(double adesso) {
    std::vector<EventoTasto> fuori;
    // Held releases leave in arrival order; a later one never overtakes an earlier one.
    while (!sospesi_.empty() && sospesi_.front().t + attesa_ <= adesso) {
        fuori.push_back(sospesi_.front());
        sospesi_.erase(sospesi_.begin());
    }
    return fuori;
}

std::vector<EventoTasto> FiltroRipetizione::svuota() {
    std::vector<EventoTasto> fuori;
    fuori.swap(sospesi_);
    return fuori;
}

// The time is that of the oldest held release, since it is the first one scaduti can let go.
std::optional<double> FiltroRipetizione::prossima_scadenza() const {
    if (sospesi_.empty()) return std::nullopt;
    return sospesi_.front().t + attesa_;
}

// Events of keys not in tenuti_ act normally. For a key in tenuti_, both its press and its release
// are swallowed. The release also takes the key out of tenuti_ and records it, with its state, in
// rilasci_.
bool TastiMessaggio::agisce(bool premuto, int tasto, int stato) {
    auto t = std::find(tenuti_.begin(), tenuti_.end(), tasto);
    if (t == tenuti_.end()) return true;
    if (!premuto) {
        tenuti_.erase(t);
        rilasci_.push_back({tasto, stato});
    }
    return false;
}

// The t >= t_ check keeps a clock that went backwards from making a double click. After a double,
// primo_valido_ is cleared, so a third quick press counts as a new first press.
TipoPressione RilevatoreDoppioClic::premi(int pulsante, int x, int y, double t) {
    const bool doppio = primo_valido_ && pulsante == pulsante_ && t - t_ <= kTempo && t >= t_ &&
                        std::abs(x - x_) <= kScarto && std::abs(y - y_) <= kScarto;
    if (doppio) {
        primo_valido_ = false;
        ultima_ = TipoPressione::doppia;
    } else {
        primo_valido_ = true;
        pulsante_ = pulsante;
        x_ = x;
        y_ = y;
        t_ = t;
        ultima_ = TipoPressione::semplice;
    }
    return ultima_;
}

// The character is worked out only on a press. Releases queued after a box go out before this
// event enters the filter, so they keep their place ahead of it.
void TraduttoreIngresso::tasto(bool premuto, int tasto_fl, std::string_view testo, int stato,
                               double t) {
    EventoTasto e;
    e.premuto = premuto;
    e.tasto = tasto_fl;
    e.codice = codice_tasto(tasto_fl);
    e.shift = maschera_tasto(stato, tasto_fl, premuto);
    if (premuto) e.carattere = carattere_tasto(tasto_fl, testo, e.shift);
    e.t = t;
    consegna_rilasci();
    consegna(filtro_.arriva(e));
}

// tenuti_ holds each pressed key once, even when the key repeats. A release takes it out whether
// or not it was recorded.
void TraduttoreIngresso::consegna(const std::vector<EventoTasto>& ev) {
    for (const auto& e : ev) {
        auto tenuto = std::find(tenuti_.begin(), tenuti_.end(), e.tasto);
        if (e.premuto) {
            if (tenuto == tenuti_.end()) tenuti_.push_back(e.tasto);
            g_.KeyDown(e.codice, e.shift);
            if (e.carattere) g_.KeyPress(*e.carattere);
        } else {
            if (tenuto != tenuti_.end()) tenuti_.erase(tenuto);
            g_.KeyUp(e.codice, e.shift);
        }
    }
}

void TraduttoreIngresso::consegna_sospesi() {
    consegna_rilasci();
    consegna(filtro_.svuota());
}

// Each release goes out through consegna on its own, so tenuti_ stays up to date.
void TraduttoreIngresso::consegna_rilasci() {
    if (dopo_messaggio_.empty()) return;
    // Releases the filter still holds from before the box go first.
    consegna(filtro_.svuota());
    // One at a time: a handler may open another box, whose releases queue behind these.
    while (!dopo_messaggio_.empty()) {
        const RilascioTasto r = dopo_messaggio_.front();
        dopo_messaggio_.erase(dopo_messaggio_.begin());
        EventoTasto e;
        e.premuto = false;
        e.tasto = r.tasto;
        e.codice = codice_tasto(r.tasto);
        e.shift = maschera_tasto(r.stato, r.tasto, false);
        consegna({e});
    }
}

void TraduttoreIngresso::scadenza(double adesso) { consegna(filtro_.scaduti(adesso)); }

// Keys whose release is already queued count as let go, even before that release is delivered.
std::vector<int> TraduttoreIngresso::tasti_tenuti() const {
    std::vector<int> v;
    for (int k : tenuti_) {
        const bool rilasciato = std::any_of(dopo_messaggio_.begin(), dopo_messaggio_.end(),
                                            [&](const RilascioTasto& r) { return r.tasto == k; });
        if (!rilasciato) v.push_back(k);
    }
    return v;
}

void TraduttoreIngresso::rilasci_dopo_messaggio(const std::vector<RilascioTasto>& r) {
    dopo_messaggio_.insert(dopo_messaggio_.end(), r.begin(), r.end());
}

// A double click sends DblClick instead of MouseDown. It also clears the button's bit in
// clic_attesi_, so its release sends no Click.
void TraduttoreIngresso::premi(int pulsante_fl, int stato, int x, int y, double t) {
    consegna_sospesi();
    const int b = pulsante_mouse(pulsante_fl);
    if (b == 0) return;
    const auto X = static_cast<float>(x), Y = static_cast<float>(y);
    if (doppio_.premi(b, x, y, t) == TipoPressione::semplice) {
        clic_attesi_ |= b;
        g_.MouseDown(b, maschera_mouse(stato), X, Y);
    } else {
        clic_attesi_ &= ~b;
        g_.DblClick();
    }
}

// Click follows MouseUp only when the matching press was a plain one that this translator saw.
void TraduttoreIngresso::rilascia(int pulsante_fl, int stato, int x, int y) {
    consegna_sospesi();
    const int b = pulsante_mouse(pulsante_fl);
    if (b == 0) return;
    const bool clic = clic_attesi_ & b;
    clic_attesi_ &= ~b;
    g_.MouseUp(b, maschera_mouse(stato), static_cast<float>(x), static_cast<float>(y));
    if (clic) g_.Click();
}

// Moves carry the set of held buttons, not the single button that pulsante_mouse gives.
void TraduttoreIngresso::muovi(int stato, int x, int y) {
    consegna_sospesi();
    g_.MouseMove(pulsanti_premuti(stato), maschera_mouse(stato), static_cast<float>(x),
                 static_cast<float>(y));
}

}  // namespace didiv
