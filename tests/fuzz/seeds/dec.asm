        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DEC A
        DEC B
        DEC C
        DEC D
        DEC E
        DEC H
        DEC L
        DEC (HL)
        DEC (IX+5)
        DEC (IY-3)
        DEC (IX)
        DEC (IX+OFS)
        DEC BC
        DEC DE
        DEC HL
        DEC SP
        DEC IX
        DEC IY
        DEFW LBL,VAL,OFS
        END
