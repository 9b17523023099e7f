#!/usr/bin/env bash
# Draws the application's icon and the tray's three state images (a paper plane on a disc) into
# src/assets/images with ImageMagick: each is drawn at 1024 px and scaled down, so its edges are smooth.
#   tools/artwork/draw_icons.sh
set -euo pipefail
images="$(dirname "$0")/../../src/assets/images"

# draw <out.png> <size> <gradient start> <gradient end>
draw() {
  local out=$1 size=$2 from=$3 to=$4
  convert \( -size 1024x1024 gradient:"$from"-"$to" -alpha set -virtual-pixel edge -distort SRT 45 \) \
    \( -size 1024x1024 xc:none -fill white -draw "circle 512,512 512,8" \) \
    -compose DstIn -composite -compose Over \
    -fill white -stroke none -draw "polygon 800,224 208,470 440,584 560,816" \
    -fill "rgba(120,30,10,0.22)" -draw "polygon 800,224 440,584 492,690" \
    -resize "${size}x${size}" -strip "$out"
}

draw "$images/icon.png" 128 '#FF9C7E' '#F0583C'
# The tray: stopped in grey, running in the brand's colour, running with TUN in green.
draw "$images/icon/status_1.png" 32 '#B0B0B0' '#8A8A8A'
draw "$images/icon/status_2.png" 32 '#FF9C7E' '#F0583C'
draw "$images/icon/status_3.png" 32 '#3CC27A' '#1E8C4E'
