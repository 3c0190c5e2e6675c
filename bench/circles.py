"""Benchmark inputs of the circles programs: 200000 points and 200000 queries, angles
with a few decimals in [0, 360)."""

N = 200000
M = 200000


def _angles(rng, count):
    # Thousandths of a degree, printed with up to three decimals.
    out = []
    for _ in range(count):
        units = rng.randrange(360000)
        whole, frac = divmod(units, 1000)
        out.append(f"{whole}.{frac:03d}".rstrip("0").rstrip(".") if frac else str(whole))
    return out


def big(rng):
    points = _angles(rng, N)
    queries = _angles(rng, 2 * M)
    lines = [f"{N} {M}", " ".join(points)]
    lines += [f"{queries[i]} {queries[i + 1]}" for i in range(0, 2 * M, 2)]
    return "\n".join(lines) + "\n"


INPUTS = {"n200k_m200k": big}

PROGRAMS = {p: ["n200k_m200k"] for p in ("circles_a", "circles_b", "circles_c", "circles_d")}
