#!/usr/bin/env python3
"""Writes the plan of the take-off benchmark with ezdxf (Debian's python3-ezdxf), release 2000, on the
standard layers: 100 thermal-zone outlines (a 10 x 10 grid of rooms 10 x 8 m, 3 m high), 2,000 wall
lines (each room's four sides in five pieces), 200 floors (a floor on the ground and a ceiling in
each room), 500 bridges (five per room, lines and open polylines), a north line and a volume.

usage: genera_presa_dxf.py OUT.dxf
"""
import sys

import ezdxf

doc = ezdxf.new("R2000")
for name in ("STRUTTUR", "PAVIMENT", "SOLAIO", "ZONE", "VOLUME", "ZTCOST", "ZNR", "NORD", "LOCALI", "PONTI"):
    doc.layers.add(name)
msp = doc.modelspace()
W, H = 10.0, 8.0
for i in range(100):
    x, y = (i % 10) * W, (i // 10) * H
    corners = [(x, y), (x + W, y), (x + W, y + H), (x, y + H)]
    msp.add_lwpolyline(corners, close=True, dxfattribs={"layer": "ZONE", "thickness": 3})
    for k in range(4):
        (ax, ay), (bx, by) = corners[k], corners[(k + 1) % 4]
        for j in range(5):
            t0, t1 = j / 5, (j + 1) / 5
            msp.add_line((ax + (bx - ax) * t0, ay + (by - ay) * t0), (ax + (bx - ax) * t1, ay + (by - ay) * t1),
                         dxfattribs={"layer": "STRUTTUR", "thickness": 3})
    msp.add_lwpolyline([(x + 1, y + 1), (x + W - 1, y + 1), (x + W - 1, y + H - 1), (x + 1, y + H - 1)],
                       close=True, dxfattribs={"layer": "PAVIMENT"})
    msp.add_lwpolyline([(x + 1, y + 1), (x + W - 1, y + 1), (x + W - 1, y + H - 1), (x + 1, y + H - 1)],
                       close=True, dxfattribs={"layer": "SOLAIO"})
    for j in range(3):
        msp.add_line((x + j, y), (x + j, y + H), dxfattribs={"layer": "PONTI"})
    for j in range(2):
        msp.add_lwpolyline([(x, y + j), (x + 4, y + j), (x + 4, y + j + 3)], close=False, dxfattribs={"layer": "PONTI"})
msp.add_line((-5, 0), (-5, 10), dxfattribs={"layer": "NORD"})
msp.add_lwpolyline([(0, 0), (10 * W, 0), (10 * W, 10 * H), (0, 10 * H)], close=True,
                   dxfattribs={"layer": "VOLUME", "thickness": 3})
doc.saveas(sys.argv[1])
