#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG (Debian: librsvg2-bin). Run after changing the SVG
# and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
id=de.quadrelo.Quadrelo
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$id-$size.png" "$id.svg"
done
