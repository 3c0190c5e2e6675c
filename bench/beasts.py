"""Beasts benchmark: 100000 intervals at each program's widths."""

N = 100000


def _text(start, step, intervals):
    lines = [f"{start} {step} {len(intervals)}"]
    lines += [f"{lo} {hi}" for lo, hi in intervals]
    return "\n".join(lines) + "\n"


def wide_ends(rng):
    # 64-bit start, step and ends; every difference from the start fits 64 bits.
    big = 10**18
    start = rng.randint(-big, big)
    step = rng.randint(1, 10**12)
    intervals = []
    for _ in range(N):
        a, b = rng.randint(-big, big), rng.randint(-big, big)
        intervals.append((min(a, b), max(a, b)))
    return _text(start, step, intervals)


def narrow_ends(rng):
    # 32-bit values whose differences from the start fit 32 bits.
    start = rng.randint(-10**9 // 2, 10**9 // 2)
    step = rng.randint(1, 1000)
    intervals = []
    for _ in range(N):
        a = rng.randint(start - 10**9, start + 10**9)
        b = rng.randint(start - 10**9, start + 10**9)
        intervals.append((min(a, b), max(a, b)))
    return _text(start, step, intervals)


def small_counts(rng):
    # 32-bit start and step, 64-bit ends, at most 20 terms in each interval.
    start = rng.randint(-2**31, 2**31 - 1)
    step = rng.randint(1, 2**31 - 1)
    intervals = []
    for _ in range(N):
        lo = start + rng.randint(-5, 10**6) * step + rng.randint(-3, 3)
        hi = lo + rng.randint(0, 20) * step - rng.randint(0, 1)
        intervals.append((lo, max(lo, hi)))
    return _text(start, step, intervals)


INPUTS = {
    "wide_ends_100k": wide_ends,
    "narrow_ends_100k": narrow_ends,
    "small_counts_100k": small_counts,
}

PROGRAMS = {
    "beasts_a": ["wide_ends_100k", "narrow_ends_100k", "small_counts_100k"],
    "beasts_b": ["small_counts_100k"],
    "beasts_c": ["narrow_ends_100k"],
}
