"""Rooms benchmark: one long walk through every room."""


def _long_walk(n):
    def gen(rng):
        order = list(range(1, n + 1))
        rng.shuffle(order)
        links = [0] * n
        for a, b in zip(order, order[1:]):
            links[a - 1] = b
        links[order[-1] - 1] = order[n // 2]  # the last room loops back into the walk
        return f"{n}\n" + " ".join(map(str, links)) + "\n"

    return gen


INPUTS = {
    "walk_1000000": _long_walk(1000000),
    "walk_100000": _long_walk(100000),
}

PROGRAMS = {
    "rooms_a": ["walk_1000000", "walk_100000"],
    "rooms_b": ["walk_100000"],
}
