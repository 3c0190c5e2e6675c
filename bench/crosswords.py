"""Crosswords benchmark: four long words, the worst case of the frame count being all one letter."""


def same_letter(length):
    def gen(rng):
        word = "a" * length
        return " ".join([word] * 4) + "\n"
    return gen


def random_two_letters(rng):
    return "\n".join("".join(rng.choice("ab") for _ in range(30)) for _ in range(4)) + "\n"


INPUTS = {
    "four_a32": same_letter(32),
    "four_a16": same_letter(16),
    "four_random_ab30": random_two_letters,
}

PROGRAMS = {
    "crosswords_a": ["four_a32", "four_random_ab30"],
    "crosswords_b": ["four_a16"],
    "crosswords_c": ["four_a32", "four_random_ab30"],
    "crosswords_d": ["four_a32", "four_random_ab30"],
}
