#!/usr/bin/env python3
"""Remakes res/vorn.ico from the PNG icons in res/icons (PNG-in-ICO, as
Windows Vista and later read it). The sizes are read from the PNGs."""
import pathlib
import struct

res = pathlib.Path(__file__).resolve().parent.parent / "res"
images = []
for png in sorted((res / "icons").glob("*.png")):
    data = png.read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    if width == height and width <= 256:
        images.append((width, data))
images.sort()
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
entries, body = b"", b""
for size, data in images:
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset + len(body))
    body += data
(res / "vorn.ico").write_bytes(header + entries + body)
