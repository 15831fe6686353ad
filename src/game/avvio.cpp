// Creation, start-up and shutdown of the game window.

#include <string>

#include "game/form1.h"
#include "platform/bmp.h"
#include "resources/catalogo.h"
#include "resources/pacchetto.h"

namespace didiv {

// finestra is a 480 by 540 surface, the same size as catalogue entry Picture64; every control's
// picture is in place before the constructor returns.
Form1::Form1(ModuloTres& m) : modulo(m), finestra(480, 540) {
    carica_immagini_incorporate();
}

// Between the two lists below, each of the catalogue's 77 entries is loaded once: entries with no
// members go through singola, arrays through carica.
void Form1::carica_immagini_incorporate() {
    // Each control takes its built-in picture, or a blank one of its size while the art is
    // missing (a white mask and a black image draw nothing).
    auto carica = [](auto& membri, std::string_view nome) {
        // The name must be listed in the catalogue, since v is used without a check. Members fill
        // slots primo to primo+membri-1: Picture30, with primo 1 and four members, fills slots 1
        // to 4.
        const VoceCatalogo* v = voce_catalogo(nome);
        for (int i = 0; i < v->membri; ++i) {
            auto& s = membri[static_cast<size_t>(v->primo + i)];
            if (auto img = immagine_incorporata(nome, v->primo + i)) {
                s = std::move(*img);
            } else {
                // In a coppia the mask is member i == 0, counted by the loop and not from primo;
                // every member of a maschere entry is a mask.
                const bool maschera = v->tipo == TipoImmagine::maschere ||
                                      (v->tipo == TipoImmagine::coppia && i == 0);
                s = Superficie(v->misure[i].w, v->misure[i].h, maschera ? RGB(255, 255, 255) : 0);
            }
        }
    };
    auto singola = [](Superficie& s, std::string_view nome) {
        const VoceCatalogo* v = voce_catalogo(nome);
        // Only da_file and mappa pictures are made with in_attesa, whose memory stays untaken
        // until drawn into; the others get an ordinary black surface.
        if (auto img = immagine_incorporata(nome, 0))
            s = std::move(*img);
        else if (v->tipo == TipoImmagine::da_file || v->tipo == TipoImmagine::mappa)
            s = Superficie::in_attesa(v->misure[0].w, v->misure[0].h);  // its file replaces it
        else
            s = Superficie(v->misure[0].w, v->misure[0].h);
        // Applied after the picture is assigned, from the catalogue; DrawWidth clamps values below
        // 1 to 1. Picture1 gets 3, so each PSet on it paints a 3 by 3 square.
        s.DrawWidth(v->larghezza_punto);
    };
// #n turns the member's name into its catalogue key, so a member and its entry must be spelt
// alike.
#define SINGOLA(n) singola(n, #n)
#define MEMBRI(n) carica(n, #n)
    SINGOLA(Picture1); SINGOLA(Picture5); SINGOLA(Picture8); SINGOLA(Picture12); SINGOLA(Picture21);
    SINGOLA(Picture22); SINGOLA(Picture24); SINGOLA(Picture25); SINGOLA(Picture26); SINGOLA(Picture27);
    SINGOLA(Picture28); SINGOLA(Picture29); SINGOLA(Picture33); SINGOLA(Picture35); SINGOLA(Picture36);
    SINGOLA(Picture40); SINGOLA(Picture43); SINGOLA(Picture45); SINGOLA(Picture46); SINGOLA(Picture47);
    SINGOLA(Picture48); SINGOLA(Picture49); SINGOLA(Picture50); SINGOLA(Picture51); SINGOLA(Picture58);
    SINGOLA(Picture59); SINGOLA(Picture60); SINGOLA(Picture63); SINGOLA(Picture64); SINGOLA(Picture77);
    MEMBRI(Picture2); MEMBRI(Picture3); MEMBRI(Picture4); MEMBRI(Picture6); MEMBRI(Picture7);
    MEMBRI(Picture9); MEMBRI(Picture10); MEMBRI(Picture11); MEMBRI(Picture13); MEMBRI(Picture14);
    MEMBRI(Picture15); MEMBRI(Picture16); MEMBRI(Picture17); MEMBRI(Picture18); MEMBRI(Picture19);
    MEMBRI(Picture20); MEMBRI(Picture23); MEMBRI(Picture34); MEMBRI(Picture37); MEMBRI(Picture39);
    MEMBRI(Picture41); MEMBRI(Picture42); MEMBRI(Picture44); MEMBRI(Picture54); MEMBRI(Picture55);
    MEMBRI(Picture57); MEMBRI(Picture65); MEMBRI(Picture66); MEMBRI(Picture67); MEMBRI(Picture68);
    MEMBRI(Picture71); MEMBRI(Picture75); MEMBRI(Picture76); MEMBRI(Picture31); MEMBRI(Picture32);
    MEMBRI(Picture52); MEMBRI(Picture53); MEMBRI(Picture61); MEMBRI(Picture62); MEMBRI(Picture69);
    MEMBRI(Picture70); MEMBRI(Picture72); MEMBRI(Picture73); MEMBRI(Picture74); MEMBRI(Picture38);
    MEMBRI(Picture56); MEMBRI(Picture30);
#undef SINGOLA
#undef MEMBRI
}

void Form1::Form_Load() {
    // Every step below is handed to t as its own lambda, under the label Form1_load.
    Trappola t(modulo, "Form1_load");
    Piattaforma& p = modulo.piattaforma;
    // Drive letters mean nothing here; the directory change is all that matters.
    t([&] { p.ChDir(p.AppPath()); });
    t([&] { p.ChDir(p.AppPath()); });
    t([&] { Width = 7200; });
    t([&] { Height = 8400; });
    // Width first, then height, each keeping the other; when Picture1 is already 400 by 400, as
    // its catalogue blank is, both calls return at once.
    t([&] { Picture1.ridimensiona(400, Picture1.ScaleHeight()); });
    t([&] { Picture1.ridimensiona(Picture1.ScaleWidth(), 400); });
    // Both surfaces were made with in_attesa, so the blanks they replace never took their memory.
    t([&] { Picture5 = LoadPicture("gameb2.bmp"); });
    t([&] { Picture8 = LoadPicture("gamemap1.bmp"); });
    t([&] { creasuoni(modulo); });
    t([&] { p.DoEvents(); });
    t([&] { preparasuoni(); });
    t([&] { InitDMusic(); });
    t([&] { MousePointer = vbArrow; });
    // The game state is set here, before the first frame is drawn and before Timer1 is enabled.
    t([&] {
        vel_ragno = 7;
        direzione = 1;
        pos_x = -10.0f;
        pos_y = 168.0f;
        seq_fotogrammi = "0102";
        seq_giungla = "0121";
        indice_preso = -1;
        ultimo_oggetto = -1;
        scroll_x = 0;
        scroll_y = 0;
        fine_partita = false;
        finale_attivo = false;
        pagina1_attiva = false;
        stato_ombrello = 0;
        stato_vaso = 0;
        stato_mosca = 0;
        stato_seme = 0;
        stato_forchetta = 0;
        stato_nuvola = 0;
        pagina7_attiva = false;
        stato_libro = 0;
        stato_corda = 0;
        stato_flauto = 0;
        stato_tarzan = 0;
        stato_pagina2 = 0;
        fase_ragno = 0;
        fase_caduta = 0;
        fase_pianta = 0;
        fase_corda = 0;
        fase_giungla = 0;
        forchetta_posata = false;
        nuvola_posata = false;
        vaso_posato = false;
        seme_posato = false;
        salita_bloccata = false;
    });
    t([&] { p.MostraFinestraGioco(); });
    t([&] {
        // Copies the bottom Picture1-sized strip of Picture5: with heights 800 and 400 the source
        // rows start at 800 - 400 = 400.
        BitBlt(Picture1, 0, 0, Picture1.ScaleWidth(), Picture1.ScaleHeight(), Picture5, 0,
               Picture5.ScaleHeight() - Picture1.ScaleHeight(), Rop::SRCCOPY);
    });
    // At (40, 40) a 400 by 400 Picture1 ends at 440 on both axes, inside finestra's 480 by 540.
    t([&] { BitBlt(finestra, 40, 40, Picture1.ScaleWidth(), Picture1.ScaleHeight(), Picture1, 0, 0, Rop::SRCCOPY); });
    t([&] { tempo_inizio = p.Timer(); });
    t([&] { p.DoEvents(); });
    t([&] { Timer1.Enabled = true; });
    t([&] { musica_attiva = true; });
    t([&] { PlayMidi("intro3.mid"); });
}

void Form1::Form_Unload() {
    Trappola t(modulo, "Form1_unload");
    Piattaforma& p = modulo.piattaforma;
    t([&] { p.ShowCursor(true); });
    t([&] { PlayMidi(""); });
    t([&] { vuotasuoni(); });
    t([&] { p.DoEvents(); });
    // End runs directly, not through t, after the sound has been stopped and emptied.
    p.End();
}

}  // namespace didiv
