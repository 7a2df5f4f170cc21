#!/usr/bin/env python3
"""Writes a large plan drawing with ezdxf (Debian's python3-ezdxf) for the DXF read benchmark:
floors of rooms with walls, doors inserted as blocks, texts, dimensions-like lines and hatches,
until the file reaches the size asked for.

usage: genera_pianta_dxf.py OUT.dxf [MEGABYTES=50]
"""
import os
import sys

import ezdxf

out = sys.argv[1]
target = float(sys.argv[2]) if len(sys.argv) > 2 else 50.0
doc = ezdxf.new("R2000", setup=True)
msp = doc.modelspace()
for name, colour in (("PARETI", 1), ("PORTE", 3), ("TESTI", 7), ("ARREDI", 5), ("RETINI", 8)):
    doc.layers.add(name, color=colour)
door = doc.blocks.new("PORTA")
door.add_line((0, 0), (0.9, 0))
door.add_arc((0, 0), 0.9, 0, 90)
door.add_attdef("N", (0.2, 0.2), dxfattribs={"height": 0.1})

# About 1.1 kB of file per room; write rooms in batches and check the size as we go.
room = 0
batch = 2000
while True:
    for _ in range(batch):
        x, y = (room % 300) * 6.0, (room // 300) * 5.0
        msp.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 4), (x, y + 4)], dxfattribs={"layer": "PARETI", "closed": True, "const_width": 0.3})
        for dx, dy, ex, ey in ((0, 0, 5, 0), (5, 0, 5, 4), (5, 4, 0, 4), (0, 4, 0, 0)):
            msp.add_line((x + dx, y + dy), (x + ex, y + ey), dxfattribs={"layer": "PARETI"})
        ins = msp.add_blockref("PORTA", (x + 1, y), dxfattribs={"layer": "PORTE", "rotation": 90 * (room % 4)})
        ins.add_attrib("N", str(room), (x + 1.2, y + 0.2))
        msp.add_text("Vano %d" % room, dxfattribs={"layer": "TESTI", "height": 0.25}).set_placement((x + 2, y + 2))
        msp.add_circle((x + 4, y + 3), 0.3, dxfattribs={"layer": "ARREDI"})
        if room % 10 == 0:
            h = msp.add_hatch(color=8, dxfattribs={"layer": "RETINI"})
            h.paths.add_polyline_path([(x, y), (x + 5, y), (x + 5, y + 4), (x, y + 4)], is_closed=True)
        room += 1
    doc.saveas(out)
    if os.path.getsize(out) >= target * 1024 * 1024:
        break
    batch = max(500, int(batch * (target * 1024 * 1024 / os.path.getsize(out) - 1)))
print("%s: %d rooms, %.1f MB" % (out, room, os.path.getsize(out) / 1048576))
