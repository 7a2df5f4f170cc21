#!/usr/bin/env python3
"""The box of a full ellipse inside a block insert, as ezdxf bounds it (ezdxf.bbox.extents over the
exploded insert; python3-ezdxf): the expected figures of DrawingView.ExtentsOfEntityKinds.

An ellipse's axis (groups 11, 21) is a direction from its centre: an insert scales and turns it, never
moves it. By hand, the first case: centre (100, 50), half axes 5 and 2.5 along x and y, so
95..105 x 47.5..52.5. The second: the centre (2, 1) scaled by 2 and turned by 30 degrees lands at
(12.464, 23.732); the axis (3, 4) becomes (6, 8), 10 long at 83.13 degrees; an ellipse of half axes a, b at
angle p spans x +- sqrt(a^2 cos^2 p + b^2 sin^2 p) = 5.107 and y +- sqrt(a^2 sin^2 p + b^2 cos^2 p) = 9.946.
Run with the system's python3 (/usr/bin/python3), where ezdxf is installed.
"""
import math

import ezdxf
from ezdxf import bbox


def box(centre, axis, ratio, insert, scale, angle):
    doc = ezdxf.new()
    blk = doc.blocks.new("E")
    blk.add_ellipse(centre, major_axis=axis, ratio=ratio, start_param=0, end_param=2 * math.pi)
    msp = doc.modelspace()
    msp.add_blockref("E", insert, dxfattribs={"xscale": scale[0], "yscale": scale[1], "rotation": angle})
    e = bbox.extents(msp, fast=False)
    return e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y


for what, args in [
    ("the issue's: axis (5, 0), ratio 0.5, inserted at (100, 50)", ((0, 0), (5, 0), 0.5, (100, 50), (1, 1), 0)),
    ("centre (2, 1), axis (3, 4), ratio 0.5, at (10, 20), scale 2, turned 30",
     ((2, 1), (3, 4), 0.5, (10, 20), (2, 2), 30)),
]:
    print(what, ["%.4f" % v for v in box(*args)])
