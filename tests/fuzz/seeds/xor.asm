        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        XOR A
        XOR B
        XOR C
        XOR D
        XOR E
        XOR H
        XOR L
        XOR (HL)
        XOR (IX+5)
        XOR (IY-3)
        XOR (IX)
        XOR (IX+OFS)
        XOR 5
        XOR (5)
        XOR "a"
        DEFW LBL,VAL,OFS
        END
