#pragma once
// The books the game opens, by their pages. A book is one book: the label that lights up with
// it carries the title at the top of the page it opens. The pages, the labels and the test
// that points at every book all read this table.

#include <string_view>

namespace didiv::gen {

struct Titolo {
    const char* pagina;     // the page file the book opens
    const char* titolo;
    const char* etichetta;  // the picture of its label, or nullptr for a book without one
    const char* autore;     // printed on the label under the title
};

inline constexpr Titolo TITOLI[] = {
    {"lib1.bmp", "Guida del Lettore Smarrito", "Picture22", "Ottavio Polverini"},
    {"lib2.bmp", "Taccuino del Bibliotecario", nullptr, nullptr},
    {"lib3.bmp", "Insetti da Biblioteca", "Picture28", "Ronzio Zanzarelli"},
    {"lib4.bmp", "Cadere con Eleganza", "Picture25", "Clelia Temporali"},
    {"lib5.bmp", "Il Giardino in Cantina", "Picture26", "Amedeo Terracotta"},
    {"lib6.bmp", "Fagioli Straordinari", "Picture43", "Giacomo Baccelli"},
    {"lib7.bmp", "Diario di un Esploratore", "Picture46", "Amerigo Burroni"},
    {"lib8.bmp", "Meteorologia Domestica", "Picture47", "Nembo Cirrini"},
    {"lib9.bmp", "Galateo del Fulmine", "Picture48", "Ettore Parafulmini"},
    {"lib10.bmp", "Moda della Giungla", nullptr, nullptr},
    {"lib11.bmp", "L\u2019Incantatore di Corde", nullptr, nullptr},
    {"lib12.bmp", "Nodi, Corde e Pozzi", nullptr, nullptr},
    {"lib13.bmp", "Il Libro della Giungla", nullptr, nullptr},
};

constexpr const Titolo* titolo_di(std::string_view pagina) {
    for (const auto& t : TITOLI)
        if (pagina == t.pagina) return &t;
    return nullptr;
}

}  // namespace didiv::gen
