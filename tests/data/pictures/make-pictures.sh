#!/bin/sh
# Makes the pictures of this folder with ImageMagick's convert (and python3 to
# set the EXIF orientation of two JPEGs). Run from anywhere; rewrites them all.
set -eu
cd "$(dirname "$0")"

convert -size 900x900 xc:orange -fill navy -draw 'rectangle 0,0 99,49' -strip -quality 90 square-900x900.jpg
convert -size 2000x100 xc:orange -fill navy -draw 'rectangle 0,0 99,49' -strip -quality 90 wide-2000x100.jpg
convert -size 200x100 xc:orange -fill navy -draw 'rectangle 0,0 99,49' -strip -quality 90 small-200x100.jpg
convert -size 1000x500 xc:orange -fill navy -draw 'rectangle 0,0 99,49' -strip -quality 90 frame-1000x500.jpg
convert -size 100x80 xc:none -fill '#ff000080' -draw 'circle 50,40 50,5' -strip alpha-100x80.png
convert -size 40x30 xc:green -strip png:png-named.jpg
convert -delay 20 -size 16x16 xc:red xc:blue -loop 0 -strip two-frames.gif
# Two-colour pictures larger than the organizer's limit, a few KB each.
convert -size 6000x6000 xc:white -type bilevel -define png:compression-level=9 -strip huge-6000x6000.png
convert -size 6000x1000 xc:white -type bilevel -define png:compression-level=9 -strip long-6000x1000.png
cat > drawing.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><rect x="8" y="8" width="48" height="32" fill="teal"/></svg>
SVG
printf 'not a picture\n' > x.jpg

# 300 x 200 as stored; shown 200 x 300 with a red block in the top-left
# corner. Orientation 6 turns the stored picture a quarter clockwise, so the
# block is stored bottom-left; orientation 5 transposes it, so it is stored
# top-left (a rotation that ignored the mirroring would put it elsewhere).
convert -size 300x200 xc:white -fill red -draw 'rectangle 0,140 59,199' -strip -quality 95 oriented-6.jpg
convert -size 300x200 xc:white -fill red -draw 'rectangle 0,0 59,59' -strip -quality 95 oriented-5.jpg

python3 - oriented-6.jpg 6 oriented-5.jpg 5 <<'PY'
import struct, sys
# An APP1 EXIF block (big-endian TIFF) whose only IFD entry is the
# orientation tag, put after the JFIF segment.
args = sys.argv[1:]
for path, orientation in zip(args[0::2], args[1::2]):
    tiff = b"MM" + struct.pack(">HIH", 42, 8, 1) + struct.pack(">HHIHH", 0x0112, 3, 1, int(orientation), 0) + struct.pack(">I", 0)
    payload = b"Exif\0\0" + tiff
    app1 = b"\xff\xe1" + struct.pack(">H", len(payload) + 2) + payload
    data = open(path, "rb").read()
    assert data[:2] == b"\xff\xd8" and data[2:4] == b"\xff\xe0"
    end = 4 + struct.unpack(">H", data[4:6])[0]
    open(path, "wb").write(data[:end] + app1 + data[end:])
PY

# A JPEG whose header is sound (type and size read) but whose compressed data
# holds a stray start-of-image marker: decoding it fails.
python3 - small-200x100.jpg damaged-body.jpg <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 2
while data[at + 1] != 0xDA:
    at += 2 + struct.unpack(">H", data[at + 2:at + 4])[0]
body = at + 2 + struct.unpack(">H", data[at + 2:at + 4])[0]
open(sys.argv[2], "wb").write(data[:body + 100] + b"\xff\xd8" + data[body + 100:])
PY
