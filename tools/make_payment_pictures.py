#!/usr/bin/env python3
"""Draws the payment window's pictures with ImageMagick's convert: the choice
pictures (bild00.jpg .. bild20.jpg, 200 x 160), the payer silhouettes
(kvinna.jpg, man.jpg, 150 x 150) and the wrong-name icon (felnamn.png, 32 x 32).

The pictures are kept in src/checkin/payment_pictures and copied beside the
program by the build; run this again only to change them."""
import os
import subprocess
import sys
import tempfile

BOLD, PLAIN = "DejaVu-Sans-Bold", "DejaVu-Sans"


def ticket(x, faded=False):
    fill, stroke = ("#eeeeee", "#b8b8b8") if faded else ("#fff6c8", "#7a5a00")
    return ["-stroke", stroke, "-strokewidth", "2", "-fill", fill,
            "-draw", f"roundrectangle {x},14 {x+54},48 4,4",
            "-strokewidth", "1", "-draw", f"line {x+14},16 {x+14},46",
            "-stroke", "none", "-fill", stroke, "-font", BOLD, "-pointsize", "10",
            "-draw", f"text {x+18},36 'Avgift'"]


def cup(x, faded=False):
    fill, stroke, coffee = ("#eeeeee", "#b8b8b8", "#d0d0d0") if faded else ("#ffffff", "#5b3a1a", "#6f4520")
    return ["-stroke", stroke, "-strokewidth", "2", "-fill", fill,
            "-draw", f"roundrectangle {x},18 {x+30},50 3,3",
            "-fill", "none", "-draw", f"ellipse {x+31},33 7,8 -90,90",
            "-stroke", "none", "-fill", coffee, "-draw", f"rectangle {x+3},21 {x+27},27",
            "-stroke", stroke, "-strokewidth", "2", "-draw", f"line {x-4},54 {x+38},54"]


def sandwich(x, faded=False):
    bread, leaf, stroke, tomato = (("#eeeeee", "#dddddd", "#b8b8b8", "#dddddd") if faded
                                   else ("#e8b86a", "#6cbf4a", "#8a5a1a", "#e04040"))
    return ["-stroke", stroke, "-strokewidth", "2", "-fill", bread,
            "-draw", f"roundrectangle {x},30 {x+46},50 8,8",
            "-stroke", "none", "-fill", leaf, "-draw", f"roundrectangle {x+2},24 {x+44},32 4,4",
            "-fill", tomato, "-draw", f"circle {x+14},26 {x+19},26", "-draw", f"circle {x+32},26 {x+37},26"]


def till(x):
    return ["-stroke", "#404040", "-strokewidth", "2", "-fill", "#c8d8f0",
            "-draw", f"roundrectangle {x},22 {x+60},52 4,4",
            "-fill", "#404040", "-draw", f"rectangle {x+8},10 {x+52},22",
            "-stroke", "none", "-fill", "#203060", "-font", BOLD, "-pointsize", "12",
            "-draw", f"text {x+9},43 'KASSA'"]


def check(x):
    return ["-stroke", "#1c7c1c", "-strokewidth", "8", "-fill", "none",
            "-draw", f"polyline {x},32 {x+14},48 {x+40},14"]


def arrow(x):
    return ["-stroke", "#a05000", "-strokewidth", "6", "-fill", "none",
            "-draw", f"arc {x},12 {x+50},56 200,90",
            "-stroke", "none", "-fill", "#a05000", "-draw", f"polygon {x-6},26 {x+12},26 {x+3},44"]


def question(x):
    return ["-stroke", "none", "-fill", "#2050a0", "-font", BOLD, "-pointsize", "44", "-draw", f"text {x},54 '?'"]


def run(args):
    subprocess.run(["convert"] + args, check=True)


def picture(out, tmp, n, bg, icons, title, sub, fg="#102060"):
    base = os.path.join(tmp, "base.png")
    run(["-size", "200x160", f"xc:{bg}"] + icons +
        ["-stroke", "#9090a0", "-strokewidth", "2", "-fill", "none", "-draw", "rectangle 1,1 198,158", base])
    t = os.path.join(tmp, "t.png")
    s = os.path.join(tmp, "s.png")
    run(["-background", "none", "-fill", fg, "-font", BOLD, "-pointsize", "16", "-size", "188x42", "-gravity", "center",
         f"caption:{title}", t])
    run(["-background", "none", "-fill", fg, "-font", PLAIN, "-pointsize", "14", "-size", "188x52", "-gravity", "center",
         f"caption:{sub or ' '}", s])
    run([base, t, "-geometry", "+6+62", "-composite", s, "-geometry", "+6+105", "-composite",
         "-quality", "90", os.path.join(out, f"bild{n:02d}.jpg")])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "checkin",
                                                               "payment_pictures")
    os.makedirs(out, exist_ok=True)
    blue, later, faded, chosen, pay, back = "#dce8ff", "#ffe4c8", "#f2f2f2", "#dff5d8", "#c8f0c0", "#fff3b0"
    grey = "#909090"
    later_words = "Trots att det finns konto så väljer vi att betala senare!"
    pics = [
        (0, "#e8e0ff", question(20) + ticket(64) + cup(140), "Väljer själv vad!", "Kanske betala för partnern?"),
        (1, blue, ticket(73), "Direktval", "En spelavgift"),
        (2, blue, ticket(40) + cup(118), "Direktval", "Spelavgift och kaffe"),
        (3, blue, ticket(10) + cup(82) + sandwich(140), "Direktval", "Spelavgift, kaffe och en smörgås"),
        (4, later, till(70), "Vi betalar senare i kassan!", later_words),
        (5, faded, ticket(73, True), "Betala spelavgift?", "", grey),
        (6, chosen, ticket(73), "En spelavgift", "Betala en spelavgift till, klicka?"),
        (7, chosen, ticket(40) + ticket(106), "Två spelavgifter beställt", "Tryck igen för att ta bort en spelavgift"),
        (8, faded, cup(84, True), "Betala en kaffe?", "", grey),
        (9, chosen, cup(84), "En kaffe", "Betala en kaffe till?"),
        (10, chosen, cup(56) + cup(112), "Två kaffe beställt", "Tryck igen för att ta bort en kaffe"),
        (11, faded, sandwich(77, True), "Betala en smörgås?", "", grey),
        (12, chosen, sandwich(77), "En smörgås beställt", "Betala en smörgås till?"),
        (13, chosen, sandwich(44) + sandwich(108), "Två smörgåsar beställda", "Tryck igen för att ta bort en smörgås"),
        (14, pay, check(80), "Klart, jag betalar från mitt konto.", ""),
        (15, later, till(70), "Vi betalar senare i kassan!", "Inget konto i klubben :-("),
        (16, later, till(70), "Jag väljer att betala senare!", "Den andras val gäller"),
        (17, later, till(70), "Vi betalar senare i kassan!", later_words),
        (18, back, arrow(76), "Ångra val börja om igen!", "Har valt fel så jag vill välja igen!"),
        (19, later, till(70), "Jag skall betala senare i kassan!", "Inget konto i klubben :-("),
        (20, later, till(70), "Jag väljer att betala senare!", "Den andras val gäller"),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        for p in pics:
            picture(out, tmp, *p)
    # Silhouettes: a woman in a dress and a man in a jacket.
    run(["-size", "150x150", "xc:#e6eef8", "-fill", "#7a2a5a", "-stroke", "none",
         "-draw", "ellipse 75,40 27,30 180,360", "-draw", "circle 75,44 75,22",
         "-draw", "polygon 75,68 44,80 24,146 126,146 106,80", "-quality", "90", os.path.join(out, "kvinna.jpg")])
    run(["-size", "150x150", "xc:#e6eef8", "-fill", "#24406a", "-stroke", "none",
         "-draw", "circle 75,42 75,20", "-draw", "roundrectangle 28,72 122,170 30,30",
         "-fill", "#e6eef8", "-draw", "polygon 66,72 84,72 75,92", "-quality", "90", os.path.join(out, "man.jpg")])
    # The wrong-name icon: a red disc with a white cross.
    run(["-size", "32x32", "xc:none", "-fill", "#d02020", "-draw", "circle 16,16 16,1",
         "-stroke", "white", "-strokewidth", "4", "-draw", "line 10,10 22,22", "-draw", "line 22,10 10,22",
         os.path.join(out, "felnamn.png")])


if __name__ == "__main__":
    main()
