"""Benchmark inputs of the orvane programs: circles of n integers."""


def circle(values):
    return f"{len(values)}\n" + " ".join(map(str, values)) + "\n"


def random_values(n):
    return lambda rng: circle([rng.randint(-10**9, 10**9) for _ in range(n)])


def increasing_values(n):
    return lambda rng: circle(range(1, n + 1))


INPUTS = {
    "random_200000": random_values(200000),
    "increasing_200000": increasing_values(200000),
    "random_20000": random_values(20000),
}

PROGRAMS = {
    "orvane_a": ["random_200000", "increasing_200000"],
    "orvane_b": ["random_20000"],
    "orvane_c": ["random_200000", "increasing_200000"],
    "orvane_d": ["random_200000", "increasing_200000"],
    "orvane_e": ["random_200000"],
    "orvane_f": ["random_200000", "increasing_200000"],
}
