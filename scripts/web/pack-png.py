#!/usr/bin/env python3
"""Rewrites each PNG given in fewer bytes with the same rows: its image data deflated again at the
strongest level. The icons come from the game's own picture writer, which deflates fast."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def pack(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = list(chunks(data))
    image = b"".join(body for kind, body in parts if kind == b"IDAT")
    packed = zlib.compress(zlib.decompress(image), 9)
    if len(packed) >= len(image):
        return
    out = bytearray(data[:8])
    for i, (kind, body) in enumerate(parts):
        if kind != b"IDAT":
            out += chunk(kind, body)
        elif parts[i - 1][0] != b"IDAT":
            out += chunk(kind, packed)
    with open(path, "wb") as f:
        f.write(out)


for name in sys.argv[1:]:
    pack(name)
