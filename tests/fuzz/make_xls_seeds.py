#!/usr/bin/python3
# Writes the .xls seeds of fuzz_xls from the workbook tests' fixtures: the
# fuzz runs cut inputs at 4096 bytes, so each workbook is laid out again with
# its FAT and directory first and the workbook stream cut to its records, in
# plain sectors (a mini-stream cutoff of 1024 keeps it out of the mini stream).
# rows-without-columns.xls is kept as the fuzzer found it: a sheet of four
# billion rows and no columns, which the reader once walked row by row.
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
fixtures = os.path.join(here, "..", "fixtures")
END, FREE, FATSECT = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD

for name in ["entries", "date1904", "huge-dimensions"]:
    d = open(os.path.join(fixtures, name + ".xls"), "rb").read()
    dirstart = struct.unpack_from("<I", d, 48)[0]
    s = d[512:512 + 4096]
    pos = 0
    while pos + 4 <= len(s):
        kind, length = struct.unpack_from("<HH", s, pos)
        if kind == 0 and length == 0:
            break
        pos += 4 + length
    biff = s[:pos]
    sectors = (len(biff) + 511) // 512
    stream = biff + b"\0" * (sectors * 512 - len(biff))
    fat = [FATSECT, END] + [3 + i for i in range(sectors - 1)] + [END]
    fat += [FREE] * (128 - len(fat))
    entries = bytearray(d[512 + dirstart * 512:512 + dirstart * 512 + 512])
    struct.pack_into("<II", entries, 128 + 116, 2, len(biff))
    head = bytearray(d[:512])
    struct.pack_into("<I", head, 44, 1)
    struct.pack_into("<I", head, 48, 1)
    struct.pack_into("<I", head, 56, 1024)
    struct.pack_into("<II", head, 60, END, 0)
    struct.pack_into("<II", head, 68, END, 0)
    struct.pack_into("<109I", head, 76, 0, *([FREE] * 108))
    with open(os.path.join(here, "seeds", "fuzz_xls", name + "-compact.xls"), "wb") as out:
        out.write(bytes(head) + struct.pack("<128I", *fat) + bytes(entries) + stream)
