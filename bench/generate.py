#!/usr/bin/env python3
"""Writes benchmark programs, each twice: in keldo's source syntax and,
statement for statement, in the syntax of GNU as for Z80.

realistic N: routines with loops, calls, indexed operands, constants and
data tables, about one label every seven lines, every label used, N lines.
stress N: one fixed realistic program padded with constants, lone labels
and comments up to N lines (three labels every ten lines), so that the code
stays the same while the lines and labels grow.

    generate.py realistic|stress LINES OUTDIR

writes OUTDIR/NAME.asm (keldo, CR LF lines) and OUTDIR/NAME.s (GNU as),
NAME being realistic-LINES or stress-LINES, and prints the load address,
the code length and the number of labels.
"""

import random
import sys
from pathlib import Path

REGS = ["A", "B", "C", "D", "E", "H", "L"]
PAIRS = ["BC", "DE", "HL"]
WORDS = ("load count index table value next loop copy store fetch scan "
         "print key screen byte word flag check clear draw move step").split()

# Bytes that the stress family's code may not exceed, so every member fits.
STRESS_CORE_LINES = 3000


class Program:
    """Lines in both syntaxes, the code length, and which labels are used."""

    def __init__(self, seed):
        self.rand = random.Random(seed)
        self.lines = []          # (keldo text, GNU as text)
        self.size = 0            # bytes of code so far
        self.defined = []        # label names in definition order
        self.used = set()
        self.next_label = 1

    def label(self):
        name = "L%05d" % self.next_label
        self.next_label += 1
        return name

    def use(self, name):
        self.used.add(name)
        return name

    def comment(self):
        words = " ".join(self.rand.choice(WORDS) for _ in range(self.rand.randint(2, 6)))
        return words

    def emit(self, keldo, gnu, size=0, label=None, note=None):
        """One statement; label defines a name at this line."""
        if label:
            self.defined.append(label)
            k = "%-8s%s" % (label, keldo) if keldo else label
            g = "%s:%s" % (label, (" " * max(1, 8 - len(label) - 1)) + gnu if gnu else "")
        else:
            k = " " * 8 + keldo
            g = " " * 8 + gnu
        if note:
            k += " ; " + note
            g += " ; " + note
        self.lines.append((k.rstrip(), g.rstrip()))
        self.size += size

    def equ(self, name, value_keldo, value_gnu):
        self.defined.append(name)
        self.lines.append(("%-8sEQU %s" % (name, value_keldo), "        .equ %s, %s" % (name, value_gnu)))

    def raw(self, keldo, gnu):
        self.lines.append((keldo, gnu))

    def comment_line(self):
        text = "; " + self.comment()
        self.lines.append((text, text))


def byte_literal(rand, value, in_list=False):
    """An 8-bit number in one of keldo's notations, and the same for GNU as.
    A "#" prefix is rewritten only at the start of an operand, so list items
    after the first never use it."""
    form = rand.randrange(6)
    if form == 0 or (form == 1 and in_list):
        return "0x%02X" % value, "0x%02X" % value
    if form == 1:
        return "#%02X" % value, "0x%02X" % value
    if form == 2:
        return "0%02XH" % value, "0x%02X" % value
    if form == 3:
        return "%%%s" % format(value, "08b"), "0b%s" % format(value, "08b")
    return str(value), str(value)


def word_literal(rand, value):
    """A 16-bit number in one of keldo's notations, and the same for GNU as."""
    form = rand.randrange(4)
    if form == 0:
        return "0x%04X" % value, "0x%04X" % value
    if form == 1:
        return "0%04XH" % value, "0x%04X" % value
    return str(value), str(value)


class Realistic:
    """Generates routines, data and constants into a Program."""

    def __init__(self, prog):
        self.p = prog
        self.rand = prog.rand
        self.bytes8 = []     # constants that fit a byte
        self.words = []      # 16-bit constants
        self.displacements = []  # constants usable as a displacement
        self.routines = []   # entry labels of routines already written
        self.data = []       # labels of data tables already written
        self.pending = []    # labels defined and not yet used, oldest first
        self.upcoming = prog.label()  # entry of the next routine, for calls ahead

    def constants(self, count):
        p = self.p
        for _ in range(count):
            name = p.label()
            kind = self.rand.randrange(3)
            if kind == 0:
                k, g = byte_literal(self.rand, self.rand.randrange(256))
                self.bytes8.append(name)
            elif kind == 1:
                value = self.rand.randrange(1, 100)
                k, g = str(value), str(value)
                self.displacements.append(name)
            else:
                value = self.rand.randrange(32768)  # doubled in some operands
                k, g = word_literal(self.rand, value)
                self.words.append(name)
            p.equ(name, k, g)
            self.pending.append(name)

    def take(self, pool):
        """A name from the pool, an unused one first."""
        for name in self.pending:
            if name in pool:
                self.pending.remove(name)
                return self.p.use(name)
        return self.p.use(self.rand.choice(pool))

    def imm8(self):
        if self.bytes8 and self.rand.random() < 0.3:
            name = self.take(self.bytes8)
            return name, name
        return byte_literal(self.rand, self.rand.randrange(256))

    def disp(self):
        if self.displacements and self.rand.random() < 0.25:
            name = self.take(self.displacements)
            return "+" + name
        d = self.rand.randrange(-100, 100)
        return "%+d" % d

    def address(self):
        """A 16-bit operand: a data label, a constant or an expression."""
        r = self.rand.random()
        if self.data and r < 0.5:
            name = self.take(self.data)
            if self.rand.random() < 0.3:
                off = self.rand.randrange(1, 8)
                return "%s+%d" % (name, off), "%s+%d" % (name, off)
            return name, name
        if self.words and r < 0.8:
            name = self.take(self.words)
            if self.rand.random() < 0.2:
                return name + "*2", name + "*2"
            return name, name
        return word_literal(self.rand, self.rand.randrange(0x4000, 0x5B00))

    def instruction(self):
        """One instruction without labels of its own: (keldo, gnu, size)."""
        rand = self.rand
        kind = rand.randrange(24)
        r1, r2 = rand.choice(REGS), rand.choice(REGS)
        ix = rand.choice(["IX", "IY"])
        if kind == 0:
            k, g = self.imm8()
            return "LD %s,%s" % (r1, k), "ld %s,%s" % (r1.lower(), g), 2
        if kind == 1:
            return "LD %s,%s" % (r1, r2), "ld %s,%s" % (r1.lower(), r2.lower()), 1
        if kind == 2:
            k, g = self.address()
            pair = rand.choice(PAIRS)
            return "LD %s,%s" % (pair, k), "ld %s,%s" % (pair.lower(), g), 3
        if kind == 3:
            d = self.disp()
            return "LD %s,(%s%s)" % (r1, ix, d), "ld %s,(%s%s)" % (r1.lower(), ix.lower(), d), 3
        if kind == 4:
            d = self.disp()
            return "LD (%s%s),%s" % (ix, d, r1), "ld (%s%s),%s" % (ix.lower(), d, r1.lower()), 3
        if kind == 5:
            d = self.disp()
            k, g = self.imm8()
            return "LD (%s%s),%s" % (ix, d, k), "ld (%s%s),%s" % (ix.lower(), d, g), 4
        if kind == 6:
            op = rand.choice(["ADD A,", "ADC A,", "SUB ", "SBC A,", "AND ", "XOR ", "OR ", "CP "])
            src = rand.choice(REGS + ["(HL)"])
            return op + src, (op + src).lower(), 1
        if kind == 7:
            op = rand.choice(["ADD A,", "SUB ", "AND ", "XOR ", "OR ", "CP "])
            k, g = self.imm8()
            return op + k, op.lower() + g, 2
        if kind == 8:
            op = rand.choice(["ADD A,", "SUB ", "CP ", "AND "])
            d = self.disp()
            return "%s(%s%s)" % (op, ix, d), "%s(%s%s)" % (op.lower(), ix.lower(), d), 3
        if kind == 9:
            op = rand.choice(["INC", "DEC"])
            target = rand.choice(REGS + PAIRS + ["SP", "(HL)"])
            return "%s %s" % (op, target), "%s %s" % (op.lower(), target.lower()), 1
        if kind == 10:
            op = rand.choice(["ADD HL,", "ADC HL,", "SBC HL,"])
            pair = rand.choice(PAIRS + ["SP"])
            return op + pair, (op + pair).lower(), 1 if op == "ADD HL," else 2
        if kind == 11:
            op = rand.choice(["PUSH", "POP"])
            pair = rand.choice(PAIRS + ["AF", "IX", "IY"])
            return "%s %s" % (op, pair), "%s %s" % (op.lower(), pair.lower()), 2 if pair[0] == "I" else 1
        if kind == 12:
            single = rand.choice([("EX DE,HL", 1), ("EX AF,AF'", 1), ("EXX", 1), ("NOP", 1), ("RLCA", 1),
                                  ("RRA", 1), ("SCF", 1), ("CCF", 1), ("CPL", 1), ("DAA", 1), ("NEG", 2),
                                  ("LDIR", 2), ("LDI", 2), ("CPIR", 2), ("DI", 1), ("EI", 1), ("RLD", 2),
                                  ("EX (SP),HL", 1), ("IM 1", 2), ("RST 16", 1), ("RST 56", 1)])
            return single[0], single[0].lower(), single[1]
        if kind == 13:
            op = rand.choice(["RLC", "RRC", "RL", "RR", "SLA", "SRA", "SRL"])
            target = rand.choice(REGS + ["(HL)"])
            return "%s %s" % (op, target), "%s %s" % (op.lower(), target.lower()), 2
        if kind == 14:
            op = rand.choice(["BIT", "SET", "RES"])
            bit = rand.randrange(8)
            target = rand.choice(REGS + ["(HL)"])
            return "%s %d,%s" % (op, bit, target), "%s %d,%s" % (op.lower(), bit, target.lower()), 2
        if kind == 15:
            op = rand.choice(["BIT", "SET", "RES"])
            bit = rand.randrange(8)
            d = self.disp()
            return ("%s %d,(%s%s)" % (op, bit, ix, d), "%s %d,(%s%s)" % (op.lower(), bit, ix.lower(), d), 4)
        if kind == 16:
            op = rand.choice(["RLC", "SLA", "SRL"])
            d = self.disp()
            return "%s (%s%s)" % (op, ix, d), "%s (%s%s)" % (op.lower(), ix.lower(), d), 4
        if kind == 17:
            k, g = self.address()
            return "LD A,(%s)" % k, "ld a,(%s)" % g, 3
        if kind == 18:
            k, g = self.address()
            return "LD (%s),A" % k, "ld (%s),a" % g, 3
        if kind == 19:
            k, g = self.address()
            pair = rand.choice(["HL", "DE", "IX"])
            size = 3 if pair == "HL" else 4
            if rand.random() < 0.5:
                return "LD %s,(%s)" % (pair, k), "ld %s,(%s)" % (pair.lower(), g), size
            return "LD (%s),%s" % (k, pair), "ld (%s),%s" % (g, pair.lower()), size
        if kind == 20:
            k, g = self.address()
            return "LD %s,%s" % (ix, k), "ld %s,%s" % (ix.lower(), g), 4
        if kind == 21:
            port = rand.randrange(256)
            if rand.random() < 0.5:
                return "IN A,(%d)" % port, "in a,(%d)" % port, 2
            return "OUT (%d),A" % port, "out (%d),a" % port, 2
        if kind == 22:
            reg = rand.choice(REGS)
            if rand.random() < 0.5:
                return "IN %s,(C)" % reg, "in %s,(c)" % reg.lower(), 2
            return "OUT (C),%s" % reg, "out (c),%s" % reg.lower(), 2
        if self.routines and rand.random() < 0.7:
            ahead = rand.random() < 0.3
            name = self.p.use(self.upcoming if ahead else rand.choice(self.routines))
            cond = rand.choice(["", "", "Z,", "NC,"])
            return "CALL %s%s" % (cond, name), "call %s%s" % (cond.lower(), name), 3
        return "XOR A", "xor a", 1

    def routine(self, callee):
        """A routine: entry label, a counted loop, a forward jump, calls."""
        p, rand = self.p, self.rand
        entry, self.upcoming = self.upcoming, p.label()
        for _ in range(rand.randint(1, 4)):
            p.comment_line()
        p.emit("PUSH BC", "push bc", 1, label=entry)
        k, g = byte_literal(rand, rand.randrange(1, 64))
        p.emit("LD B,%s" % k, "ld b,%s" % g, 2, note=p.comment() if rand.random() < 0.3 else None)
        loop = p.label()
        first = True
        for _ in range(rand.randint(2, 5)):
            k, g, size = self.instruction()
            p.emit(k, g, size, label=loop if first else None,
                   note=p.comment() if rand.random() < 0.15 else None)
            first = False
        p.emit("DJNZ " + p.use(loop), "djnz " + loop, 2)
        skip = p.label()
        cond = rand.choice(["NZ,", "Z,", "NC,", "C,", ""])
        if rand.random() < 0.25:
            p.emit("JP %s%s" % (cond, p.use(skip)), "jp %s%s" % (cond.lower(), skip), 3)
        else:
            p.emit("JR %s%s" % (cond, p.use(skip)), "jr %s%s" % (cond.lower(), skip), 2)
        for _ in range(rand.randint(2, 6)):
            if rand.random() < 0.1:
                p.comment_line()
            k, g, size = self.instruction()
            p.emit(k, g, size, note=p.comment() if rand.random() < 0.15 else None)
        if callee:
            p.emit("CALL " + p.use(callee), "call " + callee, 3)
        k, g, size = self.instruction()
        p.emit(k, g, size, label=skip)
        for _ in range(rand.randint(0, 3)):
            k, g, size = self.instruction()
            p.emit(k, g, size)
        p.emit("POP BC", "pop bc", 1)
        p.emit("RET", "ret", 1)
        p.raw("", "")
        self.routines.append(entry)
        return entry

    def table(self):
        """A data table: bytes, words, text."""
        p, rand = self.p, self.rand
        name = p.label()
        kind = rand.randrange(4)
        if kind == 0:
            values = [byte_literal(rand, rand.randrange(256), True) for _ in range(rand.randint(3, 10))]
            p.emit("DEFB " + ",".join(v[0] for v in values), ".db " + ",".join(v[1] for v in values),
                   len(values), label=name)
        elif kind == 1:
            names = [p.use(rand.choice(self.routines)) for _ in range(rand.randint(2, 5))]
            p.emit("DEFW " + ",".join(names), ".dw " + ",".join(names), 2 * len(names), label=name)
        elif kind == 2:
            text = "".join(rand.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rand.randint(3, 12)))
            p.emit('DEFB "%s",13,0' % text, '.db "%s",13,0' % text, len(text) + 2, label=name)
        else:
            text = " ".join(rand.choice(WORDS) for _ in range(rand.randint(2, 4))).capitalize()
            p.emit('DEFM "%s"' % text, '.ascii "%s"' % text, len(text), label=name)
        if rand.random() < 0.3:
            count = rand.randint(1, 8)
            p.emit("DEFS %d" % count, ".ds %d" % count, count)
        self.data.append(name)
        self.pending.append(name)

    def body(self, lines):
        """Routines and tables until the program has about this many lines."""
        p = self.p
        self.constants(max(4, lines // 60))
        p.raw("", "")
        # Each routine calls the one before it and the start calls the last
        # one, so every entry is used; other calls go backwards and ahead.
        start = p.label()
        p.emit("LD IX,%s" % p.use(start), "ld ix,%s" % start, 4, label=start)
        callee = None
        while len(p.lines) < lines - 40:
            if self.rand.random() < 0.2 and self.routines:
                self.table()
            else:
                callee = self.routine(callee)
        p.emit("CALL " + p.use(callee), "call " + callee, 3)
        p.emit("RET", "ret", 1, label=self.upcoming)
        self.finish()

    def finish(self):
        """Uses every label that nothing used yet, in one word table."""
        p = self.p
        unused = [name for name in p.defined if name not in p.used]
        for i in range(0, len(unused), 8):
            group = unused[i:i + 8]
            for name in group:
                p.use(name)
            p.emit("DEFW " + ",".join(group), ".dw " + ",".join(group), 2 * len(group))


def realistic(lines, seed=None):
    prog = Program(seed if seed is not None else lines)
    Realistic(prog).body(lines)
    pad(prog, lines)
    return prog


def filler(prog, count, fourth):
    """count lines of constants, lone labels and comments in blocks of ten
    lines with three labels, four in the first fourth blocks. The constant
    is the address of the first label, so an ORG to the address where they
    all stand uses each of them once (the fourth twice)."""
    while count >= 10:
        a, k, b = prog.label(), prog.label(), prog.label()
        prog.comment_line()
        prog.raw(a, a + ":")
        prog.equ(k, a, a)
        prog.comment_line()
        note = " ; " + prog.comment()
        prog.raw(b + note, b + ":" + note)
        prog.defined += [a, b]
        prog.used |= {a, k, b}
        expr = "%s-%s+%s" % (a, k, b)
        if fourth > 0:
            c = prog.label()
            prog.raw(c, c + ":")
            prog.defined.append(c)
            prog.used.add(c)
            expr += "-%s+%s" % (c, c)
            fourth -= 1
        else:
            prog.raw("", "")
        prog.emit("ORG " + expr, ".org " + expr)
        prog.comment_line()
        prog.raw("", "")
        prog.raw(";", ";")
        count -= 10
    for _ in range(count):
        prog.comment_line()


def stress(lines):
    """The same code for every size: a fixed program with filler blocks
    spread between its routines (never inside one, so jumps stay short),
    three labels every ten lines in all."""
    core = realistic(STRESS_CORE_LINES, seed=4711)
    extra = max(0, lines - len(core.lines))
    blocks = extra // 10
    fourth = min(blocks, max(0, round(0.3 * lines) - len(core.defined) - 3 * blocks))
    # Filler goes before comment lines, which start routines.
    spots = [i for i, (k, _) in enumerate(core.lines) if k.startswith(";")]
    share = [blocks // len(spots) + (1 if i < blocks % len(spots) else 0) for i in range(len(spots))]
    prog = Program(lines)
    prog.next_label = core.next_label
    prog.defined = list(core.defined)
    prog.used = set(core.used)
    spot = 0
    for i, line in enumerate(core.lines):
        if spot < len(spots) and spots[spot] == i:
            take = min(fourth, share[spot])
            filler(prog, 10 * share[spot], take)
            fourth -= take
            spot += 1
        prog.lines.append(line)
    filler(prog, extra - 10 * blocks, 0)
    prog.size = core.size
    return prog


def pad(prog, lines):
    while len(prog.lines) < lines:
        prog.comment_line()


def load_address(size):
    """32768 when the code fits below 65536 there, else low enough."""
    if size <= 32768:
        return 32768
    return (65536 - size) // 1024 * 1024


def write(prog, name, outdir):
    origin = load_address(prog.size)
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    keldo = ["        ORG %d" % origin] + [k for k, _ in prog.lines]
    gnu = ["; load address %d, given to the linker" % origin] + [g for _, g in prog.lines]
    (outdir / (name + ".asm")).write_bytes(("\r\n".join(keldo) + "\r\n").encode())
    (outdir / (name + ".s")).write_text("\n".join(gnu) + "\n")
    return origin


def make(family, lines, outdir):
    """Writes one program; gives its name, load address, code length, labels."""
    prog = realistic(lines - 1) if family == "realistic" else stress(lines - 1)
    missing = [n for n in prog.defined if n not in prog.used]
    assert not missing, "unused labels: %s" % missing[:5]
    assert prog.size < 65533, "code too big: %d" % prog.size
    name = "%s-%d" % (family, lines)
    origin = write(prog, name, outdir)
    return name, origin, prog.size, len(prog.defined)


def main(argv):
    if len(argv) != 4 or argv[1] not in ("realistic", "stress"):
        sys.exit(__doc__)
    name, origin, size, labels = make(argv[1], int(argv[2]), argv[3])
    print("%s: load address %d, %d bytes of code, %d labels" % (name, origin, size, labels))


if __name__ == "__main__":
    main(sys.argv)
