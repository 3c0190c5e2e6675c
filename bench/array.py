# Benchmark inputs of the array programs: n = 100000, m = 1000 and 4000,
# half exchanges and half counts.

N = 100000


def make(m):
    def gen(rng):
        out = [f"{N} {m}", " ".join(str(rng.randint(-10**9, 10**9)) for _ in range(N))]
        for j in range(m):
            if j % 2 == 0:
                length = rng.randint(1, N // 2)
                first = rng.randint(1, N - 2 * length + 1)
                second = rng.randint(first + length, N - length + 1)
                if rng.random() < 0.5:
                    first, second = second, first
                out.append(f"1 {first} {first + length - 1} {second} {second + length - 1}")
            else:
                l = rng.randint(1, N)
                r = rng.randint(l, N)
                lo = rng.randint(-10**9, 10**9)
                hi = rng.randint(lo, 10**9)
                out.append(f"0 {l} {r} {lo} {hi}")
        return "\n".join(out) + "\n"
    return gen


INPUTS = {"n100000_m1000": make(1000), "n100000_m4000": make(4000)}
PROGRAMS = {p: list(INPUTS) for p in ("array_a", "array_b", "array_c")}
