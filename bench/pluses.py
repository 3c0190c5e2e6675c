"""Benchmark inputs for the pluses programs: large 0/1 grids, one row per line."""


def grid(n, m, ones):
    """A generator of an n by m grid: random half ones, or every cell '1'."""
    def gen(rng):
        if ones:
            row = b"1" * m + b"\n"
            return b"%d %d\n" % (n, m) + row * n
        rows = [format(rng.getrandbits(m), "0%db" % m).encode() for _ in range(n)]
        return b"%d %d\n" % (n, m) + b"\n".join(rows) + b"\n"
    return gen


INPUTS = {
    "5000x5000 random": grid(5000, 5000, False),
    "5000x5000 ones": grid(5000, 5000, True),
    "2000x2000 random": grid(2000, 2000, False),
    "300x300 ones": grid(300, 300, True),
}

BIG = ["5000x5000 random", "5000x5000 ones"]
PROGRAMS = {
    "pluses_a": BIG,
    "pluses_b": BIG,
    "pluses_c": BIG,
    "pluses_d": ["2000x2000 random", "300x300 ones"],
}
