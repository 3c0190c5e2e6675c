"""Benchmark inputs of the collectivism programs: n = 100499 random values (the most
collectivism_b's table holds) with a small, a medium and a whole-sequence budget."""

N = 100499


def values_input(rng, low, high, k):
    values = " ".join(str(rng.randint(low, high)) for _ in range(N))
    return f"{N} {k}\n{values}\n"


INPUTS = {
    # Runs of a few values: k far below the typical gap times the run length.
    "n100499_k_small": lambda rng: values_input(rng, -10**9, 10**9, 1000),
    # Runs of some thousands of values.
    "n100499_k_medium": lambda rng: values_input(rng, 0, 10**6, 10**8),
    # Values below 20000, so the whole sequence costs under 2^31 - 1.
    "n100499_k_whole": lambda rng: values_input(rng, 0, 19999, 2147483647),
    # Full 32-bit range: costs far past 32 bits.
    "n100499_k_max_wide": lambda rng: values_input(rng, -2**31, 2**31 - 1, 2147483647),
}

PROGRAMS = {
    "collectivism_a": list(INPUTS),
    "collectivism_b": list(INPUTS),
}
