"""Quillet benchmark inputs: long patterns of mostly '?' with moduli near 2^30."""

DIGITS = "0123456789"


def pattern(rng, halves):
    """A pattern built from halves given as (length, unknown count); the unknown
    positions inside each half are random, the known digits random."""
    out = []
    for length, unknown in halves:
        cells = ["?"] * unknown + [rng.choice(DIGITS) for _ in range(length - unknown)]
        rng.shuffle(cells)
        out += cells
    return "".join(out)


def modulus(rng):
    return rng.randint((1 << 30) - 1000000, 1 << 30)


def gen(halves):
    return lambda rng: f"{pattern(rng, halves)} {modulus(rng)}\n"


INPUTS = {
    # 16 characters, 14 '?': one known digit in each half.
    "len16_q14": gen([(8, 7), (8, 7)]),
    # 16 characters, 14 '?': both known digits on the left, the right half all '?'.
    "len16_q14_right_full": gen([(8, 6), (8, 8)]),
    # 14 characters, all '?': quillet_c's longest pattern, same table as len16_q14.
    "len14_q14": gen([(14, 14)]),
    # 14 characters, 12 '?'.
    "len14_q12": gen([(7, 6), (7, 6)]),
}

PROGRAMS = {
    "quillet_a": ["len16_q14", "len16_q14_right_full", "len14_q12"],
    "quillet_b": ["len16_q14", "len16_q14_right_full", "len14_q12"],
    "quillet_c": ["len14_q14", "len14_q12"],
    "quillet_d": ["len16_q14"],
}
