#!/bin/bash
# A modifier with Right leaps, in the real program, with the Italian layout: a short
# Shift+Right from the start and then a short AltGr+Right (Ctrl+Alt for the game) make the
# same leap.
# Usage: bash salto.sh BUILD_DIR

. "$(dirname "$0")/gioco_comune.bash" "$1"
command -v setxkbmap >/dev/null || fallisci "setxkbmap is not installed"
avvia_gioco
setxkbmap -layout it || fallisci "no Italian layout"

# Plays KEYS (xdotool's arguments) and waits for the move they start to end; sets DOPO to his
# patch then, "SX SY x0 y0 x1 y1" as `professore` prints it.
DOPO=$(professore)
dopo() {
    local prima=$DOPO
    xdotool "$@"
    mosso() { DOPO=$(professore); [ -n "$DOPO" ] && [ "$DOPO" != "$prima" ] && fermo; }
    aspetta mosso || fallisci "no move after $*"
    DOPO=$(professore)
}

read -r sx sy x0 y0 x1 y1 <<<"$DOPO"
dopo key shift+Right
read -r sx1 sy1 a0 a1 a2 a3 <<<"$DOPO"
dopo keydown ISO_Level3_Shift key Right keyup ISO_Level3_Shift
read -r sx2 sy2 b0 b1 b2 b3 <<<"$DOPO"
nessun_messaggio "after the leaps"
con_shift=$(( a0 - x0 ))
con_altgr=$(( b0 - a0 ))

[ "$sx $sy $sx1 $sy1 $sx2 $sy2" = "0 0 0 0 0 0" ] || fallisci "the view moved: $sx,$sy $sx1,$sy1 $sx2,$sy2"
# A short press of Right alone takes a step or two of 5 px.
[ "$con_shift" -ge 60 ] || fallisci "Shift+Right moved him $con_shift px: no leap"
[ "$con_altgr" = "$con_shift" ] && [ "$b3" = "$a3" ] && [ "$a3" = "$y1" ] ||
    fallisci "AltGr+Right went $con_altgr px to row $b3, Shift+Right $con_shift px to row $a3 from row $y1"
chiudi_gioco
echo "PASS: Shift+Right and AltGr+Right both leapt $con_shift px"
