#!/usr/bin/env python3
"""Writes the force-combination fixtures of the tests (run it from this folder):
three_cases.rsu   three cases with distinct components, the second with a share of 0;
truncated.rsu     a count of 5 and two and a half cases;
not_finite.rsu    a count of 2, the second case's Qy NaN."""
import math
import struct

TAG = b"ZORVRSU\0"


def case(n, my, qz, mz, qy, t, share):
    return struct.pack("<7d", n, my, qz, mz, qy, t, share)


def write(name, count, body):
    with open(name, "wb") as f:
        f.write(TAG + struct.pack("<h", count) + body)


three = (case(-1.0e6, 2.0e5, 3.0e4, 4.0e3, 5.0e2, 6.0e1, 0.7)
         + case(-2.5e5, -1.25e4, 0, 0, 0, 0, 0.0)
         + case(1.0e4, 0, 0, 0, 0, 0, 1.0))
write("three_cases.rsu", 3, three)
write("truncated.rsu", 5, three[:56 * 2 + 28])
write("not_finite.rsu", 2, case(-1e5, 1e4, 0, 0, 0, 0, 1.0) + case(-1e5, 0, 0, 0, math.nan, 0, 1.0))
