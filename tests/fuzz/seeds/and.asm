        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        AND A
        AND B
        AND C
        AND D
        AND E
        AND H
        AND L
        AND (HL)
        AND (IX+5)
        AND (IY-3)
        AND (IX)
        AND (IX+OFS)
        AND 5
        AND (5)
        AND "a"
        DEFW LBL,VAL,OFS
        END
