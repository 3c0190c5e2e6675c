"""Benchmark inputs for the tarnwick programs: the largest table size of
tarnwick_a and tarnwick_b, with random ranks and with few distinct ranks."""

N = 200179


def _text(pairs):
    return f"{len(pairs)}\n" + "".join(f"{r} {c}\n" for r, c in pairs)


def random_entities(rng):
    # Ranks over the whole signed range, capacities 0..4; one entity on top
    # holds enough capacity that the pass usually succeeds and prints parents.
    pairs = [(rng.randint(-2**31, 2**31 - 2), rng.randint(0, 4)) for _ in range(N - 1)]
    pairs.insert(rng.randrange(N), (2**31 - 1, N))
    return _text(pairs)


def few_ranks(rng):
    # Eight ranks shared by all but one entity: long runs of equal keys for the sort.
    pairs = [(rng.randint(1, 8), rng.randint(0, 3)) for _ in range(N - 1)]
    pairs.insert(rng.randrange(N), (9, N))
    return _text(pairs)


INPUTS = {"random_200179": random_entities, "few_ranks_200179": few_ranks}
PROGRAMS = {p: list(INPUTS) for p in ("tarnwick_a", "tarnwick_b", "tarnwick_c")}
