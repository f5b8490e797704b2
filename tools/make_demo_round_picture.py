#!/usr/bin/env python3
"""Draws the demo club's round picture of the café (kaffepaus.jpg, 600 x 800)
with ImageMagick's convert: its text names no round, so it holds in every round,
since a round picture is drawn at random in each round of the evening.

The picture is kept in demo/C/ombrasko/bilder-rond; run this again only to
change it:  python3 tools/make_demo_round_picture.py [OUT.jpg]"""
import os
import subprocess
import sys

BOLD = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
SYMBOL = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def text(y, size, words, fill="white"):
    return ["-font", BOLD, "-pointsize", str(size), "-fill", fill,
            "-annotate", "+0+%d" % y, words]


def kaffepaus(out):
    subprocess.run(
        ["convert", "-size", "600x800", "gradient:#7a3c14-#3c1e0c", "-gravity", "north"]
        + text(220, 56, "Kaffe och\nsmörgås")
        + text(385, 30, "i caféet hela kvällen")
        + text(425, 30, "och i pausen")
        + ["-font", SYMBOL, "-pointsize", "110", "-fill", "#f5e6c8", "-annotate", "+0+590", "\u2663",
           "-quality", "88", "-strip", out],
        check=True)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "demo", "C", "ombrasko", "bilder-rond", "kaffepaus.jpg")
    kaffepaus(sys.argv[1] if len(sys.argv) > 1 else default)
