#!/usr/bin/env bash
# Makes the program's two pictures with ImageMagick: the splash picture
# (130 x 60, drawn from the splash's top-left corner; its lower right stays
# calm for the sign-in link over it) and the program icon (64 x 64 PNG).
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc

# The splash picture keeps the look of its first version, a JPEG of quality
# 90, but is stored as PNG: Qt reads PNG itself, while a JPEG makes every
# start load image plugins and the JPEG library for this one small picture.
convert -size 130x60 gradient:'#e8fbff'-'#9fe3ea' \
  -fill '#0b5e6b' -font "$font" -pointsize 26 -annotate +8+32 '砚澄' \
  -fill '#2f7f8a' -font DejaVu-Sans-Bold -pointsize 11 -annotate +72+22 'KVT2012' \
  -fill '#3d6f75' -font "$font" -pointsize 10 -annotate +9+52 '霄溟能力计算' \
  -strip -quality 90 jpg:- | convert jpg:- -strip -define png:exclude-chunks=date,time PNG24:splash.png

convert -size 64x64 xc:none \
  -fill '#00c0c0' -draw 'roundrectangle 2,2 61,61 12,12' \
  -fill '#ffffff' -font "$font" -pointsize 40 -gravity center -annotate +0+1 '砚' \
  -depth 8 -strip ../../common/ProgramIcon.png
